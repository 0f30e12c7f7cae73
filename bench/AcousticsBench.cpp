// How long the second opinion takes: every note of an eleven-hole flute predicted by the
// transfer-matrix model (with its second register, the cut end trimmed and every note
// predicted again), the second registers alone, and the
// model's own refined positions from the hole calculation's, and from a start 10 mm towards the
// open end, where each hole has to wait for the one above it to make room.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>

#include "core/HoleLayout.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/SecondRegister.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

const DesignState kSixHoles = testing::WorkedDesign();
const DesignState kElevenHoles = testing::ElevenHoleWhistle();

const DesignState& DesignFor(int holes) {
  return holes == 6 ? kSixHoles : kElevenHoles;
}

void BM_PredictTuning(benchmark::State& state) {
  const DesignState& design = DesignFor(static_cast<int>(state.range(0)));
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  for (auto _ : state) {
    acoustics::TuningPrediction prediction =
        acoustics::PredictTuning(design, layout, acoustics::ModelChoices{});
    benchmark::DoNotOptimize(prediction);
  }
}
BENCHMARK(BM_PredictTuning)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

// The share of the prediction above that overblowing takes: the search near twice each
// fingering's fundamental, the fundamentals found beforehand. It should stay within 100 µs
// for eleven holes, so that the tuning check still follows the temperature box at once.
void BM_SecondRegisters(benchmark::State& state) {
  const DesignState& design = DesignFor(static_cast<int>(state.range(0)));
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  const acoustics::TuningPrediction prediction =
      acoustics::PredictTuning(design, layout, acoustics::ModelChoices{});
  const acoustics::AirColumn column =
      acoustics::DescribeAirColumn(design, layout, acoustics::ModelChoices{});
  const acoustics::AirProperties air = acoustics::AirAt({});
  for (auto _ : state) {
    for (const acoustics::NotePrediction& note : prediction.notes) {
      std::optional<double> octave = acoustics::SecondRegisterFrequency(
          column, acoustics::NoteFingering(column, note.pageHole), note.predictedHz, air);
      benchmark::DoNotOptimize(octave);
    }
  }
}
BENCHMARK(BM_SecondRegisters)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_RefinePositions(benchmark::State& state) {
  const DesignState& design = DesignFor(static_cast<int>(state.range(0)));
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  for (auto _ : state) {
    acoustics::Refinement refinement =
        acoustics::RefinePositions(design, layout, acoustics::ModelChoices{});
    benchmark::DoNotOptimize(refinement);
  }
}
BENCHMARK(BM_RefinePositions)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_RefineFromLowStart(benchmark::State& state) {
  const DesignState& design = DesignFor(static_cast<int>(state.range(0)));
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  for (int i = kOpenEndPosition; i <= design.HoleCount + 1; ++i) {
    layout.Position[static_cast<std::size_t>(i)] += 10.0;
  }
  for (auto _ : state) {
    acoustics::Refinement refinement =
        acoustics::RefinePositions(design, layout, acoustics::ModelChoices{});
    benchmark::DoNotOptimize(refinement);
  }
}
BENCHMARK(BM_RefineFromLowStart)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvel

// How long the second opinion takes: every note of an eleven-hole flute predicted by the
// transfer-matrix model (with the cut end trimmed and every note predicted again), and the
// model's own refined positions from the hole calculation's.
#include <benchmark/benchmark.h>

#include "core/HoleLayout.h"
#include "core/acoustics/PositionRefinement.h"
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
    acoustics::TuningPrediction prediction = acoustics::PredictTuning(design, layout);
    benchmark::DoNotOptimize(prediction);
  }
}
BENCHMARK(BM_PredictTuning)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_RefinePositions(benchmark::State& state) {
  const DesignState& design = DesignFor(static_cast<int>(state.range(0)));
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  for (auto _ : state) {
    acoustics::Refinement refinement = acoustics::RefinePositions(design, layout);
    benchmark::DoNotOptimize(refinement);
  }
}
BENCHMARK(BM_RefinePositions)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvel

// How long the second opinion takes: every note of an eleven-hole flute predicted by the
// transfer-matrix model (with the cut end trimmed and every note predicted again), and the
// model's own refined positions from the hole calculation's.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/HoleLayout.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"

namespace sorvel {
namespace {

// Page order: tone hole 1 (nearest the blowing hole) first.
DesignState FromPages(double bore, double wall, double embouchure, double diameter,
                      const std::vector<double>& frequencies, double end) {
  DesignState design;
  design.HoleCount = static_cast<int>(frequencies.size());
  design.BoreDiameter = bore;
  design.WallThickness = wall;
  design.EmbouchureDiameter = embouchure;
  const int n = design.HoleCount;
  for (int h = 1; h <= n; ++h) {
    design.HoleDiameter[n - h + 1] = diameter;
    design.HoleFrequency[n - h + 1] = frequencies[static_cast<std::size_t>(h - 1)];
  }
  design.EndFrequency = end;
  return design;
}

const DesignState kSixHoles =
    FromPages(19, 3, 10, 8, {493.88, 440, 392, 349.23, 329.63, 293.66}, 261.63);
const DesignState kElevenHoles = FromPages(
    15, 2, 10, 8,
    {587.33, 554.37, 493.88, 440, 392, 369.99, 349.23, 329.63, 311.13, 293.66, 277.18}, 261.63);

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

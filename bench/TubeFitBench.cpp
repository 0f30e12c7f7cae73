// How long the fitting of a maker's tube takes, on the eleven-hole whistle with every note
// measured: the fit itself (the blowing end, the common correction by least squares, every
// hole's own), and what follows it on the page, the advice and the next tube's positions.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/fitting/NewTube.h"
#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/PageDesigns.h"

namespace sorvel {
namespace {

// A tube heard 10 mm short at the top, its open holes 0.6 mm longer, each hole off by a
// fault of its own: every step of the fit has work to do, and so has the advice.
testing::PlacedTube MeasuredElevenHoles() {
  testing::PlacedTube placed = testing::TubeAsPlaced(testing::ElevenHoleWhistle());
  const testing::HeardBy model{placed.calculatedBlowingEnd - 10.0,
                               0.6,
                               {0.5, -0.5, 0.0, 0.3, -0.3, 0.6, 0.0, -0.6, 0.2, 0.0, 0.4}};
  testing::Measure(placed.tube, model, true, testing::AllHoles(placed.tube));
  return placed;
}

void BM_FitTube(benchmark::State& state) {
  const testing::PlacedTube placed = MeasuredElevenHoles();
  for (auto _ : state) {
    fitting::TubeFit fit =
        fitting::FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
    benchmark::DoNotOptimize(fit);
  }
}
BENCHMARK(BM_FitTube)->Unit(benchmark::kMillisecond);

void BM_AdviceAndNewTube(benchmark::State& state) {
  const testing::PlacedTube placed = MeasuredElevenHoles();
  const fitting::TubeFit fit =
      fitting::FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  const std::vector<double> sizes(placed.tube.holes.size(), 8.0);
  for (auto _ : state) {
    std::vector<fitting::Advice> advice =
        fitting::AdviseTube(placed.tube, fit, {}, acoustics::ModelChoices{});
    fitting::NewTube next =
        fitting::PlaceNewTube(placed.tube, sizes, fit, {}, acoustics::ModelChoices{});
    benchmark::DoNotOptimize(advice);
    benchmark::DoNotOptimize(next);
  }
}
BENCHMARK(BM_AdviceAndNewTube)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

// How long choosing the diameters takes: the worked six-hole whistle and the eleven-hole
// chromatic whistle, with every kind of drill set, at the default reach of 30 mm (which the
// eleven holes cannot keep, so the search runs its rounds for the nearest layout), and the
// worked whistle at a reach of 5 mm that no layout keeps; and the eleven holes on a flute's
// 25 mm bore, where the finest set offers every hole the most drills (3 to 21.2 mm).
#include <benchmark/benchmark.h>

#include "core/acoustics/DiameterChoice.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

const DesignState kSixHoles = testing::WorkedDesign();
const DesignState kElevenHoles = testing::ElevenHoleWhistle();
const DesignState kElevenHolesWideBore = [] {
  DesignState design = testing::ElevenHoleWhistle();
  design.BoreDiameter = 25.0;
  design.WallThickness = 3.0;
  return design;
}();

const acoustics::DrillSet kSets[] = {
    {acoustics::DrillKind::kAnyTenth, {}},
    {acoustics::DrillKind::kMetricHalf, {}},
    {acoustics::DrillKind::kFractionalInch, {}},
    {acoustics::DrillKind::kOwnList,
     {3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0}},
};

// Arguments: the hole count (6 or 11), the drill set (0 tenths, 1 halves, 2 inches, 3 a
// maker's box) and the reach in mm.
void BM_ChooseDiameters(benchmark::State& state) {
  const DesignState& design = state.range(0) == 6 ? kSixHoles : kElevenHoles;
  acoustics::ReachLimits limits;
  limits.drills = kSets[state.range(1)];
  limits.largestGap = static_cast<double>(state.range(2));
  for (auto _ : state) {
    acoustics::DiameterChoice choice = acoustics::ChooseDiameters(
        design, sorvel::BlowingHolePlace(design).value_or(0.0), acoustics::ModelChoices{}, limits);
    benchmark::DoNotOptimize(choice);
  }
}
BENCHMARK(BM_ChooseDiameters)
    ->ArgsProduct({{6, 11}, {0, 1, 2, 3}, {30}})
    ->Args({6, 0, 5})
    ->Unit(benchmark::kMillisecond);

// Argument: the drill set, as above.
void BM_ChooseDiametersWideBore(benchmark::State& state) {
  acoustics::ReachLimits limits;
  limits.drills = kSets[state.range(0)];
  for (auto _ : state) {
    acoustics::DiameterChoice choice = acoustics::ChooseDiameters(
        kElevenHolesWideBore, sorvel::BlowingHolePlace(kElevenHolesWideBore).value_or(0.0),
        acoustics::ModelChoices{}, limits);
    benchmark::DoNotOptimize(choice);
  }
}
BENCHMARK(BM_ChooseDiametersWideBore)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

// How long the diagnosis of a design that cannot be placed takes: the whole diameter search
// runs the hole calculation once for every 0.1 mm of every tone hole, up to the bore.
#include <benchmark/benchmark.h>

#include "core/DiameterRanges.h"
#include "core/HoleLayout.h"
#include "core/PlacementDiagnosis.h"
#include "testing/PageDesigns.h"

namespace sorvel {
namespace {

// Bore 19, wall 3, blowing hole 10, 8 mm tone holes on the scale auto-pick gives from C4;
// tone hole 1 a semitone above tone hole 2, so neither places.
DesignState SemitoneDesign(int holes) {
  if (holes == 7) {
    return testing::SevenHoleSemitone();
  }
  // The eleven-hole chromatic run on the seven-hole design's wider bore and thicker wall.
  DesignState design = testing::ElevenHoleWhistle();
  design.BoreDiameter = 19.0;
  design.WallThickness = 3.0;
  return design;
}

void BM_FindDiameterRanges(benchmark::State& state) {
  const DesignState design = SemitoneDesign(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DiameterSearch search = FindDiameterRanges(design, SoundSpeed);
    benchmark::DoNotOptimize(search);
  }
}
BENCHMARK(BM_FindDiameterRanges)->Arg(7)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_DiagnosePlacement(benchmark::State& state) {
  const DesignState design = SemitoneDesign(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto diagnosis = DiagnosePlacement(design, SoundSpeed);
    benchmark::DoNotOptimize(diagnosis);
  }
}
BENCHMARK(BM_DiagnosePlacement)->Arg(11)->Unit(benchmark::kMillisecond);

// The slowest kind of design to diagnose: tone hole 11 has no width, so it never settles and
// every grid point of every other hole runs the calculation's whole allowance of passes.
void BM_FindDiameterRangesWithAHoleThatNeverSettles(benchmark::State& state) {
  DesignState design = SemitoneDesign(11);
  design.HoleDiameter[1] = 0.0;
  for (auto _ : state) {
    DiameterSearch search = FindDiameterRanges(design, SoundSpeed);
    benchmark::DoNotOptimize(search);
  }
}
BENCHMARK(BM_FindDiameterRangesWithAHoleThatNeverSettles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

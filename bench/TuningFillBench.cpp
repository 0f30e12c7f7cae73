// Filling the frequency sheet from a tuning system, as «Заполнить» does: the scale set at its
// pitch and eleven holes' notes written as texts. A maker clicks and sees the sheet at once, so
// the whole fill, a Scala file read afresh included, must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "core/tuning/ScalaFile.h"
#include "core/tuning/TuningScale.h"
#include "sheets/tuning/TuningFill.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

// A twelve-note Scala file, ratios and cents mixed, comments between.
constexpr const char* kScalaFile =
    "! meanquar.scl\n!\n1/4-comma meantone scale\n 12\n!\n 76.04900\n 193.15686\n 310.26471\n"
    " 5/4\n 503.42157\n 579.47057\n 696.57843\n 25/16\n 889.73529\n 1006.84314\n 1082.89214\n"
    " 2/1\n";

void BM_FillFromTemperament(benchmark::State& state) {
  testing::FakeWindow window;
  DesignState& design = window.design;
  design.HoleCount = kMaxHoleCount;
  for (auto _ : state) {
    const TuningScale scale = TemperedScale(Temperament::kVallotti, 2, Mode::kChromatic, 415.0);
    benchmark::DoNotOptimize(FillFrequenciesFromTuning(window.bench, window, scale, 0, 415.0));
  }
}
BENCHMARK(BM_FillFromTemperament)->Unit(benchmark::kMicrosecond);

void BM_FillFromScalaFile(benchmark::State& state) {
  testing::FakeWindow window;
  DesignState& design = window.design;
  design.HoleCount = kMaxHoleCount;
  for (auto _ : state) {
    const ScalaReading<ScalaScale> reading = ReadScalaScale(kScalaFile);
    const TuningScale scale = ScalaTuningScale(*reading.value, 2, 440.0);
    benchmark::DoNotOptimize(FillFrequenciesFromTuning(window.bench, window, scale, 0, 440.0));
  }
}
BENCHMARK(BM_FillFromScalaFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvel

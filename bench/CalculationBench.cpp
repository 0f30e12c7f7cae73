// How long the results page takes to fill: the solver alone, and one whole results calculation
// (read every entry, place the holes, write every results cell).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/HoleLayout.h"
#include "sheets/pages/ResultsCalculation.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistle.h"

namespace sorvel {
namespace {

struct BenchDesign {
  std::string bore, wall, embouchure, diameter;
  std::vector<std::string> frequencies;  // tone hole 1 down, then the open end
};

const BenchDesign kSixHoles{
    testing::kWorkedBore,
    testing::kWorkedWall,
    testing::kWorkedBlowingHole,
    testing::kWorkedToneHole,
    {testing::kWorkedFrequencies.begin(), testing::kWorkedFrequencies.end()}};
const BenchDesign kElevenHoles{"15",
                               "2",
                               "10",
                               "8",
                               {"587.33", "554.37", "493.88", "440", "392", "369.99", "349.23",
                                "329.63", "311.13", "293.66", "277.18", "261.63"}};

const BenchDesign& DesignFor(int holes) {
  return holes == 6 ? kSixHoles : kElevenHoles;
}

void Enter(testing::FakeWindow& window, DesignState& design, const BenchDesign& entries) {
  const int n = static_cast<int>(entries.frequencies.size()) - 1;
  window.holeCountItem = n - 6;
  design.HoleCount = n;
  window.boreText = entries.bore;
  window.wallText = entries.wall;
  window.sheets.diameters.SetCell(1, 1, entries.embouchure);
  for (int h = 1; h <= n; ++h) {
    window.sheets.diameters.SetCell(1, h + 1, entries.diameter);
  }
  for (int r = 0; r <= n; ++r) {
    window.sheets.frequencies.SetCell(1, r, entries.frequencies[r]);
  }
  window.activePage = kResultsPage;
}

void BM_SolveHolePositions(benchmark::State& state) {
  testing::FakeWindow window;
  DesignState& design = window.design;
  Enter(window, design, DesignFor(static_cast<int>(state.range(0))));
  CalculateResults(window.bench, window);  // reads the entries into the design
  for (auto _ : state) {
    HoleLayout layout;
    SolveHolePositions(design, SoundSpeed, layout);
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(BM_SolveHolePositions)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_WholeResultsCalculation(benchmark::State& state) {
  testing::FakeWindow window;
  DesignState& design = window.design;
  Enter(window, design, DesignFor(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // A cleared sheet makes every run write every cell anew, as a changed design does.
    for (int row = 1; row <= 13; ++row) {
      window.sheets.results.SetCell(3, row, "");
    }
    CalculateResults(window.bench, window);
    benchmark::DoNotOptimize(window.sheets.results.Cell(3, 1));
  }
}
BENCHMARK(BM_WholeResultsCalculation)->Arg(6)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvel

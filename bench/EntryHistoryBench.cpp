// What the undo history costs the maker at each key: the entries captured and recorded after a
// digit typed into the bore, for a design of eleven holes with every cell typed, and for the same
// design holding a Scala file of about a megabyte (the design file's limit), whose text every
// step shares rather than copies. A step must stay well under a millisecond, for the window
// records one for every change of a cell.
//   build/bench/sorvel_bench --benchmark_filter=EntryHistory
#include <benchmark/benchmark.h>

#include <string>

#include "sheets/file/DesignFile.h"
#include "sheets/history/EntryHistory.h"
#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/FrequenciesPage.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

void BM_EntryHistoryRecordsAKeyTyped(benchmark::State& state) {
  testing::FakeWindow window;
  DesignEntries entries;
  entries.holeCount = 11;
  entries.bore = "19.5";
  entries.wall = "3.25";
  entries.blowingHole = "10.5";
  for (std::string& text : entries.toneHoleDiameters) {
    text = "7.5";
  }
  for (std::string& text : entries.frequencyRows) {
    text = "523.25";
  }
  if (state.range(0) != 0) {
    // A scale with a megabyte of comments, as a Scala archive's files may carry.
    entries.tuning.scala =
        ScalaText{"meantone.scl", "! " + std::string(1 << 20, 'x') + "\nmeantone\n1\n2/1\n"};
  }
  ApplyEntries(window.bench, window, entries);
  EntryHistory history;
  history.Start(CaptureEntries(window.bench, window));
  int key = 0;
  for (auto _ : state) {
    history.Break();
    window.boreText = std::to_string(key++ % 1000);
    history.Record(CaptureEntries(window.bench, window));
  }
  state.counters["file bytes"] =
      static_cast<double>(WriteDesignFile(CaptureEntries(window.bench, window)).size());
}
BENCHMARK(BM_EntryHistoryRecordsAKeyTyped)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvel

// How long the number texts take: the results cells, the note list and the entries read back.
// A whole results sheet writes about 60 cells, so FixedText must stay well under a microsecond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {
namespace {

// Positions and gaps in millimetres and cut-off frequencies in hertz, as a results sheet of
// a seven-hole flute shows them.
const double kResultValues[] = {18.7342, 312.58911, 241.07, 27.4996, 1523.6618,
                                9.35,    604.1207,  0.96,   2186.25, 45.025};
// Values that lie on a half of the grid, where the rounding reads the exact expansion.
const double kTieValues[] = {0.25, 1234.25, 12344.5, 261.625, 123455.0};

void BM_FixedText(benchmark::State& state) {
  const int precision = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const double value : kResultValues) {
      benchmark::DoNotOptimize(FixedText(value, precision));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kResultValues)));
}
BENCHMARK(BM_FixedText)->Arg(4)->Arg(5);

void BM_FixedTextOnTies(benchmark::State& state) {
  for (auto _ : state) {
    for (const double value : kTieValues) {
      benchmark::DoNotOptimize(FixedText(value, 5));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kTieValues)));
}
BENCHMARK(BM_FixedTextOnTies);

// Sixty cells of the results sheet, five columns over twelve rows.
void BM_ResultsSheetTexts(benchmark::State& state) {
  std::vector<double> cells;
  for (int i = 0; i < 60; ++i) {
    cells.push_back(kResultValues[i % std::size(kResultValues)] * (1.0 + i / 97.0));
  }
  for (auto _ : state) {
    for (const double value : cells) {
      benchmark::DoNotOptimize(FixedText(value, 5));
    }
  }
}
BENCHMARK(BM_ResultsSheetTexts)->Unit(benchmark::kMicrosecond);

// The note list of 33 notes from 220 Hz.
void BM_GeneralText(benchmark::State& state) {
  std::vector<double> frequencies;
  for (int n = 45; n <= 77; ++n) {
    frequencies.push_back(440.0 * std::pow(2.0, (n - 57) / 12.0));
  }
  for (auto _ : state) {
    for (const double frequency : frequencies) {
      benchmark::DoNotOptimize(GeneralText(frequency));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(frequencies.size()));
}
BENCHMARK(BM_GeneralText);

// Entries as a maker types them, under a point and under a comma.
void BM_TextToNumber(benchmark::State& state) {
  const bool comma = state.range(0) != 0;
  const ScopedSeparators separators(comma ? NumberSeparators{",", "\u00a0"}
                                          : NumberSeparators{".", ","});
  const std::vector<std::string> entries =
      comma ? std::vector<std::string>{"19", "3", "10", "8,5", "493,88", "440", " 261,63 ", "1E2"}
            : std::vector<std::string>{"19", "3", "10", "8.5", "493.88", "440", " 261.63 ", "1E2"};
  for (auto _ : state) {
    for (const std::string& entry : entries) {
      benchmark::DoNotOptimize(TextToNumber(entry));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(entries.size()));
}
BENCHMARK(BM_TextToNumber)->Arg(0)->Arg(1);

}  // namespace
}  // namespace sorvel

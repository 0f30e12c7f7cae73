// Plausible flutes chosen at random (from fixed seeds, so every run sees the same ones), each
// entered through the handlers as a maker enters it: hole count, bore, wall, diameters, then
// the note list moved to the instrument's lowest note and the auto-pick button. Beside them,
// long bass flutes whose notes the maker types in, far apart and far below the note list, so
// that gaps of a metre and more reach the results sheet, where only the full five digits of
// the gap column keep a tenth of a millimetre.
//
// Many of these cannot be built: a wide tone hole a semitone above the one below it lands past
// that hole, and the solve ends in "Invalid floating point operation". That is the
// calculation's answer. What must hold for every design is that its visit of the results page
// ends one way only, the same way whatever was designed before it; and that every design that
// solves puts each hole where the hole's own relation says, checked here by formulas of our
// own at extended precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "testing/ResultsSheetReading.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// Lengths are drawn in tenths of a millimetre, as a maker measures them.
struct RandomDesign {
  int holes = 6;
  int firstNote = 48;
  bool commaSeparator = false;
  int boreTenths = 0;
  int wallTenths = 0;
  int embouchureTenths = 0;
  std::array<int, kMaxHoleCount + 1> holeTenths{};  // by page number: [1] next to the blowing hole
  // Typed frequencies in tenths of a hertz, by frequency row: [0] tone hole 1, [holes] the
  // open end. Empty for a design whose notes come from auto-pick.
  std::vector<int> typedTenthsHz;
};

// A whole number of tenths from `low` to `high`, from the generator's raw output alone, so
// that the designs are the same with every standard library.
int Tenths(std::mt19937& random, int low, int high) {
  return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

// Every hole count with every first note the note list reaches, a few designs of each.
std::vector<RandomDesign> MakeDesigns(std::uint32_t seed, int perCombination) {
  std::mt19937 random(seed);
  std::vector<RandomDesign> designs;
  for (int holes = kMinHoleCount; holes <= kMaxHoleCount; ++holes) {
    for (int first = kLowestFirstNote; first <= kHighestFirstNote; ++first) {
      for (int i = 0; i < perCombination; ++i) {
        RandomDesign d;
        d.holes = holes;
        d.firstNote = first;
        d.commaSeparator = random() % 2 == 1;
        d.boreTenths = Tenths(random, 80, 300);
        d.wallTenths = Tenths(random, 10, 60);
        const int widest = std::min(120, d.boreTenths);
        d.embouchureTenths = Tenths(random, 30, widest);
        for (int h = 1; h <= holes; ++h) {
          d.holeTenths[h] = Tenths(random, 30, widest);
        }
        designs.push_back(d);
      }
    }
  }
  return designs;
}

// Bass flutes with typed notes: the open end from 30 to 80 Hz, each hole up to half again
// above the one below it, on bores up to 40 mm.
std::vector<RandomDesign> MakeBassDesigns(std::uint32_t seed, int perHoleCount) {
  std::mt19937 random(~seed);
  std::vector<RandomDesign> designs;
  for (int holes = kMinHoleCount; holes <= kMaxHoleCount; ++holes) {
    for (int i = 0; i < perHoleCount; ++i) {
      RandomDesign d;
      d.holes = holes;
      d.commaSeparator = random() % 2 == 1;
      d.boreTenths = Tenths(random, 200, 400);
      d.wallTenths = Tenths(random, 20, 60);
      d.embouchureTenths = Tenths(random, 80, 160);
      for (int h = 1; h <= holes; ++h) {
        d.holeTenths[h] = Tenths(random, 60, 160);
      }
      d.typedTenthsHz.assign(static_cast<std::size_t>(holes + 1), 0);
      int tenthsHz = Tenths(random, 300, 800);
      for (int row = holes; row >= 0; --row) {
        d.typedTenthsHz[static_cast<std::size_t>(row)] = tenthsHz;
        tenthsHz += tenthsHz * Tenths(random, 3, 50) / 100;
      }
      designs.push_back(d);
    }
  }
  return designs;
}

std::string TenthsText(int tenths, bool comma) {
  return std::to_string(tenths / 10) + (comma ? "," : ".") + std::to_string(tenths % 10);
}

// How one visit of the results page ended, and what the maker saw.
struct Outcome {
  enum Kind { kResults, kFault, kMessage } kind = kResults;
  std::string text;                             // the fault's or the message's text
  std::vector<std::vector<std::string>> sheet;  // the results rows of the design, on success
  bool operator==(const Outcome&) const = default;
};

// One window for a whole session of designs, as a maker would try one after another.
class Session {
 public:
  Session() {
    RefreshNoteList(window_.bench, window_);
    SetSheetColumnWidths(window_.sheets);
    WriteSheetHeaders(window_.sheets, window_.Speaks().language);
  }

  Outcome Run(const RandomDesign& d) {
    ScopedSeparators separators(d.commaSeparator ? NumberSeparators{",", "."}
                                                 : NumberSeparators{".", ","});
    window_.activePage = kParametersPage;
    window_.holeCountItem = d.holes - kMinHoleCount;
    ChooseHoleCount(window_.bench, window_);
    window_.boreText = TenthsText(d.boreTenths, d.commaSeparator);
    window_.wallText = TenthsText(d.wallTenths, d.commaSeparator);
    Sheet& parameters = window_.sheets.diameters;
    parameters.SetCell(1, 1, TenthsText(d.embouchureTenths, d.commaSeparator));
    for (int h = 1; h <= d.holes; ++h) {
      parameters.SetCell(1, h + 1, TenthsText(d.holeTenths[h], d.commaSeparator));
    }

    window_.activePage = kFrequenciesPage;
    design_.FirstNote = d.firstNote;
    RefreshNoteList(window_.bench, window_);
    if (d.typedTenthsHz.empty()) {
      AutoPickScale(window_.bench, window_);
    } else {
      for (int row = 0; row <= d.holes; ++row) {
        window_.sheets.frequencies.SetCell(
            1, row, TenthsText(d.typedTenthsHz[static_cast<std::size_t>(row)], d.commaSeparator));
      }
    }

    const Sheet before = window_.sheets.results;
    window_.messages.clear();
    window_.activePage = kResultsPage;
    Outcome outcome;
    try {
      CalculateResults(window_.bench, window_);
    } catch (const EMathError& fault) {
      outcome.kind = Outcome::kFault;
      outcome.text = fault.what();
    }
    EXPECT_EQ(window_.activePage, kResultsPage);
    if (outcome.kind == Outcome::kFault) {
      EXPECT_TRUE(window_.messages.empty()) << window_.messages.front().text;
    } else if (!window_.messages.empty()) {
      EXPECT_EQ(window_.messages.size(), 1u);
      outcome.kind = Outcome::kMessage;
      outcome.text = window_.messages.front().text;
    }
    if (outcome.kind != Outcome::kResults) {
      ExpectSameSheet(window_.sheets.results, before);
      return outcome;
    }
    for (int row = 0; row <= d.holes + 2; ++row) {
      auto& cells = outcome.sheet.emplace_back();
      for (int column = 0; column < 6; ++column) {
        cells.push_back(window_.sheets.results.Cell(column, row));
      }
    }
    return outcome;
  }

  const DesignState& Design() const { return design_; }

 private:
  static void ExpectSameSheet(const Sheet& actual, const Sheet& expected) {
    EXPECT_EQ(actual.RowCount(), expected.RowCount());
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(actual.Cell(column, row), expected.Cell(column, row))
            << "results cell " << column << ", " << row << " changed by a visit that failed";
      }
    }
  }

  FakeWindow window_;
  DesignState& design_ = window_.design;
};

// The design as the maker typed and picked it, at extended precision, in solver order.
struct Entries {
  int n = 0;
  long double D = 0, w = 0, De = 0, fe = 0;
  std::array<long double, kMaxHoleCount + 1> d{}, f{};
};

// What the stored design must hold: the typed texts and the picked note texts, read as a
// maker reads them and rounded to double as the design keeps them.
Entries ExpectedEntries(const RandomDesign& d, const DesignState& stored) {
  const auto read = [](const std::string& text) {
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return static_cast<long double>(static_cast<double>(std::strtold(pointed.c_str(), nullptr)));
  };
  const auto tenths = [&](int value) { return read(TenthsText(value, false)); };
  Entries e;
  e.n = d.holes;
  e.D = tenths(d.boreTenths);
  e.w = tenths(d.wallTenths);
  e.De = tenths(d.embouchureTenths);
  // Auto-pick copies the note list's texts: GeneralText of the equal-tempered frequencies.
  ScopedSeparators point(NumberSeparators{".", ","});
  const auto note = [&](int semitones) {
    const long double exact = 440.0L * std::pow(2.0L, (d.firstNote + semitones - 57) / 12.0L);
    return read(GeneralText(static_cast<double>(exact)));
  };
  const auto& rows = AutoPickRows[static_cast<std::size_t>(d.holes - kMinHoleCount)];
  // The frequency of frequency row `row`: typed, or picked from the note list.
  const auto frequency = [&](int row) {
    const auto r = static_cast<std::size_t>(row);
    return d.typedTenthsHz.empty() ? note(rows[r]) : tenths(d.typedTenthsHz[r]);
  };
  for (int h = 1; h <= d.holes; ++h) {
    const int k = d.holes - h + 1;
    e.d[k] = tenths(d.holeTenths[h]);
    e.f[k] = frequency(h - 1);
  }
  e.fe = frequency(d.holes);
  EXPECT_EQ(static_cast<long double>(stored.BoreDiameter), e.D);
  EXPECT_EQ(static_cast<long double>(stored.WallThickness), e.w);
  EXPECT_EQ(static_cast<long double>(stored.EmbouchureDiameter), e.De);
  for (int k = 1; k <= e.n; ++k) {
    EXPECT_EQ(static_cast<long double>(stored.HoleDiameter[k]), e.d[k]) << "hole " << k;
    EXPECT_EQ(static_cast<long double>(stored.HoleFrequency[k]), e.f[k]) << "hole " << k;
  }
  EXPECT_EQ(static_cast<long double>(stored.EndFrequency), e.fe);
  EXPECT_EQ(stored.HoleCount, e.n);
  return e;
}

constexpr long double kC = 345000.0L;  // mm/s
const long double kTwoPi = 8.0L * std::atan(1.0L);

long double Closed(const Entries& e, int k) {
  const long double ratio = e.d[k] / e.D;
  return 0.25L * e.w * ratio * ratio;
}
long double Height(const Entries& e, int k) {
  return 0.75L * e.d[k] + e.w;
}

// Each position against its own defining relation, evaluated with the settled positions.
void ExpectPositionsKeepTheirRelations(const Entries& e, const HoleLayout& layout) {
  const auto P = [&](int i) { return static_cast<long double>(layout.Position[i]); };
  const auto closedAbove = [&](int k) {  // closed holes between hole k and the blowing hole
    long double sum = 0;
    for (int i = k + 1; i <= e.n; ++i) {
      sum += Closed(e, i);
    }
    return sum;
  };
  // The open end and the blowing hole are computed outright: only rounding separates them.
  constexpr long double kRounding = 1e-9L;
  // A hole has settled when a pass moves it by less than 1e-4 mm; the pass after would move it
  // by less again, since the iteration contracts.
  constexpr long double kSettling = 3e-4L;

  EXPECT_NEAR(P(1), kC / (2 * e.fe) - 0.6133L * e.D / 2 - closedAbove(0), kRounding);
  const long double ratio = e.D / e.De;
  EXPECT_NEAR(P(0), ratio * ratio * 10.84L * e.w * e.De / (e.D + 2 * e.w), kRounding);

  for (int k = 1; k <= e.n; ++k) {
    const long double s = P(k) - P(k + 1);
    const long double t = Height(e, k);
    long double open = 0;
    if (k == 1) {
      const long double r = e.d[1] / e.D;
      open = t / (r * r + t / s);
    } else {
      const long double r = e.D / e.d[k];
      open = (std::sqrt(r * r * 4 * t / s + 1) - 1) * s / 2;
    }
    EXPECT_NEAR(P(k + 1), kC / (2 * e.f[k]) - open - closedAbove(k), kSettling)
        << "tone hole " << k << " in solver order";
    const long double cutoff = kC / kTwoPi * (e.d[k] / e.D) / std::sqrt(t * s);
    EXPECT_NEAR(layout.Cutoff[k], cutoff, 1e-12L * cutoff) << "cut-off of tone hole " << k;
  }
}

// The results sheet shows the layout: its labels, and every number read back as the maker
// reads it (testing/ResultsSheetReading.h). Returns how many of its gaps reach a metre.
int ExpectSheetShowsLayout(const Outcome& outcome, const DesignState& design,
                           const HoleLayout& layout) {
  const int n = design.HoleCount;
  EXPECT_EQ(outcome.sheet[1][0], "Входное отверстие свистка");
  for (int h = 1; h <= n; ++h) {
    EXPECT_EQ(outcome.sheet[static_cast<std::size_t>(h + 1)][0],
              "Тоновое отверстие " + std::to_string(h));
  }
  EXPECT_EQ(outcome.sheet[static_cast<std::size_t>(n + 2)][0], "Выходное отверстие");
  const auto cell = [&](int column, int row) -> const std::string& {
    return outcome.sheet[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  };
  const std::optional<std::string> misread = testing::MisreadResultsCell(cell, design, layout);
  EXPECT_FALSE(misread) << *misread;

  const auto& p = layout.Position;
  int metreGaps = p[n + 1] - p[0] >= 1000.0 ? 1 : 0;
  for (int k = 1; k <= n; ++k) {
    metreGaps += p[k] - p[k + 1] >= 1000.0 ? 1 : 0;
  }
  return metreGaps;
}

std::string Describe(const RandomDesign& d) {
  std::string text = std::to_string(d.holes) + " holes from note " + std::to_string(d.firstNote) +
                     ", bore " + TenthsText(d.boreTenths, false) + ", wall " +
                     TenthsText(d.wallTenths, false) + ", blowing hole " +
                     TenthsText(d.embouchureTenths, false) + ", tone holes";
  for (int h = 1; h <= d.holes; ++h) {
    text += " " + TenthsText(d.holeTenths[h], false);
  }
  if (!d.typedTenthsHz.empty()) {
    text += ", typed frequencies";
    for (const int tenthsHz : d.typedTenthsHz) {
      text += " " + TenthsText(tenthsHz, false);
    }
  }
  return text;
}

// One visit of the results page: how it ended, and the design as the calculation stored it.
struct Visit {
  Outcome outcome;
  DesignState stored;
};

// The designs tried one after another in one window, in the given order; the visits come back
// in the order of the designs.
std::vector<Visit> RunSession(const std::vector<RandomDesign>& designs,
                              const std::vector<std::size_t>& order) {
  Session session;
  std::vector<Visit> visits(designs.size());
  for (const std::size_t i : order) {
    SCOPED_TRACE(Describe(designs[i]));
    visits[i].outcome = session.Run(designs[i]);
    visits[i].stored = session.Design();
  }
  return visits;
}

class RandomDesigns : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomDesigns, EveryVisitEndsOneWayAndEverySolvedHoleKeepsItsRelation) {
  std::vector<RandomDesign> designs = MakeDesigns(GetParam(), 3);
  const std::vector<RandomDesign> bass = MakeBassDesigns(GetParam(), 8);
  designs.insert(designs.end(), bass.begin(), bass.end());

  std::vector<std::size_t> order(designs.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  const std::vector<Visit> visits = RunSession(designs, order);
  // The same designs again in another order, in a window of their own.
  std::mt19937 shuffler(GetParam() ^ 0x5eed);
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[shuffler() % (i + 1)]);
  }
  const std::vector<Visit> shuffled = RunSession(designs, order);

  std::array<int, kMaxHoleCount + 1> solved{};
  int metreGaps = 0;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const RandomDesign& d = designs[i];
    SCOPED_TRACE(Describe(d));
    const Outcome& outcome = visits[i].outcome;
    EXPECT_EQ(outcome, shuffled[i].outcome) << "the outcome depends on the designs tried before";

    const DesignState& stored = visits[i].stored;
    const Entries entries = ExpectedEntries(d, stored);
    switch (outcome.kind) {
      case Outcome::kFault:
        // A tone hole that lands past the one below it leaves a negative spacing under the
        // root; nothing else can fail on such entries.
        EXPECT_EQ(outcome.text, "Invalid floating point operation");
        break;
      case Outcome::kMessage:
        ADD_FAILURE() << "unexpected message: " << outcome.text;
        break;
      case Outcome::kResults: {
        ++solved[static_cast<std::size_t>(d.holes)];
        HoleLayout layout;
        SolveHolePositions(stored, SoundSpeed, layout);
        ExpectPositionsKeepTheirRelations(entries, layout);
        ScopedSeparators separators(d.commaSeparator ? NumberSeparators{",", "."}
                                                     : NumberSeparators{".", ","});
        metreGaps += ExpectSheetShowsLayout(outcome, stored, layout);
        break;
      }
    }
  }
  // Without designs that solve, the relations above would go unchecked.
  for (int holes = kMinHoleCount; holes <= kMaxHoleCount; ++holes) {
    EXPECT_GT(solved[static_cast<std::size_t>(holes)], 0) << holes << " holes";
  }
  // Nor would the fifth digit of the gap column without gaps of a metre and more.
  EXPECT_GT(metreGaps, 0);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomDesigns, ::testing::Values(1u, 20260101u, 777u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace sorvel

/*
 * Runs CalculateResults against a fake window and checks what the maker would find afterwards:
 * result rows, messages, the page shown, the keyboard's place and the record of the last solve or
 * failure. The fixture enters a complete six-hole whistle, and a test then replaces or spoils
 * entries before it calculates. An unusable entry stops the run with a message and a change of
 * page; a numeric fault leaves as an EMathError and the page stays. The case tables pair a
 * function that spoils the design with the ending it must give. A calculation works on the results
 * page alone, so a test that calculates again after a stop must first go back there.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "core/PlacementFailure.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/ResultsCalculation.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"

namespace sorvel {
namespace {

using testing::FakeWindow;
using Row = std::array<std::string, 5>;  // columns 1 to 5 of one results row

// Stands in the cells that have no value: the blowing hole's frequency and cut-off, and the open
// end's gap and cut-off. The leading spaces count in the comparison.
constexpr const char* kDash = "  -----------";

// The window as a maker leaves it after typing a whole design, on the results page. Only the
// cells the calculation reads are filled: the labels play no part in it.
class ResultsCalculation : public ::testing::Test {
 public:
  // Every test starts from a design that solves, so whatever goes wrong later comes from the entry
  // the test itself changed.
  ResultsCalculation() {
    EnterDesign(std::vector<std::string>(6, testing::kWorkedToneHole),
                {testing::kWorkedFrequencies.begin(), testing::kWorkedFrequencies.end()});
  }

  // Takes both lists in page order, tone hole 1 first. The frequencies must hold one text more
  // than the diameters, the last being the open end's. Bore, wall and blowing hole go back to the
  // worked whistle's, so a test that wants others sets them after this call.
  void EnterDesign(const std::vector<std::string>& diameters,
                   const std::vector<std::string>& frequencies) {
    const int n = static_cast<int>(diameters.size());
    // The list of hole counts starts at six, so six holes are item 0 and eleven are item 5.
    window.holeCountItem = n - 6;
    // Set by hand because the handler for choosing a hole count is not called here, and the
    // calculation stops with a message when this is 0.
    design.HoleCount = n;
    window.boreText = testing::kWorkedBore;
    window.wallText = testing::kWorkedWall;
    Params().SetCell(1, 1, testing::kWorkedBlowingHole);
    for (int h = 1; h <= n; ++h) {
      // Row 1 belongs to the blowing hole, so tone hole h stands in row h + 1: hole 1 in row 2,
      // hole 6 in row 7.
      Params().SetCell(1, h + 1, diameters[h - 1]);
    }
    for (int r = 0; r <= n; ++r) {
      // This sheet has no row for the blowing hole and counts from 0: row 0 is tone hole 1, and
      // row n is the open end.
      Frequencies().SetCell(1, r, frequencies[r]);
    }
    window.activePage = kResultsPage;
  }

  // Texts that a run must leave alone.
  void FillResultsWith(const std::string& text, int rows) {
    // Row 0 and column 0 are left out, since they carry headers and labels rather than results.
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= 5; ++column) {
        Results().SetCell(column, row, text);
      }
    }
  }

  // Gives columns 1 to 5 as elements 0 to 4: diameter, frequency, distances from the top and from
  // the open end, gap to the next hole down, and cut-off.
  Row ResultRow(int row) {
    Row texts;
    for (int column = 1; column <= 5; ++column) {
      texts[column - 1] = Results().Cell(column, row);
    }
    return texts;
  }

  // Compares with the literal "old", so FillResultsWith("old", rows) must have run first with at
  // least as many rows.
  void ExpectResultsUntouched(int rows) {
    for (int row = 1; row <= rows; ++row) {
      EXPECT_EQ(ResultRow(row), Row({"old", "old", "old", "old", "old"})) << "row " << row;
    }
  }

  Sheet& Params() { return window.sheets.diameters; }
  Sheet& Frequencies() { return window.sheets.frequencies; }
  Sheet& Results() { return window.sheets.results; }

  FakeWindow window;
  // Refers into the window above and so is declared after it. A change made through either name is
  // seen through the other.
  DesignState& design = window.design;
};

TEST_F(ResultsCalculation, FillsTheResultsOfTheSixHoleWhistle) {
  CalculateResults(window.bench, window);

  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.activePage, kResultsPage);
  // Six tone holes take eight rows: the blowing hole in row 1, the tone holes in rows 2 to 7 and
  // the open end in row 8.
  for (int row = 1; row <= 8; ++row) {
    const auto& worked = testing::kWorkedResults[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(ResultRow(row), Row({worked[0], worked[1], worked[2], worked[3], worked[4]}))
        << "row " << row;
  }
}

// The core's tests and the benchmarks take the worked whistle as numbers
// (testing/WorkedDesign.h): they must be the very design the pages read from its texts, to the
// last bit, or the core would be checked on another flute than the pages.
TEST_F(ResultsCalculation, ReadsTheWorkedWhistleAsTheCoresTestsTakeIt) {
  CalculateResults(window.bench, window);

  // Asserted rather than expected, because the next line reads through the pointer.
  ASSERT_NE(window.calculation.LastSolved(), nullptr);
  const DesignState& read = window.calculation.LastSolved()->design;
  const DesignState worked = testing::WorkedDesign();
  EXPECT_EQ(read.HoleCount, worked.HoleCount);
  EXPECT_EQ(read.BoreDiameter, worked.BoreDiameter);
  EXPECT_EQ(read.WallThickness, worked.WallThickness);
  EXPECT_EQ(read.EmbouchureDiameter, worked.EmbouchureDiameter);
  EXPECT_EQ(read.HoleDiameter, worked.HoleDiameter);
  EXPECT_EQ(read.HoleFrequency, worked.HoleFrequency);
  EXPECT_EQ(read.EndFrequency, worked.EndFrequency);
}

TEST_F(ResultsCalculation, WritesWithTheSeparatorInForce) {
  // In force before the entries are read, because the separator governs reading as well as
  // writing. That is why the frequencies are typed again with commas; with the point in force a
  // comma is refused, as the case WallWithComma shows.
  ScopedSeparators comma({.decimal = ",", .thousands = "\u00a0"});
  EnterDesign(std::vector<std::string>(6, "8"),
              {"493,88", "440", "392", "349,23", "329,63", "293,66", "261,63"});
  CalculateResults(window.bench, window);

  EXPECT_TRUE(window.messages.empty());
  // The gap comes from the unrounded positions. Tone hole 1 reads 319.5 from the top, and 319.5 -
  // 47.0 would give 272.5, while the sheet shows 272.6.
  EXPECT_EQ(ResultRow(1), Row({"10,0", kDash, "47,0/605,7", "272,6", kDash}));
  EXPECT_EQ(ResultRow(5), Row({"8,0", "349,2", "470,6/182,1", "18,8", "1776,9"}));
}

// Rows from tests/reference/hole_layout.py, which works the hole formulas afresh and checks
// them.
TEST_F(ResultsCalculation, FillsElevenHolesThroughRow13AndNoFurther) {
  EnterDesign(std::vector<std::string>(11, "8"),
              {"587.33", "554.37", "493.88", "440", "392", "369.99", "349.23", "329.63", "311.13",
               "293.66", "277.18", "261.63"});
  // Bore and wall are set after EnterDesign, which would otherwise put the worked whistle's values
  // back.
  window.boreText = "15";
  window.wallText = "2";
  // Eleven tone holes end at row 13, so a text in row 14 shows whether the calculation writes one
  // row too many.
  Results().SetCell(1, 14, "hidden");

  CalculateResults(window.bench, window);

  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(ResultRow(1), Row({"10.0", kDash, "25.7/627.5", "254.8", kDash}));
  EXPECT_EQ(ResultRow(2), Row({"8.0", "587.3", "280.4/372.7", "11.8", "3009.4"}));
  EXPECT_EQ(ResultRow(7), Row({"8.0", "370.0", "448.3/204.9", "27.3", "1981.9"}));
  // The lowest tone hole's gap runs to the open end, so it equals the second distance: 50.3 in
  // both. The two distances add up to the whole length, 602.9 + 50.3 = 653.2, which row 13 shows.
  EXPECT_EQ(ResultRow(12), Row({"8.0", "277.2", "602.9/50.3", "50.3", "1460.1"}));
  EXPECT_EQ(ResultRow(13), Row({"15.0", "261.6", "653.2/0.0", kDash, kDash}));
  EXPECT_EQ(Results().Cell(1, 14), "hidden");
}

// A bass flute whose lowest holes stand a metre and a half apart: only the gap column's five
// digits keep that gap to a tenth of a millimetre, and positions past a metre keep four digits
// and no decimal. Rows from tests/reference/hole_layout.py, which checks them.
TEST_F(ResultsCalculation, KeepsATenthOfAMillimetreInGapsOfAMetre) {
  EnterDesign(std::vector<std::string>(6, "10"), {"190", "150", "120", "95", "75", "60", "40"});
  window.boreText = "30";
  window.wallText = "4";
  Params().SetCell(1, 1, "12");

  CalculateResults(window.bench, window);

  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(ResultRow(1), Row({"12.0", kDash, "85.6/4217.0", "744.3", kDash}));
  EXPECT_EQ(ResultRow(2), Row({"10.0", "190.0", "829.8/3473.0", "239.5", "348.8"}));
  EXPECT_EQ(ResultRow(3), Row({"10.0", "150.0", "1069.0/3233.0", "283.5", "320.5"}));
  // The same length appears twice with different precision. The distance to the open end has four
  // digits and a padded zero, 1525.0, and the gap has five, 1525.1.
  EXPECT_EQ(ResultRow(7), Row({"10.0", "60.0", "2778.0/1525.0", "1525.1", "138.2"}));
  EXPECT_EQ(ResultRow(8), Row({"30.0", "40.0", "4303.0/0.0", kDash, kDash}));
}

TEST_F(ResultsCalculation, LeavesRowsOfALargerHoleCountAlone) {
  // Fourteen rows are filled but six holes write eight, so rows 9 to 14 must come through with
  // their old text.
  FillResultsWith("old", 14);
  CalculateResults(window.bench, window);
  for (int row = 9; row <= 14; ++row) {
    EXPECT_EQ(ResultRow(row), Row({"old", "old", "old", "old", "old"})) << "row " << row;
  }
}

TEST_F(ResultsCalculation, DoesNothingOnAnyOtherPage) {
  FillResultsWith("old", 8);
  for (int page : {kParametersPage, kFrequenciesPage, kAboutPage}) {
    window.activePage = page;
    CalculateResults(window.bench, window);
    EXPECT_EQ(window.activePage, page);
  }
  EXPECT_TRUE(window.messages.empty());
  ExpectResultsUntouched(8);
}

// One entry, or several, that the calculation must refuse: how to spoil the complete design, the
// whole message expected, and the page on which the maker must end up.
struct StopCase {
  const char* name;
  std::function<void(FakeWindow&, DesignState&)> spoil;
  const char* message;
  int page;
};

// GoogleTest finds this by the parameter's type and prints the case's name in failure reports.
// Without it the struct would be printed as raw bytes.
void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.name;
}

class ResultsCalculationStop : public ResultsCalculation,
                               public ::testing::WithParamInterface<StopCase> {};

TEST_P(ResultsCalculationStop, ShowsTheEntryMessageAndItsPage) {
  FillResultsWith("old", 8);
  GetParam().spoil(window, design);

  CalculateResults(window.bench, window);

  // Comparing the whole list also proves that a single message was shown, even where a case spoils
  // several entries.
  EXPECT_EQ(window.messages,
            (std::vector<FakeWindow::Message>{{FakeWindow::Message::kPlain, GetParam().message}}));
  EXPECT_EQ(window.activePage, GetParam().page);
  ExpectResultsUntouched(8);
}

// With every entry gone, the message shows which check comes first: the hole count.
void ClearEverything(FakeWindow& w, DesignState& d) {
  d.HoleCount = 0;
  w.boreText.clear();
  w.wallText.clear();
  for (int row = 0; row <= 13; ++row) {
    w.sheets.diameters.SetCell(1, row, "");
    w.sheets.frequencies.SetCell(1, row, "");
  }
}

// An empty text is reported as missing, while spaces, a unit or a wrong separator count as
// malformed. Cases that spoil two entries fix the order of the checks. Rows differ between the
// sheets: tone hole 3 is row 4 of the diameters but row 2 of the frequencies.
const StopCase kStops[] = {
    {"NoHoleCount", [](FakeWindow&, DesignState& d) { d.HoleCount = 0; },
     "Не выбрано количество тоновых отверстий !", kParametersPage},
    {"NothingAtAll", ClearEverything, "Не выбрано количество тоновых отверстий !", kParametersPage},
    {"NoBore", [](FakeWindow& w, DesignState&) { w.boreText.clear(); },
     "Не задан внутренний диаметр трубы !", kParametersPage},
    {"BoreWithUnit", [](FakeWindow& w, DesignState&) { w.boreText = "19 mm"; },
     "Ошибка при задании внутреннего диаметра трубы !", kParametersPage},
    {"BoreOfSpaces", [](FakeWindow& w, DesignState&) { w.boreText = "   "; },
     "Ошибка при задании внутреннего диаметра трубы !", kParametersPage},
    {"NoWallAfterABore", [](FakeWindow& w, DesignState&) { w.wallText.clear(); },
     "Не задана толщина стенок трубы !", kParametersPage},
    {"WallWithComma", [](FakeWindow& w, DesignState&) { w.wallText = "3,5"; },
     "Ошибка при задании толщины стенок трубы !", kParametersPage},
    {"NoBlowingHole", [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 1, ""); },
     "Не задан диаметр отверстия свистка !", kParametersPage},
    {"BlowingHoleLoneMinus",
     [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 1, "-"); },
     "Ошибка при задании диаметра отверстия свистка !", kParametersPage},
    // Tone hole 1 of the page is the last in solver order, and is still reported as 1.
    {"NoToneHole1", [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 2, ""); },
     "Не задан диаметр отверстия 1 !", kParametersPage},
    {"FirstMissingHoleDecides",
     [](FakeWindow& w, DesignState&) {
       // Rows 4 and 6 are tone holes 3 and 5. Reporting 3 shows that entries are checked in page
       // order; counted from the open end, as the solver does, hole 5 would come first.
       w.sheets.diameters.SetCell(1, 4, "");
       w.sheets.diameters.SetCell(1, 6, "");
     },
     "Не задан диаметр отверстия 3 !", kParametersPage},
    {"ToneHole6Malformed",
     [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 7, "8..0"); },
     "Ошибка при задании диаметра отверстия 6 !", kParametersPage},
    {"DiametersBeforeFrequencies",
     [](FakeWindow& w, DesignState&) {
       // Row 5 is tone hole 4's diameter and row 0 is tone hole 1's frequency. The diameter is
       // reported although its hole number is higher.
       w.sheets.diameters.SetCell(1, 5, "");
       w.sheets.frequencies.SetCell(1, 0, "");
     },
     "Не задан диаметр отверстия 4 !", kParametersPage},
    {"NoFrequencyOfHole3",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 2, ""); },
     "Не задана частота для отверстия 3 !", kFrequenciesPage},
    {"FrequencyOfHole1Malformed",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 0, "E5"); },
     "Ошибка при задании частоты для отверстия 1 !", kFrequenciesPage},
    {"NoOpenEndFrequency",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 6, ""); },
     "Не задана частота для выходного отверстия !", kFrequenciesPage},
    {"OpenEndFrequencyMalformed",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 6, "261.63 Hz"); },
     "Ошибка при задании частоты для выходного отверстия !", kFrequenciesPage},
    // Regression: negative entries were taken and gave a blowing hole above the acoustic top
    // and negative cut-off frequencies, reported as a layout.
    {"NegativeBore", [](FakeWindow& w, DesignState&) { w.boreText = "-19"; },
     "Отрицательный внутренний диаметр трубы !", kParametersPage},
    {"NegativeWall", [](FakeWindow& w, DesignState&) { w.wallText = "-3"; },
     "Отрицательная толщина стенок трубы !", kParametersPage},
    {"NegativeBlowingHole",
     [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 1, "-10"); },
     "Отрицательный диаметр отверстия свистка !", kParametersPage},
    {"NegativeToneHole3",
     [](FakeWindow& w, DesignState&) { w.sheets.diameters.SetCell(1, 4, "-8"); },
     "Отрицательный диаметр отверстия 3 !", kParametersPage},
    {"NegativeFrequencyOfHole2",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 1, "-440"); },
     "Отрицательная частота для отверстия 2 !", kFrequenciesPage},
    {"NegativeOpenEndFrequency",
     [](FakeWindow& w, DesignState&) { w.sheets.frequencies.SetCell(1, 6, "-261.63"); },
     "Отрицательная частота для выходного отверстия !", kFrequenciesPage},
    {"NegativeWallBeforeAMissingDiameter",
     [](FakeWindow& w, DesignState&) {
       // The sign is checked as each entry is read. If it were checked after all the entries, the
       // empty diameter of tone hole 2 would be reported instead.
       w.wallText = "-0.5";
       w.sheets.diameters.SetCell(1, 3, "");
     },
     "Отрицательная толщина стенок трубы !", kParametersPage},
};

// GoogleTest builds test names from these, so each case name must be unique within its table and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Entries, ResultsCalculationStop, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCalculation, KeepsWhatItStoredBeforeAStop) {
  // Row 3 is tone hole 2, so the bore, wall, blowing hole and tone hole 1 have been read by the
  // time the run stops.
  window.sheets.diameters.SetCell(1, 3, "");
  CalculateResults(window.bench, window);
  EXPECT_EQ(design.BoreDiameter, 19.0);
  EXPECT_EQ(design.WallThickness, 3.0);
  EXPECT_EQ(design.EmbouchureDiameter, 10.0);
  // Page hole h is stored at index n - h + 1, so with six holes tone hole 1 is at 6 and tone hole
  // 6 at 1.
  EXPECT_EQ(design.HoleDiameter[6], 8.0) << "tone hole 1 in solver order";
}

// An entry that reads as a number but breaks the arithmetic. It names no page, since a fault
// leaves the maker on the results page.
struct FaultCase {
  const char* name;
  std::function<void(FakeWindow&)> spoil;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class ResultsCalculationFault : public ResultsCalculation,
                                public ::testing::WithParamInterface<FaultCase> {};

// A fault leaves the handler for the window's error box; the maker stays on the results page,
// which still shows the last good results.
TEST_P(ResultsCalculationFault, LeavesTheHandlerAndTheResults) {
  FillResultsWith("old", 8);
  GetParam().spoil(window);
  try {
    CalculateResults(window.bench, window);
    // FAIL returns from the test, so the checks below run only when a fault was really raised.
    FAIL() << "the calculation ended normally";
  } catch (const EMathError& fault) {
    EXPECT_STREQ(fault.what(), GetParam().message);
  }
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.activePage, kResultsPage);
  ExpectResultsUntouched(8);
}

// The largest double is about 1.8e308, so both 1e4000 and -2E308 overflow. The second is also
// negative, and expecting the overflow here fixes that the range is checked before the sign.
const FaultCase kFaults[] = {
    {"ZeroBore", [](FakeWindow& w) { w.boreText = "0"; }, "Floating point division by zero"},
    {"ZeroToneHole1", [](FakeWindow& w) { w.sheets.diameters.SetCell(1, 2, "0"); },
     "Floating point division by zero"},
    {"BoreBeyondDouble", [](FakeWindow& w) { w.boreText = "1e4000"; }, "Floating point overflow"},
    {"FrequencyBeyondDouble", [](FakeWindow& w) { w.sheets.frequencies.SetCell(1, 4, "-2E308"); },
     "Floating point overflow"},
};

INSTANTIATE_TEST_SUITE_P(Designs, ResultsCalculationFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCalculation, SevenWideHolesFromC5CannotBePlaced) {
  // The top two notes are a semitone apart, too close for 8 mm holes on this bore. The results
  // sheet is filled to row 9, seven tone holes and two ends.
  EnterDesign(std::vector<std::string>(7, "8"),
              {"523.25", "493.88", "440", "392", "349.23", "329.63", "293.66", "261.63"});
  FillResultsWith("old", 9);
  EXPECT_THROW(CalculateResults(window.bench, window), EInvalidOp);
  ExpectResultsUntouched(9);
}

TEST_F(ResultsCalculation, ReportsAHoleThatNeverSettlesByItsPageNumber) {
  FillResultsWith("old", 8);
  // By the relation in RandomDesignTest.cpp, the lowest hole's correction is t / (r * r + t / s).
  // With no width r is 0 and the correction equals the spacing s itself, so each pass moves the
  // hole by the same amount. For the other holes a zero width is a division by zero instead.
  window.sheets.diameters.SetCell(1, 7, "0");  // tone hole 6, next to the open end
  CalculateResults(window.bench, window);
  EXPECT_EQ(window.messages,
            (std::vector<FakeWindow::Message>{
                {FakeWindow::Message::kPlain, "Расчёт не сходится для отверстия 6 !"}}));
  // Unlike a refused entry, this message leaves the maker on the results page.
  EXPECT_EQ(window.activePage, kResultsPage);
  ExpectResultsUntouched(8);
}

TEST_F(ResultsCalculation, ReadsEntriesTooSmallForADoubleAsZero) {
  // The smallest positive double is about 4.9e-324, so this rounds to 0. Too small is accepted
  // where too large is a fault, and a wall of 0 still solves because it divides nothing by itself.
  window.wallText = "1e-400";
  CalculateResults(window.bench, window);
  EXPECT_EQ(design.WallThickness, 0.0);
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(ResultsCalculation, RecomputesOnEveryVisit) {
  CalculateResults(window.bench, window);
  EXPECT_EQ(Results().Cell(1, 1), "10.0");
  // The first run succeeded and left the results page showing, so the second call calculates
  // without setting the page again.
  window.sheets.diameters.SetCell(1, 1, "9");
  CalculateResults(window.bench, window);
  EXPECT_EQ(Results().Cell(1, 1), "9.0");
}

// A stop puts the keyboard on the entry that stopped it, so the maker types the mend at once.
struct FocusCase {
  const char* name;
  std::function<void(FakeWindow&)> spoil;
  // Sheet places give column and then row, as SetCell takes them; the bore and the wall are single
  // fields and need neither.
  EntryPlace place;
};

class ResultsCalculationFocus : public ResultsCalculation,
                                public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ResultsCalculationFocus, PutsTheKeyboardOnTheEntry) {
  GetParam().spoil(window);
  CalculateResults(window.bench, window);
  ASSERT_TRUE(window.focused.has_value());
  EXPECT_EQ(*window.focused, GetParam().place);
}

// Missing, malformed and negative entries are mixed on purpose across the places, since each kind
// of refusal must move the keyboard.
const FocusCase kFocusCases[] = {
    {"Bore", [](FakeWindow& w) { w.boreText.clear(); }, {EntryPlace::kBore}},
    {"Wall", [](FakeWindow& w) { w.wallText = "x"; }, {EntryPlace::kWall}},
    {"BlowingHole",
     [](FakeWindow& w) { w.sheets.diameters.SetCell(1, 1, ""); },
     {EntryPlace::kDiameterSheet, 1, 1}},
    {"ToneHole4",
     [](FakeWindow& w) { w.sheets.diameters.SetCell(1, 5, "-1"); },
     {EntryPlace::kDiameterSheet, 1, 5}},
    {"FrequencyOfHole3",
     [](FakeWindow& w) { w.sheets.frequencies.SetCell(1, 2, ""); },
     {EntryPlace::kFrequencySheet, 1, 2}},
    {"OpenEnd",
     [](FakeWindow& w) { w.sheets.frequencies.SetCell(1, 6, "E"); },
     {EntryPlace::kFrequencySheet, 1, 6}},
};

INSTANTIATE_TEST_SUITE_P(Entries, ResultsCalculationFocus, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCalculation, NegativeZeroIsZeroNotNegative) {
  // Negative zero does not compare less than zero, so it passes the sign check and ends in the
  // same division by zero as a plain "0".
  window.boreText = "-0";
  EXPECT_THROW(CalculateResults(window.bench, window), EZeroDivide);
}

// The record of results: numbers for everything beyond the sheet, and whether they still
// belong to the entries.

TEST_F(ResultsCalculation, KeepsTheSolvedDesignAsNumbers) {
  CalculateResults(window.bench, window);
  const SolvedDesign* solved = window.calculation.LastSolved();
  ASSERT_NE(solved, nullptr);
  EXPECT_TRUE(window.calculation.IsCurrent());
  EXPECT_EQ(solved->design.BoreDiameter, 19.0);
  EXPECT_EQ(solved->design.HoleCount, 6);
  EXPECT_EQ(solved->design.HoleFrequency[6], 493.88) << "tone hole 1 in solver order";
  // The layout's numbers are those the sheet was written from: tone hole 1 reads 319.5 from
  // the top and 333.2 from the open end (worked independently, testing/WorkedWhistle.h).
  const auto& p = solved->layout.Position;
  // Positions run from the blowing hole at 0 and the open end at 1 up to tone hole 1 at n + 1. A
  // tone hole's position index is therefore one above its index for frequency and cut-off, 7
  // against 6 here. The tolerance is half of the sheet's last digit.
  EXPECT_NEAR(p[7], 319.5, 0.05);
  EXPECT_NEAR(p[1] - p[7], 333.2, 0.05);
  EXPECT_NEAR(p[0], 47.0, 0.05);
  EXPECT_NEAR(solved->layout.Cutoff[6], 1187.6, 0.05);
}

TEST_F(ResultsCalculation, ResultsGoOutOfDateAtTheFirstChangeOfAnEntry) {
  int changes = 0;
  // Follows from before the first run, so that run counts as the first change. The counter is
  // declared earlier because the callback holds a reference to it.
  const CalculationFollower follower(window.calculation, [&changes] { ++changes; });
  CalculateResults(window.bench, window);
  EXPECT_EQ(changes, 1);

  // The first of these three edits makes the results out of date and is announced. The other two
  // change nothing about that state, so the count stops at 2.
  window.sheets.diameters.SetCell(1, 3, "7");
  window.sheets.diameters.SetCell(1, 3, "7.5");
  window.SetBoreText("20");
  EXPECT_FALSE(window.calculation.IsCurrent());
  EXPECT_NE(window.calculation.LastSolved(), nullptr) << "the old layout is still there to read";
  EXPECT_EQ(changes, 2) << "told once, not at every key";

  // The note list and the results sheet hold no entries.
  CalculateResults(window.bench, window);
  window.sheets.noteList.SetCell(1, 0, "277.18");
  window.sheets.results.SetCell(1, 1, "x");
  EXPECT_TRUE(window.calculation.IsCurrent());
}

TEST_F(ResultsCalculation, AStopLeavesTheOldResultsOutOfDate) {
  CalculateResults(window.bench, window);
  window.boreText.clear();
  CalculateResults(window.bench, window);
  EXPECT_FALSE(window.calculation.IsCurrent());
  // A refused entry is not recorded as a failure, since the calculation never got as far as
  // solving.
  EXPECT_FALSE(window.calculation.LastFailure().has_value());
  window.boreText = testing::kWorkedBore;
  // The stop moved the window to the parameters page, where CalculateResults would do nothing.
  window.activePage = kResultsPage;
  CalculateResults(window.bench, window);
  EXPECT_TRUE(window.calculation.IsCurrent());
}

struct FailureCase {
  const char* name;
  // Receives the whole fixture, so that a case can enter another design through EnterDesign; the
  // fixture's members are public for this.
  std::function<void(ResultsCalculation&)> spoil;
  FaultKind kind;
  // The step and the solver's hole number, or empty when the failure came while the entries were
  // being read.
  std::optional<SolveStage> stage;
  // Counted as on the page, from the blowing hole down; 0 when no tone hole is to blame.
  int pageHole;
};

class ResultsCalculationFailure : public ResultsCalculation,
                                  public ::testing::WithParamInterface<FailureCase> {};

// Each failure's hole and step worked by hand from the order of the calculation.
TEST_P(ResultsCalculationFailure, RecordsWhatAndWhere) {
  // Solves once before spoiling, so that there are good results which the failure must make out of
  // date.
  CalculateResults(window.bench, window);
  GetParam().spoil(*this);
  // Most cases end in an exception, but a hole that never settles ends in a message and a normal
  // return. Both must leave a record, so either ending is accepted here.
  try {
    CalculateResults(window.bench, window);
  } catch (const EMathError&) {
  }
  const auto& failure = window.calculation.LastFailure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, GetParam().kind);
  EXPECT_EQ(failure->stage, GetParam().stage);
  EXPECT_EQ(failure->pageHole, GetParam().pageHole);
  EXPECT_FALSE(window.calculation.IsCurrent());
  EXPECT_FALSE(failure->message.empty());
}

// Solver and page numbers mirror each other by n - h + 1: tone hole 1 is solver hole 6 of six or 7
// of seven, and tone hole 6 of six is solver hole 1. An overflow has no stage because it arises on
// reading the bore, before solving begins.
const FailureCase kFailures[] = {
    // The first division by the bore is the closed-hole correction of the open end.
    {"ZeroBore", [](ResultsCalculation& t) { t.window.boreText = "0"; }, FaultKind::kDivisionByZero,
     SolveStage{SolveStep::kOpenEnd, 0}, 0},
    // A closed hole of no width corrects nothing; its own open-hole correction divides by it.
    {"ZeroToneHole1", [](ResultsCalculation& t) { t.Params().SetCell(1, 2, "0"); },
     FaultKind::kDivisionByZero, SolveStage{SolveStep::kToneHole, 6}, 1},
    {"ZeroToneHole6NeverSettles", [](ResultsCalculation& t) { t.Params().SetCell(1, 7, "0"); },
     FaultKind::kDoesNotSettle, SolveStage{SolveStep::kToneHole, 1}, 6},
    {"BoreBeyondADouble", [](ResultsCalculation& t) { t.window.boreText = "1e4000"; },
     FaultKind::kOverflow, std::nullopt, 0},
    // Seven equal 8 mm holes from C4: the semitone between tone holes 1 and 2 cannot be
    // placed, and the calculation gives up at tone hole 1.
    {"SevenEqualHolesFromC4",
     [](ResultsCalculation& t) {
       t.EnterDesign(std::vector<std::string>(7, "8"),
                     {"523.25", "493.88", "440", "392", "349.23", "329.63", "293.66", "261.63"});
     },
     FaultKind::kInvalidOperation, SolveStage{SolveStep::kToneHole, 7}, 1},
};

INSTANTIATE_TEST_SUITE_P(Designs, ResultsCalculationFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCalculation, ASuccessClearsTheFailure) {
  window.boreText = "0";
  EXPECT_THROW(CalculateResults(window.bench, window), EZeroDivide);
  ASSERT_TRUE(window.calculation.LastFailure().has_value());
  // A failure belongs to the entries that caused it, and this tells whether they still stand as
  // they were. It is true here although there are no current results.
  EXPECT_TRUE(window.calculation.EntriesUnchanged());
  window.SetBoreText(testing::kWorkedBore);
  EXPECT_TRUE(window.calculation.LastFailure().has_value()) << "kept while the maker mends";
  EXPECT_FALSE(window.calculation.EntriesUnchanged());
  // The record of the failure outlives the edit and goes with the next successful run. The page
  // needs no resetting, because the fault left it on the results.
  CalculateResults(window.bench, window);
  EXPECT_FALSE(window.calculation.LastFailure().has_value());
  EXPECT_TRUE(window.calculation.IsCurrent());
}

}  // namespace
}  // namespace sorvel

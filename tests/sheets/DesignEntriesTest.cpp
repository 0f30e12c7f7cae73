// Taking every entry from the window and setting them again as the maker would have typed
// them, under the separator the texts were typed with and under the other one.
#include "sheets/pages/DesignEntries.h"

#include <gtest/gtest.h>

#include <string>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "\u00a0"};

// A window as it opens, with a design typed into it.
class DesignEntriesTest : public ::testing::Test {
 protected:
  DesignEntriesTest() {
    RefreshNoteList(window_.bench, window_);
    WriteSheetHeaders(window_.sheets, window_.Speaks().language);
  }

  void Choose(int holes) {
    window_.holeCountItem = holes - kMinHoleCount;
    ChooseHoleCount(window_.bench, window_);
  }

  // Eleven holes, every cell typed, then six chosen: rows 7 to 12 of the parameters sheet and
  // 7 to 11 of the frequency sheet are hidden with their texts.
  void TypeElevenThenChooseSix() {
    Choose(11);
    window_.boreText = "18,5";
    window_.wallText = "2,75";
    window_.sheets.diameters.SetCell(1, 1, "9,5");
    for (int row = 2; row <= 12; ++row) {
      window_.sheets.diameters.SetCell(1, row, std::to_string(row) + ",5");
    }
    for (int row = 0; row <= 11; ++row) {
      window_.sheets.frequencies.SetCell(1, row, std::to_string(900 - 10 * row) + ",25");
    }
    design_.FirstNote = 50;
    Choose(6);
  }

  FakeWindow window_;
  DesignState& design_ = window_.design;
};

TEST_F(DesignEntriesTest, CapturesEveryRowIncludingThoseAFewerHoleCountHides) {
  const ScopedSeparators comma(kComma);
  TypeElevenThenChooseSix();

  const DesignEntries entries = CaptureEntries(window_.bench, window_);

  EXPECT_EQ(entries.bore, "18,5");
  EXPECT_EQ(entries.wall, "2,75");
  EXPECT_EQ(entries.holeCount, 6);
  EXPECT_EQ(entries.blowingHole, "9,5");
  for (int hole = 1; hole <= 11; ++hole) {
    EXPECT_EQ(entries.toneHoleDiameters[hole - 1], std::to_string(hole + 1) + ",5") << hole;
  }
  for (int row = 0; row <= 11; ++row) {
    EXPECT_EQ(entries.frequencyRows[row], std::to_string(900 - 10 * row) + ",25") << row;
  }
  EXPECT_EQ(entries.firstNote, 50);
  EXPECT_EQ(entries.decimalSeparator, ",");
}

TEST_F(DesignEntriesTest, CapturesNoHoleCountBeforeOneIsChosen) {
  window_.boreText = "19";
  EXPECT_EQ(CaptureEntries(window_.bench, window_).holeCount, std::nullopt);
}

DesignEntries SevenHoleDesign() {
  DesignEntries entries;
  entries.bore = "16";
  entries.wall = "";
  entries.holeCount = 7;
  entries.blowingHole = "8.5";
  entries.toneHoleDiameters = {"6", "6", "6.5", "", "7", "7", "7.5", "", "", "", ""};
  entries.frequencyRows = {"587.33", "",       "493.88", "440", "392", "369.99",
                           "329.63", "293.66", "",       "",    "",    ""};
  entries.firstNote = 62;
  entries.decimalSeparator = ".";
  return entries;
}

TEST_F(DesignEntriesTest, OpenedOverAnotherDesignLeavesNothingOfIt) {
  const ScopedSeparators point(kPoint);
  TypeElevenThenChooseSix();

  ApplyEntries(window_.bench, window_, SevenHoleDesign());

  EXPECT_EQ(CaptureEntries(window_.bench, window_), SevenHoleDesign());
  EXPECT_EQ(window_.holeCountItem, 1);
  EXPECT_EQ(design_.HoleCount, 7);
  EXPECT_EQ(window_.sheets.diameters.RowCount(), 9);
  EXPECT_EQ(window_.sheets.frequencies.RowCount(), 8);
  EXPECT_EQ(window_.sheets.results.RowCount(), 10);
  EXPECT_EQ(window_.sheets.frequencies.Cell(0, 7), "Частота для выходного отверстия");
  EXPECT_EQ(window_.sheets.diameters.Cell(0, 8), "Тоновое отверстие 7");
  // D5 heads the note list, F6 ends it (A4 = 440 Hz: D5 = 587.33 Hz, F6 = 1396.9 Hz).
  EXPECT_EQ(design_.FirstNote, 62);
  EXPECT_EQ(window_.sheets.noteList.Cell(1, 0), "587.33");
  EXPECT_EQ(window_.sheets.noteList.Cell(1, 15), "1396.9");
  EXPECT_TRUE(window_.messages.empty());
}

TEST_F(DesignEntriesTest, OpeningComputesNothingAndLeavesTheResultsOutOfDate) {
  Choose(6);
  window_.activePage = kResultsPage;
  window_.calculation.RecordStop();
  const std::string resultsCell = "keep";
  window_.sheets.results.SetCell(3, 2, resultsCell);

  ApplyEntries(window_.bench, window_, SevenHoleDesign());

  EXPECT_FALSE(window_.calculation.IsCurrent());
  EXPECT_EQ(window_.sheets.results.Cell(3, 2), resultsCell);
  EXPECT_EQ(window_.activePage, kParametersPage);
  EXPECT_EQ(design_.BoreDiameter, 0.0);
}

TEST_F(DesignEntriesTest, NoHoleCountOverAChosenOneShapesTheSheetsAsAtStart) {
  TypeElevenThenChooseSix();
  DesignEntries entries = SevenHoleDesign();
  entries.holeCount.reset();

  ApplyEntries(window_.bench, window_, entries);

  EXPECT_EQ(window_.holeCountItem, -1);
  EXPECT_EQ(design_.HoleCount, 0);
  EXPECT_EQ(window_.sheets.diameters.RowCount(), 2);
  EXPECT_EQ(window_.sheets.frequencies.RowCount(), 2);
  EXPECT_EQ(window_.sheets.results.RowCount(), 2);
  EXPECT_EQ(window_.sheets.diameters.Cell(0, 1), "");
  EXPECT_EQ(window_.sheets.frequencies.Cell(0, 0), "");
  EXPECT_EQ(window_.sheets.frequencies.Cell(0, 1), "");
  EXPECT_EQ(window_.sheets.results.Cell(0, 1), "");
  EXPECT_EQ(window_.sheets.diameters.Cell(0, 0), "Тип отверстия");
  EXPECT_EQ(CaptureEntries(window_.bench, window_), entries);

  // The texts of the design are there, hidden, for the count the maker chooses next.
  Choose(7);
  EXPECT_EQ(window_.sheets.diameters.Cell(1, 4), "6.5");
  EXPECT_EQ(window_.sheets.diameters.Cell(0, 8), "Тоновое отверстие 7");
}

struct SeparatorCase {
  const char* name;
  const char* text;
  const char* typedWith;
  const char* openedWith;
  const char* opened;
};

class SeparatorRewrite : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorRewrite, RewritesNumbersOnly) {
  const SeparatorCase& c = GetParam();
  DesignEntries entries;
  entries.decimalSeparator = c.typedWith;
  entries.bore = c.text;
  entries.frequencyRows[11] = c.text;
  entries.toneHoleDiameters[10] = c.text;

  const DesignEntries opened = WithDecimalSeparator(entries, c.openedWith);

  EXPECT_EQ(opened.bore, c.opened);
  EXPECT_EQ(opened.frequencyRows[11], c.opened);
  EXPECT_EQ(opened.toneHoleDiameters[10], c.opened);
  EXPECT_EQ(opened.decimalSeparator, c.openedWith);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SeparatorRewrite,
    ::testing::Values(SeparatorCase{"CommaToPoint", "19,5", ",", ".", "19.5"},
                      SeparatorCase{"PointToComma", "19.5", ".", ",", "19,5"},
                      SeparatorCase{"SpacesAroundKept", "  7,25 ", ",", ".", "  7.25 "},
                      SeparatorCase{"SignAndExponentKept", "-1,5E+2", ",", ".", "-1.5E+2"},
                      SeparatorCase{"SeparatorAtTheEnd", "19,", ",", ".", "19."},
                      SeparatorCase{"SeparatorFirst", ",5", ",", ".", ".5"},
                      SeparatorCase{"WholeNumberUnchanged", "440", ",", ".", "440"},
                      SeparatorCase{"EmptyUnchanged", "", ",", ".", ""},
                      SeparatorCase{"WordsUnchanged", "abc", ",", ".", "abc"},
                      // Typed with a point under a comma locale, where the results page stopped on
                      // it: it stays as typed, and the maker mends it as they would have.
                      SeparatorCase{"WrongSeparatorForItsLocaleUnchanged", "19.5", ",", ".",
                                    "19.5"},
                      SeparatorCase{"TwoSeparatorsUnchanged", "1,5,3", ",", ".", "1,5,3"},
                      SeparatorCase{"UnitAfterTheNumberUnchanged", "19,5 мм", ",", ".", "19,5 мм"},
                      SeparatorCase{"TwoByteToComma", "19\u066b5", "\u066b", ",", "19,5"},
                      SeparatorCase{"CommaToTwoByte", "19,5", ",", "\u066b", "19\u066b5"},
                      SeparatorCase{"SameSeparatorUnchanged", "19,5", ",", ",", "19,5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every entry of a design typed under `typedWith`, opened in a window under `openedWith`:
// every number reads there to the value it had where it was typed.
struct LocalePair {
  const char* name;
  NumberSeparators typedWith;
  NumberSeparators openedWith;
};

class DesignBetweenLocales : public ::testing::TestWithParam<LocalePair> {};

TEST_P(DesignBetweenLocales, OpensWithItsNumbersIntact) {
  FakeWindow typing;
  DesignEntries saved;
  {
    const ScopedSeparators typed(GetParam().typedWith);
    const std::string& d = GetParam().typedWith.decimal;
    RefreshNoteList(typing.bench, typing);
    typing.holeCountItem = 0;
    ChooseHoleCount(typing.bench, typing);
    typing.boreText = "19" + d + "5";
    typing.wallText = "3";
    typing.sheets.diameters.SetCell(1, 1, "10" + d + "25");
    for (int row = 2; row <= 7; ++row) {
      typing.sheets.diameters.SetCell(1, row, "7" + d + "5");
    }
    AutoPickScale(typing.bench, typing);  // the C major scale from the note list
    saved = CaptureEntries(typing.bench, typing);
  }

  FakeWindow opening;
  const ScopedSeparators opened(GetParam().openedWith);
  ApplyEntries(opening.bench, opening, saved);

  EXPECT_EQ(opening.boreText, "19" + GetParam().openedWith.decimal + "5");
  EXPECT_EQ(TextToNumber(opening.boreText), 19.5L);
  EXPECT_EQ(TextToNumber(opening.sheets.diameters.Cell(1, 1)), 10.25L);
  for (int row = 2; row <= 7; ++row) {
    EXPECT_EQ(TextToNumber(opening.sheets.diameters.Cell(1, row)), 7.5L) << row;
  }
  // Auto-pick from C4 gives B4 … C4; the note list writes them with five significant digits.
  const long double scale[] = {493.88L, 440.0L, 392.0L, 349.23L, 329.63L, 293.66L, 261.63L};
  for (int row = 0; row <= 6; ++row) {
    const std::string& text = opening.sheets.frequencies.Cell(1, row);
    EXPECT_NEAR(static_cast<double>(TextToNumber(text)), static_cast<double>(scale[row]), 1e-9)
        << row << ": " << text;
  }
  // What the note list of the opening window writes, a pick copies: the opened texts and the
  // list's own agree byte for byte.
  EXPECT_EQ(opening.sheets.frequencies.Cell(1, 6), opening.sheets.noteList.Cell(1, 0));
}

INSTANTIATE_TEST_SUITE_P(Locales, DesignBetweenLocales,
                         ::testing::Values(LocalePair{"CommaToPoint", kComma, kPoint},
                                           LocalePair{"PointToComma", kPoint, kComma},
                                           LocalePair{"CommaToComma", kComma, kComma}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvel

// What leaves the results for a spreadsheet or comes in from one: the results table, a range
// of cells and a pasted column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DiagnosisNoteText.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/ResultsSheetNotes.h"
#include "sheets/pages/ResultsTable.h"
#include "sheets/pages/SheetClipboard.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistle.h"
#include "testing/WorkedWhistleEntry.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// The worked whistle typed in and calculated, as a maker leaves it on the results page.
class WorkedWhistleResults : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so changes one test makes to the window don't reach
  // the next. The entries have to be in place before the calculation reads them.
  WorkedWhistleResults() {
    testing::EnterWorkedWhistle(window);
    CalculateResults(window.bench, window);
  }

  FakeWindow window;
  DesignState& design = window.design;
};

// Gives one part more than there are separators: "47.0/605.7" is cut at index 4 and the next part
// starts at 5, giving "47.0" and "605.7". An empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  // The rest after the last separator is added even when it is empty, so "a/" gives "a" and "".
  parts.push_back(text.substr(start));
  return parts;
}

TEST_F(WorkedWhistleResults, TableSplitsThePositionAndLeavesDashesEmpty) {
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(window.calculation.LastSolved(), nullptr);
  const TextTable table = ResultsTable(*window.calculation.LastSolved(), window.Speaks().language);
  // One header row, the blowing hole, six tone holes and the open end.
  ASSERT_EQ(table.size(), 9u);
  // Seven headers against the sheet's six: the sheet's position column becomes two here, from the
  // top and from the end.
  EXPECT_EQ(table[0],
            (std::vector<std::string>{"Тип отверстия", "Диаметр", "Частота", "Положение от верха",
                                      "Положение от конца", "Зазор", "Частота отсечки"}));
  const std::vector<std::string> labels = {
      kBlowingHoleLabel,     "Тоновое отверстие 1", "Тоновое отверстие 2", "Тоновое отверстие 3",
      "Тоновое отверстие 4", "Тоновое отверстие 5", "Тоновое отверстие 6", kOpenEndLabel};
  for (std::size_t row = 0; row < testing::kWorkedResults.size(); ++row) {
    const auto& sheetRow = testing::kWorkedResults[row];
    // Column 2 holds both distances in one text. In "47.0/605.7" and "319.5/333.2" they add up to
    // the same 652.7, the whole length.
    const std::vector<std::string> position = Split(sheetRow[2], '/');
    // Both halves are indexed below, so a position without its slash has to end the test here.
    ASSERT_EQ(position.size(), 2u);
    // Going through std::string compares the characters; two const char pointers would be compared
    // by address.
    auto cell = [](const char* text) { return std::string(text) == DashCell ? "" : text; };
    // The table is one row ahead of the expected results because of its header, hence row + 1. The
    // labels start at the blowing hole and need no shift.
    EXPECT_EQ(table[row + 1], (std::vector<std::string>{labels[row], cell(sheetRow[0]),
                                                        cell(sheetRow[1]), position[0], position[1],
                                                        cell(sheetRow[3]), cell(sheetRow[4])}))
        << "row " << row + 1;
  }
}

// An empty last cell still has its tab before it, so "1.0" and "" become "1.0\t\n" and the column
// count stays the same in both rows. The last row gets its line end too.
TEST(ResultsTableText, TabsBetweenCellsAndALineEndAfterEveryRow) {
  const TextTable table = {{"a", "b"}, {"1.0", ""}};
  EXPECT_EQ(TabSeparatedText(table), "a\tb\n1.0\t\n");
}

// The first row becomes th cells and later ones td. Quotes are escaped in cell text as well,
// though HTML requires that only inside attributes.
TEST(ResultsTableText, HtmlHasHeadersAndEscapesEveryText) {
  const TextTable table = {{"<x>", "\"y\""}, {"a&b", "2.5"}};
  EXPECT_EQ(HtmlTable(table),
            "<table>\n<tr><th>&lt;x&gt;</th><th>&quot;y&quot;</th></tr>\n"
            "<tr><td>a&amp;b</td><td>2.5</td></tr>\n</table>\n");
}

// The range includes both its ends: columns 1 to 3 of rows 1 and 2 give two lines of three cells.
// Unlike the results table, the dash stays a dash and the position stays in one piece.
TEST_F(WorkedWhistleResults, RangeTextIsTheShownTexts) {
  const std::string text = RangeText(
      window.sheets.results, {.firstColumn = 1, .firstRow = 1, .lastColumn = 3, .lastRow = 2});
  EXPECT_EQ(text, std::string("10.0\t") + DashCell + "\t47.0/605.7\n8.0\t493.9\t319.5/333.2\n");
}

struct PasteCase {
  const char* name;
  std::string clipboard;
  int firstRow;
  std::vector<std::string> column;  // rows 1 to 7 afterwards
  // What PasteColumn returns: the rows it wrote, cleared ones included, and not the lines on the
  // clipboard. Five lines pasted from row 5 of a sheet ending at row 7 count as 3.
  int written;
};

class PasteColumnTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteColumnTest, FillsFromTheSelectedRowDown) {
  Sheet sheet(kParameterSheetDesign);
  sheet.SetRowCount(8);  // six tone holes: the blowing hole and rows 2 to 7
  for (int row = 1; row <= 7; ++row) {
    // A text no case pastes, so a cell left alone can be told from one that was cleared.
    sheet.SetCell(1, row, "old");
  }
  EXPECT_EQ(PasteColumn(sheet, 1, GetParam().firstRow, GetParam().clipboard), GetParam().written);
  std::vector<std::string> column;
  for (int row = 1; row <= 7; ++row) {
    column.push_back(sheet.Cell(1, row));
  }
  EXPECT_EQ(column, GetParam().column);
  // A sheet keeps texts in rows beyond its count, so a write there would stay unseen until more
  // holes showed the row.
  EXPECT_EQ(sheet.Cell(1, 8), "") << "never past the last row";
}

// A line end closes a line and does not open another: the first case has three and writes 3 rows,
// leaving row 4 "old". An empty line between two others does count and clears its cell. "12,5"
// goes in unchanged, since PasteColumn leaves separators alone.
const PasteCase kPastes[] = {
    {"SpreadsheetColumnWithWindowsLineEnds",
     "10\r\n8\r\n7.5\r\n",
     1,
     {"10", "8", "7.5", "old", "old", "old", "old"},
     3},
    {"OnlyTheFirstCellOfARow",
     "8\t440\n9\t392",
     2,
     {"old", "8", "9", "old", "old", "old", "old"},
     2},
    {"LongerThanTheSheet", "1\n2\n3\n4\n5", 5, {"old", "old", "old", "old", "1", "2", "3"}, 3},
    {"AnEmptyLineClearsItsCell", "8\n\n9", 1, {"8", "", "9", "old", "old", "old", "old"}, 3},
    {"NoLineEndAtAll", "12,5", 7, {"old", "old", "old", "old", "old", "old", "12,5"}, 1},
};

// gtest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Clipboards, PasteColumnTest, ::testing::ValuesIn(kPastes),
                         [](const auto& info) { return std::string(info.param.name); });

// A diameter copied from a spreadsheet of another locale: put right as opening a design file
// puts right a text typed under another separator, and nothing else touched.
struct SeparatorCase {
  const char* name;
  const char* decimalInForce;
  const char* pasted;
  const char* cell;
};

// A text changes only if the swap yields a number. "7,5" under the point becomes "7.5", but
// "1,2,5" would become "1.2.5", which is none, so it stays. The separator in force need not be a
// point or a comma: under "/" the same "7,5" becomes "7/5".
const SeparatorCase kSeparatorCases[] = {
    {"CommaUnderPoint", ".", "7,5", "7.5"},
    {"PointUnderComma", ",", "7.5", "7,5"},
    {"RightSeparatorKept", ",", "7,5", "7,5"},
    {"WholeNumberKept", ",", "8", "8"},
    {"SpacesAndExponentKept", ".", " 1,25E1 ", " 1.25E1 "},
    {"TwoSeparatorsIsNoNumber", ".", "1,2,5", "1,2,5"},
    {"MixedSeparatorsIsNoNumber", ",", "1.234,5", "1.234,5"},
    {"TextKept", ".", "abc", "abc"},
    {"EmptyKept", ",", "", ""},
    {"OtherSeparatorInForce", "/", "7,5", "7/5"},
};

class PastedSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(PastedSeparatorTest, PutRightOnlyWhereThatMakesANumber) {
  // A named object, so it lives to the end of the test; a temporary would be gone before the call
  // below.
  const ScopedSeparators inForce({.decimal = GetParam().decimalInForce, .thousands = " "});
  EXPECT_EQ(WithSeparatorInForce(GetParam().pasted), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Separators, PastedSeparatorTest, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: a column copied from a spreadsheet with decimal commas went in as typed, and
// the results page stopped on the first "7,5" as on a text that is no number.
TEST(PasteNumberColumn, ASpreadsheetColumnOfCommasUnderThePoint) {
  // The comma is the thousands separator here, and still "7,5" has to be read as seven and a half,
  // not as 75.
  const ScopedSeparators inForce({.decimal = ".", .thousands = ","});
  Sheet sheet(kParameterSheetDesign);
  sheet.SetRowCount(8);
  // Four lines, four rows: the "x" after the tab is dropped, "abc" is written and counted although
  // it is no number, and the closing line end adds no fifth row.
  EXPECT_EQ(PasteNumberColumn(sheet, 1, 1, "10\r\n7,5\r\n8\tx\r\nabc\r\n"), 4);
  EXPECT_EQ(sheet.Cell(1, 1), "10");
  EXPECT_EQ(sheet.Cell(1, 2), "7.5");
  EXPECT_EQ(sheet.Cell(1, 3), "8");
  EXPECT_EQ(sheet.Cell(1, 4), "abc");
  EXPECT_EQ(sheet.Cell(1, 5), "");
}

// The cells hold Cyrillic text, which a reader can decode only once it knows the character set, so
// the meta tag has to come first.
TEST(ClipboardHtmlText, NamesItsCharacterSetBeforeTheTable) {
  const std::string html = ClipboardHtml({{"Тип"}, {"8.0"}});
  const std::size_t charset = html.find("<meta charset=\"utf-8\">");
  ASSERT_NE(charset, std::string::npos) << html;
  EXPECT_LT(charset, html.find("<table>"));
  // Needed besides the order check: if the table were absent, find would return npos, the largest
  // size_t, and the comparison above would still hold.
  EXPECT_NE(html.find(HtmlTable({{"Тип"}, {"8.0"}})), std::string::npos) << "the table as it is";
}

TEST_F(WorkedWhistleResults, SheetIsMarkedOutOfDateOnlyWhenItHoldsOldResults) {
  LayoutReviewCache review;
  // A reference, so later checks see what the window's record has become since.
  const CalculationRecord& record = window.calculation;
  EXPECT_FALSE(NotesForResultsSheet(record, review.Review(record), Language::kRussian).outOfDate);
  EXPECT_EQ(NotesForResultsSheet(record, review.Review(record), Language::kRussian).sheetNote, "");
  EXPECT_TRUE(
      NotesForResultsSheet(record, review.Review(record), Language::kRussian).rowNotes.empty())
      << "the worked whistle drills cleanly";
  // Row 0 is tone hole 1, as this sheet has no header row. Nothing is calculated afterwards, so
  // the results shown belong to the former entries.
  window.sheets.frequencies.SetCell(1, 0, "523.25");
  const ResultsSheetNotes notes =
      NotesForResultsSheet(record, review.Review(record), Language::kRussian);
  EXPECT_TRUE(notes.outOfDate);
  EXPECT_EQ(notes.sheetNote, kResultsOutOfDateNote);

  FakeWindow fresh;
  // An entry in a window that was never calculated: entries alone don't make a sheet out of date,
  // there must be results too.
  fresh.sheets.diameters.SetCell(1, 1, "10");
  EXPECT_FALSE(
      NotesForResultsSheet(fresh.calculation, review.Review(fresh.calculation), Language::kRussian)
          .outOfDate)
      << "no results to mistake";
}

TEST_F(WorkedWhistleResults, RowsOfHolesHardToDrillHaveTheirWarning) {
  // Tone hole 6 as wide as a 20 mm drill in a 19 mm bore.
  window.sheets.diameters.SetCell(1, 7, "20");
  // Calculated again so that the results match the new diameter; otherwise the out-of-date note
  // would be set as well.
  CalculateResults(window.bench, window);
  ASSERT_TRUE(window.calculation.IsCurrent());
  LayoutReviewCache review;
  const ResultsSheetNotes notes = NotesForResultsSheet(
      window.calculation, review.Review(window.calculation), Language::kRussian);
  // Row notes are keyed by sheet row: tone hole 6 is in row 7, after the header and the blowing
  // hole. The ASSERT guards at(7) below, which throws when the key is missing.
  ASSERT_EQ(notes.rowNotes.count(7), 1u);
  EXPECT_NE(notes.rowNotes.at(7).find("Отверстие 6 шире трубы"), std::string::npos)
      << notes.rowNotes.at(7);
  EXPECT_FALSE(notes.outOfDate);
}

TEST_F(WorkedWhistleResults, AFailureSaysWhereAndWhichDiametersWouldPlaceIt) {
  // Seven equal 8 mm holes from C4: the calculation gives up at tone hole 1; only a narrower
  // hole 1 (up to 7.0 mm), a wider hole 2 (from 8.4 mm) or hole 3 between 5.3 and 6.9 mm
  // would place it.
  testing::RetypeAsSevenHoleSemitone(window);
  // The exception leaves the results of the fixture's own calculation on the sheet, which is why
  // the note below has to say both that they are old and where the new calculation stopped.
  EXPECT_THROW(CalculateResults(window.bench, window), EInvalidOp);
  LayoutReviewCache review;
  const ResultsSheetNotes notes = NotesForResultsSheet(
      window.calculation, review.Review(window.calculation), Language::kRussian);
  EXPECT_TRUE(notes.outOfDate) << "the worked whistle's old results are still on the sheet";
  for (const char* line :
       {kResultsOutOfDateNote, "Расчёт остановился на тоновом отверстии 1.",
        "Отверстие 1: до 7.0 мм", "Отверстие 2: от 8.4 мм", "Отверстие 3: от 5.3 до 6.9 мм",
        "Отверстие 4: ни при каком диаметре", "Отверстие 7: ни при каком диаметре"}) {
    // Searched line by line, since one note holds them all; holes 5 and 6 are not checked.
    EXPECT_NE(notes.sheetNote.find(line), std::string::npos) << line << "\n" << notes.sheetNote;
  }
}

// The note over the sheet once the error box closes: the diagnosis's first line and the key to
// the rest, for as long as the entries are those that failed.
TEST_F(WorkedWhistleResults, TheDiagnosisNoteLastsUntilAnEntryChangesOrTheDesignIsPlaced) {
  LayoutReviewCache review;
  const CalculationRecord& record = window.calculation;
  EXPECT_EQ(DiagnosisNoteText(record, review.Review(record), Language::kRussian), std::nullopt)
      << "placed";

  testing::RetypeAsSevenHoleSemitone(window);
  EXPECT_THROW(CalculateResults(window.bench, window), EInvalidOp);
  // The optional is compared with the text directly; an empty one equals no text, so this also
  // checks that there is a note.
  EXPECT_EQ(DiagnosisNoteText(record, review.Review(record), Language::kRussian),
            "Расчёт остановился на тоновом отверстии 1.\nCtrl+T — подробнее");

  window.sheets.diameters.SetCell(1, 2, "7");  // tone hole 1 narrower, being typed
  EXPECT_EQ(DiagnosisNoteText(record, review.Review(record), Language::kRussian), std::nullopt)
      << "entry changed";
  // Back to the diameter that failed, and calculated again, so the same failure brings the note
  // back.
  window.sheets.diameters.SetCell(1, 2, "8");
  EXPECT_THROW(CalculateResults(window.bench, window), EInvalidOp);
  ASSERT_NE(DiagnosisNoteText(record, review.Review(record), Language::kRussian), std::nullopt)
      << "failed again";

  // A stop on a missing entry has no hole to diagnose.
  window.boreText = "";
  // No EXPECT_THROW here: an empty bore ends the calculation with a message to the window instead
  // of an exception.
  CalculateResults(window.bench, window);
  EXPECT_EQ(DiagnosisNoteText(record, review.Review(record), Language::kRussian), std::nullopt)
      << "stopped";
  // The two failures before it threw and left no message in the window, so the count is 1 and not
  // 3.
  EXPECT_EQ(window.messages.size(), 1u) << "the stop's own message";
}

}  // namespace
}  // namespace sorvel

/*
 * Checks how the parameter, frequency and results sheets get their headers, widths, row counts and
 * labels as the number of tone holes is chosen. Most tests write the headers, set the selected
 * list item, let ChooseHoleCount apply it to the design and the sheets, and then read the cells
 * back. For n holes the sheets have n + 2, n + 1 and n + 3 rows; the frequency sheet has no header
 * row, so its tone holes start at row 0 instead of row 2. Typed texts belong to a row, not to a
 * hole, and outlast a smaller count.
 */
#include "sheets/pages/SheetSetup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// Records every change a sheet announces, so a test can tell "nothing changed" from "the
// same text was written again".
class ChangeRecorder : public SheetObserver {
 public:
  void CellChanged(int column, int row) override {
    // Column first, then row, as in the sheet's own calls: "cell 1,3" is column 1 of row 3.
    changes.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
  }
  void RowCountChanged() override { changes.push_back("rows"); }
  void ColumnWidthChanged(int column) override {
    changes.push_back("width " + std::to_string(column));
  }
  void SelectionChanged() override { changes.push_back("selection"); }

  std::vector<std::string> changes;
};

class SheetSetupTest : public ::testing::Test {
 protected:
  // The list starts at six holes, so six is item 0 and nine is item 3. Five would come out as -1,
  // which means that no item is selected.
  void Choose(int holes) {
    fake_.holeCountItem = holes - 6;
    ChooseHoleCount(fake_.bench, fake_);
  }

  // The sheet the tests call parameters is the window's diameters sheet: hole types in column 0,
  // diameters in column 1.
  Sheet& Parameters() { return fake_.sheets.diameters; }
  Sheet& Frequencies() { return fake_.sheets.frequencies; }
  Sheet& Results() { return fake_.sheets.results; }

  FakeWindow fake_;
  // Refers into fake_, so it has to stay declared after it; members are initialized in the order
  // of declaration.
  DesignState& design_ = fake_.design;
};

// Zero holes is the state before a choice, not a count that can be chosen. The two rows are there
// already, but only row 0 of the parameters and results sheets has text.
TEST_F(SheetSetupTest, BeforeAnyChoiceTheSheetsHaveTwoRowsAndOnlyHeaders) {
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);

  EXPECT_EQ(design_.HoleCount, 0);
  EXPECT_EQ(Parameters().RowCount(), 2);
  EXPECT_EQ(Frequencies().RowCount(), 2);
  EXPECT_EQ(Results().RowCount(), 2);

  EXPECT_EQ(Parameters().Cell(0, 0), "Тип отверстия");
  EXPECT_EQ(Parameters().Cell(1, 0), "Диаметр");
  const std::vector<std::string> resultsHeaders = {"Тип отверстия", "Диаметр", "Частота",
                                                   "Положение",     "Зазор",   "Частота отсечки"};
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(Results().Cell(column, 0), resultsHeaders[column]) << "column " << column;
  }
  // Both rows, row 0 included: writing the headers leaves the frequency sheet untouched, because
  // its row 0 is for tone hole 1.
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Frequencies().Cell(0, row), "") << "frequency row " << row;
  }
  EXPECT_EQ(Parameters().Cell(0, 1), "");
  EXPECT_EQ(Results().Cell(0, 1), "");
}

// Widths are set by a call of their own, without headers or a hole count.
TEST_F(SheetSetupTest, ColumnWidthsOfTheWindowDesign) {
  SetSheetColumnWidths(fake_.sheets);

  EXPECT_EQ(Parameters().ColumnWidth(0), 200);
  EXPECT_EQ(Parameters().ColumnWidth(1), 110);
  EXPECT_EQ(Frequencies().ColumnWidth(0), 250);
  EXPECT_EQ(Frequencies().ColumnWidth(1), 64);
  const int resultsWidths[] = {190, 60, 60, 90, 70, 115};
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(Results().ColumnWidth(column), resultsWidths[column]) << "column " << column;
  }
}

TEST_F(SheetSetupTest, NoItemSelectedChangesNothing) {
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  // No item selected. Taken as a number it would mean five holes, so it has to be caught before
  // any row count is worked out.
  fake_.holeCountItem = -1;
  ChooseHoleCount(fake_.bench, fake_);

  EXPECT_EQ(design_.HoleCount, 0);
  EXPECT_EQ(Parameters().RowCount(), 2);
  EXPECT_EQ(Frequencies().RowCount(), 2);
  EXPECT_EQ(Results().RowCount(), 2);
  EXPECT_EQ(Parameters().Cell(0, 1), "");
  // The first cell a choice would label, as this sheet has no header above it.
  EXPECT_EQ(Frequencies().Cell(0, 0), "");
}

TEST_F(SheetSetupTest, SixHolesLabelsEveryRow) {
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  Choose(6);

  const std::vector<std::string> parameters = {"Тип отверстия",       "Входное отверстие свистка",
                                               "Тоновое отверстие 1", "Тоновое отверстие 2",
                                               "Тоновое отверстие 3", "Тоновое отверстие 4",
                                               "Тоновое отверстие 5", "Тоновое отверстие 6"};
  // Seven texts for six holes, starting at row 0 with tone hole 1; the parameter and results lists
  // start with their header.
  const std::vector<std::string> frequencies = {
      "Частота для тонового отверстия 1", "Частота для тонового отверстия 2",
      "Частота для тонового отверстия 3", "Частота для тонового отверстия 4",
      "Частота для тонового отверстия 5", "Частота для тонового отверстия 6",
      "Частота для выходного отверстия"};
  const std::vector<std::string> results = {
      "Тип отверстия",       "Входное отверстие свистка", "Тоновое отверстие 1",
      "Тоновое отверстие 2", "Тоновое отверстие 3",       "Тоновое отверстие 4",
      "Тоновое отверстие 5", "Тоновое отверстие 6",       "Выходное отверстие"};

  // The loops run over the sheets' rows and index these lists, so a sheet with too many rows would
  // read past the end of its list if the test went on.
  ASSERT_EQ(Parameters().RowCount(), static_cast<int>(parameters.size()));
  ASSERT_EQ(Frequencies().RowCount(), static_cast<int>(frequencies.size()));
  ASSERT_EQ(Results().RowCount(), static_cast<int>(results.size()));
  for (int row = 0; row < Parameters().RowCount(); ++row) {
    EXPECT_EQ(Parameters().Cell(0, row), parameters[row]) << "parameters row " << row;
  }
  for (int row = 0; row < Frequencies().RowCount(); ++row) {
    EXPECT_EQ(Frequencies().Cell(0, row), frequencies[row]) << "frequencies row " << row;
  }
  for (int row = 0; row < Results().RowCount(); ++row) {
    EXPECT_EQ(Results().Cell(0, row), results[row]) << "results row " << row;
  }
}

// The row counts follow from the holes: header and blowing hole make holes + 2 parameter rows, the
// open end makes holes + 1 frequency rows, and all three make holes + 3 result rows. Six holes
// give 8, 7 and 9.
struct HoleCountCase {
  int holes;
  int parameterRows;
  int frequencyRows;
  int resultRows;
  const char* lastToneHole;      // the last parameter row, and the row above the open end
  const char* lastToneHoleNote;  // the frequency row above the open end
};

// gtest finds this by the type of its argument, so it must stay in the namespace of HoleCountCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const HoleCountCase& c, std::ostream* os) {
  *os << c.holes << " holes";
}

// WithParamInterface adds just the parameter. TestWithParam would bring in ::testing::Test a
// second time, next to the one from SheetSetupTest.
class HoleCountTest : public SheetSetupTest, public ::testing::WithParamInterface<HoleCountCase> {};

TEST_P(HoleCountTest, SizesAndLabelsTheThreeSheetsInColumnZeroOnly) {
  const HoleCountCase& c = GetParam();
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  Choose(c.holes);

  EXPECT_EQ(design_.HoleCount, c.holes);
  EXPECT_EQ(Parameters().RowCount(), c.parameterRows);
  EXPECT_EQ(Frequencies().RowCount(), c.frequencyRows);
  EXPECT_EQ(Results().RowCount(), c.resultRows);

  EXPECT_EQ(Parameters().Cell(0, 1), "Входное отверстие свистка");
  EXPECT_EQ(Parameters().Cell(0, 2), "Тоновое отверстие 1");
  // Tone hole n is in row n + 1: with six holes the last one is in row 7, the last of the eight.
  EXPECT_EQ(Parameters().Cell(0, c.holes + 1), c.lastToneHole);
  EXPECT_EQ(Frequencies().Cell(0, 0), "Частота для тонового отверстия 1");
  // Counted from row 0 without a header: tone hole n is in row n - 1 and the open end in row n, so
  // with six holes they are rows 5 and 6.
  EXPECT_EQ(Frequencies().Cell(0, c.holes - 1), c.lastToneHoleNote);
  EXPECT_EQ(Frequencies().Cell(0, c.holes), "Частота для выходного отверстия");
  EXPECT_EQ(Results().Cell(0, 1), "Входное отверстие свистка");
  EXPECT_EQ(Results().Cell(0, c.holes + 1), c.lastToneHole);
  EXPECT_EQ(Results().Cell(0, c.holes + 2), "Выходное отверстие");

  // Nothing beyond the labels: the entry and result columns stay empty, headers aside.
  for (int row = 1; row < c.resultRows; ++row) {
    // The loop follows the results sheet, the longest, and so looks one row past the end of the
    // other two: with six holes, at parameter row 8 and frequency row 7. A text written into a
    // hidden row there would show up.
    EXPECT_EQ(Parameters().Cell(1, row), "") << "parameters row " << row;
    EXPECT_EQ(Frequencies().Cell(1, row - 1), "") << "frequencies row " << row - 1;
    for (int column = 1; column < 6; ++column) {
      EXPECT_EQ(Results().Cell(column, row), "") << "results " << column << "," << row;
    }
  }
  // The last header is still there after the rows were resized.
  EXPECT_EQ(Results().Cell(5, 0), "Частота отсечки");
}

INSTANTIATE_TEST_SUITE_P(
    EveryHoleCount, HoleCountTest,
    ::testing::Values(
        HoleCountCase{6, 8, 7, 9, "Тоновое отверстие 6", "Частота для тонового отверстия 6"},
        HoleCountCase{7, 9, 8, 10, "Тоновое отверстие 7", "Частота для тонового отверстия 7"},
        HoleCountCase{8, 10, 9, 11, "Тоновое отверстие 8", "Частота для тонового отверстия 8"},
        HoleCountCase{9, 11, 10, 12, "Тоновое отверстие 9", "Частота для тонового отверстия 9"},
        HoleCountCase{10, 12, 11, 13, "Тоновое отверстие 10", "Частота для тонового отверстия 10"},
        HoleCountCase{11, 13, 12, 14, "Тоновое отверстие 11", "Частота для тонового отверстия 11"}),
    [](const ::testing::TestParamInfo<HoleCountCase>& info) {
      // Gives names such as "6Holes"; the count differs in each case, which keeps them unique.
      return std::to_string(info.param.holes) + "Holes";
    });

TEST_F(SheetSetupTest, FewerHolesHideEntriesThatMoreHolesShowAgain) {
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  Choose(9);
  Parameters().SetCell(1, 1, "10");
  for (int hole = 1; hole <= 9; ++hole) {
    // Hole n gets n + 4 in row n + 1, so each row has a text of its own: hole 6 has "10" in row 7,
    // hole 7 "11" in row 8 and hole 9 "13" in row 10.
    Parameters().SetCell(1, hole + 1, std::to_string(hole + 4));
  }
  // Row 10 is tone hole 9 as long as there are nine holes. Six holes leave the results sheet rows
  // 0 to 8, so this text is hidden as well.
  Results().SetCell(3, 10, "652.7/0.0");

  Choose(6);
  EXPECT_EQ(Parameters().RowCount(), 8);
  EXPECT_EQ(Parameters().Cell(1, 7), "10");  // tone hole 6 keeps its own diameter
  EXPECT_EQ(Parameters().Cell(1, 8), "11");  // hidden, not cleared

  // Nothing is typed between the two choices, so what shows again can only be what the sheets
  // kept.
  Choose(9);
  EXPECT_EQ(Parameters().Cell(1, 1), "10");
  EXPECT_EQ(Parameters().Cell(1, 8), "11");   // tone hole 7
  EXPECT_EQ(Parameters().Cell(1, 9), "12");   // tone hole 8
  EXPECT_EQ(Parameters().Cell(1, 10), "13");  // tone hole 9
  EXPECT_EQ(Parameters().Cell(0, 10), "Тоновое отверстие 9");
  EXPECT_EQ(Results().Cell(3, 10), "652.7/0.0");
}

TEST_F(SheetSetupTest, TheOpenEndNoteStaysByRowWhenTheCountGrows) {
  Choose(6);
  // With six holes row 6 is the open end, the last frequency row.
  Frequencies().SetCell(1, 6, "261.63");

  Choose(9);
  // Row 6 is now tone hole 7 and still holds the note of the former open end.
  EXPECT_EQ(Frequencies().Cell(0, 6), "Частота для тонового отверстия 7");
  EXPECT_EQ(Frequencies().Cell(1, 6), "261.63");
  EXPECT_EQ(Frequencies().Cell(0, 9), "Частота для выходного отверстия");
  // The open end has moved to row 9, and its frequency did not move with it: the cell is empty
  // until it is typed in.
  EXPECT_EQ(Frequencies().Cell(1, 9), "");
}

TEST_F(SheetSetupTest, ChoosingTheSameCountAgainChangesNothing) {
  WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  Choose(8);
  Parameters().SetCell(1, 3, "7.5");
  Frequencies().SetCell(1, 2, "392");
  // Neither the first row nor the last (8), so a selection reset or moved to the end would be
  // noticed.
  Frequencies().Select(1, 4);

  // Attached only after the first choice and the typing, so the lists hold what the second choice
  // announces and nothing from the preparation. Even rewriting a label with the same text would
  // count as a change if the sheet announced it.
  ChangeRecorder parameters, frequencies, results;
  Parameters().AddObserver(&parameters);
  Frequencies().AddObserver(&frequencies);
  Results().AddObserver(&results);
  Choose(8);

  EXPECT_EQ(design_.HoleCount, 8);
  EXPECT_TRUE(parameters.changes.empty());
  EXPECT_TRUE(frequencies.changes.empty());
  EXPECT_TRUE(results.changes.empty());
  EXPECT_EQ(Parameters().Cell(1, 3), "7.5");
  EXPECT_EQ(Frequencies().Cell(1, 2), "392");
  EXPECT_EQ(Frequencies().SelectedRow(), 4);
}

// Each selection starts on the last row its sheet has with eleven holes: 11, 12 and 13. Six holes
// end the sheets at rows 6, 7 and 8, and the selections move there, each by its own sheet's row
// count.
TEST_F(SheetSetupTest, ASelectedRowBeyondFewerHolesMovesToTheLastRow) {
  Choose(11);
  Frequencies().Select(1, 11);  // the open end of eleven holes
  Parameters().Select(1, 12);   // tone hole 11
  Results().Select(3, 13);

  Choose(6);
  EXPECT_EQ(Frequencies().SelectedRow(), 6);  // now the open end
  EXPECT_EQ(Parameters().SelectedRow(), 7);   // now tone hole 6
  EXPECT_EQ(Results().SelectedRow(), 8);

  // A row that still exists keeps its selection; going back up does not restore the old one.
  Frequencies().Select(1, 2);
  Choose(11);
  EXPECT_EQ(Frequencies().SelectedRow(), 2);
  // Still where six holes put it: the former row 12 was replaced, not set aside, although it
  // exists again.
  EXPECT_EQ(Parameters().SelectedRow(), 7);
}

}  // namespace
}  // namespace sorvel

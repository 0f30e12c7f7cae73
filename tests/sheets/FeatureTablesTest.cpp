// The feature sheets laid out as their windows' tables: which cells take typing, what is grey,
// what stands out and which side each column is set to, from rows made by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/tables/FeatureTables.h"

namespace sorvel {
namespace {

// Rows and reports built by hand are passed to the table builders, and the cells that come back
// are read by row and column for text, editability, grey, mark, tooltip and alignment. Nothing is
// calculated here, so a failure points at the layout and not at a model. The fitting tests share
// one two-row sheet, while the tuning, choice and preview tests each make their own input. Since
// cells are found by plain index, column order is part of what is checked. These casts turn the
// enum's columns into such indices.
constexpr int kPosition = static_cast<int>(FittingColumn::kPosition);
constexpr int kDiameter = static_cast<int>(FittingColumn::kDiameter);
constexpr int kMeasured = static_cast<int>(FittingColumn::kMeasured);

// A tone hole whose position was typed as a word, whose diameter still shows the design's, and
// whose note was measured; then the open end, which has no diameter.
FittingSheet TwoFittingRows() {
  FittingSheet sheet;
  FittingRow hole;
  hole.hole = "1";
  hole.note = "B4";
  hole.position = {.text = "abc",
                   .typed = true,
                   .editable = true,
                   .problem = CellProblem::kNotNumber,
                   .reason = "«abc» — не число."};
  hole.diameter = {.text = "7.0", .typed = false, .editable = true, .problem = {}, .reason = {}};
  hole.measured = {.text = "", .typed = false, .editable = true, .problem = {}, .reason = {}};
  hole.advice = "расширить";
  // The end starts as a copy, so it keeps the hole's note, advice and editable measured cell. Its
  // position and diameter must both be replaced, or it would inherit the refused "abc" and a
  // diameter open to typing.
  FittingRow end = hole;
  end.hole = "Выходное отверстие";
  end.position = {.text = "300.0", .typed = true, .editable = true, .problem = {}, .reason = {}};
  end.diameter = {.text = "", .typed = false, .editable = false, .problem = {}, .reason = {}};
  sheet.rows = {hole, end};
  return sheet;
}

TEST(FittingTableTest, OnlyPositionsDiametersAndMeasuredNotesTakeTyping) {
  const TableRows rows = FittingTableRows(TwoFittingRows(), true);
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Stops the test before a short row could be indexed past its end.
    ASSERT_EQ(rows[row].size(), static_cast<std::size_t>(kFittingColumnCount));
    for (int column = 0; column < kFittingColumnCount; ++column) {
      // The hand-made rows leave the filled cell at its default, so that column is expected closed
      // here, although a sheet read from entries opens it for a tone hole.
      const bool typedInto = column == kPosition || column == kMeasured ||
                             (column == kDiameter && row == 0);  // the open end has none
      EXPECT_EQ(rows[row][static_cast<std::size_t>(column)].editable, typedInto)
          << "row " << row << " column " << column;
    }
  }
  EXPECT_EQ(rows[0][kPosition].text, "abc");
  EXPECT_EQ(rows[1][0].text, "Выходное отверстие");
}

TEST(FittingTableTest, ARefusedCellStandsOutAndSaysWhy) {
  const TableRows rows = FittingTableRows(TwoFittingRows(), true);
  EXPECT_EQ(rows[0][kPosition].mark, CellMark::kRefused);
  EXPECT_EQ(rows[0][kPosition].toolTip, "«abc» — не число.");
  for (int column = 0; column < kFittingColumnCount; ++column) {
    if (column != kPosition) {
      EXPECT_EQ(rows[0][static_cast<std::size_t>(column)].mark, CellMark::kNone) << column;
      EXPECT_EQ(rows[0][static_cast<std::size_t>(column)].toolTip, "") << column;
    }
  }
  // The other row's position is a valid number, so a refusal must stay with its own cell and not
  // mark the whole column.
  EXPECT_EQ(rows[1][kPosition].mark, CellMark::kNone);
}

TEST(FittingTableTest, GreyIsTheDesignsValueOrAnEarlierCalculation) {
  const TableRows current = FittingTableRows(TwoFittingRows(), true);
  EXPECT_FALSE(current[0][kPosition].grey) << "typed";
  EXPECT_TRUE(current[0][kDiameter].grey) << "the design's diameter, not typed over";
  // This cell has the same flags as the diameter above, not typed but editable, so the grey has to
  // depend on the column as well as on the flags.
  EXPECT_FALSE(current[0][kMeasured].grey) << "a measured note is never the design's";
  EXPECT_FALSE(current[0][0].grey);
  EXPECT_FALSE(current[1][kDiameter].grey) << "the open end has no diameter to type";

  // With false for the second argument every cell turns grey, even the typed position and the
  // empty ones.
  for (const std::vector<TableCell>& row : FittingTableRows(TwoFittingRows(), false)) {
    for (const TableCell& cell : row) {
      EXPECT_TRUE(cell.grey) << cell.text;
    }
  }
}

TEST(FittingTableTest, WordsLeftFiguresRight) {
  const TableRows rows = FittingTableRows(TwoFittingRows(), true);
  // The hole, the note and the advice are words.
  const std::vector<CellAlignment> sides = {
      CellAlignment::kLeft,  CellAlignment::kLeft,  CellAlignment::kRight, CellAlignment::kRight,
      CellAlignment::kRight, CellAlignment::kRight, CellAlignment::kRight, CellAlignment::kRight,
      CellAlignment::kRight, CellAlignment::kLeft,  CellAlignment::kRight};
  // The loop runs over the expected list, so that list must follow the column order and be no
  // longer than a row.
  for (std::size_t column = 0; column < sides.size(); ++column) {
    EXPECT_EQ(rows[0][column].alignment, sides[column]) << column;
  }
}

TEST(TuningTableTest, ReportOfEarlierEntriesIsGrey) {
  TuningReport report;
  // Only the first row gets text; the two blank ones must still come out with all thirteen cells.
  report.rows.resize(3);
  report.rows[0].hole = "1";
  report.rows[0].note = "B4";
  report.rows[0].position = "319.5";
  report.rows[0].aboveCutoff = "нет";

  struct Case {
    TuningReport::State state;
    bool grey;
  };
  for (const Case& state :
       {Case{TuningReport::State::kCurrent, false}, Case{TuningReport::State::kOutOfDate, true},
        Case{TuningReport::State::kFailed, true}}) {
    // The same report is laid out each time with only its state changed, so any difference in grey
    // comes from the state.
    report.state = state.state;
    const TableRows rows = TuningTableRows(report);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::vector<TableCell>& row : rows) {
      ASSERT_EQ(row.size(), 13u);
      for (const TableCell& cell : row) {
        EXPECT_EQ(cell.grey, state.grey);
        EXPECT_FALSE(cell.editable);
      }
    }
  }
  // The loop leaves the report in kFailed, so the texts below also show that a failed report keeps
  // its earlier figures.
  const TableRows rows = TuningTableRows(report);
  // The report's order: hole, note, four frequencies and cents, then the positions.
  EXPECT_EQ(rows[0][0].text, "1");
  EXPECT_EQ(rows[0][1].text, "B4");
  // Hole and note take 0 and 1, the four figures 2 to 5, so the first position lands at 6.
  EXPECT_EQ(rows[0][6].text, "319.5");
  EXPECT_EQ(rows[0][12].text, "нет");
  EXPECT_EQ(rows[0][1].alignment, CellAlignment::kLeft);
  EXPECT_EQ(rows[0][2].alignment, CellAlignment::kRight);
  // The last column sits right even though it holds a word here.
  EXPECT_EQ(rows[0][12].alignment, CellAlignment::kRight);
}

TEST(ChoiceTableTest, AGapOverItsLimitAndADrillAtTheEndStandOut) {
  DiameterChoiceSheet sheet;
  sheet.rows.resize(3);
  // Row 0 has both flags, row 1 the drill's alone and row 2 neither, which shows that each flag
  // marks its own column, 4 for the gap and 2 for the drill, without affecting the other.
  sheet.rows[0].gapOverLimit = true;
  sheet.rows[0].drillAtLimit = true;
  sheet.rows[1].drillAtLimit = true;
  sheet.rows[2].gapBelow = "";

  const TableRows rows = ChoiceTableRows(sheet);
  ASSERT_EQ(rows.size(), 3u);
  const CellMark none = CellMark::kNone;
  const std::vector<std::vector<CellMark>> marks = {
      {none, none, CellMark::kAtDrillEnd, none, CellMark::kOverLimit, none},
      {none, none, CellMark::kAtDrillEnd, none, none, none},
      {none, none, none, none, none, none}};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    ASSERT_EQ(rows[row].size(), marks[row].size());
    for (std::size_t column = 0; column < marks[row].size(); ++column) {
      EXPECT_EQ(rows[row][column].mark, marks[row][column]) << row << ", " << column;
      EXPECT_EQ(rows[row][column].alignment,
                column <= 1 ? CellAlignment::kLeft : CellAlignment::kRight);
    }
  }
}

TEST(PreviewTableTest, NameHertzAndCentsAsPlainText) {
  const TableRows rows = PreviewTableRows({{"A4", "440", "0.0"}, {"B4", "495", "+3.9"}});
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<std::string> second = {"B4", "495", "+3.9"};
  for (std::size_t column = 0; column < 3; ++column) {
    EXPECT_EQ(rows[1][column].text, second[column]);
    // Unlike the other tables, this one leaves the side unset.
    EXPECT_EQ(rows[1][column].alignment, CellAlignment::kUnset);
    EXPECT_FALSE(rows[1][column].grey);
    EXPECT_FALSE(rows[1][column].editable);
  }
}

}  // namespace
}  // namespace sorvel

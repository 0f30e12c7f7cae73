// The one table model over a sheet, checked against Qt's rules while the sheet changes shape.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "sheets/pages/Sheet.h"
#include "tests/ui/ModelTesterReports.h"
#include "ui/pages/SheetModel.h"

namespace sorvel {
namespace {

using testing::TesterReports;

// Gives each test a small sheet of two columns and two rows, changed directly through its own
// methods while a model made in the test observes it. Sheet calls take the column first and model
// indexes the row first, so sheet cell (1, 0) is model.index(0, 1).
class SheetModelTest : public ::testing::Test {
 protected:
  // The list of reports is shared by all tests, so what an earlier one left must go before this
  // one counts its own.
  SheetModelTest() { TesterReports::Reports().clear(); }

  // Shaped as the frequency sheet: no header row, the labels in a fixed column.
  Sheet sheet_{
      {.columns = 2, .rows = 2, .fixedColumns = 1, .fixedRows = 0, .defaultColumnWidth = 64}};
  TesterReports reports_;
};

TEST_F(SheetModelTest, KeepsQtsRulesWhileRowsComeAndGo) {
  SheetModel model(sheet_);
  // In this mode a broken rule gives a warning and the test runs on; the check that the reports
  // are empty is what makes it fail.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

  sheet_.SetCell(1, 0, "440");
  sheet_.SetRowCount(12);  // eleven tone holes and the open end
  sheet_.SetCell(0, 11, "Частота для выходного отверстия");
  // Selects the last row, 11, which the cut to seven rows then removes: the selection has to move
  // while the rows go.
  sheet_.Select(1, 11);
  sheet_.SetRowCount(7);  // six
  // Row 9 is outside the seven rows shown. The sheet keeps the text, and it appears when the count
  // grows to 10.
  sheet_.SetCell(1, 9, "written while hidden");
  sheet_.SetRowCount(10);
  // The same count again must not announce an insertion or removal of no rows.
  sheet_.SetRowCount(10);
  sheet_.SetColumnWidth(0, 250);

  EXPECT_TRUE(TesterReports::Reports().empty())
      << (TesterReports::Reports().empty() ? "" : TesterReports::Reports().front());
  EXPECT_EQ(model.rowCount(), 10);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.index(0, 1).data().toString(), "440");
  EXPECT_EQ(model.index(9, 1).data().toString(), "written while hidden");
}

TEST_F(SheetModelTest, AnnouncesEveryChangeOfTheSheet) {
  SheetModel model(sheet_);
  QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy widths(&model, &SheetModel::SheetColumnWidthChanged);
  QSignalSpy selection(&model, &SheetModel::SheetSelectionChanged);

  sheet_.SetCell(1, 1, "392");
  ASSERT_EQ(cells.count(), 1);
  // The first argument of the signal is the top left index of the change.
  EXPECT_EQ(cells.at(0).at(0).toModelIndex(), model.index(1, 1));

  // A row beyond the count is not the views' business until the count reaches it.
  sheet_.SetCell(1, 5, "330");
  EXPECT_EQ(cells.count(), 1);

  sheet_.SetRowCount(8);
  ASSERT_EQ(inserted.count(), 1);
  // The arguments after the parent are the first and last new row. Growing from 2 rows to 8 adds
  // rows 2 to 7.
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
  EXPECT_EQ(inserted.at(0).at(2).toInt(), 7);
  EXPECT_EQ(model.index(5, 1).data().toString(), "330");

  sheet_.Select(1, 7);
  sheet_.SetRowCount(3);
  ASSERT_EQ(removed.count(), 1);
  // Shrinking from 8 rows to 3 removes rows 3 to 7. The selected row 7 goes with them, so the
  // selection moves to the last row left, 3 - 1 = 2.
  EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
  EXPECT_EQ(removed.at(0).at(2).toInt(), 7);
  EXPECT_EQ(selection.count(), 2);  // the click on row 7, then the move to row 2

  sheet_.SetColumnWidth(1, 90);
  ASSERT_EQ(widths.count(), 1);
  EXPECT_EQ(widths.at(0).at(0).toInt(), 1);
}

TEST_F(SheetModelTest, FixedCellsShowButTakeNothing) {
  Sheet results{
      {.columns = 6, .rows = 3, .fixedColumns = 1, .fixedRows = 1, .defaultColumnWidth = 64}};
  results.SetCell(0, 1, "Входное отверстие свистка");
  SheetModel model(results);
  // Typing is allowed for the sheet as a whole, so a refusal below can come just from the cell
  // being fixed.
  model.SetEditable(true);

  struct Cell {
    int column;
    int row;
    bool fixed;
  };
  // With one fixed column and one fixed row, a cell is fixed when either its column or its row is
  // 0: (3, 0) is a header, (0, 2) a label, and (1, 1) the first free cell.
  const Cell cells[] = {{0, 0, true}, {3, 0, true}, {0, 2, true}, {1, 1, false}, {5, 2, false}};
  for (const Cell& cell : cells) {
    const QModelIndex index = model.index(cell.row, cell.column);
    EXPECT_EQ(index.data(SheetModel::FixedCellRole).toBool(), cell.fixed);
    EXPECT_EQ(static_cast<bool>(model.flags(index) & Qt::ItemIsEditable), !cell.fixed);
    EXPECT_EQ(static_cast<bool>(model.flags(index) & Qt::ItemIsSelectable), !cell.fixed);
  }
  EXPECT_EQ(model.index(1, 0).data().toString(), "Входное отверстие свистка");
  EXPECT_FALSE(model.setData(model.index(1, 0), "typed over a label"));
  // The refused text must not have reached the sheet either.
  EXPECT_EQ(results.Cell(0, 1), "Входное отверстие свистка");
  EXPECT_TRUE(model.setData(model.index(1, 1), "10"));
  EXPECT_EQ(results.Cell(1, 1), "10");
}

TEST_F(SheetModelTest, ReadOnlySheetRefusesTyping) {
  SheetModel model(sheet_);
  // The cell is outside the fixed column and the sheet has no fixed rows, so it is read-only
  // because SetEditable was not called.
  EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(0, 1), "440"));
  EXPECT_EQ(sheet_.Cell(1, 0), "");
}

TEST_F(SheetModelTest, LetsGoOfTheSheetWhenDestroyed) {
  { SheetModel model(sheet_); }
  // A model that still observed the sheet would be called here after its end.
  sheet_.SetCell(1, 0, "440");
  // A changed row count is announced differently from a changed cell, so both are tried after the
  // model's end.
  sheet_.SetRowCount(5);
  EXPECT_EQ(sheet_.Cell(1, 0), "440");
}

}  // namespace
}  // namespace sorvel

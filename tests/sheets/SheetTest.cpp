/*
 * Exercises a sheet of text cells through its public calls: texts outlive changes of the row
 * count, the selection keeps to cells that are not fixed, and registered observers hear of
 * changes. Tests share one small sheet unless they need fixed rows as well. An observer that turns
 * its callbacks into strings lets a test compare both what was told and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sheets/pages/Sheet.h"

namespace sorvel {
namespace {

Sheet FrequencySheet() {
  return Sheet(
      {.columns = 2, .rows = 2, .fixedColumns = 1, .fixedRows = 0, .defaultColumnWidth = 64});
}

TEST(Sheet, UnwrittenCellsAreEmpty) {
  const Sheet sheet = FrequencySheet();
  EXPECT_EQ(sheet.Cell(1, 0), "");
  EXPECT_EQ(sheet.Cell(1, 500), "");
  EXPECT_EQ(sheet.Cell(7, 0), "") << "a column outside the sheet";
  EXPECT_EQ(sheet.Cell(-1, -1), "");
}

// Fewer tone holes hide rows, more bring their texts back.
TEST(Sheet, RowsKeepTheirTextsWhateverTheRowCount) {
  Sheet sheet = FrequencySheet();
  sheet.SetRowCount(10);
  sheet.SetCell(1, 9, "261.63");
  sheet.SetRowCount(7);
  EXPECT_EQ(sheet.RowCount(), 7);
  EXPECT_EQ(sheet.Cell(1, 9), "261.63");
  sheet.SetRowCount(10);
  EXPECT_EQ(sheet.Cell(1, 9), "261.63");
  // A row beyond the count can be written, and shows once the count reaches it.
  sheet.SetCell(1, 11, "220");
  sheet.SetRowCount(12);
  EXPECT_EQ(sheet.Cell(1, 11), "220");
}

TEST(Sheet, SelectionStaysOutOfFixedCells) {
  Sheet sheet(
      {.columns = 2, .rows = 8, .fixedColumns = 1, .fixedRows = 1, .defaultColumnWidth = 110});
  EXPECT_EQ(sheet.SelectedColumn(), 1);
  EXPECT_EQ(sheet.SelectedRow(), 1);
  // All three calls are refused without a fault: column 0 and row 0 are fixed, and row 8 is one
  // past the last row, 7. The selection stays on row 1, the first row below the fixed one.
  sheet.Select(0, 3);
  sheet.Select(1, 0);
  sheet.Select(1, 8);
  EXPECT_EQ(sheet.SelectedRow(), 1);
  sheet.Select(1, 7);
  EXPECT_EQ(sheet.SelectedRow(), 7);
}

TEST(Sheet, SelectedRowBeyondAShorterSheetMovesToItsLastRow) {
  Sheet sheet = FrequencySheet();
  sheet.SetRowCount(12);
  sheet.Select(1, 11);
  sheet.SetRowCount(7);
  EXPECT_EQ(sheet.SelectedRow(), 6);
  sheet.SetRowCount(12);
  EXPECT_EQ(sheet.SelectedRow(), 6) << "growing again does not move it back";
}

class RecordingObserver : public SheetObserver {
 public:
  void CellChanged(int column, int row) override { events.push_back("cell " + Name(column, row)); }
  void RowCountChanged() override { events.push_back("rows"); }
  void ColumnWidthChanged(int column) override { events.push_back("width " + Name(column, 0)); }
  void SelectionChanged() override { events.push_back("selection"); }
  std::vector<std::string> events;

 private:
  static std::string Name(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
  }
};

TEST(Sheet, TellsItsViewOfEveryChangeAndOnlyOfChanges) {
  Sheet sheet = FrequencySheet();
  RecordingObserver view;
  sheet.AddObserver(&view);
  sheet.SetCell(1, 0, "440");
  sheet.SetCell(1, 0, "440");
  sheet.SetRowCount(7);
  sheet.Select(1, 6);
  sheet.SetRowCount(3);
  sheet.SetColumnWidth(0, 250);
  // Writing the same "440" twice gives one event. Shrinking from 7 rows to 3 tells of the rows
  // first and then of the selection, which has to leave row 6. A width belongs to no row, so its
  // event carries a filler 0.
  EXPECT_EQ(view.events, (std::vector<std::string>{"cell 1,0", "rows", "selection", "rows",
                                                   "selection", "width 0,0"}));
  sheet.RemoveObserver(&view);
  sheet.SetCell(1, 1, "392");
  EXPECT_EQ(view.events.size(), 6u);
}

// The grid and the record of results both follow the parameter sheet; neither may take the
// other's place, and one that leaves in the middle of a change must not be told of it.
TEST(Sheet, TellsEveryObserverOnceAndForgetsOneThatLeaves) {
  Sheet sheet = FrequencySheet();
  RecordingObserver grid;
  RecordingObserver record;
  sheet.AddObserver(&grid);
  sheet.AddObserver(&record);
  sheet.AddObserver(&grid);
  sheet.SetCell(1, 0, "440");
  EXPECT_EQ(grid.events, std::vector<std::string>{"cell 1,0"});
  EXPECT_EQ(record.events, std::vector<std::string>{"cell 1,0"});

  // Removes `other` from inside the sheet's own round of notifications, so the sheet must cope
  // with its observers changing while it goes through them. `first` is added before `after` so
  // that its callback runs while `after` is still waiting for its turn.
  struct LeavingObserver : RecordingObserver {
    Sheet* sheet = nullptr;
    SheetObserver* other = nullptr;
    void CellChanged(int column, int row) override {
      RecordingObserver::CellChanged(column, row);
      sheet->RemoveObserver(other);
    }
  };
  Sheet second = FrequencySheet();
  LeavingObserver first;
  RecordingObserver after;
  first.sheet = &second;
  first.other = &after;
  second.AddObserver(&first);
  second.AddObserver(&after);
  second.SetCell(1, 0, "392");
  EXPECT_EQ(first.events.size(), 1u);
  EXPECT_TRUE(after.events.empty());
  second.RemoveObserver(&grid);  // never added: nothing happens
}

TEST(Sheet, ColumnWidthsStartAtTheDefault) {
  Sheet sheet = FrequencySheet();
  EXPECT_EQ(sheet.ColumnWidth(1), 64);
  sheet.SetColumnWidth(0, 250);
  EXPECT_EQ(sheet.ColumnWidth(0), 250);
  // The columns are 0 and 1, so 2 is one past the end. Setting a width there throws, while reading
  // a cell outside the sheet gives an empty text.
  EXPECT_THROW(sheet.SetColumnWidth(2, 10), std::out_of_range);
}

}  // namespace
}  // namespace sorvel

// A table of text cells: the store of everything a maker types and everything Sorvel shows.
//
// A cell keeps its text by column and row whatever the row count is: choosing fewer tone
// holes hides the rows of the others without clearing them, and choosing more shows their
// old texts again. The window shows a sheet through a view that observes it; the page logic
// reads and writes the sheet and never the view.
#pragma once

#include <string>
#include <vector>

#include "sheets/pages/ObserverList.h"

namespace sorvel {

// Told of every change of a sheet, so that a view can follow it.
class SheetObserver {
 public:
  virtual ~SheetObserver() = default;
  virtual void CellChanged(int column, int row) = 0;
  virtual void RowCountChanged() = 0;
  virtual void ColumnWidthChanged(int column) = 0;
  virtual void SelectionChanged() = 0;
};

class Sheet {
 public:
  struct Design {
    int columns;
    int rows;
    int fixedColumns;
    int fixedRows;
    int defaultColumnWidth;
  };
  explicit Sheet(const Design& design);

  int ColumnCount() const { return columnCount_; }
  int RowCount() const { return rowCount_; }
  int FixedColumns() const { return fixedColumns_; }
  int FixedRows() const { return fixedRows_; }

  // A cell never written, or outside the sheet, reads as the empty text.
  const std::string& Cell(int column, int row) const;
  // Rows beyond the row count can be written; they show once the count reaches them.
  void SetCell(int column, int row, std::string text);

  // Rows removed keep their texts. A selected row that no longer exists moves to the last
  // row that remains, as a grid does.
  void SetRowCount(int rows);

  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);

  int SelectedColumn() const { return selectedColumn_; }
  int SelectedRow() const { return selectedRow_; }
  // Only cells outside the fixed columns and rows can be selected; other requests are ignored.
  void Select(int column, int row);

  // Every view of the sheet and whatever else follows its texts (the record of results
  // notes a changed entry).
  void AddObserver(SheetObserver* observer) { observers_.Add(observer); }
  void RemoveObserver(SheetObserver* observer) { observers_.Remove(observer); }

 private:
  bool IsInside(int column, int row) const;

  int columnCount_;
  int rowCount_;
  int fixedColumns_;
  int fixedRows_;
  std::vector<int> columnWidths_;
  std::vector<std::vector<std::string>> rows_;  // grows as rows are written, never shrinks
  int selectedColumn_;
  int selectedRow_;
  ObserverList<SheetObserver> observers_;
};

}  // namespace sorvel

/*
 * Keeps cell texts in rows that come into being when first written, apart from the row count that
 * decides what shows. Changes update the state first and tell the observers after, so an observer
 * that reads back sees the new values. SetCell, SetRowCount and Select stay silent when nothing
 * would change; SetColumnWidth tells even then.
 */
#include "sheets/pages/Sheet.h"

#include <algorithm>
#include <stdexcept>

namespace sorvel {

namespace {
const std::string kEmptyText;
// No sheet of Sorvel ever has more rows than this; a row beyond it is a fault of the caller.
constexpr int kMaxRows = 1000;
}  // namespace

Sheet::Sheet(const Design& design)
    : columnCount_(design.columns),
      rowCount_(design.rows),
      fixedColumns_(design.fixedColumns),
      fixedRows_(design.fixedRows),
      columnWidths_(static_cast<std::size_t>(design.columns), design.defaultColumnWidth),
      selectedColumn_(design.fixedColumns),
      selectedRow_(design.fixedRows) {}

// Rows are held against kMaxRows and not rowCount_, so texts in rows hidden by a smaller count can
// still be read and written.
bool Sheet::IsInside(int column, int row) const {
  return column >= 0 && column < columnCount_ && row >= 0 && row < kMaxRows;
}

const std::string& Sheet::Cell(int column, int row) const {
  // A sheet of 8 rows with just row 0 written has one stored row: row 5 is inside but reads as
  // kEmptyText.
  if (!IsInside(column, row) || row >= static_cast<int>(rows_.size())) {
    return kEmptyText;
  }
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void Sheet::SetCell(int column, int row, std::string text) {
  if (!IsInside(column, row)) {
    throw std::out_of_range("sheet cell " + std::to_string(column) + ", " + std::to_string(row));
  }
  if (row >= static_cast<int>(rows_.size())) {
    // Writing row 7 first creates rows 0 to 7, each columnCount_ wide, so Cell can index a column
    // once it has checked the row.
    rows_.resize(static_cast<std::size_t>(row) + 1,
                 std::vector<std::string>(static_cast<std::size_t>(columnCount_)));
  }
  std::string& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (cell == text) {
    return;
  }
  cell = std::move(text);
  observers_.TellEach([&](SheetObserver& observer) { observer.CellChanged(column, row); });
}

void Sheet::SetRowCount(int rows) {
  rows = std::clamp(rows, 1, kMaxRows);
  if (rows == rowCount_) {
    return;
  }
  rowCount_ = rows;
  const bool selectionMoves = selectedRow_ >= rowCount_;
  // Done before either notification, so an observer of RowCountChanged finds the selection within
  // the count: with row 8 selected, a count of 5 leaves row 4.
  if (selectionMoves) {
    selectedRow_ = std::max(rowCount_ - 1, 0);
  }
  observers_.TellEach([](SheetObserver& observer) { observer.RowCountChanged(); });
  if (selectionMoves) {
    observers_.TellEach([](SheetObserver& observer) { observer.SelectionChanged(); });
  }
}

int Sheet::ColumnWidth(int column) const {
  if (column < 0 || column >= columnCount_) {
    return 0;
  }
  return columnWidths_[static_cast<std::size_t>(column)];
}

void Sheet::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= columnCount_) {
    throw std::out_of_range("sheet column " + std::to_string(column));
  }
  columnWidths_[static_cast<std::size_t>(column)] = width;
  observers_.TellEach([&](SheetObserver& observer) { observer.ColumnWidthChanged(column); });
}

void Sheet::Select(int column, int row) {
  if (column < fixedColumns_ || column >= columnCount_ || row < fixedRows_ || row >= rowCount_) {
    return;
  }
  if (column == selectedColumn_ && row == selectedRow_) {
    return;
  }
  selectedColumn_ = column;
  selectedRow_ = row;
  observers_.TellEach([](SheetObserver& observer) { observer.SelectionChanged(); });
}

}  // namespace sorvel

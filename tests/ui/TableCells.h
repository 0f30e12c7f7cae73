// What a table view shows in a cell or a header, read through its model as a view draws it:
// the window tests read the feature tables by these, whatever model the window gives them.
#pragma once

#include <QAbstractItemModel>
#include <QBrush>
#include <QTableView>

namespace sorvel::testing {

inline int RowCount(const QTableView& table) {
  return table.model()->rowCount();
}

inline int ColumnCount(const QTableView& table) {
  return table.model()->columnCount();
}

inline QVariant CellData(const QTableView& table, int row, int column, int role) {
  return table.model()->index(row, column).data(role);
}

inline QString CellText(const QTableView& table, int row, int column) {
  return CellData(table, row, column, Qt::DisplayRole).toString();
}

inline QString CellTip(const QTableView& table, int row, int column) {
  return CellData(table, row, column, Qt::ToolTipRole).toString();
}

inline QBrush CellForeground(const QTableView& table, int row, int column) {
  return qvariant_cast<QBrush>(CellData(table, row, column, Qt::ForegroundRole));
}

inline QBrush CellBackground(const QTableView& table, int row, int column) {
  return qvariant_cast<QBrush>(CellData(table, row, column, Qt::BackgroundRole));
}

inline Qt::ItemFlags CellFlags(const QTableView& table, int row, int column) {
  return table.model()->index(row, column).flags();
}

inline QString HeaderText(const QTableView& table, int column) {
  return table.model()->headerData(column, Qt::Horizontal).toString();
}

inline QString HeaderTip(const QTableView& table, int column) {
  return table.model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
}

}  // namespace sorvel::testing

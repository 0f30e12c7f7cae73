#include "ui/pages/SheetModel.h"

#include <QColor>

#include <string>

namespace sorvel {

SheetModel::SheetModel(Sheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet), rows_(sheet.RowCount()) {
  sheet_.AddObserver(this);
}

SheetModel::~SheetModel() {
  sheet_.RemoveObserver(this);
}

bool SheetModel::IsFixed(const QModelIndex& index) const {
  return index.column() < sheet_.FixedColumns() || index.row() < sheet_.FixedRows();
}

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : sheet_.ColumnCount();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(sheet_.Cell(index.column(), index.row()));
    case FixedCellRole:
      return IsFixed(index);
    case RowMarkRole:
      return index.column() == 0 && rowNotes_.count(index.row()) > 0;
    case Qt::ForegroundRole:
      if (outOfDate_ && !IsFixed(index)) {
        return QColor(Qt::gray);
      }
      return {};
    case Qt::ToolTipRole:
      if (const auto note = rowNotes_.find(index.row()); note != rowNotes_.end()) {
        return sheetNote_.isEmpty() ? note->second : note->second + "\n\n" + sheetNote_;
      }
      return sheetNote_.isEmpty() ? QVariant() : QVariant(sheetNote_);
    default:
      return {};
  }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
      !(flags(index) & Qt::ItemIsEditable)) {
    return false;
  }
  // The sheet tells the views of the change through CellChanged.
  sheet_.SetCell(index.column(), index.row(), value.toString().toStdString());
  return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return Qt::NoItemFlags;
  }
  // A header cell is not enabled, so the cursor of the grid never lands on it, neither by a
  // click nor by the arrow keys; the grid still draws it as a header, not greyed.
  if (IsFixed(index)) {
    return Qt::NoItemFlags;
  }
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (editable_) {
    result |= Qt::ItemIsEditable;
  }
  return result;
}

void SheetModel::SetNotes(bool outOfDate, const QString& sheetNote,
                          const std::map<int, QString>& rowNotes) {
  if (outOfDate == outOfDate_ && sheetNote == sheetNote_ && rowNotes == rowNotes_) {
    return;
  }
  outOfDate_ = outOfDate;
  sheetNote_ = sheetNote;
  rowNotes_ = rowNotes;
  if (rows_ > 0 && sheet_.ColumnCount() > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, sheet_.ColumnCount() - 1),
                     {Qt::ForegroundRole, Qt::ToolTipRole, RowMarkRole});
  }
}

void SheetModel::CellChanged(int column, int row) {
  // Rows beyond the count are written too (a label for a row not yet shown); the views hear
  // of them when the count reaches them.
  if (row < rows_ && column < sheet_.ColumnCount()) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
  }
}

void SheetModel::RowCountChanged() {
  const int rows = sheet_.RowCount();
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
}

void SheetModel::ColumnWidthChanged(int column) {
  emit SheetColumnWidthChanged(column);
}

void SheetModel::SelectionChanged() {
  emit SheetSelectionChanged();
}

}  // namespace sorvel

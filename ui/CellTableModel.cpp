#include "ui/CellTableModel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <iterator>
#include <utility>

namespace sorvel {

namespace {

QVariant Alignment(CellAlignment alignment) {
  switch (alignment) {
    case CellAlignment::kUnset:
      return {};
    case CellAlignment::kLeft:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case CellAlignment::kRight:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  }
  return {};
}

// A cell the maker must look at again is red, as a wrong entry would be on paper; a hole held
// by the end of the drills is only yellow, as a warning.
QVariant Background(CellMark mark) {
  switch (mark) {
    case CellMark::kNone:
      return {};
    case CellMark::kRefused:
    case CellMark::kOverLimit:
      return QBrush(QColor(255, 205, 205));
    case CellMark::kAtDrillEnd:
      return QBrush(QColor(255, 240, 190));
  }
  return {};
}

QVariant Text(const std::string& text) {
  return text.empty() ? QVariant() : QVariant(QString::fromStdString(text));
}

}  // namespace

CellTableModel::CellTableModel(std::vector<TableHeader> headers, QObject* parent)
    : QAbstractTableModel(parent) {
  table_.headers = std::move(headers);
}

const TableCell& CellTableModel::Cell(const QModelIndex& index) const {
  static const TableCell kEmpty;
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  if (row >= table_.rows.size() || column >= table_.rows[row].size()) {
    return kEmpty;
  }
  return table_.rows[row][column];
}

void CellTableModel::SetHeaders(std::vector<TableHeader> headers) {
  // The columns are the window's for good; only their words change.
  headers.resize(table_.headers.size());
  table_.headers = std::move(headers);
  if (!table_.headers.empty()) {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }
}

void CellTableModel::SetRows(TableRows rows) {
  // The rows that stay keep their texts while rows come or go, as Qt's views expect; they are
  // worded anew only once the count is right.
  const int before = rowCount();
  const int after = static_cast<int>(rows.size());
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    table_.rows.resize(rows.size());
    endRemoveRows();
  }
  const int kept = std::min(before, after);
  std::move(rows.begin(), rows.begin() + kept, table_.rows.begin());
  if (kept > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
  }
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    std::move(rows.begin() + kept, rows.end(), std::back_inserter(table_.rows));
    endInsertRows();
  }
}

int CellTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return {};
  }
  const TableCell& cell = Cell(index);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(cell.text);
    case Qt::EditRole:
      return QString::fromStdString(cell.editText.empty() ? cell.text : cell.editText);
    case Qt::ToolTipRole:
      return Text(cell.toolTip);
    case Qt::TextAlignmentRole:
      return Alignment(cell.alignment);
    case Qt::ForegroundRole:
      return cell.grey ? QVariant(QBrush(QColor(Qt::gray))) : QVariant();
    case Qt::BackgroundRole:
      return Background(cell.mark);
    default:
      return {};
  }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const TableHeader& header = table_.headers[static_cast<std::size_t>(section)];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(header.text);
    case Qt::ToolTipRole:
      return Text(header.toolTip);
    default:
      return {};
  }
}

Qt::ItemFlags CellTableModel::flags(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
    return Qt::NoItemFlags;
  }
  Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (Cell(index).editable) {
    result |= Qt::ItemIsEditable;
  }
  return result;
}

bool CellTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
      !(flags(index) & Qt::ItemIsEditable)) {
    return false;
  }
  const QString text = value.toString();
  auto& cell =
      table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  // A text typed over with itself changes nothing: a value the design gave stays the design's.
  if (QString::fromStdString(cell.editText.empty() ? cell.text : cell.editText) == text) {
    return true;
  }
  cell.text = text.toStdString();
  cell.editText.clear();
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  emit CellTyped(index.row(), index.column(), text);
  return true;
}

}  // namespace sorvel

// The one model of the windows' feature tables: the fitting bench, the tuning check, the
// choice of drills and the tuning system's preview.
//
// The cells are a sorvel::CellTable (sheets/tables/CellTable.h), made by the feature sheets; the
// model keeps the one the window gave it last and only turns its std::string texts, greys and
// marks into what a view draws. It keeps it, rather than pointing into the window, because a
// view may still ask for a header while the window that owns both is being taken down. Rows
// come and go at the end, as a grid's row count changes, so that a row the maker selected stays
// selected while the table is refilled around it. A cell the maker types into is written into
// the table and told as CellTyped, for the window to take the text where it belongs.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "sheets/tables/CellTable.h"

namespace sorvel {

class CellTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The headers set the column count for the model's life.
  explicit CellTableModel(std::vector<TableHeader> headers, QObject* parent = nullptr);

  const CellTable& Table() const { return table_; }
  // The headers worded again; as many as before.
  void SetHeaders(std::vector<TableHeader> headers);
  // The rows made again: the views hear of the rows added or taken at the end, and of every
  // cell that remains.
  void SetRows(TableRows rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Only a cell the table marks editable takes text; the same text again is no change.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  // The maker typed `text` into a cell, or the window wrote it as typing would.
  void CellTyped(int row, int column, const QString& text);

 private:
  // The cell at `index`; an empty one past a short row.
  const TableCell& Cell(const QModelIndex& index) const;

  CellTable table_;
};

}  // namespace sorvel

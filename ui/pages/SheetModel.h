// One table model for all four sheets of the window.
//
// The texts live in the sorvel::Sheet; the model only points at it and turns std::string
// into QString at this border. It observes the sheet, so whatever the page logic writes —
// a label, a picked frequency, a result — shows in the grid at once, and what the maker
// types goes straight back into the sheet. The fixed column and row of a sheet are ordinary
// rows and columns here, marked by FixedCellRole so that the grid draws them as headers.
#pragma once

#include <QAbstractTableModel>

#include <map>

#include "sheets/pages/Sheet.h"

namespace sorvel {

class SheetModel : public QAbstractTableModel, private SheetObserver {
  Q_OBJECT

 public:
  // True for a cell of a fixed (header) column or row.
  static constexpr int FixedCellRole = Qt::UserRole + 1;
  // True for the label cell of a row that has a note of its own: the grid marks it.
  static constexpr int RowMarkRole = Qt::UserRole + 2;

  explicit SheetModel(Sheet& sheet, QObject* parent = nullptr);
  ~SheetModel() override;

  Sheet& SheetData() const { return sheet_; }
  bool IsFixed(const QModelIndex& index) const;

  // Only StringGrid1 takes the maker's typing, and only in its non-fixed cells.
  void SetEditable(bool editable) { editable_ = editable; }

  // Texts of earlier entries are drawn grey; the notes are the cells' tooltips, a row's own
  // note before the sheet's.
  void SetNotes(bool outOfDate, const QString& sheetNote, const std::map<int, QString>& rowNotes);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void SheetColumnWidthChanged(int column);
  void SheetSelectionChanged();

 private:
  void CellChanged(int column, int row) override;
  void RowCountChanged() override;
  void ColumnWidthChanged(int column) override;
  void SelectionChanged() override;

  Sheet& sheet_;
  // The row count the views were last told of: the sheet has already changed when it says
  // so, and the views must go on hearing the old count until the change is announced.
  int rows_;
  bool editable_ = false;
  bool outOfDate_ = false;
  QString sheetNote_;
  std::map<int, QString> rowNotes_;
};

}  // namespace sorvel

// How a cell of a sheet is drawn and typed into.
//
// Header cells get the face colour of buttons. The cell editor of StringGrid1 writes every
// keystroke into the sheet, so a diameter that is still being typed when the maker clicks the
// results tab is already the cell's text when the calculation reads it.
#pragma once

#include <QStyledItemDelegate>

namespace sorvel {

class SheetModel;

class SheetCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  struct Highlight {
    // The note list and the frequency sheet show which row a button will act on; the
    // parameter and results sheets show only the focus frame.
    bool highlightSelection = false;
    // The results sheet shows a range the maker selected to copy, but not its single
    // current cell, which stays as the page has always drawn it.
    bool highlightRange = false;
  };
  SheetCellDelegate(SheetModel* model, Highlight highlight, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 private:
  SheetModel* model_;
  Highlight highlight_;
};

}  // namespace sorvel

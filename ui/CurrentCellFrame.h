// A table beside the pages that selects whole rows still shows which cell of the row the keys
// and the typing go to: a frame round the current cell, drawn over the selection's colour in
// the colour of the selection's text, and in the selection's colour on a row not selected.
// A cell whose text is cut short to its column ("…") and that has no tooltip of its own shows
// its whole text in one: the advice's column gives the room it has and no more.
#pragma once

#include <QStyledItemDelegate>

namespace sorvel {

class CurrentCellFrame : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The frame's width in pixels.
  static constexpr int kWidth = 2;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
};

}  // namespace sorvel

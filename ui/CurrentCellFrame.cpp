/*
 * Lets the base delegate draw a cell first, then strokes a frame over it when the cell is the
 * view's current one. A tooltip request is answered with the cell's full text when that text is
 * wider than the room the style leaves for it; other requests go to the base. Nothing is kept
 * between calls.
 */
#include "ui/CurrentCellFrame.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

namespace sorvel {

void CurrentCellFrame::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  // The cast gives null for a missing widget or one that is no item view, and the cell then stays
  // as the base drew it.
  if (view == nullptr || view->currentIndex() != index) {
    return;
  }
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorGroup group =
      option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
  const QColor colour =
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(colour, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->setBrush(Qt::NoBrush);
  // The pen straddles its line: inset by half its width so that the whole frame is in the cell.
  const int half = kWidth / 2;
  // With kWidth 2, half is 1: a 100 by 20 cell gets a 98 by 18 rectangle at (1, 1), whose pen
  // covers 0 to 100 across.
  painter->drawRect(option.rect.adjusted(half, half, -half, -half));
  painter->restore();
}

bool CurrentCellFrame::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::ToolTip && index.isValid() &&
      index.data(Qt::ToolTipRole).toString().isEmpty()) {
    QStyleOptionViewItem cell = option;
    // Fills the copy's text and font from the index, since the option passed in is const.
    initStyleOption(&cell, index);
    const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    if (cell.fontMetrics.horizontalAdvance(cell.text) > text.width()) {
      QToolTip::showText(event->globalPos(), cell.text, view->viewport(), cell.rect);
      return true;
    }
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace sorvel

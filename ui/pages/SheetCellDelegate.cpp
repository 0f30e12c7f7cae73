#include "ui/pages/SheetCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "ui/pages/SheetModel.h"

namespace sorvel {

namespace {
constexpr int kTextInset = 2;
constexpr int kRowMarkSize = 10;
}  // namespace

SheetCellDelegate::SheetCellDelegate(SheetModel* model, Highlight highlight, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), highlight_(highlight) {}

namespace {

bool ViewHasRangeSelected(const QWidget* widget) {
  const auto* view = qobject_cast<const QAbstractItemView*>(widget);
  return view != nullptr && view->selectionModel() != nullptr &&
         view->selectionModel()->selectedIndexes().size() > 1;
}

}  // namespace

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // Drawn as a string grid draws: the text two pixels in from the left and cut off, never
  // shortened with an ellipsis, where the column is too narrow.
  const bool fixed = index.data(SheetModel::FixedCellRole).toBool();
  const bool selected = !fixed && (option.state & QStyle::State_Selected);
  const bool highlighted =
      selected && (highlight_.highlightSelection ||
                   (highlight_.highlightRange && ViewHasRangeSelected(option.widget)));
  const QPalette& colours = option.palette;
  const QPalette::ColorGroup group =
      (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

  QBrush background = colours.brush(group, QPalette::Base);
  QColor ink = colours.color(group, QPalette::Text);
  if (fixed) {
    background = colours.brush(QPalette::Active, QPalette::Button);
    ink = colours.color(QPalette::Active, QPalette::ButtonText);
  } else if (highlighted) {
    background = colours.brush(group, QPalette::Highlight);
    ink = colours.color(group, QPalette::HighlightedText);
  } else if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid()) {
    ink = foreground.value<QColor>();
  }

  painter->save();
  painter->fillRect(option.rect, background);
  painter->setClipRect(option.rect);
  painter->setFont(option.font);
  painter->setPen(ink);
  const QRect textArea = option.rect.adjusted(kTextInset, 0, 0, 0);
  painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (index.data(SheetModel::RowMarkRole).toBool()) {
    // An orange corner, as a spreadsheet marks a cell with a comment: the row's tooltip says
    // what about this hole is hard to drill. Ten pixels along each edge is seen at a glance
    // on a 24-pixel row and leaves the label's text clear. Laid row by row in whole pixels,
    // so that it is as large as it says whatever a polygon's edges would round to.
    const QRect cell = option.rect;
    const int size = std::min(kRowMarkSize, cell.height() / 2);
    const QColor orange(230, 120, 20);
    for (int row = 0; row < size; ++row) {
      painter->fillRect(cell.right() + 1 - (size - row), cell.top() + row, size - row, 1, orange);
    }
  }
  painter->restore();

  if (!fixed && (option.state & QStyle::State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect.adjusted(1, 1, -1, -1);
    focus.backgroundColor = background.color();
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
  }
}

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
  if (editor == nullptr) {
    return nullptr;
  }
  editor->setFrame(false);
  const QPersistentModelIndex cell(index);
  connect(editor, &QLineEdit::textEdited, editor, [model = model_, cell](const QString& text) {
    if (cell.isValid()) {
      model->setData(cell, text, Qt::EditRole);
    }
  });
  return editor;
}

void SheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The sheet echoes each keystroke back as a change of the cell; setting the same text
  // again would throw the caret to the end of the line.
  auto* lineEdit = qobject_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (lineEdit != nullptr && lineEdit->text() == text) {
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

}  // namespace sorvel

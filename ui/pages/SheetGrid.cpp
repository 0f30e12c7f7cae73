#include "ui/pages/SheetGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "sheets/pages/SheetClipboard.h"
#include "ui/pages/FocusRing.h"
#include "ui/pages/SheetCellDelegate.h"
#include "ui/pages/SheetModel.h"

namespace sorvel {

SheetGrid::SheetGrid(Sheet& sheet, Options options, QWidget* parent)
    : QTableView(parent), model_(new SheetModel(sheet, this)), options_(options) {
  // The headers are hidden and sized before the model comes: a header that is still shown
  // when the model is set measures every section's caption for nothing.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  verticalHeader()->setDefaultSectionSize(RowHeight);

  model_->SetEditable(options.editable);
  setModel(model_);
  setItemDelegate(new SheetCellDelegate(
      model_,
      {.highlightSelection = options.highlightSelection, .highlightRange = options.rangeSelection},
      this));

  setFrameShape(QFrame::NoFrame);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAutoScroll(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Tab leaves the grid for the next control, as on every other control of the window.
  setTabKeyNavigation(false);
  setSelectionMode(options.rangeSelection ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing over a cell, F2 or a double click opens its editor. A click on the selected cell
  // does not: Qt holds such a click back for the length of a double click, and a key typed in
  // that time would be lost.
  setEditTriggers(options.editable
                      ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed
                      : QAbstractItemView::NoEditTriggers);

  if (options.highlightSelection) {
    // The note list and the frequency sheet keep showing their selected rows while the maker
    // presses a button beside them.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                     colours.brush(QPalette::Active, QPalette::Highlight));
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     colours.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
  }

  for (int column = 0; column < sheet.ColumnCount(); ++column) {
    FollowColumnWidth(column);
  }

  connect(model_, &SheetModel::SheetColumnWidthChanged, this, &SheetGrid::FollowColumnWidth);
  connect(model_, &SheetModel::SheetSelectionChanged, this, &SheetGrid::FollowSheetSelection);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { SelectInSheet(current); });
  if (options.rangeSelection) {
    // A single current cell is drawn plain and a range highlighted, so a change of the
    // range's size can change how cells outside the change are drawn.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
            qOverload<>(&QWidget::update));
  }
  FollowSheetSelection();
  new FocusRing(this);
}

void SheetGrid::scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) {}

void SheetGrid::wheelEvent(QWheelEvent* event) {
  if (!options_.wheelSteps) {
    event->ignore();
    return;
  }
  // Turning the wheel away from the maker goes up the list, to earlier rows and lower notes,
  // as in every list.
  const int notches = wheelNotches_.Take(*event);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    emit MovedPastEdge(notches > 0 ? -1 : +1);
  }
  event->accept();
}

void SheetGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (indexAt(event->position().toPoint()).isValid() && state() != EditingState) {
    emit CellChosen();
  }
}

void SheetGrid::keyPressEvent(QKeyEvent* event) {
  if (options_.rangeSelection && event->matches(QKeySequence::Copy)) {
    CopySelection();
    event->accept();
    return;
  }
  if (options_.pasteColumn >= 0 && event->matches(QKeySequence::Paste)) {
    PasteIntoColumn();
    event->accept();
    return;
  }
  if (state() != EditingState && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    const int row = currentIndex().row();
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (currentIndex().isValid() && !(model_->flags(currentIndex()) & Qt::ItemIsEditable)) {
          emit CellChosen();
          event->accept();
          return;
        }
        if (options_.editable && currentIndex().isValid()) {
          MoveDown();
          event->accept();
          return;
        }
        break;
      case Qt::Key_Delete:
        if (!(model_->flags(currentIndex()) & Qt::ItemIsEditable)) {
          emit CellCleared();
          event->accept();
          return;
        }
        break;
      case Qt::Key_Up:
        if (row == model_->SheetData().FixedRows()) {
          emit MovedPastEdge(-1);
          event->accept();
          return;
        }
        break;
      case Qt::Key_Down:
        if (row == model_->rowCount() - 1) {
          emit MovedPastEdge(+1);
          event->accept();
          return;
        }
        break;
      default:
        break;
    }
  }
  QTableView::keyPressEvent(event);
}

void SheetGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The delegate closes with SubmitModelCache on Enter alone: Escape reverts, and a click
  // elsewhere closes with no hint, and neither moves.
  const bool enter = options_.editable && hint == QAbstractItemDelegate::SubmitModelCache;
  QTableView::closeEditor(editor, hint);
  if (enter) {
    MoveDown();
  }
}

void SheetGrid::MoveDown() {
  const QModelIndex below = model_->index(currentIndex().row() + 1, currentIndex().column());
  if (below.isValid()) {
    setCurrentIndex(below);
  }
}

void SheetGrid::CopySelection() const {
  const QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty()) {
    return;
  }
  CellRange range{cells.front().column(), cells.front().row(), cells.front().column(),
                  cells.front().row()};
  for (const QModelIndex& cell : cells) {
    range.firstColumn = std::min(range.firstColumn, cell.column());
    range.lastColumn = std::max(range.lastColumn, cell.column());
    range.firstRow = std::min(range.firstRow, cell.row());
    range.lastRow = std::max(range.lastRow, cell.row());
  }
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(RangeText(model_->SheetData(), range)));
}

void SheetGrid::PasteIntoColumn() {
  Sheet& sheet = model_->SheetData();
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty() || sheet.SelectedColumn() != options_.pasteColumn) {
    return;
  }
  PasteNumberColumn(sheet, options_.pasteColumn, sheet.SelectedRow(), text.toStdString());
}

void SheetGrid::FollowColumnWidth(int column) {
  horizontalHeader()->resizeSection(column, model_->SheetData().ColumnWidth(column));
}

void SheetGrid::FollowSheetSelection() {
  const Sheet& sheet = model_->SheetData();
  const QModelIndex selected = model_->index(sheet.SelectedRow(), sheet.SelectedColumn());
  // Removing rows moves the grid's cursor on its own but drops the highlight with the rows.
  if (selected.isValid() &&
      (selected != currentIndex() || !selectionModel()->isSelected(selected))) {
    selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
  }
}

void SheetGrid::SelectInSheet(const QModelIndex& current) {
  if (current.isValid()) {
    model_->SheetData().Select(current.column(), current.row());
  }
}

}  // namespace sorvel

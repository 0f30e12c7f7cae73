#include "ui/SheetGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QWheelEvent>

#include "ui/SheetCellDelegate.h"
#include "ui/SheetModel.h"

namespace sorvel {

SheetGrid::SheetGrid(Sheet& sheet, Options options, QWidget* parent)
    : QTableView(parent), model_(new SheetModel(sheet, this)) {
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
  setItemDelegate(new SheetCellDelegate(model_, options.highlightSelection, this));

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
  setSelectionMode(QAbstractItemView::SingleSelection);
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
  FollowSheetSelection();
}

void SheetGrid::scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) {}

void SheetGrid::wheelEvent(QWheelEvent* event) {
  event->ignore();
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

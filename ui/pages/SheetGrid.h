// A sheet shown as a grid of cells: the StringGrid1 … StringGrid4 of the window.
//
// Flat, with grid lines and no scroll bars, the header row and column drawn as cells of the
// sheet itself; rows 24 pixels high, column widths as the sheet gives them. The selected cell
// is the sheet's selected cell both ways: a click selects in the sheet, and a sheet that moves
// its selection (rows removed under it) moves the grid's. While the grid or its cell editor
// holds the focus, a ring in the highlight colour frames it (ui/pages/FocusRing.h).
#pragma once

#include <QTableView>

#include "sheets/pages/Sheet.h"
#include "ui/pages/WheelNotches.h"

namespace sorvel {

class SheetModel;

class SheetGrid : public QTableView {
  Q_OBJECT

 public:
  struct Options {
    bool editable = false;            // the maker types into the non-fixed cells
    bool highlightSelection = false;  // the selected cell is drawn highlighted
    // The maker can select a range of cells (drag, Shift+arrows, Ctrl+A) and copy it; the
    // sheet's selected cell stays the grid's current cell.
    bool rangeSelection = false;
    // A column of numbers pasted from the clipboard fills this column from the selected row
    // down, as typing would, a number written with the other decimal separator put right
    // (sheets/pages/SheetClipboard.h); -1 where pasting does nothing.
    int pasteColumn = -1;
    // The wheel turns into steps along the sheet (MovedPastEdge) instead of going to the page.
    bool wheelSteps = false;
  };

  static constexpr int RowHeight = 24;

  SheetGrid(Sheet& sheet, Options options, QWidget* parent);

  SheetModel* Model() const { return model_; }

 signals:
  // Enter or Return on a cell, or a double click: the note list picks with it.
  void CellChosen();
  // Delete on a cell: the frequency sheet clears its selected row with it.
  void CellCleared();
  // Up on the first row (-1) or Down on the last (+1), and the wheel, a step each: the note
  // list moves along the scale with them, as its arrows move it.
  void MovedPastEdge(int direction);

 public:
  // The grid never scrolls: every row of a sheet fits, and the cells that a narrow grid cuts
  // off stay cut off rather than pushing the labels out of sight.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Enter in the cell editor of an editable sheet keeps what was typed and goes to the cell
  // below, as in a spreadsheet, so a column of diameters is typed without the mouse.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void MoveDown();
  void CopySelection() const;
  void PasteIntoColumn();

  void FollowColumnWidth(int column);
  void FollowSheetSelection();
  void SelectInSheet(const QModelIndex& current);

  SheetModel* model_;
  Options options_;
  WheelNotches wheelNotches_;
};

}  // namespace sorvel

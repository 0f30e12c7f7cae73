// Texts that travel between a sheet and the clipboard.
#pragma once

#include <string>

#include "sheets/Sheet.h"

namespace sorvel {

// A rectangle of cells, inclusive.
struct CellRange {
  int firstColumn = 0;
  int firstRow = 0;
  int lastColumn = 0;
  int lastRow = 0;
};

// The cells of the range exactly as the sheet shows them, tab between cells and a line end
// after every row.
std::string RangeText(const Sheet& sheet, const CellRange& range);

// A column of numbers pasted into the sheet from the selected cell down, one line a cell, as
// if each had been typed there: a line is the text before its first tab, without a trailing
// carriage return; the last line end brings no empty cell. Lines beyond the sheet's last row
// are dropped. Returns how many cells were written.
int PasteColumn(Sheet& sheet, int column, int firstRow, const std::string& text);

}  // namespace sorvel

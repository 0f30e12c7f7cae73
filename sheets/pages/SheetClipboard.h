// Texts that travel between a sheet and the clipboard.
#pragma once

#include <string>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/pages/ResultsTable.h"
#include "sheets/pages/Sheet.h"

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

// The table as the HTML document a spreadsheet takes from the clipboard. It names its
// character set: a spreadsheet that is not told reads the bytes as Latin-1, and every Russian
// label arrives as "Ð¢Ð¸Ð¿…" while the numbers look right.
std::string ClipboardHtml(const TextTable& table);

// The results as «Копировать результаты» puts them on the clipboard. In millimetres, the
// results table itself. In inches a spreadsheet still wants numbers, and a maker with a metric
// drill or rule beside the inch one wants both: every length keeps its column in mm, headed
// "…, мм", and gets a column in inches beside it to the thousandth, headed "…, дюйм" ("…, mm",
// "…, in" in English); the frequencies stay as they are. An empty cell stays empty in both.
// `spoken` is what the window hands (Window::Speaks): its unit chooses the columns, its
// language words the headers.
TextTable CopiedResultsTable(const SolvedDesign& solved, const Spoken& spoken);

// Pasted diameters written with the other decimal separator, as a spreadsheet of another
// locale copies them: a line that is not a number under the separator in force but is one
// under the point or the comma has that separator put right, as opening a design file puts
// right the texts typed under another separator; every other line is pasted as it is, so the
// results page stops on it as on anything typed. Returns how many cells were written.
int PasteNumberColumn(Sheet& sheet, int column, int firstRow, const std::string& text);

// The line with the separator in force in place of the point or the comma, if that makes a
// number of it; otherwise the line as it is.
std::string WithSeparatorInForce(const std::string& line);

}  // namespace sorvel

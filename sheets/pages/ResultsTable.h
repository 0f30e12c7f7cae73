// The results of a solved design as a table for a spreadsheet.
//
// The results sheet joins the two distances of a position into one cell ("319.5/333.2"),
// which a spreadsheet reads as text; a maker who copies the layout wants numbers to work on.
// This table has the sheet's rows and headers, the position split into its distance from the
// top and from the open end, and every value written from the solved numbers with the same
// rounding and the locale's separator as the sheet, an empty cell where the sheet has dashes.
#pragma once

#include <string>
#include <vector>

#include "sheets/pages/CalculationRecord.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

using TextTable = std::vector<std::vector<std::string>>;

// The results as the sheet shows them, headed and labelled in `language`.
TextTable ResultsTable(const SolvedDesign& solved, Language language);

// Cells joined by tabs, rows by line ends: what a spreadsheet takes from the clipboard.
std::string TabSeparatedText(const TextTable& table);
// The same table as HTML, the first row as headers, every text escaped.
std::string HtmlTable(const TextTable& table);

}  // namespace sorvel

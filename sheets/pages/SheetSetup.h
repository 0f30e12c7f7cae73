// Shaping and labelling the sheets for the chosen number of tone holes.
#pragma once

#include <string>

#include "core/DesignState.h"
#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

// The row labels of the parameter and results sheets, also the row names of every table
// made from the results, in `language` (sheets/texts/PageTexts.h): «Входное отверстие
// свистка» / "Blowing hole", «Тоновое отверстие 3» / "Tone hole 3", «Выходное отверстие» /
// "Open end".
std::string BlowingHoleLabel(Language language);
std::string OpenEndLabel(Language language);
std::string ToneHoleLabel(int hole, Language language);
// The label of a hole's row, by its number down the tube (core/DesignState.h).
std::string HoleRowLabel(const DesignState& design, int hole, Language language);
// The Russian texts of the two labels, kBlowingHoleLabel and kOpenEndLabel, are the Russian
// catalogue's (sheets/texts/PageTexts.h).

// The column widths of the window's design: parameters, frequencies and results sheets.
void SetSheetColumnWidths(FormSheets& sheets);

// Header rows of the parameters and results sheets, written at start in `language`.
void WriteSheetHeaders(FormSheets& sheets, Language language);

// The headers and every row label of the sheets again, in `language`, for the hole count
// chosen: what a change of language writes. Entries, results and row counts stay.
void WriteSheetLabels(FormSheets& sheets, const DesignState& design, Language language);

// The maker chose a hole count: sets HoleCount, gives the three design sheets their rows and
// writes every row label in column 0, in the language the window speaks. Texts in the other columns
// stay by row number.
void ChooseHoleCount(Workbench& bench, Window& window);

}  // namespace sorvel

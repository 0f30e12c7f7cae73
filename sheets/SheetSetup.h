// Shaping and labelling the sheets for the chosen number of tone holes.
#pragma once

#include "core/DesignState.h"
#include "sheets/Window.h"

namespace sorvel {

// The column widths of the window's design: parameters, frequencies and results sheets.
void SetSheetColumnWidths(FormSheets& sheets);

// Header rows of the parameters and results sheets, written once at start.
void WriteSheetHeaders(FormSheets& sheets);

// The maker chose a hole count: sets HoleCount, gives the three design sheets their rows and
// writes every row label in column 0. Texts in the other columns stay by row number.
void RadioGroup1Click(Window& window, DesignState& design);

}  // namespace sorvel

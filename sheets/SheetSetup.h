// Shaping and labelling the sheets for the chosen number of tone holes.
#pragma once

#include <string>

#include "core/DesignState.h"
#include "sheets/Window.h"

namespace sorvel {

// The row labels of the parameter and results sheets, also the row names of every table
// made from the results.
inline constexpr const char* kBlowingHoleLabel = "Входное отверстие свистка";
inline constexpr const char* kOpenEndLabel = "Выходное отверстие";
std::string ToneHoleLabel(int hole);  // "Тоновое отверстие " and the hole's page number
// The label of a hole's row, by its number down the tube (core/DesignState.h).
std::string HoleRowLabel(const DesignState& design, int hole);

// The column widths of the window's design: parameters, frequencies and results sheets.
void SetSheetColumnWidths(FormSheets& sheets);

// Header rows of the parameters and results sheets, written once at start.
void WriteSheetHeaders(FormSheets& sheets);

// The maker chose a hole count: sets HoleCount, gives the three design sheets their rows and
// writes every row label in column 0. Texts in the other columns stay by row number.
void ChooseHoleCount(Window& window, DesignState& design);

}  // namespace sorvel

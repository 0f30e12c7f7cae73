// The results page: read every entry, place the holes, write the results sheet.
#pragma once

#include <string>

#include "core/DesignState.h"
#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"

namespace sorvel {

// Written where a row has no value for a column.
inline constexpr const char* DashCell = "  -----------";

// Runs when the maker changes page; does its work only when the results page is now shown.
// A missing, malformed or negative entry stops it with a message, shows the page that holds
// the entry and puts the keyboard on it; a hole that never settles stops it with a message on
// the results page. Either way the results sheet keeps its texts. A floating-point fault
// (EMathError) leaves it for the error box, once the window's calculation record knows what
// and where. A success puts the design and its layout, as numbers, in that record.
void CalculateResults(Workbench& bench, Window& window);

// The same work on whatever page is shown (F5, «Пересчитать»): the results sheet and the windows
// that follow the record are brought up to the entries without turning to the results page.
// A stop shows the page of the entry that stopped it, as CalculateResults does.
void RecalculateResults(Workbench& bench, Window& window);

}  // namespace sorvel

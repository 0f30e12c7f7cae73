// The results page: read every entry, place the holes, write the results sheet.
#pragma once

#include <string>

#include "core/DesignState.h"
#include "sheets/Window.h"

namespace sorvel {

// Written where a row has no value for a column.
inline constexpr const char* DashCell = "  -----------";

// Runs when the maker changes page; does its work only when the results page is now shown.
// A missing or malformed entry stops it with a message and shows the page that holds the
// entry; a hole that never settles stops it with a message on the results page. Either way
// the results sheet keeps its texts. A floating-point fault (EMathError) is not caught here.
void PageControl1Change(Window& window, DesignState& design);

}  // namespace sorvel

// The warnings of a placed layout, one line each, for the results sheet and its window.
//
// Each line is worded by the catalogue of the language handed in (sheets/texts/Spoken.h);
// millimetres and hertz keep the decimal separator in force, whatever the language.
#pragma once

#include <string>
#include <vector>

#include "core/GeometryWarnings.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/GeometryWarningTexts.h"

namespace sorvel {

// One warning: "Между отверстиями 2 и 3 остаётся 0,6 мм стенки." Millimetres and hertz with
// the decimal separator in force.
// In what `spoken` says, lengths in its unit ({5} of the patterns is its name): the pages
// write mm, the tuning check the unit the maker chose.
std::string GeometryWarningText(const GeometryWarning& warning, const Spoken& spoken = {});

std::vector<std::string> GeometryWarningLines(const std::vector<GeometryWarning>& warnings,
                                              const Spoken& spoken = {});

}  // namespace sorvel

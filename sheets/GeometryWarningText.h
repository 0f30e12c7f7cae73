// The warnings of a placed layout, one line each, for the results sheet and its window.
#pragma once

#include <string>
#include <vector>

#include "core/GeometryWarnings.h"

namespace sorvel {

// One warning: "Между отверстиями 2 и 3 остаётся 0,6 мм стенки." Millimetres and hertz with
// the decimal separator in force.
std::string GeometryWarningText(const GeometryWarning& warning);

std::vector<std::string> GeometryWarningLines(const std::vector<GeometryWarning>& warnings);

}  // namespace sorvel

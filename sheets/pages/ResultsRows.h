// The rows of the results as numbers: what the results sheet and the table copied from it
// show, worked out once from the solved design.
//
// The rows run down the tube as the holes are numbered (core/DesignState.h): the blowing
// hole, the tone holes by their page number, the open end. Distances along the tube are taken
// with the calculation's checked distance, so that a design wild enough to overflow there
// ends in the calculation's fault and never in a cell.
#pragma once

#include <optional>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"

namespace sorvel {

struct ResultsRow {
  int hole = 0;                     // the hole's number down the tube
  double diameter = 0.0;            // mm: the bore's for the open end
  std::optional<double> frequency;  // Hz; none for the blowing hole
  double fromTop = 0.0;             // mm from the acoustic top
  double fromEnd = 0.0;             // mm from the open end
  std::optional<double> gap;        // mm down to the next hole or the open end; none for the end
  std::optional<double> cutoff;     // Hz; tone holes only
};

// One row per hole, from the blowing hole down to the open end.
std::vector<ResultsRow> ResultsRows(const DesignState& design, const HoleLayout& layout);

}  // namespace sorvel

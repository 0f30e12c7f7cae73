// Why the calculation could not place a design, in the maker's terms, and what to change.
//
// The error box says only that a floating-point operation failed. What the maker can act on
// is which hole the calculation was placing, what about the entries made it fail there, and
// which diameters of each tone hole would let the whole design through. The cause is read
// from the step that stopped and the positions of the pass that stopped it; the diameters
// come from running the calculation again (core/DiameterRanges.h).
#pragma once

#include <optional>

#include "core/DesignState.h"
#include "core/DiameterRanges.h"
#include "core/PlacementFailure.h"

namespace sorvel {

enum class PlacementCause {
  // An entry of zero that the step divides by: the bore (in the closed-hole corrections of the
  // open end), the blowing hole, a tone hole's diameter or frequency, the open end's frequency.
  kZeroBore,
  kZeroBlowingHole,
  kZeroToneHole,
  kZeroHoleFrequency,
  kZeroEndFrequency,
  // The tone hole's note is not above the note of the next hole down the tube (or of the open
  // end): opening it would have to lengthen the air column, so no place on the tube is right
  // and its position swings from pass to pass or falls under the next one.
  kNoteNotAboveNextHole,
  // The spacing from the hole to the next one down the tube (or to the cut end) came out zero
  // or negative: with these diameters the hole would have to sit at or below that one. Its
  // note is too close to the next one's for holes this wide, or too far for holes this narrow.
  kHoleNotAboveNextHole,
  // A number of the calculation grew beyond a double: an entry far too large, or a frequency
  // far too near zero.
  kOverflow,
  // The tone hole's position kept moving for every pass the calculation allows.
  kDoesNotSettle,
  // A fault that none of the above accounts for.
  kUnexplained,
};

struct PlacementDiagnosis {
  PlacementFailure failure;
  int holeCount = 0;
  // The tone hole on the pages (1 = nearest the blowing hole) whose step stopped, or 0 when
  // the calculation stopped at the open end or the blowing hole.
  int pageHole = 0;
  PlacementCause cause = PlacementCause::kUnexplained;
  // For kNoteNotAboveNextHole and kHoleNotAboveNextHole: the next hole down the tube on the
  // pages, pageHole + 1, which is holeCount + 1 when it is the open end (the cut end); for
  // kHoleNotAboveNextHole the spacing to it as well, in mm (zero or below).
  int nextHole = 0;
  double spacing = 0.0;
  // The diameters of every tone hole at which the design would place, the others unchanged.
  DiameterSearch diameters;
};

// Runs the calculation on the design; nullopt when it places the design, else where and why it
// stopped, with the diameters of every tone hole that would place it.
std::optional<PlacementDiagnosis> DiagnosePlacement(const DesignState& design, double soundSpeed);

// Where and why alone, with `diameters` left empty: one run of the calculation where the
// search takes one for every grid point of every hole.
std::optional<PlacementDiagnosis> DiagnoseStop(const DesignState& design, double soundSpeed);

// The cause alone, from a failure and the layout its stopping pass left.
PlacementCause CauseOf(const DesignState& design, const PlacementFailure& failure,
                       const HoleLayout& layout);

}  // namespace sorvel

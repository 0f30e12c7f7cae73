// Positions that the model itself puts on target: the cut end moved for the bottom note, then
// each tone hole moved for its own note, from the open end upward, sweep after sweep until
// every note of the model is within half a cent.
//
// A hole moved for its note shifts the notes below it a little (it is closed for them) and the
// notes above it (it is open for them), so one sweep does not finish the work; a few do. A hole
// whose note wants it past the hole above is held against that hole for the sweep: the hole
// above has not moved yet, and usually makes room when its turn comes. The refinement stops
// and says why when it cannot: a note has no resonance, a hole stays held against its
// neighbour, the blowing hole or the cut end once everything else has settled, or the sweeps
// run out.
#pragma once

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirConditions.h"

namespace sorvel::acoustics {

inline constexpr double kRefinedWithinCents = 0.5;
inline constexpr int kMaxSweeps = 30;

enum class RefinementStop {
  kConverged,
  kNotInOrder,     // the starting layout's holes do not lie in order inside the tube
  kNoResonance,    // a note's impedance minimum could not be found
  kPastNeighbour,  // a hole stays against the hole or the blowing hole above or below it
  kPastEnd,        // the lowest hole stays against the cut end, or the end against it
  kNoConvergence,  // the sweeps ran out with a note still off target
};

struct Refinement {
  bool converged = false;
  HoleLayout layout;  // the positions reached; Position[0] and Cutoff copied unchanged
  // The note farthest from target with the positions reached (0 if a note has no resonance).
  double worstCents = 0.0;
  RefinementStop stop = RefinementStop::kNotInOrder;
  // Where it stopped: the tone hole on the pages, 0 the open end; for kNoConvergence, the note
  // farthest from target.
  int pageHole = 0;
  int sweeps = 0;
};

Refinement RefinePositions(const DesignState& design, const HoleLayout& start,
                           const AirConditions& conditions = {});

}  // namespace sorvel::acoustics

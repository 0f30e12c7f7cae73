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

#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"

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
                           const ModelChoices& choices, const AirConditions& conditions = {});

// The same refinement over any air column, not only one described from a design: a tube whose
// holes carry lengths of their own (a maker's tube the model was corrected by) is refined just
// as a design is. Only positions move; every hole keeps its size and its lengths.
struct ColumnTargets {
  double endHz = 0.0;          // the bottom note, every hole closed
  std::vector<double> holeHz;  // one per hole of the column, in the column's order
  double blowingHole = 0.0;    // m from the top: no tone hole may meet the blowing hole
  double blowingRadius = 0.0;  // m
};

struct ColumnRefinement {
  bool converged = false;
  double worstCents = 0.0;  // as in Refinement
  RefinementStop stop = RefinementStop::kNotInOrder;
  int pageHole = 0;  // as in Refinement: the column's own pageHole, 0 the open end
  int sweeps = 0;
};

// Moves the column's cut end and holes in place, to where the sweeps reached however they
// stopped; a column not in order, or targets of another hole count, is left as it is.
ColumnRefinement RefineColumn(AirColumn& column, const ColumnTargets& targets,
                              const AirProperties& air);

}  // namespace sorvel::acoustics

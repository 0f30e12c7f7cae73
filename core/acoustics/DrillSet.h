// The drills a maker owns: the diameters a tone hole can actually be given.
//
// A refined layout may want a 7.3 mm hole; a maker with metric drills in half millimetres, or
// with fractional-inch drills, cannot make it. The diameter search chooses only among the
// drills of the set, and between the smallest and the largest hole the maker allows.
#pragma once

#include <array>
#include <vector>

#include "core/EveryValue.h"

namespace sorvel::acoustics {

enum class DrillKind {
  kAnyTenth,        // any diameter to a tenth of a millimetre (a reamer, a step drill, a file)
  kMetricHalf,      // metric twist drills in half-millimetre steps
  kFractionalInch,  // fractional-inch drills in sixty-fourths of an inch
  kOwnList,         // the maker's own drills, each given in millimetres
};

// Names every kind of set (core/EveryValue.h): one added above and not here fails to build.
constexpr bool IsDrillKind(DrillKind kind) {
  switch (kind) {
    case DrillKind::kAnyTenth:
    case DrillKind::kMetricHalf:
    case DrillKind::kFractionalInch:
    case DrillKind::kOwnList:
      return true;
  }
  return false;
}

// Every kind of set, in the order the choice of diameters offers them; the design file's
// words and the window's items are read from it.
inline constexpr std::array<DrillKind, 4> kDrillKinds = {
    DrillKind::kAnyTenth, DrillKind::kMetricHalf, DrillKind::kFractionalInch, DrillKind::kOwnList};
static_assert(ListsEveryValue(kDrillKinds, IsDrillKind));

inline constexpr double kMillimetresPerInch = 25.4;
// No flute or whistle has a hole wider than this, nor a bore: the sets stop here, so that a
// wild limit cannot make a list run away, and a diameter typed beyond it is no drill's.
inline constexpr double kWidestDrill = 200.0;  // mm

struct DrillSet {
  DrillKind kind = DrillKind::kAnyTenth;
  std::vector<double> own;  // mm, for kOwnList; in any order, repeats allowed
};

// Every drill of the set from `smallest` to `largest` (mm, both included), rising, each once.
// A drill counts at an end when it lies within a nanometre of it, so that 3 mm is in a set
// that starts at 3 mm however the step was summed. Empty when none lies between.
std::vector<double> DrillsBetween(const DrillSet& set, double smallest, double largest);

// True when `diameter` is one of the set's drills (to a nanometre).
bool IsDrillOf(const DrillSet& set, double diameter);

}  // namespace sorvel::acoustics

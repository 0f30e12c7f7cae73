// The diameters of one tone hole at which the calculation places the whole design.
//
// A design that cannot be placed is mended most often by widening or narrowing one hole. The
// search below tries every diameter of a 0.1 mm grid, from 0.1 mm up to the bore, for one tone
// hole at a time with every other entry as the maker typed it, and runs the hole calculation
// itself on each: a diameter belongs to a range exactly when TryPlaceHoles succeeds with it.
// The calculation is not monotonic in a diameter (a hole may place when narrow and again when
// wide, but not between), so the grid is walked point by point rather than bisected.
#pragma once

#include <vector>

#include "core/DesignState.h"

namespace sorvel {

// Grid points are counted in tenths of a millimetre, so that a range's ends are exact: the
// diameter tried at point i is i / 10.0, the same double the maker gets by typing it.
inline constexpr int kFirstGridTenths = 1;
// A bore beyond 100 mm is no flute; the grid stops there so that a wild entry cannot make the
// search run for minutes.
inline constexpr int kMaxGridTenths = 1000;

inline constexpr double GridDiameter(int tenths) {
  return tenths / 10.0;
}

// The grid of one design: points kFirstGridTenths to lastTenths. lastTenths is 0 when the bore
// is narrower than 0.1 mm (or zero), so that no diameter is tried at all.
struct DiameterGrid {
  int lastTenths = 0;
  // True when lastTenths is the last point not wider than the bore, false when the grid was
  // cut at kMaxGridTenths first: a range up to lastTenths then does not reach the bore.
  bool reachesBore = true;
};

DiameterGrid DiameterGridOf(const DesignState& design);

// The points fromTenths to toTenths, both placing, with the points either side not placing
// (or outside the grid).
struct DiameterRange {
  int fromTenths = 0;
  int toTenths = 0;
  bool operator==(const DiameterRange&) const = default;
};

struct HoleDiameterRanges {
  int pageHole = 0;                   // 1 = nearest the blowing hole
  std::vector<DiameterRange> ranges;  // rising, apart; empty when no diameter places the design
};

struct DiameterSearch {
  DiameterGrid grid;
  std::vector<HoleDiameterRanges> holes;  // [h − 1] for tone hole h of the pages
};

// True when the design, with tone hole pageHole (1 = nearest the blowing hole) given this
// diameter and nothing else changed, is placed by the calculation.
bool PlacesWithDiameter(const DesignState& design, double soundSpeed, int pageHole,
                        double diameter);

// The ranges of every tone hole of the design, each searched with the others unchanged.
DiameterSearch FindDiameterRanges(const DesignState& design, double soundSpeed);

}  // namespace sorvel

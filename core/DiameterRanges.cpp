#include "core/DiameterRanges.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/HoleLayout.h"
#include "core/ParallelEach.h"
#include "core/PlacementFailure.h"

namespace sorvel {

DiameterGrid DiameterGridOf(const DesignState& design) {
  DiameterGrid grid;
  // Comparing each grid point's double with the bore, rather than rounding bore × 10, keeps a
  // bore typed as "19" or "8.4" to its own last point whatever the rounding of the product.
  int last = 0;
  while (last < kMaxGridTenths && GridDiameter(last + 1) <= design.BoreDiameter) {
    ++last;
  }
  grid.lastTenths = last;
  grid.reachesBore = !(GridDiameter(last + 1) <= design.BoreDiameter);
  return grid;
}

namespace {

bool Places(const DesignState& design, double soundSpeed) {
  HoleLayout layout;
  return !TryPlaceHoles(design, soundSpeed, layout).has_value();
}

}  // namespace

bool PlacesWithDiameter(const DesignState& design, double soundSpeed, int pageHole,
                        double diameter) {
  DesignState changed = design;
  changed.HoleDiameter[SolverIndexOf(design, pageHole)] = diameter;
  return Places(changed, soundSpeed);
}

namespace {

// One hole's ranges: every grid point tried in turn, the others as the maker typed them.
HoleDiameterRanges SearchHole(const DesignState& design, double soundSpeed, int pageHole,
                              const DiameterGrid& grid) {
  HoleDiameterRanges hole;
  hole.pageHole = pageHole;
  DesignState changed = design;
  double& diameter =
      changed.HoleDiameter[static_cast<std::size_t>(SolverIndexOf(design, pageHole))];
  bool inRange = false;
  for (int i = kFirstGridTenths; i <= grid.lastTenths; ++i) {
    diameter = GridDiameter(i);
    const bool places = Places(changed, soundSpeed);
    if (places && inRange) {
      hole.ranges.back().toTenths = i;
    } else if (places) {
      hole.ranges.push_back({i, i});
    }
    inRange = places;
  }
  return hole;
}

}  // namespace

// The holes are searched side by side: each search reads the design and writes only its own
// hole's ranges. A design with a hole that never settles costs every grid point the
// calculation's whole allowance of passes, and the window waits for the slowest hole.
DiameterSearch FindDiameterRanges(const DesignState& design, double soundSpeed) {
  DiameterSearch search;
  search.grid = DiameterGridOf(design);
  const int n = std::max(0, std::min(design.HoleCount, kMaxHoleCount));
  search.holes.resize(static_cast<std::size_t>(n));
  ParallelEach(search.holes.size(), [&](std::size_t i) {
    search.holes[i] = SearchHole(design, soundSpeed, static_cast<int>(i) + 1, search.grid);
  });
  return search;
}

}  // namespace sorvel

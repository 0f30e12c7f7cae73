#include "core/DiameterRanges.h"

#include <utility>

#include "core/HoleLayout.h"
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
  changed.HoleDiameter[design.HoleCount - pageHole + 1] = diameter;
  return Places(changed, soundSpeed);
}

DiameterSearch FindDiameterRanges(const DesignState& design, double soundSpeed) {
  DiameterSearch search;
  search.grid = DiameterGridOf(design);
  const int n = design.HoleCount;
  DesignState changed = design;
  for (int h = 1; h <= n; ++h) {
    const int k = n - h + 1;
    HoleDiameterRanges hole;
    hole.pageHole = h;
    bool inRange = false;
    for (int i = kFirstGridTenths; i <= search.grid.lastTenths; ++i) {
      changed.HoleDiameter[k] = GridDiameter(i);
      const bool places = Places(changed, soundSpeed);
      if (places && inRange) {
        hole.ranges.back().toTenths = i;
      } else if (places) {
        hole.ranges.push_back({i, i});
      }
      inRange = places;
    }
    changed.HoleDiameter[k] = design.HoleDiameter[k];
    search.holes.push_back(std::move(hole));
  }
  return search;
}

}  // namespace sorvel

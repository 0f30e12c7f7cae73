// The settings of «Подбор диаметров» as the maker leaves them: kept with the design, so that the
// reach and the drills chosen for a flute come back with it.
#pragma once

#include <optional>
#include <string>

#include "core/acoustics/DiameterChoice.h"
#include "core/acoustics/DrillSet.h"

namespace sorvel {

// mm: between the hands the fingers spread wider than within one hand.
inline constexpr double kDefaultWideGap = 45.0;

// The limits as the window's controls hold them; the own drills as typed.
struct ChoiceEntries {
  double largestGap = acoustics::kDefaultLargestGap;
  // The gap below tone hole `wideGapHole` (page order) may be as long as `wideGap`; 0 for none.
  int wideGapHole = 0;
  double wideGap = kDefaultWideGap;
  double smallestHole = acoustics::kDefaultSmallestHole;
  // Nothing: 85 % of the bore, which follows the bore as the maker changes it.
  std::optional<double> largestHole;
  double rimWall = acoustics::kDefaultRimWall;
  acoustics::DrillKind drills = acoustics::DrillKind::kAnyTenth;
  std::string ownDrills;

  bool operator==(const ChoiceEntries&) const = default;
};

}  // namespace sorvel

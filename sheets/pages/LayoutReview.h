// What the maker should know about the last calculation beyond its numbers: what about the
// solved layout is hard to drill, and why a design that failed could not be placed.
//
// The review of a failure searches every tone hole's diameters with the hole calculation, a
// few milliseconds' work (a fraction of a second for a hole that never settles); the results
// sheet's notes and the tuning check both show it, so it is worked out once for every
// calculation and kept while the maker types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GeometryWarnings.h"
#include "core/PlacementDiagnosis.h"
#include "sheets/pages/CalculationRecord.h"

namespace sorvel {

struct LayoutReview {
  std::vector<GeometryWarning> warnings;  // of the last solved layout
  // Of the latest calculation, when the hole calculation could not place its design.
  std::optional<PlacementDiagnosis> diagnosis;
};

class LayoutReviewCache {
 public:
  const LayoutReview& Review(const CalculationRecord& record);

 private:
  std::optional<unsigned long> calculation_;
  LayoutReview review_;
};

}  // namespace sorvel

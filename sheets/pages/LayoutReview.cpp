#include "sheets/pages/LayoutReview.h"

#include "core/HoleLayout.h"

namespace sorvel {

const LayoutReview& LayoutReviewCache::Review(const CalculationRecord& record) {
  if (calculation_ == record.CalculationsRecorded()) {
    return review_;
  }
  calculation_ = record.CalculationsRecorded();
  review_ = {};
  if (const SolvedDesign* solved = record.LastSolved()) {
    review_.warnings = FindGeometryWarnings(solved->design, solved->layout);
  }
  // An entry too large to store stopped the calculation before it placed anything; its
  // design is only partly read, and there is nothing of the placing to explain.
  if (const auto& failure = record.LastFailure(); failure && failure->stage) {
    review_.diagnosis = DiagnosePlacement(failure->design, SoundSpeed);
  }
  return review_;
}

}  // namespace sorvel

#include "sheets/DiagnosisNoteText.h"

#include <vector>

#include "sheets/DiagnosisText.h"

namespace sorvel {

std::optional<std::string> DiagnosisNoteText(const CalculationRecord& record,
                                             const LayoutReview& review) {
  if (!record.LastFailure() || !record.EntriesUnchanged() || !review.diagnosis) {
    return std::nullopt;
  }
  const std::vector<std::string> lines = DiagnosisLines(*review.diagnosis);
  if (lines.empty()) {
    return std::nullopt;
  }
  return lines.front() + "\n" + kTuningCheckKey + kDiagnosisNoteMore;
}

}  // namespace sorvel

/*
 * Turns the first line of the full diagnosis into a short note, provided the record and the review
 * both still support one.
 */
#include "sheets/pages/DiagnosisNoteText.h"

#include <vector>

#include "sheets/pages/DiagnosisText.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

std::optional<std::string> DiagnosisNoteText(const CalculationRecord& record,
                                             const LayoutReview& review, Language language) {
  if (!record.LastFailure() || !record.EntriesUnchanged() || !review.diagnosis) {
    return std::nullopt;
  }
  const std::vector<std::string> lines = DiagnosisLines(*review.diagnosis, PagesSpoken(language));
  if (lines.empty()) {
    return std::nullopt;
  }
  // DiagnosisLines puts the stopping place first, so the cause and the diameter ranges are left
  // out here.
  return PageText(PageTextId::kDiagnosisNote, language, {lines.front(), kTuningCheckKey});
}

}  // namespace sorvel

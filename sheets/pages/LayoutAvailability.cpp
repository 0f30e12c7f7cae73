/*
 * Sorts a calculation record into current, absent or out-of-date layout and words the last two for
 * the maker. AvailabilityOf judges the state, LayoutUnavailableId picks the reason from it, and
 * LayoutUnavailableReason only puts that id into words, so id and text agree.
 */
#include "sheets/pages/LayoutAvailability.h"

namespace sorvel {

LayoutAvailability AvailabilityOf(const CalculationRecord& record) {
  if (record.LastSolved() == nullptr) {
    return LayoutAvailability::kNone;
  }
  return record.IsCurrent() ? LayoutAvailability::kCurrent : LayoutAvailability::kOutOfDate;
}

std::optional<LayoutTextId> LayoutUnavailableId(const CalculationRecord& record) {
  const LayoutAvailability availability = AvailabilityOf(record);
  if (availability == LayoutAvailability::kCurrent) {
    return std::nullopt;
  }
  // The failure's own message went up when it happened; this only says where to go on.
  if (record.LastFailure().has_value() && record.EntriesUnchanged()) {
    return LayoutTextId::kLastRunFailed;
  }
  // Reached without a failure, or once the entries were edited after one: a failed first run then
  // reads as not calculated.
  if (availability == LayoutAvailability::kNone) {
    return LayoutTextId::kNotCalculated;
  }
  return LayoutTextId::kEntriesChanged;
}

std::optional<std::string> LayoutUnavailableReason(const CalculationRecord& record,
                                                   Language language) {
  if (const auto id = LayoutUnavailableId(record)) {
    return LayoutText(*id, language);
  }
  return std::nullopt;
}

std::string OutOfDateDrawingNote(Language language) {
  return LayoutText(LayoutTextId::kOutOfDateDrawing, language);
}

}  // namespace sorvel

#include "sheets/LayoutAvailability.h"

namespace sorvel {

LayoutAvailability AvailabilityOf(const CalculationRecord& record) {
  if (record.LastSolved() == nullptr) {
    return LayoutAvailability::kNone;
  }
  return record.IsCurrent() ? LayoutAvailability::kCurrent : LayoutAvailability::kOutOfDate;
}

std::optional<std::string> LayoutUnavailableReason(const CalculationRecord& record) {
  const LayoutAvailability availability = AvailabilityOf(record);
  if (availability == LayoutAvailability::kCurrent) {
    return std::nullopt;
  }
  // The failure's own message went up when it happened; this only says where to go on.
  if (record.LastFailure().has_value() && record.EntriesUnchanged()) {
    return "Последний расчёт не удался: исправьте данные и откройте страницу результатов !";
  }
  if (availability == LayoutAvailability::kNone) {
    return "Отверстия ещё не рассчитаны: откройте страницу результатов !";
  }
  return "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !";
}

}  // namespace sorvel

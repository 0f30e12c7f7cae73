#include "sheets/LayoutAvailability.h"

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
  if (availability == LayoutAvailability::kNone) {
    return LayoutTextId::kNotCalculated;
  }
  return LayoutTextId::kEntriesChanged;
}

std::optional<std::string> LayoutUnavailableReason(const CalculationRecord& record) {
  if (const auto id = LayoutUnavailableId(record)) {
    return LayoutText(*id, CurrentLanguage());
  }
  return std::nullopt;
}

std::string OutOfDateDrawingNote() {
  return LayoutText(LayoutTextId::kOutOfDateDrawing, CurrentLanguage());
}

namespace {

const char* Russian(LayoutTextId id) {
  switch (id) {
    case LayoutTextId::kLastRunFailed:
      return "Последний расчёт не удался: исправьте данные и откройте страницу результатов !";
    case LayoutTextId::kNotCalculated:
      return "Отверстия ещё не рассчитаны: откройте страницу результатов !";
    case LayoutTextId::kEntriesChanged:
      return "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !";
    case LayoutTextId::kOutOfDateDrawing:
      return kOutOfDateDrawingNote;
    case LayoutTextId::kNoRefinedPositions:
      return "Уточнённых положений для этого расчёта нет: {1} Выберите положения по расчёту !";
  }
  return "";
}

const char* English(LayoutTextId id) {
  switch (id) {
    case LayoutTextId::kLastRunFailed:
      return "The last calculation failed: correct the entries and open the results page!";
    case LayoutTextId::kNotCalculated:
      return "The holes are not calculated yet: open the results page!";
    case LayoutTextId::kEntriesChanged:
      return "The entries have changed since the calculation: open the results page to "
             "calculate again!";
    case LayoutTextId::kOutOfDateDrawing:
      return "Drawing from earlier entries: the results are out of date";
    case LayoutTextId::kNoRefinedPositions:
      return "There are no refined positions for this calculation: {1} Choose the positions as "
             "calculated!";
  }
  return "";
}

}  // namespace

const char* LayoutText(LayoutTextId id, Language language) {
  return language == Language::kEnglish ? English(id) : Russian(id);
}

}  // namespace sorvel

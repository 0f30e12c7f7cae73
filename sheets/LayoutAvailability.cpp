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
  const Language language = CurrentLanguage();
  // The failure's own message went up when it happened; this only says where to go on.
  if (record.LastFailure().has_value() && record.EntriesUnchanged()) {
    return LayoutText(LayoutTextId::kLastRunFailed, language);
  }
  if (availability == LayoutAvailability::kNone) {
    return LayoutText(LayoutTextId::kNotCalculated, language);
  }
  return LayoutText(LayoutTextId::kEntriesChanged, language);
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
  }
  return "";
}

}  // namespace

const char* LayoutText(LayoutTextId id, Language language) {
  return language == Language::kEnglish ? English(id) : Russian(id);
}

}  // namespace sorvel

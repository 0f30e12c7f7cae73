#include "sheets/TuningReportTexts.h"

namespace sorvel {

namespace {

const char* RussianPattern(TuningReportTextId id) {
  switch (id) {
    case TuningReportTextId::kNoResults:
      return "Нет результатов расчёта: откройте страницу «Результаты».";
    case TuningReportTextId::kOutOfDate:
      return "Результаты относятся к прежним данным. Снова откройте страницу «Результаты», "
             "чтобы пересчитать.";
    case TuningReportTextId::kFailed:
      return "Последний расчёт не смог разместить отверстия.";
    case TuningReportTextId::kFailedEntriesChanged:
      return "Последний расчёт не смог разместить отверстия. Данные с тех пор изменились.";
    case TuningReportTextId::kFailedOldResultsBelow:
      return "Последний расчёт не смог разместить отверстия. Ниже — прежние результаты, они "
             "устарели.";
    case TuningReportTextId::kFailedEntriesChangedOldResultsBelow:
      return "Последний расчёт не смог разместить отверстия. Данные с тех пор изменились. Ниже — "
             "прежние результаты, они устарели.";
    case TuningReportTextId::kOpenEnd:
      return "Выходное отверстие";
    case TuningReportTextId::kYes:
      return "да";
    case TuningReportTextId::kNo:
      return "нет";
    case TuningReportTextId::kAir:
      return "Модель: звук при этой температуре идёт со скоростью {1} м/с; расчёт отверстий "
             "всегда берёт {2} м/с.";
    case TuningReportTextId::kNotInOrder:
      return "Модель не проверяет это расположение: отверстия лежат вдоль трубы не по порядку.";
    case TuningReportTextId::kRefinedWithin:
      return "Уточнённые положения дают каждую ноту модели точнее {1} цента.";
    case TuningReportTextId::kRefineNotInOrder:
      return "Уточнить положения нельзя: отверстия расчёта лежат вдоль трубы не по порядку.";
    case TuningReportTextId::kRefineNoNoteOpenEnd:
      return "Уточнить положения нельзя: модель не находит ноту выходного отверстия.";
    case TuningReportTextId::kRefineNoNoteHole:
      return "Уточнить положения нельзя: модель не находит ноту отверстия {1}.";
    case TuningReportTextId::kRefinePastNeighbourCut:
      return "Уточнить положения нельзя: срез трубы пришлось бы сдвинуть до соседнего.";
    case TuningReportTextId::kRefinePastNeighbourHole:
      return "Уточнить положения нельзя: отверстие {1} пришлось бы сдвинуть до соседнего.";
    case TuningReportTextId::kRefinePastEnd:
      return "Уточнить положения нельзя: нижнее отверстие дошло бы до среза трубы.";
    case TuningReportTextId::kRefineNotSettled:
      return "Уточнённые положения не сошлись: худшая нота отстоит от цели на {1} цента.";
  }
  return "";
}

const char* EnglishPattern(TuningReportTextId id) {
  switch (id) {
    case TuningReportTextId::kNoResults:
      return "No results of the calculation: open the “Results” page.";
    case TuningReportTextId::kOutOfDate:
      return "The results belong to earlier entries. Open the “Results” page again to "
             "recalculate.";
    case TuningReportTextId::kFailed:
      return "The last calculation could not place the holes.";
    case TuningReportTextId::kFailedEntriesChanged:
      return "The last calculation could not place the holes. The entries have changed since.";
    case TuningReportTextId::kFailedOldResultsBelow:
      return "The last calculation could not place the holes. Below are the earlier results, "
             "now out of date.";
    case TuningReportTextId::kFailedEntriesChangedOldResultsBelow:
      return "The last calculation could not place the holes. The entries have changed since. "
             "Below are the earlier results, now out of date.";
    case TuningReportTextId::kOpenEnd:
      return "Open end";
    case TuningReportTextId::kYes:
      return "yes";
    case TuningReportTextId::kNo:
      return "no";
    case TuningReportTextId::kAir:
      return "Model: at this temperature sound travels at {1} m/s; the hole calculation always "
             "takes {2} m/s.";
    case TuningReportTextId::kNotInOrder:
      return "The model does not check this layout: the holes do not lie in order along the "
             "tube.";
    case TuningReportTextId::kRefinedWithin:
      return "The refined positions give every note of the model within {1} cents.";
    case TuningReportTextId::kRefineNotInOrder:
      return "The positions cannot be refined: the calculation's holes do not lie in order "
             "along the tube.";
    case TuningReportTextId::kRefineNoNoteOpenEnd:
      return "The positions cannot be refined: the model finds no note for the open end.";
    case TuningReportTextId::kRefineNoNoteHole:
      return "The positions cannot be refined: the model finds no note for hole {1}.";
    case TuningReportTextId::kRefinePastNeighbourCut:
      return "The positions cannot be refined: the end of the tube would have to move as far "
             "as its neighbour.";
    case TuningReportTextId::kRefinePastNeighbourHole:
      return "The positions cannot be refined: hole {1} would have to move as far as its "
             "neighbour.";
    case TuningReportTextId::kRefinePastEnd:
      return "The positions cannot be refined: the lowest hole would reach the end of the tube.";
    case TuningReportTextId::kRefineNotSettled:
      return "The refined positions did not settle: the worst note is {1} cents from its "
             "target.";
  }
  return "";
}

}  // namespace

const char* TuningReportPattern(TuningReportTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPattern(id) : RussianPattern(id);
}

std::string TuningReportText(TuningReportTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(TuningReportPattern(id, CurrentLanguage()), arguments);
}

}  // namespace sorvel

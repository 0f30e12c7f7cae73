// The window's own words, as it has always shown them.
#include "sheets/texts/TuningReportTexts.h"

namespace sorvel {

// TuningReportText() passes the same arguments whatever the language, so a placeholder added or
// renumbered here has to change in the English catalogue too.
const char* RussianTuningReportPattern(TuningReportTextId id) {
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
      // «Ниже» promises rows under the sentence, so this text and the next failure text fit only
      // when earlier results are really shown there.
      return "Последний расчёт не смог разместить отверстия. Ниже — прежние результаты, они "
             "устарели.";
    case TuningReportTextId::kFailedEntriesChangedOldResultsBelow:
      return "Последний расчёт не смог разместить отверстия. Данные с тех пор изменились. Ниже — "
             "прежние результаты, они устарели.";
    case TuningReportTextId::kOpenEnd:
      // The same words as kOpenEndLabel in PageTexts.h, but written out separately: renaming the
      // open end means changing both places.
      return "Выходное отверстие";
    case TuningReportTextId::kYes:
      return "да";
    case TuningReportTextId::kNo:
      return "нет";
    case TuningReportTextId::kAir:
      // {1} changes with the temperature and {2} does not; swapped, the sentence would still read
      // well and be false.
      return "Модель: звук при этой температуре идёт со скоростью {1} м/с; расчёт отверстий "
             "всегда берёт {2} м/с.";
    case TuningReportTextId::kNotInOrder:
      return "Модель не проверяет это расположение: отверстия лежат вдоль трубы не по порядку.";
    case TuningReportTextId::kRefinedWithin:
      // «цента» is the form that follows a decimal fraction, such as 0.5; the same holds for the
      // last sentence of this catalogue.
      return "Уточнённые положения дают каждую ноту модели точнее {1} цента.";
    case TuningReportTextId::kRefineNotInOrder:
      return "Уточнить положения нельзя: отверстия расчёта лежат вдоль трубы не по порядку.";
    case TuningReportTextId::kRefineNoNoteOpenEnd:
      return "Уточнить положения нельзя: модель не находит ноту выходного отверстия.";
    case TuningReportTextId::kRefineNoNoteHole:
      return "Уточнить положения нельзя: модель не находит ноту отверстия {1}.";
    case TuningReportTextId::kRefinePastNeighbourCut:
      // The end of the tube is called «срез» where it is a position to be moved or reached, and
      // «выходное отверстие» where its note is meant.
      return "Уточнить положения нельзя: срез трубы пришлось бы сдвинуть до соседнего.";
    case TuningReportTextId::kRefinePastNeighbourHole:
      return "Уточнить положения нельзя: отверстие {1} пришлось бы сдвинуть до соседнего.";
    case TuningReportTextId::kRefinePastEnd:
      return "Уточнить положения нельзя: нижнее отверстие дошло бы до среза трубы.";
    case TuningReportTextId::kRefineNotSettled:
      return "Уточнённые положения не сошлись: худшая нота отстоит от цели на {1} цента.";
  }
  // Only an id outside the enumeration gets here.
  return "";
}

}  // namespace sorvel

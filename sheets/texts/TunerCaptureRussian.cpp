// The tuner's words about «Записать», in the window's Russian.
#include "sheets/texts/TunerCaptureTexts.h"

namespace sorvel {

const char* RussianTunerCapturePattern(TunerCaptureTextId id) {
  switch (id) {
    case TunerCaptureTextId::kFarFromTarget:
      // The numbering matches the English pattern: one set of arguments has to fit both languages,
      // so {1} to {5} keep their meaning in each.
      return "Слышна нота {1} ({2}), а цель выбранной строки — {3} ({4}). Центы: {5} от цели. "
             "Записать эту ноту в строку?";
    case TunerCaptureTextId::kNoFittingWindow:
      return "Некуда записать: откройте окно «Подгонка по трубе» и выберите в нём строку";
    case TunerCaptureTextId::kNoCalculation:
      return "Некуда записать: нет результатов расчёта, откройте страницу «Результаты»";
    case TunerCaptureTextId::kNoRow:
      return "Некуда записать: выберите строку в окне «Подгонка по трубе»";
  }
  // An id cast from a number beyond kNoRow ends here and yields an empty text.
  return "";
}

}  // namespace sorvel

// The window's own words, as it has always shown them.
#include "sheets/texts/LayoutTexts.h"

namespace sorvel {

const char* RussianLayoutPattern(LayoutTextId id) {
  switch (id) {
    case LayoutTextId::kLastRunFailed:
      return "Последний расчёт не удался: исправьте данные и откройте страницу результатов !";
    case LayoutTextId::kNotCalculated:
      return "Отверстия ещё не рассчитаны: откройте страницу результатов !";
    case LayoutTextId::kEntriesChanged:
      return "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !";
    case LayoutTextId::kOutOfDateDrawing:
      // The words live in the header as a constant, so code that names this line directly and the
      // catalogue cannot drift apart.
      return kOutOfDateDrawingNote;
    // The reason put in for {1} brings its own closing punctuation and has to be in Russian too,
    // or the line would mix languages.
    case LayoutTextId::kNoRefinedPositions:
      return "Уточнённых положений для этого расчёта нет: {1} Выберите положения по расчёту !";
  }
  // Only a value outside the enumeration gets here.
  return "";
}

}  // namespace sorvel

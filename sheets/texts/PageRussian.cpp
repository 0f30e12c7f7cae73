// The pages' words as they have always read.
#include "sheets/texts/PageTexts.h"

namespace sorvel {

// Some texts are literals here and others are named constants from the headers, which other code
// can use without asking the catalogue. Changing such a constant changes the page as well.
const char* RussianPagePattern(PageTextId id) {
  switch (id) {
    case PageTextId::kHoleHeader:
      return "Тип отверстия";
    case PageTextId::kDiameterHeader:
      return "Диаметр";
    // Two identifiers share one word: Russian does not shorten this header, though English has
    // "Freq." for the first and "Frequency" for the second.
    case PageTextId::kFrequencyHeader:
    case PageTextId::kFrequencyColumn:
      return "Частота";
    case PageTextId::kPositionHeader:
      return "Положение";
    case PageTextId::kGapHeader:
      return "Зазор";
    case PageTextId::kCutoffHeader:
      return "Частота отсечки";
    case PageTextId::kFromTopHeader:
      return "Положение от верха";
    case PageTextId::kFromEndHeader:
      return "Положение от конца";
    // The other windows name these rows too, through the same words.
    case PageTextId::kBlowingHoleRow:
      return kBlowingHoleLabel;
    // Only the numbered row needs a pattern: with "2" it reads "Тоновое отверстие 2".
    case PageTextId::kToneHoleRow:
      return "Тоновое отверстие {1}";
    case PageTextId::kOpenEndRow:
      return kOpenEndLabel;
    case PageTextId::kToneHoleFrequencyRow:
      return "Частота для тонового отверстия {1}";
    case PageTextId::kOpenEndFrequencyRow:
      return "Частота для выходного отверстия";
    case PageTextId::kWrongFrequency:
      return "Неверная частота !";
    case PageTextId::kResultsOutOfDate:
      return kResultsOutOfDateNote;
    // The same two arguments as in English, {1} above the line break and {2} below it, with
    // "подробнее" after a dash.
    case PageTextId::kDiagnosisNote:
      return "{1}\n{2} — подробнее";
    case PageTextId::kFrequencyInHertz:
      return "{1} Гц";
  }
  // Gives an id outside the enumeration an empty text instead of undefined behaviour.
  return "";
}

}  // namespace sorvel

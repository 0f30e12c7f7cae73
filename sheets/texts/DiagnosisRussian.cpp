// The window's own words, as it has always shown them.
#include "sheets/texts/DiagnosisTexts.h"

namespace sorvel {

// Holds the Russian wording of the diagnosis, which DiagnosisPattern returns for a language other
// than English. The places carry the same numbers as in the English catalogue, so one list of
// arguments fits both. A hole's number stands after «отверстие» and the noun takes the case
// ending, so the number goes in as plain digits.
const char* RussianDiagnosisPattern(DiagnosisTextId id) {
  switch (id) {
    case DiagnosisTextId::kStopAtOpenEnd:
      return "Расчёт остановился на выходном отверстии.";
    case DiagnosisTextId::kStopAtToneHole:
      return "Расчёт остановился на тоновом отверстии {1}.";
    case DiagnosisTextId::kStopAtBlowingHole:
      return "Расчёт остановился на отверстии свистка.";
    case DiagnosisTextId::kStopAtCutoff:
      return "Расчёт остановился на частоте отсечки отверстия {1}.";
    case DiagnosisTextId::kZeroBore:
      return "Внутренний диаметр трубы равен нулю.";
    case DiagnosisTextId::kZeroBlowingHole:
      return "Диаметр отверстия свистка равен нулю.";
    case DiagnosisTextId::kZeroToneHole:
      return "Диаметр отверстия {1} равен нулю.";
    case DiagnosisTextId::kZeroHoleFrequency:
      return "Частота для отверстия {1} равна нулю.";
    case DiagnosisTextId::kZeroEndFrequency:
      return "Частота для выходного отверстия равна нулю.";
    case DiagnosisTextId::kNoteNotAboveHole:
      return "Нота отверстия {1} не выше ноты отверстия {2}.";
    case DiagnosisTextId::kNoteNotAboveOpenEnd:
      return "Нота отверстия {1} не выше ноты выходного отверстия.";
    case DiagnosisTextId::kHoleOnNextHole:
      return "При таких диаметрах отверстие {1} пришлось бы сверлить на месте отверстия {2}.";
    case DiagnosisTextId::kHoleOnCutEnd:
      return "При таких диаметрах отверстие {1} пришлось бы сверлить на месте среза трубы.";
    // «Ниже» is meant along the tube, towards the cut end: hole {1} would land past hole {2},
    // while kHoleOnNextHole has both at the same spot.
    case DiagnosisTextId::kHoleBelowNextHole:
      return "При таких диаметрах отверстие {1} пришлось бы сверлить ниже отверстия {2}.";
    case DiagnosisTextId::kHoleBelowCutEnd:
      return "При таких диаметрах отверстие {1} пришлось бы сверлить ниже среза трубы.";
    case DiagnosisTextId::kOverflow:
      return "Числа расчёта вышли за допустимые пределы: нет ли слишком большого размера или "
             "слишком малой частоты?";
    case DiagnosisTextId::kDoesNotSettle:
      return "Положение отверстия {1} не устанавливается: каждый проход расчёта сдвигает его "
             "снова.";
    case DiagnosisTextId::kUnexplained:
      return "Причину остановки установить не удалось.";
    case DiagnosisTextId::kOneDiameterHelps:
      return "Расчёт пройдёт, если изменить диаметр одного отверстия, оставив остальное:";
    case DiagnosisTextId::kNoDiameterHelps:
      return "Изменением диаметра одного отверстия расчёт не поправить:";
    case DiagnosisTextId::kHoleRanges:
      return "Отверстие {1}: {2}";
    case DiagnosisTextId::kHoleNoRange:
      return "Отверстие {1}: ни при каком диаметре";
    // Worded as a condition, to match «ни при каком диаметре» of a hole with no range; both
    // complete the heading's thought that the calculation will go through.
    case DiagnosisTextId::kAnyDiameter:
      return "при любом диаметре";
    // «до» and «от» call for the genitive, so an abbreviation such as «мм», which has no endings,
    // suits the last argument: «от 4 до 6,5 мм». A unit written out in full would have to be
    // declined.
    case DiagnosisTextId::kUpTo:
      return "до {1} {2}";
    case DiagnosisTextId::kFrom:
      return "от {1} {2}";
    case DiagnosisTextId::kExactly:
      return "{1} {2}";
    case DiagnosisTextId::kBetween:
      return "от {1} до {2} {3}";
  }
  // Keeps the result a valid, empty string for a value that is no enumerator, where a null pointer
  // could not be read as text.
  return "";
}

}  // namespace sorvel

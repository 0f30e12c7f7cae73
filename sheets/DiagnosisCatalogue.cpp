// The diagnosis in each language the window speaks. The Russian texts are the ones the results
// page and the tuning check have always shown.
#include "sheets/DiagnosisText.h"

namespace sorvel {

namespace {

const char* Russian(DiagnosisTextId id) {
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
    case DiagnosisTextId::kAnyDiameter:
      return "при любом диаметре";
    case DiagnosisTextId::kUpTo:
      return "до {1} {2}";
    case DiagnosisTextId::kFrom:
      return "от {1} {2}";
    case DiagnosisTextId::kExactly:
      return "{1} {2}";
    case DiagnosisTextId::kBetween:
      return "от {1} до {2} {3}";
  }
  return "";
}

const char* English(DiagnosisTextId id) {
  switch (id) {
    case DiagnosisTextId::kStopAtOpenEnd:
      return "The calculation stopped at the open end.";
    case DiagnosisTextId::kStopAtToneHole:
      return "The calculation stopped at tone hole {1}.";
    case DiagnosisTextId::kStopAtBlowingHole:
      return "The calculation stopped at the blowing hole.";
    case DiagnosisTextId::kStopAtCutoff:
      return "The calculation stopped at the cut-off frequency of hole {1}.";
    case DiagnosisTextId::kZeroBore:
      return "The bore of the tube is zero.";
    case DiagnosisTextId::kZeroBlowingHole:
      return "The diameter of the blowing hole is zero.";
    case DiagnosisTextId::kZeroToneHole:
      return "The diameter of hole {1} is zero.";
    case DiagnosisTextId::kZeroHoleFrequency:
      return "The frequency of hole {1} is zero.";
    case DiagnosisTextId::kZeroEndFrequency:
      return "The frequency of the open end is zero.";
    case DiagnosisTextId::kNoteNotAboveHole:
      return "The note of hole {1} is not above the note of hole {2}.";
    case DiagnosisTextId::kNoteNotAboveOpenEnd:
      return "The note of hole {1} is not above the note of the open end.";
    case DiagnosisTextId::kHoleOnNextHole:
      return "With these diameters hole {1} would have to be drilled where hole {2} is.";
    case DiagnosisTextId::kHoleOnCutEnd:
      return "With these diameters hole {1} would have to be drilled right at the cut end of the "
             "tube.";
    case DiagnosisTextId::kHoleBelowNextHole:
      return "With these diameters hole {1} would have to be drilled below hole {2}.";
    case DiagnosisTextId::kHoleBelowCutEnd:
      return "With these diameters hole {1} would have to be drilled beyond the cut end of the "
             "tube.";
    case DiagnosisTextId::kOverflow:
      return "The calculation's numbers went out of range: is a size too large, or a frequency "
             "too small?";
    case DiagnosisTextId::kDoesNotSettle:
      return "The position of hole {1} does not settle: every pass of the calculation moves it "
             "again.";
    case DiagnosisTextId::kUnexplained:
      return "The cause of the stop could not be found.";
    case DiagnosisTextId::kOneDiameterHelps:
      return "The calculation goes through if one hole's diameter is changed and everything else "
             "is left as it is:";
    case DiagnosisTextId::kNoDiameterHelps:
      return "Changing the diameter of one hole will not put the calculation right:";
    case DiagnosisTextId::kHoleRanges:
      return "Hole {1}: {2}";
    case DiagnosisTextId::kHoleNoRange:
      return "Hole {1}: no diameter will do";
    case DiagnosisTextId::kAnyDiameter:
      return "any diameter";
    case DiagnosisTextId::kUpTo:
      return "up to {1} {2}";
    case DiagnosisTextId::kFrom:
      return "{1} {2} or more";
    case DiagnosisTextId::kExactly:
      return "{1} {2}";
    case DiagnosisTextId::kBetween:
      return "from {1} to {2} {3}";
  }
  return "";
}

}  // namespace

const char* DiagnosisPattern(DiagnosisTextId id, Language language) {
  return language == Language::kEnglish ? English(id) : Russian(id);
}

}  // namespace sorvel

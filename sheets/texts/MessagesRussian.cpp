// The window's own words: the pages' messages exactly as they have always read.
#include "sheets/texts/Messages.h"

namespace sorvel {

// The sentences are stored whole because Russian endings change with the quantity: "Отрицательный"
// goes with "диаметр" but "Отрицательная" with "толщина" and "частота". A shared pattern with the
// quantity's name as an argument would get the agreement wrong.
const char* RussianMessagePattern(MessageId id) {
  switch (id) {
    case MessageId::kNoHoleCount:
      return "Не выбрано количество тоновых отверстий !";
    case MessageId::kBoreMissing:
      return "Не задан внутренний диаметр трубы !";
    // The malformed texts speak of an error in giving the value, where the English ones say that
    // it is not a number; both catalogues answer to the same identifier, not to each other's
    // wording.
    case MessageId::kBoreMalformed:
      return "Ошибка при задании внутреннего диаметра трубы !";
    case MessageId::kBoreNegative:
      return "Отрицательный внутренний диаметр трубы !";
    case MessageId::kWallMissing:
      return "Не задана толщина стенок трубы !";
    case MessageId::kWallMalformed:
      return "Ошибка при задании толщины стенок трубы !";
    case MessageId::kWallNegative:
      return "Отрицательная толщина стенок трубы !";
    case MessageId::kBlowingHoleMissing:
      return "Не задан диаметр отверстия свистка !";
    case MessageId::kBlowingHoleMalformed:
      return "Ошибка при задании диаметра отверстия свистка !";
    case MessageId::kBlowingHoleNegative:
      return "Отрицательный диаметр отверстия свистка !";
    // The number follows "отверстия", so it needs no ending of its own: with the argument "3" the
    // text is "Не задан диаметр отверстия 3 !". Any hole number fits the same pattern.
    case MessageId::kToneHoleMissing:
      return "Не задан диаметр отверстия {1} !";
    case MessageId::kToneHoleMalformed:
      return "Ошибка при задании диаметра отверстия {1} !";
    case MessageId::kToneHoleNegative:
      return "Отрицательный диаметр отверстия {1} !";
    case MessageId::kHoleFrequencyMissing:
      return "Не задана частота для отверстия {1} !";
    case MessageId::kHoleFrequencyMalformed:
      return "Ошибка при задании частоты для отверстия {1} !";
    case MessageId::kHoleFrequencyNegative:
      return "Отрицательная частота для отверстия {1} !";
    // No {1} from here to the last open end text, since there is one open end.
    case MessageId::kEndFrequencyMissing:
      return "Не задана частота для выходного отверстия !";
    case MessageId::kEndFrequencyMalformed:
      return "Ошибка при задании частоты для выходного отверстия !";
    case MessageId::kEndFrequencyNegative:
      return "Отрицательная частота для выходного отверстия !";
    // Numbered again: {1} names the hole for which the calculation did not settle.
    case MessageId::kDoesNotSettle:
      return "Расчёт не сходится для отверстия {1} !";
  }
  // Kept outside the switch on purpose of the missing default: a default label would silence the
  // compiler's warning about an enumerator with no case.
  return "";
}

}  // namespace sorvel

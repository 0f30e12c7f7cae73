// The window's own words, as it has always shown them.
#include "sheets/texts/TunerTexts.h"

namespace sorvel {

const char* RussianTunerPattern(TunerTextId id) {
  switch (id) {
    case TunerTextId::kNoSteadyNote:
      // The constant is an array with static storage, so its address may be returned like that of
      // the literals below.
      return kNoSteadyNote;
    case TunerTextId::kReading:
      return "{1} Гц";
    case TunerTextId::kCentsFromTarget:
      return "Центы: {1} от цели {2}";
    case TunerTextId::kCentsFromNote:
      return "Центы: {1} от {2}";
    case TunerTextId::kNotAFile:
      return "Не удалось прочитать запись «{1}»: это папка или устройство, а не файл !";
    case TunerTextId::kUnreadable:
      return "Не удалось прочитать запись «{1}»: файл не читается !";
    case TunerTextId::kEmpty:
      return "Не удалось прочитать запись «{1}»: в ней нет звука !";
    case TunerTextId::kNotAudio:
      // {2} is the whole list of kinds, already joined by commas, and not a single name.
      return "Не удалось прочитать запись «{1}»: тюнер читает только записи {2} — сохраните её в "
             "одном из них !";
    case TunerTextId::kTooLong:
      // The unit is written here and the argument is a bare number of minutes; changing «мин»
      // means changing the division in Bound() and the English pattern as well.
      return "Не удалось прочитать запись «{1}»: она длиннее {2} мин !";
    case TunerTextId::kTooLarge:
      return "Не удалось прочитать запись «{1}»: файл больше {2} МБ !";
  }
  // Only an id outside the enumeration gets here.
  return "";
}

}  // namespace sorvel

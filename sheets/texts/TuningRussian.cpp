// The window's own words, as it has always shown them.
#include "sheets/texts/TuningTexts.h"

namespace sorvel {

// The placeholders carry the same numbers as in the English catalogue, because the callers build
// one list of arguments for both languages.
const char* RussianTuningPattern(TuningMessageId id) {
  switch (id) {
    case TuningMessageId::kScaleRefused:
      return "Не удалось открыть шкалу «{1}», строка {2}: {3} !";
    case TuningMessageId::kMappingRefused:
      return "Не удалось открыть раскладку «{1}», строка {2}: {3} !";
    case TuningMessageId::kScaleUnreadable:
      return "Не удалось открыть шкалу «{1}»: файл не читается !";
    case TuningMessageId::kMappingUnreadable:
      return "Не удалось открыть раскладку «{1}»: файл не читается !";
    case TuningMessageId::kEmptyFile:
      // From here to kDamagedFile the texts are fragments to stand after a colon. A capital letter
      // or a final mark added to one would show up in the middle of a sentence.
      return "в файле ничего нет";
    case TuningMessageId::kFileTooLarge:
      return "файл слишком велик";
    case TuningMessageId::kNotText:
      return "это не текстовый файл";
    case TuningMessageId::kNoPitchCount:
      return "нет числа нот";
    case TuningMessageId::kNotAPitchCount:
      return "вместо числа нот «{1}»";
    case TuningMessageId::kTooManyPitches:
      // {1} is the text the problem carries, not a number formatted here, so it appears just as it
      // was recorded.
      return "слишком много нот ({1})";
    case TuningMessageId::kFewerPitchesThanCount:
      return "нот меньше, чем указано ({1})";
    case TuningMessageId::kMorePitchesThanCount:
      return "лишняя нота «{1}»";
    case TuningMessageId::kNotAPitch:
      return "вместо высоты ноты «{1}»";
    case TuningMessageId::kRatioNotPositive:
      return "отношение «{1}» не больше нуля";
    case TuningMessageId::kRatioTooLarge:
      return "слишком большое число в отношении «{1}»";
    case TuningMessageId::kPitchTooHigh:
      return "нота «{1}» выше 31 октавы";
    case TuningMessageId::kNotIncreasing:
      // Equal counts as a fault too: the wording asks for a note above the one before, not merely
      // one that is no lower.
      return "нота «{1}» не выше предыдущей";
    case TuningMessageId::kMissingMappingLine:
      return "раскладка обрывается";
    case TuningMessageId::kNotAWholeNumber:
      return "вместо целого числа «{1}»";
    case TuningMessageId::kKeyOutOfRange:
      return "клавиша «{1}» вне 0…127";
    case TuningMessageId::kNotAFrequency:
      return "вместо частоты «{1}»";
    case TuningMessageId::kMoreKeysThanMapSize:
      return "лишняя клавиша «{1}»";
    case TuningMessageId::kTonicNotHeard:
      // The wording names the key on which degree 0 falls, as there is no single written frequency
      // to quote.
      return "ступень 0 на клавише {1} выходит за слышимые частоты";
    case TuningMessageId::kReferenceKeyUnmapped:
      return "опорной клавише {1} не назначена нота";
    case TuningMessageId::kRatioDividesByZero:
      return "в отношении «{1}» деление на ноль";
    case TuningMessageId::kNumberOutOfRange:
      return "число «{1}» вне 0…1024";
    case TuningMessageId::kDamagedFile:
      return "файл повреждён";
    case TuningMessageId::kTooFewDegrees:
      // A complete message again, shown without a file name or line; {1} is the number of tone
      // holes.
      return "В ладу меньше нот, чем нужно для {1} тоновых отверстий !";
    case TuningMessageId::kReferenceOutOfRange:
      // The bounds 380 and 480 are part of the text, here and in the English catalogue, and have
      // to follow the check they describe.
      return "Высота A4 должна быть от 380 до 480 Гц !";
    case TuningMessageId::kNoScalaScale:
      return "Сначала откройте шкалу Scala (*.scl) !";
  }
  // Only an id outside the enumeration gets here.
  return "";
}

}  // namespace sorvel

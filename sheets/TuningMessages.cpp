#include "sheets/TuningMessages.h"

namespace sorvel {

namespace {

const char* RussianPattern(TuningMessageId id) {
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
      return "ступень 0 на клавише {1} выходит за слышимые частоты";
    case TuningMessageId::kReferenceKeyUnmapped:
      return "опорной клавише {1} не назначена нота";
    case TuningMessageId::kDamagedFile:
      return "файл повреждён";
    case TuningMessageId::kTooFewDegrees:
      return "В ладу меньше нот, чем нужно для {1} тоновых отверстий !";
    case TuningMessageId::kReferenceOutOfRange:
      return "Высота A4 должна быть от 380 до 480 Гц !";
    case TuningMessageId::kNoScalaScale:
      return "Сначала откройте шкалу Scala (*.scl) !";
  }
  return "";
}

const char* EnglishPattern(TuningMessageId id) {
  switch (id) {
    case TuningMessageId::kScaleRefused:
      return "Could not open the scale “{1}”, line {2}: {3}!";
    case TuningMessageId::kMappingRefused:
      return "Could not open the keyboard mapping “{1}”, line {2}: {3}!";
    case TuningMessageId::kScaleUnreadable:
      return "Could not open the scale “{1}”: the file cannot be read!";
    case TuningMessageId::kMappingUnreadable:
      return "Could not open the keyboard mapping “{1}”: the file cannot be read!";
    case TuningMessageId::kEmptyFile:
      return "there is nothing in the file";
    case TuningMessageId::kFileTooLarge:
      return "the file is too large";
    case TuningMessageId::kNotText:
      return "this is not a text file";
    case TuningMessageId::kNoPitchCount:
      return "the number of notes is missing";
    case TuningMessageId::kNotAPitchCount:
      return "“{1}” where the number of notes should be";
    case TuningMessageId::kTooManyPitches:
      return "too many notes ({1})";
    case TuningMessageId::kFewerPitchesThanCount:
      return "fewer notes than the file says ({1})";
    case TuningMessageId::kMorePitchesThanCount:
      return "one note too many, “{1}”";
    case TuningMessageId::kNotAPitch:
      return "“{1}” where a note's pitch should be";
    case TuningMessageId::kRatioNotPositive:
      return "the ratio “{1}” is not above zero";
    case TuningMessageId::kRatioTooLarge:
      return "too large a number in the ratio “{1}”";
    case TuningMessageId::kPitchTooHigh:
      return "the note “{1}” lies above 31 octaves";
    case TuningMessageId::kNotIncreasing:
      return "the note “{1}” is not above the one before";
    case TuningMessageId::kMissingMappingLine:
      return "the mapping breaks off";
    case TuningMessageId::kNotAWholeNumber:
      return "“{1}” where a whole number should be";
    case TuningMessageId::kKeyOutOfRange:
      return "the key “{1}” is outside 0…127";
    case TuningMessageId::kNotAFrequency:
      return "“{1}” where a frequency should be";
    case TuningMessageId::kMoreKeysThanMapSize:
      return "one key too many, “{1}”";
    case TuningMessageId::kTonicNotHeard:
      return "degree 0 on key {1} lies beyond the frequencies one hears";
    case TuningMessageId::kReferenceKeyUnmapped:
      return "the reference key {1} is given no note";
    case TuningMessageId::kDamagedFile:
      return "the file is damaged";
    case TuningMessageId::kTooFewDegrees:
      return "The mode has fewer notes than {1} tone holes need!";
    case TuningMessageId::kReferenceOutOfRange:
      return "A4 must be from 380 to 480 Hz!";
    case TuningMessageId::kNoScalaScale:
      return "Open a Scala scale (*.scl) first!";
  }
  return "";
}

TuningMessageId ProblemId(ScalaProblem::Kind kind) {
  switch (kind) {
    case ScalaProblem::kEmptyFile:
      return TuningMessageId::kEmptyFile;
    case ScalaProblem::kFileTooLarge:
      return TuningMessageId::kFileTooLarge;
    case ScalaProblem::kNotText:
      return TuningMessageId::kNotText;
    case ScalaProblem::kNoPitchCount:
      return TuningMessageId::kNoPitchCount;
    case ScalaProblem::kNotAPitchCount:
      return TuningMessageId::kNotAPitchCount;
    case ScalaProblem::kTooManyPitches:
      return TuningMessageId::kTooManyPitches;
    case ScalaProblem::kFewerPitchesThanCount:
      return TuningMessageId::kFewerPitchesThanCount;
    case ScalaProblem::kMorePitchesThanCount:
      return TuningMessageId::kMorePitchesThanCount;
    case ScalaProblem::kNotAPitch:
      return TuningMessageId::kNotAPitch;
    case ScalaProblem::kRatioNotPositive:
      return TuningMessageId::kRatioNotPositive;
    case ScalaProblem::kRatioTooLarge:
      return TuningMessageId::kRatioTooLarge;
    case ScalaProblem::kPitchTooHigh:
      return TuningMessageId::kPitchTooHigh;
    case ScalaProblem::kNotIncreasing:
      return TuningMessageId::kNotIncreasing;
    case ScalaProblem::kMissingMappingLine:
      return TuningMessageId::kMissingMappingLine;
    case ScalaProblem::kNotAWholeNumber:
      return TuningMessageId::kNotAWholeNumber;
    case ScalaProblem::kKeyOutOfRange:
      return TuningMessageId::kKeyOutOfRange;
    case ScalaProblem::kNotAFrequency:
      return TuningMessageId::kNotAFrequency;
    case ScalaProblem::kMoreKeysThanMapSize:
      return TuningMessageId::kMoreKeysThanMapSize;
    case ScalaProblem::kTonicNotHeard:
      return TuningMessageId::kTonicNotHeard;
    case ScalaProblem::kReferenceKeyUnmapped:
      return TuningMessageId::kReferenceKeyUnmapped;
  }
  return TuningMessageId::kDamagedFile;
}

}  // namespace

const char* TuningMessagePattern(TuningMessageId id, Language language) {
  return language == Language::kEnglish ? EnglishPattern(id) : RussianPattern(id);
}

std::string TuningMessageText(TuningMessageId id, const std::vector<std::string>& arguments) {
  return FillPattern(TuningMessagePattern(id, CurrentLanguage()), arguments);
}

std::string ScalaProblemText(ScalaFileKind kind, const std::string& fileName,
                             const ScalaProblem& problem) {
  return TuningMessageText(kind == ScalaFileKind::kScale ? TuningMessageId::kScaleRefused
                                                         : TuningMessageId::kMappingRefused,
                           {fileName, std::to_string(problem.line),
                            TuningMessageText(ProblemId(problem.kind), {problem.text})});
}

std::string ScalaUnreadableText(ScalaFileKind kind, const std::string& fileName) {
  return TuningMessageText(kind == ScalaFileKind::kScale ? TuningMessageId::kScaleUnreadable
                                                         : TuningMessageId::kMappingUnreadable,
                           {fileName});
}

}  // namespace sorvel

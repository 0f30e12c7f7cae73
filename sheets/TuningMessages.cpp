#include "sheets/TuningMessages.h"

namespace sorvel {

namespace {

std::string Quoted(const std::string& text) {
  return "«" + text + "»";
}

std::string Named(ScalaFileKind kind, const std::string& fileName) {
  return (kind == ScalaFileKind::kScale ? "шкалу " : "раскладку ") + Quoted(fileName);
}

std::string What(const ScalaProblem& problem) {
  switch (problem.kind) {
    case ScalaProblem::kEmptyFile:
      return "в файле ничего нет";
    case ScalaProblem::kFileTooLarge:
      return "файл слишком велик";
    case ScalaProblem::kNotText:
      return "это не текстовый файл";
    case ScalaProblem::kNoPitchCount:
      return "нет числа нот";
    case ScalaProblem::kNotAPitchCount:
      return "вместо числа нот " + Quoted(problem.text);
    case ScalaProblem::kTooManyPitches:
      return "слишком много нот (" + problem.text + ")";
    case ScalaProblem::kFewerPitchesThanCount:
      return "нот меньше, чем указано (" + problem.text + ")";
    case ScalaProblem::kMorePitchesThanCount:
      return "лишняя нота " + Quoted(problem.text);
    case ScalaProblem::kNotAPitch:
      return "вместо высоты ноты " + Quoted(problem.text);
    case ScalaProblem::kRatioNotPositive:
      return "отношение " + Quoted(problem.text) + " не больше нуля";
    case ScalaProblem::kRatioTooLarge:
      return "слишком большое число в отношении " + Quoted(problem.text);
    case ScalaProblem::kPitchTooHigh:
      return "нота " + Quoted(problem.text) + " выше 31 октавы";
    case ScalaProblem::kNotIncreasing:
      return "нота " + Quoted(problem.text) + " не выше предыдущей";
    case ScalaProblem::kMissingMappingLine:
      return "раскладка обрывается";
    case ScalaProblem::kNotAWholeNumber:
      return "вместо целого числа " + Quoted(problem.text);
    case ScalaProblem::kKeyOutOfRange:
      return "клавиша " + Quoted(problem.text) + " вне 0…127";
    case ScalaProblem::kNotAFrequency:
      return "вместо частоты " + Quoted(problem.text);
    case ScalaProblem::kMoreKeysThanMapSize:
      return "лишняя клавиша " + Quoted(problem.text);
    case ScalaProblem::kTonicNotHeard:
      return "ступень 0 на клавише " + problem.text + " выходит за слышимые частоты";
    case ScalaProblem::kReferenceKeyUnmapped:
      return "опорной клавише " + problem.text + " не назначена нота";
  }
  return "файл повреждён";
}

}  // namespace

std::string ScalaProblemText(ScalaFileKind kind, const std::string& fileName,
                             const ScalaProblem& problem) {
  return "Не удалось открыть " + Named(kind, fileName) + ", строка " +
         std::to_string(problem.line) + ": " + What(problem) + " !";
}

std::string ScalaUnreadableText(ScalaFileKind kind, const std::string& fileName) {
  return "Не удалось открыть " + Named(kind, fileName) + ": файл не читается !";
}

}  // namespace sorvel

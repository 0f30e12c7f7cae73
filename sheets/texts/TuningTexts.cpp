/*
 * Words the tuning messages, above all why a Scala scale or keyboard mapping was not opened. A
 * problem found in a file is worded in two passes: ProblemId() turns its kind into a short reason,
 * which is filled with the problem's text, and the result becomes the last argument of the
 * sentence that names the file and line. Both passes go through TuningMessageText() with the same
 * language, so one message never mixes two. A file that could not be read at all skips the first
 * pass.
 */
#include "sheets/texts/TuningTexts.h"

namespace sorvel {

namespace {

// With no default in the switch, a compiler that checks enumerations can point out a new kind that
// has no message yet.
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
    case ScalaProblem::kRatioDividesByZero:
      return TuningMessageId::kRatioDividesByZero;
    case ScalaProblem::kNumberOutOfRange:
      return TuningMessageId::kNumberOutOfRange;
  }
  // A kind that matches no case is still reported, in general words, so the refusal never ends in
  // an empty reason.
  return TuningMessageId::kDamagedFile;
}

}  // namespace

const char* TuningMessagePattern(TuningMessageId id, Language language) {
  return language == Language::kEnglish ? EnglishTuningPattern(id) : RussianTuningPattern(id);
}

std::string TuningMessageText(TuningMessageId id, Language language,
                              const std::vector<std::string>& arguments) {
  return FillPattern(TuningMessagePattern(id, language), arguments);
}

std::string ScalaProblemText(ScalaFileKind kind, const std::string& fileName,
                             const ScalaProblem& problem, Language language) {
  return TuningMessageText(kind == ScalaFileKind::kScale ? TuningMessageId::kScaleRefused
                                                         : TuningMessageId::kMappingRefused,
                           language,
                           {fileName, std::to_string(problem.line),
                            TuningMessageText(ProblemId(problem.kind), language, {problem.text})});
}

std::string ScalaUnreadableText(ScalaFileKind kind, const std::string& fileName,
                                Language language) {
  // A file kind other than kScale is worded as a mapping, here and in ScalaProblemText(), so a
  // third kind would need its own branch in both.
  return TuningMessageText(kind == ScalaFileKind::kScale ? TuningMessageId::kScaleUnreadable
                                                         : TuningMessageId::kMappingUnreadable,
                           language, {fileName});
}

}  // namespace sorvel

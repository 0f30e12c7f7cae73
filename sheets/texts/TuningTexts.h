// What the maker reads when a Scala file is refused (the file, the line, and what stood there),
// when the frequency sheet cannot be filled from a tuning system, and when the dialog's entries
// describe no scale. The reader says only which problem it met (core/tuning/ScalaFile.h); this
// catalogue words it in the language it is handed (sheets/texts/Spoken.h).
#pragma once

#include <string>

#include "core/tuning/ScalaFile.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

enum class ScalaFileKind {
  kScale,            // .scl
  kKeyboardMapping,  // .kbm
};

// Every text of the catalogue. The refusals of a file are whole sentences with the problem as
// their last clause: {1} the file's name, {2} the line, {3} one of the problems' clauses below.
enum class TuningMessageId {
  kScaleRefused,
  kMappingRefused,
  kScaleUnreadable,    // {1}: the file's name
  kMappingUnreadable,  // {1}
  // What stood on the line; {1} the text found there, where the clause names it.
  kEmptyFile,
  kFileTooLarge,
  kNotText,
  kNoPitchCount,
  kNotAPitchCount,         // {1}
  kTooManyPitches,         // {1}
  kFewerPitchesThanCount,  // {1}
  kMorePitchesThanCount,   // {1}
  kNotAPitch,              // {1}
  kRatioNotPositive,       // {1}
  kRatioTooLarge,          // {1}
  kPitchTooHigh,           // {1}
  kNotIncreasing,          // {1}
  kMissingMappingLine,
  kNotAWholeNumber,       // {1}
  kKeyOutOfRange,         // {1}
  kNotAFrequency,         // {1}
  kMoreKeysThanMapSize,   // {1}
  kTonicNotHeard,         // {1}: the key
  kReferenceKeyUnmapped,  // {1}: the key
  kRatioDividesByZero,    // {1}
  kNumberOutOfRange,      // {1}; the range is kMaxScalaPitches's
  kDamagedFile,
  // The fill and the dialog.
  kTooFewDegrees,  // {1}: the hole count
  kReferenceOutOfRange,
  kNoScalaScale,
};
inline constexpr int kTuningMessageIdCount = static_cast<int>(TuningMessageId::kNoScalaScale) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/TuningRussian.cpp and
// TuningEnglish.cpp, so that a text left out of either does not build.
const char* RussianTuningPattern(TuningMessageId id);
const char* EnglishTuningPattern(TuningMessageId id);

const char* TuningMessagePattern(TuningMessageId id, Language language);
// The pattern in `language` with its arguments put in. Every text below is in the language
// given: the window's (WindowSpoken) for what it shows.
std::string TuningMessageText(TuningMessageId id, Language language,
                              const std::vector<std::string>& arguments = {});

// "Не удалось открыть шкалу «a.scl», строка 3: вместо высоты ноты «abc» !"
std::string ScalaProblemText(ScalaFileKind kind, const std::string& fileName,
                             const ScalaProblem& problem, Language language = Language::kRussian);

// The file could not be read from the disk at all.
std::string ScalaUnreadableText(ScalaFileKind kind, const std::string& fileName,
                                Language language = Language::kRussian);

}  // namespace sorvel

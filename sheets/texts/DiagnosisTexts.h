// The identifiers of the diagnosis's texts, worded by the catalogue of each language.
#pragma once

#include "sheets/texts/Messages.h"

namespace sorvel {

// Every text of the diagnosis. {1} is the hole the calculation stopped at, {2} the hole it
// would have to be drilled below or on, where a pattern names one.
enum class DiagnosisTextId {
  // Where it stopped.
  kStopAtOpenEnd,
  kStopAtToneHole,  // {1}
  kStopAtBlowingHole,
  kStopAtCutoff,  // {1}
  // Why.
  kZeroBore,
  kZeroBlowingHole,
  kZeroToneHole,       // {1}
  kZeroHoleFrequency,  // {1}
  kZeroEndFrequency,
  kNoteNotAboveHole,     // {1}, {2}
  kNoteNotAboveOpenEnd,  // {1}
  kHoleOnNextHole,       // {1}, {2}
  kHoleOnCutEnd,         // {1}
  kHoleBelowNextHole,    // {1}, {2}
  kHoleBelowCutEnd,      // {1}
  kOverflow,
  kDoesNotSettle,  // {1}
  kUnexplained,
  // The heading over the diameters.
  kOneDiameterHelps,
  kNoDiameterHelps,
  // One tone hole's line: {1} the hole, {2} its ranges, one after another.
  kHoleRanges,
  kHoleNoRange,  // {1}
  // One range of a line; {1} and {2} are millimetres.
  kAnyDiameter,
  kUpTo,     // {1}
  kFrom,     // {1}
  kExactly,  // {1}
  kBetween,  // {1}, {2}
};
inline constexpr int kDiagnosisTextIdCount = static_cast<int>(DiagnosisTextId::kBetween) + 1;

// The pattern of a text in a language, its arguments written {1}, {2}, …

// Each language's catalogue: a switch with no default in sheets/texts/DiagnosisRussian.cpp and
// DiagnosisEnglish.cpp, so that a text left out of either does not build.
const char* RussianDiagnosisPattern(DiagnosisTextId id);
const char* EnglishDiagnosisPattern(DiagnosisTextId id);

inline const char* DiagnosisPattern(DiagnosisTextId id, Language language) {
  return language == Language::kEnglish ? EnglishDiagnosisPattern(id) : RussianDiagnosisPattern(id);
}

}  // namespace sorvel

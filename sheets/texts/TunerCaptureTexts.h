// What the tuner says about handing a note on to the fitting table, in Russian or English: the
// question before a note far from its row's target is written, and why «Записать» is off. Each
// text one pattern of this catalogue, its names and numbers put in as {1}, {2}…
#pragma once

#include "sheets/texts/Messages.h"

namespace sorvel {

// Every text of the catalogue; a language that leaves one out does not build.
enum class TunerCaptureTextId {
  // {1}: the note heard, {2}: its frequency with the unit, {3}: the row's target as a note,
  // {4}: the target's frequency with the unit, {5}: the cents from the target.
  kFarFromTarget,
  // Why nothing can take the note now.
  kNoFittingWindow,
  kNoCalculation,
  kNoRow,
};
inline constexpr int kTunerCaptureTextIdCount = static_cast<int>(TunerCaptureTextId::kNoRow) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/TunerCaptureRussian.cpp
// and TunerCaptureEnglish.cpp.
const char* RussianTunerCapturePattern(TunerCaptureTextId id);
const char* EnglishTunerCapturePattern(TunerCaptureTextId id);

const char* TunerCapturePattern(TunerCaptureTextId id, Language language);

}  // namespace sorvel

// The identifiers of why there is no layout to draw or print, worded by the catalogue of each
// language.
#pragma once

#include "sheets/texts/Messages.h"

namespace sorvel {

// The line over a drawing of an earlier layout, as the Russian catalogue words it.
inline constexpr const char* kOutOfDateDrawingNote =
    "Чертёж по прежним данным: результаты устарели";

// Every text of this catalogue.
enum class LayoutTextId {
  kLastRunFailed,
  kNotCalculated,
  kEntriesChanged,
  kOutOfDateDrawing,
  // {1}: why the refinement found none (RefinementText).
  kNoRefinedPositions,
};
inline constexpr int kLayoutTextIdCount = static_cast<int>(LayoutTextId::kNoRefinedPositions) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/LayoutRussian.cpp and
// LayoutEnglish.cpp, so that a text left out of either does not build.
const char* RussianLayoutPattern(LayoutTextId id);
const char* EnglishLayoutPattern(LayoutTextId id);

inline const char* LayoutText(LayoutTextId id, Language language) {
  return language == Language::kEnglish ? EnglishLayoutPattern(id) : RussianLayoutPattern(id);
}

}  // namespace sorvel

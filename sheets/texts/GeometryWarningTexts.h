// The identifiers of the warnings' texts, worded by the catalogue of each language.
#pragma once

#include "sheets/texts/Messages.h"

namespace sorvel {

// Every text of the warnings. Each pattern takes the same arguments, using those it needs:
// {1} the hole, {2} the other hole, {3} the warning's value and {4} its limit
// (core/GeometryWarnings.h).
enum class GeometryWarningTextId {
  kToneHoleWiderThanBore,
  kBlowingHoleWiderThanBore,
  kRimsOverlap,
  kThinWallBetweenToneHoles,
  kThinWallBelowBlowingHole,
  kToneHoleRunsIntoBlowingHole,
  kToneHoleRunsPastCutEnd,
  kBlowingHoleRunsPastCutEnd,
  kWeakUpperRegister,
};
inline constexpr int kGeometryWarningTextIdCount =
    static_cast<int>(GeometryWarningTextId::kWeakUpperRegister) + 1;

// The pattern of a text in a language, its arguments written {1} to {4}.

// Each language's catalogue: a switch with no default in sheets/texts/GeometryWarningRussian.cpp
// and GeometryWarningEnglish.cpp, so that a text left out of either does not build.
const char* RussianGeometryWarningPattern(GeometryWarningTextId id);
const char* EnglishGeometryWarningPattern(GeometryWarningTextId id);

inline const char* GeometryWarningPattern(GeometryWarningTextId id, Language language) {
  return language == Language::kEnglish ? EnglishGeometryWarningPattern(id)
                                        : RussianGeometryWarningPattern(id);
}

}  // namespace sorvel

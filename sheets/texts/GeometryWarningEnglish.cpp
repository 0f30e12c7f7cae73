// The same texts for makers who read English, in English order.
#include "sheets/texts/GeometryWarningTexts.h"

namespace sorvel {

// The pointer returned is to a string literal, so it stays valid for the whole run and nobody
// frees it. {5} stands after each length, in the unit's place. With the arguments "3", "4", "1.5",
// "2" and "mm", FillPattern turns the kThinWallBetweenToneHoles text into "The wall between holes
// 3 and 4 is 1.5 mm; it needs at least 2 mm."
const char* EnglishGeometryWarningPattern(GeometryWarningTextId id) {
  switch (id) {
    case GeometryWarningTextId::kToneHoleWiderThanBore:
      return "Hole {1} is wider than the tube: {3} {5} against a bore of {4} {5}.";
    case GeometryWarningTextId::kBlowingHoleWiderThanBore:
      return "The blowing hole is wider than the tube: {3} {5} against a bore of {4} {5}.";
    case GeometryWarningTextId::kRimsOverlap:
      return "Holes {1} and {2} overlap by {3} {5}.";
    case GeometryWarningTextId::kThinWallBetweenToneHoles:
      return "The wall between holes {1} and {2} is {3} {5}; it needs at least {4} {5}.";
    // The tone hole is {2} here, not {1}: a number means the same argument in every pattern, so
    // the second argument must be filled even though the first goes unused.
    case GeometryWarningTextId::kThinWallBelowBlowingHole:
      return "The wall between the blowing hole and hole {2} is {3} {5}; it needs at least {4} "
             "{5}.";
    case GeometryWarningTextId::kToneHoleRunsIntoBlowingHole:
      return "Hole {1} runs {3} {5} into the blowing hole.";
    case GeometryWarningTextId::kToneHoleRunsPastCutEnd:
      return "Hole {1} runs {3} {5} past the cut end of the tube.";
    case GeometryWarningTextId::kBlowingHoleRunsPastCutEnd:
      return "The blowing hole runs {3} {5} past the cut end of the tube.";
    // Both values are frequencies, so Hz is written in the pattern and {5} is left out.
    case GeometryWarningTextId::kWeakUpperRegister:
      return "The cut-off frequency of hole {1} ({3} Hz) is below the octave of its note ({4} "
             "Hz): the upper register will be weak.";
  }
  // Reached only by an id cast from a number outside the enumerators; without it control would run
  // off the end, which is undefined behaviour.
  return "";
}

}  // namespace sorvel

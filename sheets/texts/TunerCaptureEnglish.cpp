// The same texts for makers who read English.
#include "sheets/texts/TunerCaptureTexts.h"

namespace sorvel {

// The pointer returned is to a string literal, so it stays valid for the whole run and is not the
// caller's to free.
const char* EnglishTunerCapturePattern(TunerCaptureTextId id) {
  switch (id) {
    case TunerCaptureTextId::kFarFromTarget:
      // {2} and {4} arrive with their unit, so the pattern adds none.
      return "The note heard is {1} ({2}), and the chosen row\u2019s target is {3} ({4}). "
             "Cents: {5} from the target. Write this note into the row?";
    case TunerCaptureTextId::kNoFittingWindow:
      return "Nowhere to write the note: open the \u201cFit to the tube\u201d window and choose "
             "a row in it";
    case TunerCaptureTextId::kNoCalculation:
      return "Nowhere to write the note: there are no results of the calculation, open the "
             "\u201cResults\u201d page";
    case TunerCaptureTextId::kNoRow:
      return "Nowhere to write the note: choose a row in the \u201cFit to the tube\u201d window";
  }
  // Reached only by an id outside the enumeration, as a cast from int can give.
  return "";
}

}  // namespace sorvel

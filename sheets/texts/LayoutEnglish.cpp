// The same texts for makers who read English, in English order.
#include "sheets/texts/LayoutTexts.h"

namespace sorvel {

// LayoutText hands this pointer on as it is, without putting arguments in, so a text with {1}
// still has to go through FillPattern.
const char* EnglishLayoutPattern(LayoutTextId id) {
  switch (id) {
    case LayoutTextId::kLastRunFailed:
      return "The last calculation failed: correct the entries and open the results page!";
    case LayoutTextId::kNotCalculated:
      return "The holes are not calculated yet: open the results page!";
    case LayoutTextId::kEntriesChanged:
      return "The entries have changed since the calculation: open the results page to "
             "calculate again!";
    case LayoutTextId::kOutOfDateDrawing:
      return "Drawing from earlier entries: the results are out of date";
    // {1} must be a complete sentence with its own full stop, because the pattern goes straight on
    // with "Choose".
    case LayoutTextId::kNoRefinedPositions:
      return "There are no refined positions for this calculation: {1} Choose the positions as "
             "calculated!";
  }
  // No enumerator reaches this line; it gives a value cast from outside the enumeration a defined
  // result.
  return "";
}

}  // namespace sorvel

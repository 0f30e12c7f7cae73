// The same texts for makers who read English, in English order.
#include "sheets/texts/DiagnosisTexts.h"

namespace sorvel {

// Words the explanation of a calculation that stopped: the place, the cause, and which diameters
// would let it go through. DiagnosisPattern picks this catalogue for English, and the numbered
// places are filled afterwards. Places and causes are whole sentences, while the ranges are
// fragments that go into {2} of a hole's line, so the ranges have to be filled before the line is.
const char* EnglishDiagnosisPattern(DiagnosisTextId id) {
  switch (id) {
    case DiagnosisTextId::kStopAtOpenEnd:
      return "The calculation stopped at the open end.";
    case DiagnosisTextId::kStopAtToneHole:
      return "The calculation stopped at tone hole {1}.";
    case DiagnosisTextId::kStopAtBlowingHole:
      return "The calculation stopped at the blowing hole.";
    case DiagnosisTextId::kStopAtCutoff:
      return "The calculation stopped at the cut-off frequency of hole {1}.";
    case DiagnosisTextId::kZeroBore:
      return "The bore of the tube is zero.";
    case DiagnosisTextId::kZeroBlowingHole:
      return "The diameter of the blowing hole is zero.";
    case DiagnosisTextId::kZeroToneHole:
      return "The diameter of hole {1} is zero.";
    case DiagnosisTextId::kZeroHoleFrequency:
      return "The frequency of hole {1} is zero.";
    case DiagnosisTextId::kZeroEndFrequency:
      return "The frequency of the open end is zero.";
    // {1} is the hole whose note ought to be the higher, {2} the one it is compared with; swapped,
    // the sentence says the reverse. The open end has no number, hence its own text.
    case DiagnosisTextId::kNoteNotAboveHole:
      return "The note of hole {1} is not above the note of hole {2}.";
    case DiagnosisTextId::kNoteNotAboveOpenEnd:
      return "The note of hole {1} is not above the note of the open end.";
    case DiagnosisTextId::kHoleOnNextHole:
      return "With these diameters hole {1} would have to be drilled where hole {2} is.";
    case DiagnosisTextId::kHoleOnCutEnd:
      return "With these diameters hole {1} would have to be drilled right at the cut end of the "
             "tube.";
    case DiagnosisTextId::kHoleBelowNextHole:
      return "With these diameters hole {1} would have to be drilled below hole {2}.";
    case DiagnosisTextId::kHoleBelowCutEnd:
      return "With these diameters hole {1} would have to be drilled beyond the cut end of the "
             "tube.";
    case DiagnosisTextId::kOverflow:
      return "The calculation's numbers went out of range: is a size too large, or a frequency "
             "too small?";
    case DiagnosisTextId::kDoesNotSettle:
      return "The position of hole {1} does not settle: every pass of the calculation moves it "
             "again.";
    case DiagnosisTextId::kUnexplained:
      return "The cause of the stop could not be found.";
    case DiagnosisTextId::kOneDiameterHelps:
      return "The calculation goes through if one hole's diameter is changed and everything else "
             "is left as it is:";
    // Ends in a colon like kOneDiameterHelps, so lines for the holes have to follow this heading
    // too.
    case DiagnosisTextId::kNoDiameterHelps:
      return "Changing the diameter of one hole will not put the calculation right:";
    case DiagnosisTextId::kHoleRanges:
      return "Hole {1}: {2}";
    // A hole without a range needs its own line, since kHoleRanges would have nothing to show
    // after the colon.
    case DiagnosisTextId::kHoleNoRange:
      return "Hole {1}: no diameter will do";
    case DiagnosisTextId::kAnyDiameter:
      return "any diameter";
    // {2} is what follows the number, so a filled line can read “Hole 3: up to 8.5 mm”. In
    // kBetween, which has two bounds, that word moves to {3}.
    case DiagnosisTextId::kUpTo:
      return "up to {1} {2}";
    case DiagnosisTextId::kFrom:
      return "{1} {2} or more";
    case DiagnosisTextId::kExactly:
      return "{1} {2}";
    case DiagnosisTextId::kBetween:
      return "from {1} to {2} {3}";
  }
  return "";
}

}  // namespace sorvel

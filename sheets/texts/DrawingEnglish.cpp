// The same texts for makers who read English, in English order.
#include "sheets/texts/DrawingTexts.h"

namespace sorvel {

// For a maker who reads English: short, since the holes' texts run along a narrow strip.
const char* EnglishDrawingPattern(DrawingTextId id) {
  switch (id) {
    // {4} is a phrase and not a number, with "refined" the title ends "positions: refined".
    case DrawingTextId::kTubeTitle:
      return "Tube: bore {1}, wall {2}, outside diameter {3}; positions: {4}";
    case DrawingTextId::kFromBlowingTitle:
      return "Distances from the centre of the blowing hole, {1}";
    case DrawingTextId::kFromCutTitle:
      return "Distances from the cut end, {1}";
    case DrawingTextId::kCutAbove:
      return "cut: {1}";
    case DrawingTextId::kBlowingToCut:
      return "blowing hole to cut {1}";
    case DrawingTextId::kPageHeading:
      return "Drilling template — sheet {1} of {2}";
    case DrawingTextId::kPageDirection:
      return "from the blowing hole (left) to the cut end (right), {1}";
    case DrawingTextId::kToneHoleAbove:
      // The label is filled in beforehand: "No. 3", 8.0 and 120.5 give "No. 3  ⌀8.0  from blowing
      // hole 120.5". No unit is named here; the page's direction line carries it.
      return "{1}  ⌀{2}  from blowing hole {3}";
    case DrawingTextId::kHoleFromBlowing:
      return "from blowing hole {1}";
    case DrawingTextId::kHoleFromCut:
      return "from cut {1}";
    case DrawingTextId::kCutFromBlowing:
      return "cut  from blowing hole {1}";
    case DrawingTextId::kCutLine:
      return "cut line";
    case DrawingTextId::kAlignWithSheet:
      return "lay over sheet {1}";
    // The ruler's length is fixed in the words, not passed in. This label, the matching check
    // sentence below and the ruler drawn must agree, or a correct print would seem to be out of
    // scale.
    case DrawingTextId::kRulerEndMillimetres:
      return "100 mm";
    case DrawingTextId::kRulerEndInches:
      return "4 in";
    case DrawingTextId::kRulerCheckMillimetres:
      return "Before drilling, check with a rule: 0 to 100 mm must be exactly 100 mm.";
    case DrawingTextId::kRulerCheckInches:
      return "Before drilling, check with a rule: 0 to 4 in must be exactly 4 inches.";
    case DrawingTextId::kPrintAtFullScale:
      return "Print at 100 % scale, not fitted to the page.";
    case DrawingTextId::kTitleProgram:
      return "Sorvel — drilling template";
    case DrawingTextId::kTitleTube:
      return "Bore {1}, wall {2}, outside diameter {3}";
    case DrawingTextId::kNotes:
      return "Notes: {1}";
    case DrawingTextId::kAllClosed:
      return "all closed {1}";
    case DrawingTextId::kTitlePositions:
      return "Positions: {1}. Date: {2}";
    // These four are lower case because they are read after a colon inside a title.
    case DrawingTextId::kCalculated:
      return "as calculated";
    case DrawingTextId::kRefined:
      return "refined";
    case DrawingTextId::kFitted:
      return "from the fitting";
    case DrawingTextId::kChosen:
      return "chosen drills";
    case DrawingTextId::kBlowingHoleLabel:
      return "blowing hole";
    case DrawingTextId::kToneHoleLabel:
      return "No. {1}";
  }
  // Reached only by a value that is no enumerator; the caller still gets a valid empty string to
  // fill.
  return "";
}

}  // namespace sorvel

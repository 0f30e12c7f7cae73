// The same texts for makers who read English, in English order.
#include "sheets/texts/DiameterChoiceTexts.h"

namespace sorvel {

// Supplies the English words of the diameter choice: the labels and tips of its limits, the
// buttons, the headers of its table, the names of the drill sets, and the messages about entries
// and outcomes. The texts follow the work from setting limits, through the run, to a layout or the
// reason there is none. Several of them quote another text of this catalogue word for word, so
// renaming a button or an option means searching for its quotes as well.
const char* EnglishChoicePattern(ChoiceTextId id) {
  switch (id) {
    case ChoiceTextId::kTitle:
      return "Choice of diameters";
    case ChoiceTextId::kLargestGapLabel:
      return "Largest gap:";
    case ChoiceTextId::kLargestGapTip:
      return "The longest distance between the centres of neighbouring holes: as far as the "
             "fingers reach";
    // Reads as one phrase with the two texts below it: “Wider below hole: nowhere”, or a hole's
    // number followed by “up to” and a length.
    case ChoiceTextId::kWideGapLabel:
      return "Wider below hole:";
    case ChoiceTextId::kWideGapNowhere:
      return "nowhere";
    case ChoiceTextId::kWideGapUpTo:
      return "up to";
    case ChoiceTextId::kWideGapTip:
      return "Between the hands the fingers spread wider: the gap from this hole to the next "
             "may be longer, up to the one given";
    case ChoiceTextId::kSmallestHoleLabel:
      return "Smallest hole:";
    case ChoiceTextId::kLargestHoleLabel:
      return "Largest hole:";
    // The share is written out here and again in the tip below, which quotes this option, so both
    // have to change with the rule that works it out. For a bore of 20 mm it means 17 mm.
    case ChoiceTextId::kLargestHoleAuto:
      return "85% of the bore";
    case ChoiceTextId::kLargestHoleTip:
      return "The largest diameter of a hole; “85% of the bore” follows the bore as it is given";
    case ChoiceTextId::kRimWallLabel:
      return "Wall between rims:";
    case ChoiceTextId::kRimWallTip:
      return "How much tube to leave between the rims of neighbouring holes and up to the "
             "blowing hole";
    case ChoiceTextId::kDrillsLabel:
      return "Drills:";
    case ChoiceTextId::kChooseButton:
      return "Choose diameters";
    case ChoiceTextId::kStopButton:
      return "Stop";
    case ChoiceTextId::kApplyButton:
      return "Apply";
    // Warns that only the diameters are written to the parameters page. The positions in the table
    // belong to the model, and the “Results” page places holes by a calculation of its own, so the
    // two sets of positions must not be mixed.
    case ChoiceTextId::kApplyButtonTip:
      return "Write the chosen diameters into the parameters page. Drill at the positions of "
             "this table: the calculation on the “Results” page places the holes its own way "
             "and may not place them";
    // Quotes the text of kChooseButton, so the two must be reworded together.
    case ChoiceTextId::kNotStarted:
      return "Set the limits and the drills and press “Choose diameters”.";
    case ChoiceTextId::kRunning:
      return "Choosing…";
    case ChoiceTextId::kNoDesign:
      return "No calculation: open the “Results” page, and the choice will take its entries.";
    // Differs from kNoDesign in that a calculation exists but its entries are no longer the
    // current ones; the remedy is the same page.
    case ChoiceTextId::kOutOfDate:
      return "The entries have changed since the calculation. Open the “Results” page again for "
             "the choice to take the new ones.";
    case ChoiceTextId::kHoleHeader:
      return "Hole";
    case ChoiceTextId::kHoleTip:
      return "The hole's number from the blowing hole";
    case ChoiceTextId::kNoteHeader:
      return "Note";
    case ChoiceTextId::kNoteTip:
      return "The note the hole is to sound";
    // {1} is the place for the unit, as in “Drill: diameter, mm”. The position and gap headers
    // have the same place, while the hole, note and cents headers are used unfilled.
    case ChoiceTextId::kDrillHeader:
      return "Drill: diameter, {1}";
    case ChoiceTextId::kDrillTip:
      return "A drill of the chosen set";
    case ChoiceTextId::kPositionHeader:
      return "Drill at: position from the blowing hole, {1}";
    case ChoiceTextId::kPositionTip:
      return "From the centre of the blowing hole to the centre of the hole";
    case ChoiceTextId::kGapHeader:
      return "Gap to the next, {1}";
    case ChoiceTextId::kGapTip:
      return "To the centre of the next hole down the tube";
    case ChoiceTextId::kCentsHeader:
      return "Model's note: cents";
    case ChoiceTextId::kCentsTip:
      return "The model's note against the one given, with these diameters and positions";
    case ChoiceTextId::kAnyTenth:
      return "any, 0.1 mm steps";
    case ChoiceTextId::kMetricHalf:
      return "metric, 0.5 mm steps";
    // A step of 1/64 inch is 25.4 / 64, or about 0.397 mm, so this set is a little finer than the
    // 0.5 mm one.
    case ChoiceTextId::kFractionalInch:
      return "fractional inch, 1/64 steps";
    case ChoiceTextId::kOwnList:
      return "my own drills…";
    // The two middle drills of the example are arguments, so their decimal mark can follow the
    // maker's own: 5.5 and 6.5 give “4 5.5 6.5 7”. A comma is not offered as a separator.
    case ChoiceTextId::kOwnDrillsTip:
      return "Your own drills in millimetres, between spaces or semicolons, for example “4 {1} "
             "{2} 7”";
    // The pattern adds the exclamation mark, so the reason in {1} should come without closing
    // punctuation.
    case ChoiceTextId::kBroke:
      return "The choice broke off: {1}!";
    case ChoiceTextId::kOwnDrillsEmpty:
      return "Your own drills are not given!";
    case ChoiceTextId::kOwnDrillsNotNumber:
      return "Error in your own drills: “{1}” is not a number!";
    case ChoiceTextId::kOwnDrillsNotPositive:
      return "The drill “{1}” must be larger than zero!";
    case ChoiceTextId::kWithinLimits:
      return "Every note of the model is in tune, no further than {1} cents from its target, and "
             "every limit is kept.";
    // {1} is the shortfall, not the wall itself: with 5 mm given and 3.8 mm left it is 1.2 mm. The
    // pattern has no unit, so the argument has to bring it. Hole 1 is fixed text, being the
    // blowing hole's neighbour.
    case ChoiceTextId::kRimWallBindsAtBlowingHole:
      return "Not every limit can be kept at once: the wall between the blowing hole and hole 1 "
             "is thinner than the one given by {1}. Below is the nearest layout.";
    // Two hole numbers come first here, which moves the shortfall to {3}; arguments prepared for
    // the blowing hole's text do not fit this one.
    case ChoiceTextId::kRimWallBindsBetween:
      return "Not every limit can be kept at once: the wall between holes {1} and {2} is thinner "
             "than the one given by {3}. Below is the nearest layout.";
    case ChoiceTextId::kGapBindsAtBlowingHole:
      return "Not every limit can be kept at once: the gap between the blowing hole and hole 1 "
             "is longer than the one given by {1}. Below is the nearest layout; its largest gap "
             "is {2}.";
    // {3} is the excess over the limit and {4} the largest gap of the whole layout, which can be
    // another gap: with 30 mm given and 45 mm allowed below hole 3, a gap of 32 mm elsewhere is 2
    // mm over, while 40 mm below hole 3 is the largest and allowed.
    case ChoiceTextId::kGapBindsBetween:
      return "Not every limit can be kept at once: the gap between holes {1} and {2} is longer "
             "than the one given by {3}. Below is the nearest layout; its largest gap is {4}.";
    // Only the lower bound is a number; the upper one is named in words, so {1} is the single
    // argument.
    case ChoiceTextId::kNoDrill:
      return "No drill of the set lies between {1} and the largest hole!";
    case ChoiceTextId::kNoNoteOpenEnd:
      return "The model finds no note for the open end: the diameters cannot be chosen.";
    case ChoiceTextId::kNoNoteHole:
      return "The model finds no note for hole {1}: the diameters cannot be chosen.";
    case ChoiceTextId::kPastNeighbourCut:
      return "The model cannot tune the tube: the end of the tube has to move as far as its "
             "neighbour. Check the notes.";
    case ChoiceTextId::kPastNeighbourHole:
      return "The model cannot tune the tube: hole {1} has to move as far as its neighbour. "
             "Check the notes.";
    case ChoiceTextId::kPastEnd:
      return "The model cannot tune the tube: the lowest hole reaches the end of the tube. Check "
             "the notes.";
    // Names no hole and no cause, unlike the three texts above it, so it suits a failure that
    // cannot be pinned to a place.
    case ChoiceTextId::kNotTuned:
      return "The model cannot tune the tube with these notes: the diameters cannot be chosen.";
    case ChoiceTextId::kNotADesign:
      return "The choice needs the whole design: the number of holes, the bore, the wall, the "
             "blowing hole and every note above zero.";
    // The wall may be exactly zero, while a gap or a hole of zero is refused.
    case ChoiceTextId::kBadLimits:
      return "The limits are wrong: the gap and the holes must be above zero, the wall not below "
             "zero!";
    case ChoiceTextId::kStopped:
      return "The choice was stopped.";
    // Promises a layout below, so it may be shown only when one was found before the stop;
    // otherwise kStopped is the text.
    case ChoiceTextId::kStoppedWithBest:
      return "The choice was stopped. Below is the best layout found before it stopped.";
    // The three lengths go in bare, so each argument has to carry its own unit.
    case ChoiceTextId::kSummary:
      return "Largest gap {1}, thinnest wall between rims {2}, the tube cut {3} from the blowing "
             "hole.";
    // Quotes the “Apply” button and names the window it is in, so it depends on both being called
    // that.
    case ChoiceTextId::kNoChosenPositions:
      return "There are no chosen positions for this calculation: choose diameters in the "
             "“Tuning check” window and press “Apply”. Choose the positions as calculated!";
  }
  return "";
}

}  // namespace sorvel

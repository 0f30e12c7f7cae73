// «Подгонка по трубе» for makers who read English: the same texts, in English order.
#include "sheets/texts/FittingTexts.h"

namespace sorvel {

// Returns the bare pattern. The numbers in braces are places in the argument list, so a
// translation may move {2} ahead of {1} but must not renumber them.
const char* EnglishFittingPattern(FittingTextId id) {
  switch (id) {
    case FittingTextId::kHoleHeader:
      return "Hole";
    case FittingTextId::kNoteHeader:
      return "Note";
    case FittingTextId::kTargetHeader:
      return "Target, Hz";
    // Headers of lengths take their unit as {1}, while Hz and cents are written out because they
    // stay the same in mm and in inches.
    case FittingTextId::kPositionHeader:
      return "Drilled: position from the blowing hole, {1}";
    case FittingTextId::kDiameterHeader:
      return "Drilled: diameter, {1}";
    case FittingTextId::kMeasuredHeader:
      return "Hz: measured";
    case FittingTextId::kModelHeader:
      return "Hz: model";
    case FittingTextId::kCentsHeader:
      return "Cents";
    case FittingTextId::kCorrectionHeader:
      return "Hole correction, {1}";
    case FittingTextId::kAdviceHeader:
      return "What to do";
    case FittingTextId::kNewTubeHeader:
      return "Drill for a new tube from the blowing hole, {1}";
    case FittingTextId::kFilledHeader:
      return "Filled, {1}";
    case FittingTextId::kHoleTip:
      return "Tone hole, counted from the blowing hole; the last row is the open end";
    case FittingTextId::kNoteTip:
      return "The note nearest to the target";
    case FittingTextId::kTargetTip:
      return "The frequency given for the hole on the “Frequencies” page";
    // Adjacent literals are joined with nothing between them, so each piece that runs on must end
    // with its own space.
    case FittingTextId::kPositionTip:
      return "From the blowing hole's centre to the hole's centre, as the template measures; in "
             "the last row, from the blowing hole's centre to the cut. Until typed, the "
             "template's position stands";
    case FittingTextId::kDiameterTip:
      return "The diameter of the drilled hole; until typed, the diameter from the parameters "
             "page stands. An empty cell is a hole not drilled yet";
    // The bottom note is the one with every hole closed, which is why the last row is worded
    // apart.
    case FittingTextId::kMeasuredTip:
      return "The note the tube sounds with this hole and all below it open; in the last row, "
             "with every hole closed. Empty: not measured";
    case FittingTextId::kModelTip:
      return "The note of the fitted model; for a note not measured, “± N” is how many cents "
             "the model is sure of it within (two notes in three fall inside on measured "
             "instruments), “±?” until the bottom note is measured";
    // With a target of 440 Hz, a measured 442 Hz is about +8 cents, since cents are 1200 times the
    // base-2 logarithm of the ratio.
    case FittingTextId::kCentsTip:
      return "The measured note against the target where measured, otherwise the model's note: "
             "minus is below the target, plus above";
    // Plus means a longer sounding length and so a lower note, the opposite sense to the Cents
    // column. The words quoted here are those of kAtBound, and the two must change together.
    case FittingTextId::kCorrectionTip:
      return "How much longer (plus) or shorter (minus) than the model the open hole sounds by "
             "its measured note; a new tube carries it over too. “at the limit”: the correction "
             "reached its bound, and the model falls short of the measured note";
    case FittingTextId::kAdviceTip:
      return "What to do to the hole to bring its note in tune";
    case FittingTextId::kNewTubeTip:
      return "Where to drill the hole on a new tube of the same make, with the diameters from "
             "the parameters page; in the last row, where to cut";
    // For a hole of 8 mm filled by 2 mm, the oval left is 6 by 8. Taken as an ellipse, it has the
    // area of a round hole of about 6.93 mm, and its centre moves by 1 mm.
    case FittingTextId::kFilledTip:
      return "How much of the hole has been filled on the blowing hole's side since it was "
             "drilled, as the advice to fill asked: the model hears the oval left as the round "
             "hole of the same area, its centre moved away from the blowing hole by half the "
             "fill. Empty: not filled";
    case FittingTextId::kOpenEnd:
      return "Open end";
    case FittingTextId::kNoResults:
      return "No results of the calculation: open the “Results” page.";
    case FittingTextId::kOutOfDate:
      return "The results belong to earlier entries. Open the “Results” page again to "
             "recalculate.";
    case FittingTextId::kBadCells:
      return "The model waits until the marked cells are corrected: the reason is in the cell's "
             "tooltip.";
    case FittingTextId::kNoTube:
      return "The model cannot take this tube: the rims of holes meet, a hole is not narrower "
             "than the bore, or it reaches past the cut.";
    case FittingTextId::kDiverges:
      return "the measurements and the model part: check the positions and diameters";
    case FittingTextId::kNoFittedPositions:
      return "There are no positions from the fitting for this calculation: the model could not "
             "place the holes of a new tube. Choose the positions as calculated!";
    case FittingTextId::kNotNumber:
      return "“{1}” is not a number.";
    // Zero is allowed by these words but not by kNotPositive below, so the two are not
    // interchangeable.
    case FittingTextId::kNegative:
      return "The number cannot be below zero.";
    case FittingTextId::kNotPositive:
      return "A number above zero is needed.";
    // It is the rim that counts, not the centre: with radii of 6 and 4 mm, centres 9 mm apart
    // already mean that the holes meet.
    case FittingTextId::kMeetsBlowingHole:
      return "The hole is outside the tube: its rim reaches the blowing hole.";
    case FittingTextId::kPastCut:
      return "The hole is outside the tube: from the blowing hole's centre to the cut is only "
             "{1}.";
    case FittingTextId::kOutOfOrder:
      return "The holes are out of order: the hole must be farther from the blowing hole than "
             "hole {1} ({2}).";
    // A hole exactly as wide as the bore is not covered by this wording; kNoTube, with "not
    // narrower", does cover it.
    case FittingTextId::kWiderThanBore:
      return "The hole is wider than the bore of the tube ({1}).";
    // Equality counts as shut: 8 mm of fill in an 8 mm hole leaves nothing open.
    case FittingTextId::kFilledShut:
      return "Filled by no less than the hole is wide ({1}): no hole is left.";
    // For a target of 440 Hz the octave either way runs from 220 to 880 Hz.
    case FittingTextId::kFarFromTarget:
      return "The note is more than an octave from its target ({1} Hz): another note or another "
             "hole was measured.";
    case FittingTextId::kWiderThanDrills:
      return "The hole is wider than the widest drill ({1}).";
    // The advice from here on is written as phrases, in lower case and with no full stop, unlike
    // the full sentences of the errors above.
    case FittingTextId::kInTune:
      return "in tune";
    case FittingTextId::kNotDrilled:
      return "not drilled: drill as the column “for a new tube” says";
    case FittingTextId::kNoNote:
      return "the model finds no note";
    case FittingTextId::kEnlarge:
      return "enlarge to {1} ({2})";
    case FittingTextId::kEnlargeShort:
      return "enlarge to {1}, {2} will remain; or fill it and drill at {3}";
    case FittingTextId::kFill:
      return "fill {1} on the blowing hole's side";
    // {1} is what is still to be added and {2} the total: with 1 mm already filled and 2.5 mm
    // wanted, they are 1.5 and 2.5.
    case FittingTextId::kFillMore:
      return "fill {1} more on the blowing hole's side, {2} in all";
    case FittingTextId::kCutEnd:
      return "cut {1} off the end";
    // Wood can be cut off but not put back, so a tube that is too short gets a statement and no
    // instruction.
    case FittingTextId::kTubeShort:
      return "the tube is {1} short";
    case FittingTextId::kCutEndAfterHoles:
      return "first the holes, then cut {1} off the end";
    // The first three arguments are those of kEnlargeShort. The percent sign is in the pattern, so
    // {5} is a bare number: a 9 mm hole in a 15 mm bore is 60.
    case FittingTextId::kEnlargeShortNeeds:
      return "enlarge to {1}, {2} will remain; or fill it and drill at {3}; here the note needs "
             "a hole of {4}, {5} % of the bore, with {6} of wall between rims";
    // There is no second place to drill here, so the size needed is {3}, not {4} as in
    // kEnlargeShortNeeds. Arguments for one cannot be reused for the other.
    case FittingTextId::kOutOfReach:
      return "out of reach within the limits: at {1}, {2} will remain; here the note needs a "
             "hole of {3}, {4} % of the bore, with {5} of wall between rims";
    case FittingTextId::kOutOfReachHere:
      return "out of reach within the limits: at {1}, {2} will remain; here no hole that fits "
             "plays the note";
    case FittingTextId::kAtBound:
      return "{1}, at the limit";
    case FittingTextId::kInTuneWithinSpread:
      return "in tune within its own spread (±{1} cents)";
    // The 8 mm hole filled by 2 mm, drilled at 120 mm, would read "2 → ⌀ 6.93 at 121", apart from
    // rounding. kFilledHeard tells the same in a sentence.
    case FittingTextId::kFilledCell:
      return "{1} → ⌀ {2} at {3}";
    case FittingTextId::kFilledHeard:
      return "The model hears the round hole of the area of the oval left: ⌀ {1}, its centre "
             "{2} from the blowing hole's centre";
    // The spread belongs to single captures and the last figure to their mean, which is known
    // better: with independent errors, a spread of 6 cents over 4 captures leaves about 3.
    case FittingTextId::kCaptures:
      return "{1} captures, spread ±{2} cents; their mean is known to ±{3} cents";
    case FittingTextId::kOneCapture:
      return "One capture: the note was held with a spread of ±{1} cents; it is known to ±{2} "
             "cents";
    // The direction is in the words, here and in kLongerThanCalculation, so {1} is a length
    // without a sign.
    case FittingTextId::kShorterThanCalculation:
      return "The whistle sounds like a tube {1} shorter than calculated";
    case FittingTextId::kLongerThanCalculation:
      return "The whistle sounds like a tube {1} longer than calculated";
    // "cents" is written once for both deviations, so {3} and {4} are bare numbers, while {1} and
    // {2} must bring their units.
    case FittingTextId::kFitSummary:
      return "Fit: the top of the tube is {1} above the blowing hole's centre, the common "
             "correction of the tone holes {2}. Deviation of the measured notes (rms): before "
             "the hole corrections {3}, after {4} cents.";
    // This is the shortest length above the blowing hole's centre, equal to the hole's radius;
    // kBlowingEndAtLength below is the longest. A shorter length sounds higher, hence the opposite
    // reasons.
    case FittingTextId::kBlowingEndAtRim:
      return "The top of the tube is held at its limit, the blowing hole's rim ({1} above its "
             "centre): the bottom note is higher than any length above the blowing hole gives; "
             "check the tube's length and the note.";
    case FittingTextId::kBlowingEndAtLength:
      return "The top of the tube is held at its limit, the tube's own length above the blowing "
             "hole's centre ({1}): the bottom note is lower than the model can play; check the "
             "tube's length and the note.";
    // The limit is one wall thickness either way: with a 2 mm wall the correction stays between -2
    // and +2 mm. Longest goes with notes too low, shortest with notes too high.
    case FittingTextId::kCommonAtLongest:
      return "The common correction of the tone holes is held at its limit, the wall's thickness "
             "({1}): the holes sound lower than the model can explain, and those not measured "
             "may sound lower than the model.";
    case FittingTextId::kCommonAtShortest:
      return "The common correction of the tone holes is held at its limit, the wall's thickness "
             "({1}): the holes sound higher than the model can explain, and those not measured "
             "may sound higher than the model.";
    // In these carried-over texts the value brought along comes first and the one used instead
    // comes last: 4 mm against a rim at 5 mm gives 4, then 5.
    case FittingTextId::kTaughtBlowingEndAtRim:
      return "The top of the tube carried over ({1} above the blowing hole's centre) lies below "
             "the blowing hole's rim: the model takes {2}.";
    case FittingTextId::kTaughtBlowingEndAtLength:
      return "The top of the tube carried over ({1} above the blowing hole's centre) is farther "
             "than the tube is long: the model takes {2}.";
    case FittingTextId::kTaughtCommonAtLongest:
      return "The common correction carried over ({1}) is more than the wall's thickness: the "
             "model takes {2}.";
    case FittingTextId::kTaughtCommonAtShortest:
      return "The common correction carried over ({1}) takes away more than the wall's "
             "thickness: the model takes {2}.";
    case FittingTextId::kTaughtOwnHeld:
      return "The own correction of hole {1} carried over ({2}) lies past the limits of its "
             "diameter and the wall: the model takes {3}.";
    // Hole {1} is named twice, so its number must be filled in at both places. A sharp note calls
    // for a narrower hole, and the flat one in kNoNewTubeWider for a wider hole.
    case FittingTextId::kNoNewTubeNarrower:
      return "No places for a new tube: at the parameters page's diameter, hole {1} meets the "
             "rim of hole {2} and still sounds {3} sharp. A hole {1} of {4} makes room.";
    case FittingTextId::kNoNewTubeWider:
      return "No places for a new tube: at the parameters page's diameter, hole {1} meets the "
             "rim of hole {2} and still sounds {3} flat. A hole {1} of {4} makes room.";
    // With no size to suggest, the pattern has three arguments instead of four and says "off"
    // without a direction.
    case FittingTextId::kNoNewTubeNoRoom:
      return "No places for a new tube: at the parameters page's diameters, hole {1} meets the "
             "rim of hole {2} and is still {3} off; no size of hole {1} makes room.";
    case FittingTextId::kNoNewTube:
      return "No places for a new tube: at the parameters page's diameters the model cannot "
             "bring every note on target (the farthest is {1} off).";
    // Three forms because Russian counts 1 цент, 2 цента, 5 центов. English needs two, so few and
    // many share their words but must both be present.
    case FittingTextId::kCentOne:
      return "{1} cent";
    case FittingTextId::kCentsFew:
      return "{1} cents";
    case FittingTextId::kCentsMany:
      return "{1} cents";
  }
  // Reached only by a value that is no enumerator; an empty pattern is returned, not a null
  // pointer.
  return "";
}

}  // namespace sorvel

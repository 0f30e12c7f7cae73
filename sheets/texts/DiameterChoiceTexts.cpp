/*
 * Puts the result of a diameter search into words, together with the column headers, drill set
 * names and input errors shown around it. Each function picks a ChoiceTextId and formats the
 * numbers that text needs. ChoiceText then takes the pattern from the Russian or English catalogue
 * and fills it in. ChoiceOutcomeText branches on the outcome and leaves the two outcomes with
 * wordings of their own to LimitBindsText and NotPlacedText. Nothing is kept between calls:
 * language and unit travel in Spoken.
 */
#include "sheets/texts/DiameterChoiceTexts.h"

#include <cmath>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

using acoustics::BindingLimit;
using acoustics::ChoiceOutcome;
using acoustics::DiameterChoice;
using acoustics::DrillKind;
using acoustics::RefinementStop;
using Text = ChoiceTextId;

namespace {

// A length with its unit: in mm to five figures, as the search's sizes have always been
// written, in inches to the thousandth.
std::string LengthWithUnit(double mm, const Spoken& spoken) {
  const LengthUnit unit = spoken.unit;
  // The length comes in mm whichever unit is shown. The number and the symbol after it take the
  // same unit, so they cannot disagree.
  const std::string number =
      unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
  return number + " " + UnitSymbol(unit, spoken.language);
}

// Hole 0 stands for the open end, which has no page number to print. With kNoResonance, hole 3
// gives kNoNoteHole filled with "3", and hole 0 gives kNoNoteOpenEnd with no argument.
std::string NotPlacedText(RefinementStop stop, int pageHole, const Spoken& spoken) {
  const std::string hole = std::to_string(pageHole);
  switch (stop) {
    case RefinementStop::kNoResonance:
      return pageHole == 0 ? ChoiceText(Text::kNoNoteOpenEnd, {}, spoken)
                           : ChoiceText(Text::kNoNoteHole, {hole}, spoken);
    case RefinementStop::kPastNeighbour:
      return pageHole == 0 ? ChoiceText(Text::kPastNeighbourCut, {}, spoken)
                           : ChoiceText(Text::kPastNeighbourHole, {hole}, spoken);
    case RefinementStop::kPastEnd:
      return ChoiceText(Text::kPastEnd, {}, spoken);
    // Listed instead of a default, so that a compiler that checks enum switches can point here
    // when a stop is added.
    case RefinementStop::kNotInOrder:
    case RefinementStop::kNoConvergence:
    case RefinementStop::kConverged:
      break;
  }
  return ChoiceText(Text::kNotTuned, {}, spoken);
}

// bindingHole is the upper hole of the tight pair: 2 names holes 2 and 3, while 0 means the
// blowing hole and the first tone hole.
std::string LimitBindsText(const DiameterChoice& choice, const Spoken& spoken) {
  const std::string by = LengthWithUnit(choice.bindingBy, spoken);
  const bool atBlowingHole = choice.bindingHole == 0;
  const std::string upper = std::to_string(choice.bindingHole);
  const std::string lower = std::to_string(choice.bindingHole + 1);
  // Whatever is not kRimWall is worded as a gap below, so a further BindingLimit would need its
  // own branch here.
  if (choice.binding == BindingLimit::kRimWall) {
    return atBlowingHole ? ChoiceText(Text::kRimWallBindsAtBlowingHole, {by}, spoken)
                         : ChoiceText(Text::kRimWallBindsBetween, {upper, lower, by}, spoken);
  }
  const std::string largest = LengthWithUnit(choice.largestGap, spoken);
  // The amount is {1} at the blowing hole but {3} between two holes, whose numbers come first. The
  // order here must follow the patterns.
  return atBlowingHole ? ChoiceText(Text::kGapBindsAtBlowingHole, {by, largest}, spoken)
                       : ChoiceText(Text::kGapBindsBetween, {upper, lower, by, largest}, spoken);
}

}  // namespace

// A language other than English gets the Russian catalogue.
const char* ChoiceTextPattern(ChoiceTextId id, Language language) {
  return language == Language::kEnglish ? EnglishChoicePattern(id) : RussianChoicePattern(id);
}

std::string ChoiceText(ChoiceTextId id, const std::vector<std::string>& arguments,
                       const Spoken& spoken) {
  return FillPattern(ChoiceTextPattern(id, spoken.language), arguments);
}

// The space is part of the suffix, so it can follow the number directly.
std::string LengthSuffix(const Spoken& spoken) {
  return std::string(" ") + UnitSymbol(spoken.unit, spoken.language);
}

std::array<ChoiceColumnText, kChoiceColumnCount> ChoiceColumnTexts(const Spoken& spoken) {
  const std::string unit = UnitSymbol(spoken.unit, spoken.language);
  // The rows stand in the table's order. One too many does not compile, but one too few would
  // leave the last column with empty texts.
  return {{
      {ChoiceText(Text::kHoleHeader, {}, spoken), ChoiceText(Text::kHoleTip, {}, spoken)},
      {ChoiceText(Text::kNoteHeader, {}, spoken), ChoiceText(Text::kNoteTip, {}, spoken)},
      {ChoiceText(Text::kDrillHeader, {unit}, spoken), ChoiceText(Text::kDrillTip, {}, spoken)},
      {ChoiceText(Text::kPositionHeader, {unit}, spoken),
       ChoiceText(Text::kPositionTip, {}, spoken)},
      {ChoiceText(Text::kGapHeader, {unit}, spoken), ChoiceText(Text::kGapTip, {}, spoken)},
      {ChoiceText(Text::kCentsHeader, {}, spoken), ChoiceText(Text::kCentsTip, {}, spoken)},
  }};
}

std::string DrillKindText(DrillKind kind, const Spoken& spoken) {
  switch (kind) {
    case DrillKind::kAnyTenth:
      return ChoiceText(Text::kAnyTenth, {}, spoken);
    case DrillKind::kMetricHalf:
      return ChoiceText(Text::kMetricHalf, {}, spoken);
    case DrillKind::kFractionalInch:
      return ChoiceText(Text::kFractionalInch, {}, spoken);
    case DrillKind::kOwnList:
      return ChoiceText(Text::kOwnList, {}, spoken);
  }
  return "";
}

std::string OwnDrillsTip(const Spoken& spoken) {
  return ChoiceText(Text::kOwnDrillsTip, {GeneralText(5.5), GeneralText(6.35)}, spoken);
}

std::string ChoiceBrokeText(const std::string& what, const Spoken& spoken) {
  return ChoiceText(Text::kBroke, {what}, spoken);
}

std::string OwnDrillsReasonText(OwnDrillsProblem problem, const std::string& text,
                                const Spoken& spoken) {
  switch (problem) {
    case OwnDrillsProblem::kNone:
      // No problem gives an empty string, and `text` is ignored here and for kEmpty.
      return {};
    case OwnDrillsProblem::kEmpty:
      return ChoiceText(Text::kOwnDrillsEmpty, {}, spoken);
    case OwnDrillsProblem::kNotNumber:
      return ChoiceText(Text::kOwnDrillsNotNumber, {text}, spoken);
    case OwnDrillsProblem::kNotPositive:
      return ChoiceText(Text::kOwnDrillsNotPositive, {text}, spoken);
  }
  return {};
}

std::string ChoiceOutcomeText(const DiameterChoice& choice, const acoustics::ReachLimits& limits,
                              const Spoken& spoken) {
  switch (choice.outcome) {
    case ChoiceOutcome::kWithinLimits:
      // The sign is dropped: a worst note of -7.5 cents is written as 7.5, since the message
      // speaks of size only.
      return ChoiceText(Text::kWithinLimits, {FixedText(std::abs(choice.worstCents), 4)}, spoken);
    case ChoiceOutcome::kLimitBinds:
      return LimitBindsText(choice, spoken);
    case ChoiceOutcome::kNoDrill:
      return ChoiceText(Text::kNoDrill, {LengthWithUnit(limits.smallestHole, spoken)}, spoken);
    case ChoiceOutcome::kNotPlaced:
      return NotPlacedText(choice.modelStop, choice.modelHole, spoken);
    case ChoiceOutcome::kNotADesign:
      return ChoiceText(Text::kNotADesign, {}, spoken);
    case ChoiceOutcome::kBadLimits:
      return ChoiceText(Text::kBadLimits, {}, spoken);
    case ChoiceOutcome::kStopped:
      // Holes present mean that a choice had been found before the stop. ChoiceSummaryText makes
      // the same test, so its line appears along with kStoppedWithBest.
      return ChoiceText(choice.holes.empty() ? Text::kStopped : Text::kStoppedWithBest, {}, spoken);
  }
  return {};
}

std::string ChoiceSummaryText(const DiameterChoice& choice, const Spoken& spoken) {
  // Without holes there are no lengths to report, so the line stays empty instead of showing
  // meaningless sizes.
  if (choice.holes.empty()) {
    return {};
  }
  return ChoiceText(
      Text::kSummary,
      {LengthWithUnit(choice.largestGap, spoken), LengthWithUnit(choice.thinnestRimWall, spoken),
       LengthWithUnit(choice.endFromBlowingHole, spoken)},
      spoken);
}

}  // namespace sorvel

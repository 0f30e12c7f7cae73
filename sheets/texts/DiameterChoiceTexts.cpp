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
std::string LengthWithUnit(double mm) {
  const LengthUnit unit = CurrentLengthUnit();
  const std::string number =
      unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
  return number + " " + UnitSymbol(unit);
}

std::string NotPlacedText(RefinementStop stop, int pageHole) {
  const std::string hole = std::to_string(pageHole);
  switch (stop) {
    case RefinementStop::kNoResonance:
      return pageHole == 0 ? ChoiceText(Text::kNoNoteOpenEnd)
                           : ChoiceText(Text::kNoNoteHole, {hole});
    case RefinementStop::kPastNeighbour:
      return pageHole == 0 ? ChoiceText(Text::kPastNeighbourCut)
                           : ChoiceText(Text::kPastNeighbourHole, {hole});
    case RefinementStop::kPastEnd:
      return ChoiceText(Text::kPastEnd);
    case RefinementStop::kNotInOrder:
    case RefinementStop::kNoConvergence:
    case RefinementStop::kConverged:
      break;
  }
  return ChoiceText(Text::kNotTuned);
}

std::string LimitBindsText(const DiameterChoice& choice) {
  const std::string by = LengthWithUnit(choice.bindingBy);
  const bool atBlowingHole = choice.bindingHole == 0;
  const std::string upper = std::to_string(choice.bindingHole);
  const std::string lower = std::to_string(choice.bindingHole + 1);
  if (choice.binding == BindingLimit::kRimWall) {
    return atBlowingHole ? ChoiceText(Text::kRimWallBindsAtBlowingHole, {by})
                         : ChoiceText(Text::kRimWallBindsBetween, {upper, lower, by});
  }
  const std::string largest = LengthWithUnit(choice.largestGap);
  return atBlowingHole ? ChoiceText(Text::kGapBindsAtBlowingHole, {by, largest})
                       : ChoiceText(Text::kGapBindsBetween, {upper, lower, by, largest});
}

}  // namespace

const char* ChoiceTextPattern(ChoiceTextId id, Language language) {
  return language == Language::kEnglish ? EnglishChoicePattern(id) : RussianChoicePattern(id);
}

std::string ChoiceText(ChoiceTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(ChoiceTextPattern(id, CurrentLanguage()), arguments);
}

std::string LengthSuffix() {
  return std::string(" ") + UnitSymbol(CurrentLengthUnit());
}

std::array<ChoiceColumnText, kChoiceColumnCount> ChoiceColumnTexts() {
  const std::string unit = UnitSymbol(CurrentLengthUnit());
  return {{
      {ChoiceText(Text::kHoleHeader), ChoiceText(Text::kHoleTip)},
      {ChoiceText(Text::kNoteHeader), ChoiceText(Text::kNoteTip)},
      {ChoiceText(Text::kDrillHeader, {unit}), ChoiceText(Text::kDrillTip)},
      {ChoiceText(Text::kPositionHeader, {unit}), ChoiceText(Text::kPositionTip)},
      {ChoiceText(Text::kGapHeader, {unit}), ChoiceText(Text::kGapTip)},
      {ChoiceText(Text::kCentsHeader), ChoiceText(Text::kCentsTip)},
  }};
}

std::string DrillKindText(DrillKind kind) {
  switch (kind) {
    case DrillKind::kAnyTenth:
      return ChoiceText(Text::kAnyTenth);
    case DrillKind::kMetricHalf:
      return ChoiceText(Text::kMetricHalf);
    case DrillKind::kFractionalInch:
      return ChoiceText(Text::kFractionalInch);
    case DrillKind::kOwnList:
      return ChoiceText(Text::kOwnList);
  }
  return "";
}

std::string OwnDrillsTip() {
  return ChoiceText(Text::kOwnDrillsTip, {GeneralText(5.5), GeneralText(6.35)});
}

std::string ChoiceBrokeText(const std::string& what) {
  return ChoiceText(Text::kBroke, {what});
}

std::string OwnDrillsReasonText(OwnDrillsProblem problem, const std::string& text) {
  switch (problem) {
    case OwnDrillsProblem::kNone:
      return {};
    case OwnDrillsProblem::kEmpty:
      return ChoiceText(Text::kOwnDrillsEmpty);
    case OwnDrillsProblem::kNotNumber:
      return ChoiceText(Text::kOwnDrillsNotNumber, {text});
    case OwnDrillsProblem::kNotPositive:
      return ChoiceText(Text::kOwnDrillsNotPositive, {text});
  }
  return {};
}

std::string ChoiceOutcomeText(const DiameterChoice& choice, const acoustics::ReachLimits& limits) {
  switch (choice.outcome) {
    case ChoiceOutcome::kWithinLimits:
      return ChoiceText(Text::kWithinLimits, {FixedText(std::abs(choice.worstCents), 4)});
    case ChoiceOutcome::kLimitBinds:
      return LimitBindsText(choice);
    case ChoiceOutcome::kNoDrill:
      return ChoiceText(Text::kNoDrill, {LengthWithUnit(limits.smallestHole)});
    case ChoiceOutcome::kNotPlaced:
      return NotPlacedText(choice.modelStop, choice.modelHole);
    case ChoiceOutcome::kNotADesign:
      return ChoiceText(Text::kNotADesign);
    case ChoiceOutcome::kBadLimits:
      return ChoiceText(Text::kBadLimits);
    case ChoiceOutcome::kStopped:
      return ChoiceText(choice.holes.empty() ? Text::kStopped : Text::kStoppedWithBest);
  }
  return {};
}

std::string ChoiceSummaryText(const DiameterChoice& choice) {
  if (choice.holes.empty()) {
    return {};
  }
  return ChoiceText(Text::kSummary,
                    {LengthWithUnit(choice.largestGap), LengthWithUnit(choice.thinnestRimWall),
                     LengthWithUnit(choice.endFromBlowingHole)});
}

}  // namespace sorvel

#include "sheets/DiagnosisText.h"

#include "sheets/LengthUnits.h"
#include "sheets/NumberText.h"

namespace sorvel {

namespace {

using Id = DiagnosisTextId;

std::string Said(Id id, const std::vector<std::string>& arguments = {}) {
  return FillPattern(DiagnosisPattern(id, CurrentLanguage()), arguments);
}

// A diameter of the grid in the unit the lines are written in: mm to the tenth as the pages
// write them, inches to the thousandth.
std::string Diameter(int tenths, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(GridDiameter(tenths), unit)
                                     : FixedText(GridDiameter(tenths), 5);
}

bool NextIsCutEnd(const PlacementDiagnosis& diagnosis) {
  return diagnosis.nextHole > diagnosis.holeCount;
}

std::string RangeText(const DiameterRange& range, const DiameterGrid& grid, LengthUnit unit) {
  const std::string symbol = UnitSymbol(unit);
  const bool fromSmallest = range.fromTenths == kFirstGridTenths;
  const bool toBore = range.toTenths == grid.lastTenths && grid.reachesBore;
  if (fromSmallest && toBore) {
    return Said(Id::kAnyDiameter);
  }
  if (fromSmallest) {
    return Said(Id::kUpTo, {Diameter(range.toTenths, unit), symbol});
  }
  if (toBore) {
    return Said(Id::kFrom, {Diameter(range.fromTenths, unit), symbol});
  }
  if (range.fromTenths == range.toTenths) {
    return Said(Id::kExactly, {Diameter(range.fromTenths, unit), symbol});
  }
  return Said(Id::kBetween,
              {Diameter(range.fromTenths, unit), Diameter(range.toTenths, unit), symbol});
}

}  // namespace

std::string StopPlaceText(const PlacementDiagnosis& diagnosis) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  switch (diagnosis.failure.stage.step) {
    case SolveStep::kOpenEnd:
      return Said(Id::kStopAtOpenEnd);
    case SolveStep::kToneHole:
      return Said(Id::kStopAtToneHole, {hole});
    case SolveStep::kBlowingHole:
      return Said(Id::kStopAtBlowingHole);
    case SolveStep::kCutoff:
      return Said(Id::kStopAtCutoff, {hole});
  }
  return {};
}

std::string CauseText(const PlacementDiagnosis& diagnosis) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  const std::string next = std::to_string(diagnosis.nextHole);
  switch (diagnosis.cause) {
    case PlacementCause::kZeroBore:
      return Said(Id::kZeroBore);
    case PlacementCause::kZeroBlowingHole:
      return Said(Id::kZeroBlowingHole);
    case PlacementCause::kZeroToneHole:
      return Said(Id::kZeroToneHole, {hole});
    case PlacementCause::kZeroHoleFrequency:
      return Said(Id::kZeroHoleFrequency, {hole});
    case PlacementCause::kZeroEndFrequency:
      return Said(Id::kZeroEndFrequency);
    case PlacementCause::kNoteNotAboveNextHole:
      return NextIsCutEnd(diagnosis) ? Said(Id::kNoteNotAboveOpenEnd, {hole})
                                     : Said(Id::kNoteNotAboveHole, {hole, next});
    case PlacementCause::kHoleNotAboveNextHole:
      // A spacing of nought puts the hole on the next one's place; below nought, past it.
      if (diagnosis.spacing == 0.0) {
        return NextIsCutEnd(diagnosis) ? Said(Id::kHoleOnCutEnd, {hole})
                                       : Said(Id::kHoleOnNextHole, {hole, next});
      }
      return NextIsCutEnd(diagnosis) ? Said(Id::kHoleBelowCutEnd, {hole})
                                     : Said(Id::kHoleBelowNextHole, {hole, next});
    case PlacementCause::kOverflow:
      return Said(Id::kOverflow);
    case PlacementCause::kDoesNotSettle:
      return Said(Id::kDoesNotSettle, {hole});
    case PlacementCause::kUnexplained:
      return Said(Id::kUnexplained);
  }
  return {};
}

std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid,
                               LengthUnit unit) {
  const std::string number = std::to_string(hole.pageHole);
  if (hole.ranges.empty()) {
    return Said(Id::kHoleNoRange, {number});
  }
  // The ranges are a list, in either language one after another with a comma between.
  std::string ranges;
  for (std::size_t i = 0; i < hole.ranges.size(); ++i) {
    if (i > 0) {
      ranges += ", ";
    }
    ranges += RangeText(hole.ranges[i], grid, unit);
  }
  return Said(Id::kHoleRanges, {number, ranges});
}

std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis, LengthUnit unit) {
  std::vector<std::string> lines = {StopPlaceText(diagnosis), CauseText(diagnosis)};
  bool anyRange = false;
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    anyRange = anyRange || !hole.ranges.empty();
  }
  lines.push_back(Said(anyRange ? Id::kOneDiameterHelps : Id::kNoDiameterHelps));
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    lines.push_back(DiameterRangesText(hole, diagnosis.diameters.grid, unit));
  }
  return lines;
}

}  // namespace sorvel

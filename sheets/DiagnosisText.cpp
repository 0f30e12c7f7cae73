#include "sheets/DiagnosisText.h"

#include "sheets/NumberText.h"

namespace sorvel {

namespace {

using Id = DiagnosisTextId;

std::string Said(Id id, const std::vector<std::string>& arguments = {}) {
  return FillPattern(DiagnosisPattern(id, CurrentLanguage()), arguments);
}

std::string Millimetres(int tenths) {
  return FixedText(GridDiameter(tenths), 5);
}

bool NextIsCutEnd(const PlacementDiagnosis& diagnosis) {
  return diagnosis.nextHole > diagnosis.holeCount;
}

std::string RangeText(const DiameterRange& range, const DiameterGrid& grid) {
  const bool fromSmallest = range.fromTenths == kFirstGridTenths;
  const bool toBore = range.toTenths == grid.lastTenths && grid.reachesBore;
  if (fromSmallest && toBore) {
    return Said(Id::kAnyDiameter);
  }
  if (fromSmallest) {
    return Said(Id::kUpTo, {Millimetres(range.toTenths)});
  }
  if (toBore) {
    return Said(Id::kFrom, {Millimetres(range.fromTenths)});
  }
  if (range.fromTenths == range.toTenths) {
    return Said(Id::kExactly, {Millimetres(range.fromTenths)});
  }
  return Said(Id::kBetween, {Millimetres(range.fromTenths), Millimetres(range.toTenths)});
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

std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid) {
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
    ranges += RangeText(hole.ranges[i], grid);
  }
  return Said(Id::kHoleRanges, {number, ranges});
}

std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis) {
  std::vector<std::string> lines = {StopPlaceText(diagnosis), CauseText(diagnosis)};
  bool anyRange = false;
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    anyRange = anyRange || !hole.ranges.empty();
  }
  lines.push_back(Said(anyRange ? Id::kOneDiameterHelps : Id::kNoDiameterHelps));
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    lines.push_back(DiameterRangesText(hole, diagnosis.diameters.grid));
  }
  return lines;
}

}  // namespace sorvel

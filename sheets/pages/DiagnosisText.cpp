/*
 * Words a placement diagnosis as a list of lines, filling catalogue patterns with hole numbers and
 * diameters. DiagnosisLines drives the rest: it takes the stop from StopPlaceText and the cause
 * from CauseText, then adds a heading and one line per tone hole from DiameterRangesText. The
 * functions keep no state between calls. Language reaches every line, while the unit matters only
 * where diameters are written.
 */
#include "sheets/pages/DiagnosisText.h"

#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

namespace {

using Id = DiagnosisTextId;

// Arguments go to the pattern by position, so their order here must match what the catalogue's
// wording expects.
std::string Said(Id id, Language language, const std::vector<std::string>& arguments = {}) {
  return FillPattern(DiagnosisPattern(id, language), arguments);
}

// A diameter of the grid in the unit the lines are written in: mm to the tenth as the pages
// write them, inches to the thousandth.
std::string Diameter(int tenths, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(GridDiameter(tenths), unit)
                                     : FixedText(GridDiameter(tenths), 5);
}

// The cut end counts as the place after the last tone hole: with seven holes, a nextHole of 8
// means the end of the tube, which is worded without a second hole number.
bool NextIsCutEnd(const PlacementDiagnosis& diagnosis) {
  return diagnosis.nextHole > diagnosis.holeCount;
}

// A bound that is only the edge of the grid is not written as a number. A range of 53 to 69 tenths
// touching neither edge names both 5.3 and 6.9 mm.
std::string RangeText(const DiameterRange& range, const DiameterGrid& grid, const Spoken& spoken) {
  const Language language = spoken.language;
  const LengthUnit unit = spoken.unit;
  const std::string symbol = UnitSymbol(unit, language);
  const bool fromSmallest = range.fromTenths == kFirstGridTenths;
  // Ending on the grid's last step is not enough: unless the grid reaches the bore, that last
  // diameter is written as a real upper bound.
  const bool toBore = range.toTenths == grid.lastTenths && grid.reachesBore;
  // Both edges are tested together first, or a range covering the whole grid would be worded as
  // having an upper limit.
  if (fromSmallest && toBore) {
    return Said(Id::kAnyDiameter, language);
  }
  if (fromSmallest) {
    return Said(Id::kUpTo, language, {Diameter(range.toTenths, unit), symbol});
  }
  if (toBore) {
    return Said(Id::kFrom, language, {Diameter(range.fromTenths, unit), symbol});
  }
  // A one-step range such as 53 to 53 names its diameter once; one sitting on the smallest step
  // has already returned as an upper limit.
  if (range.fromTenths == range.toTenths) {
    return Said(Id::kExactly, language, {Diameter(range.fromTenths, unit), symbol});
  }
  return Said(Id::kBetween, language,
              {Diameter(range.fromTenths, unit), Diameter(range.toTenths, unit), symbol});
}

}  // namespace

std::string StopPlaceText(const PlacementDiagnosis& diagnosis, Language language) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  switch (diagnosis.failure.stage.step) {
    case SolveStep::kOpenEnd:
      return Said(Id::kStopAtOpenEnd, language);
    case SolveStep::kToneHole:
      return Said(Id::kStopAtToneHole, language, {hole});
    case SolveStep::kBlowingHole:
      return Said(Id::kStopAtBlowingHole, language);
    case SolveStep::kCutoff:
      return Said(Id::kStopAtCutoff, language, {hole});
  }
  // Reached only by a step value outside the cases above, which gives an empty line.
  return {};
}

std::string CauseText(const PlacementDiagnosis& diagnosis, Language language) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  const std::string next = std::to_string(diagnosis.nextHole);
  switch (diagnosis.cause) {
    case PlacementCause::kZeroBore:
      return Said(Id::kZeroBore, language);
    case PlacementCause::kZeroBlowingHole:
      return Said(Id::kZeroBlowingHole, language);
    case PlacementCause::kZeroToneHole:
      return Said(Id::kZeroToneHole, language, {hole});
    case PlacementCause::kZeroHoleFrequency:
      return Said(Id::kZeroHoleFrequency, language, {hole});
    case PlacementCause::kZeroEndFrequency:
      return Said(Id::kZeroEndFrequency, language);
    case PlacementCause::kNoteNotAboveNextHole:
      return NextIsCutEnd(diagnosis) ? Said(Id::kNoteNotAboveOpenEnd, language, {hole})
                                     : Said(Id::kNoteNotAboveHole, language, {hole, next});
    case PlacementCause::kHoleNotAboveNextHole:
      // A spacing of nought puts the hole on the next one's place; below nought, past it.
      if (diagnosis.spacing == 0.0) {
        return NextIsCutEnd(diagnosis) ? Said(Id::kHoleOnCutEnd, language, {hole})
                                       : Said(Id::kHoleOnNextHole, language, {hole, next});
      }
      // The test against nought is exact, so a spacing of -0.01 already takes this wording.
      return NextIsCutEnd(diagnosis) ? Said(Id::kHoleBelowCutEnd, language, {hole})
                                     : Said(Id::kHoleBelowNextHole, language, {hole, next});
    case PlacementCause::kOverflow:
      return Said(Id::kOverflow, language);
    case PlacementCause::kDoesNotSettle:
      return Said(Id::kDoesNotSettle, language, {hole});
    case PlacementCause::kUnexplained:
      return Said(Id::kUnexplained, language);
  }
  return {};
}

std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid,
                               const Spoken& spoken) {
  const Language language = spoken.language;
  const std::string number = std::to_string(hole.pageHole);
  // No ranges means that no diameter of this hole helps, which needs its own sentence rather than
  // an empty list.
  if (hole.ranges.empty()) {
    return Said(Id::kHoleNoRange, language, {number});
  }
  // The ranges are a list, in either language one after another with a comma between.
  std::string ranges;
  for (std::size_t i = 0; i < hole.ranges.size(); ++i) {
    if (i > 0) {
      ranges += ", ";
    }
    ranges += RangeText(hole.ranges[i], grid, spoken);
  }
  return Said(Id::kHoleRanges, language, {number, ranges});
}

std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis, const Spoken& spoken) {
  const Language language = spoken.language;
  // The stopping place must stay first, because DiagnosisNoteText shows the front line alone.
  std::vector<std::string> lines = {StopPlaceText(diagnosis, language),
                                    CauseText(diagnosis, language)};
  // The heading comes before the hole lines but depends on all of them, so the holes are scanned
  // once beforehand. A single hole with a range is enough for the hopeful heading; with no holes
  // at all the other one is used.
  bool anyRange = false;
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    anyRange = anyRange || !hole.ranges.empty();
  }
  lines.push_back(Said(anyRange ? Id::kOneDiameterHelps : Id::kNoDiameterHelps, language));
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    lines.push_back(DiameterRangesText(hole, diagnosis.diameters.grid, spoken));
  }
  return lines;
}

}  // namespace sorvel

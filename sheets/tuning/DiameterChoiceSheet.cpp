/*
 * Turns the maker's entries into limits for the diameter search, picks the design it starts from,
 * and lays its result out as rows of text. ReadOwnDrills serves LimitsOf, DesignForChoice supplies
 * the start, and MakeChoiceSheet words the choice that comes back. The chosen drills then go into
 * the parameters sheet as text: KeepDiameterCells has to run before WriteChosenDiameters, or
 * RestoreDiameterCells would have only the new drills to put back. ChoiceIsForDesign later tells
 * whether the choice still fits the design on the page. Nothing is remembered here between calls.
 */
#include "sheets/tuning/DiameterChoiceSheet.h"

#include <cstddef>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/texts/TuningReportTexts.h"

namespace sorvel {

using acoustics::ChosenHole;
using acoustics::DiameterChoice;
using acoustics::ReachLimits;

namespace {

// The parameters sheet's row of tone hole 1; tone hole h is on row h + 1.
constexpr int kFirstToneHoleRow = 2;

// A comma is no gap: it stays inside the word, so "3,5" reaches TextToNumber whole instead of
// falling apart into 3 and 5.
bool IsGap(char c) {
  return c == ' ' || c == '\t' || c == ';';
}

// A place or a gap from the blowing hole: in mm to five figures, in inches to the thousandth.
std::string PlaceText(double mm, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
}

// A drill as the maker finds it in the box: in mm every digit it has, in inches the
// thousandths and the nearest 1/64 drill.
std::string DrillText(double mm, const Spoken& spoken) {
  return spoken.unit == LengthUnit::kInches ? DiameterText(mm, spoken.unit, spoken.language)
                                            : GeneralText(mm);
}

}  // namespace

// Stops at the first word it cannot take. The drills read before that word stay in the reading, so
// a caller must look at `problem` before using `drills`. Order and repeats are kept as typed.
OwnDrillsReading ReadOwnDrills(const std::string& text, const Spoken& spoken) {
  OwnDrillsReading reading;
  std::size_t at = 0;
  while (at < text.size()) {
    // Gaps are skipped one character at a time, so "6; 6 ;;7" gives three words and no empty ones
    // between them.
    if (IsGap(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !IsGap(text[end])) {
      ++end;
    }
    const std::string word = text.substr(at, end - at);
    at = end;
    double drill = 0.0;
    try {
      drill = static_cast<double>(TextToNumber(word));
    } catch (const EConvertError&) {
      reading.problem = OwnDrillsProblem::kNotNumber;
      reading.reason = OwnDrillsReasonText(reading.problem, word, spoken);
      return reading;
    }
    // The first test is negated so that NaN fails it too, as no comparison with NaN holds;
    // isfinite then turns away infinity.
    if (!(drill > 0.0) || !std::isfinite(drill)) {
      reading.problem = OwnDrillsProblem::kNotPositive;
      reading.reason = OwnDrillsReasonText(reading.problem, word, spoken);
      return reading;
    }
    reading.drills.push_back(drill);
  }
  // Reached only when no word was refused, so an empty list here means the text was empty or held
  // nothing but gaps.
  if (reading.drills.empty()) {
    reading.problem = OwnDrillsProblem::kEmpty;
    reading.reason = OwnDrillsReasonText(reading.problem, text, spoken);
  }
  return reading;
}

ChoiceLimits LimitsOf(const ChoiceEntries& entries, const Spoken& spoken) {
  ReachLimits limits;
  limits.largestGap = entries.largestGap;
  // Hole 0 means that no gap is widened; `wideGap` then keeps its entry but has no effect on the
  // limits.
  if (entries.wideGapHole > 0) {
    limits.wideGaps.push_back({.upperHole = entries.wideGapHole, .largest = entries.wideGap});
  }
  limits.smallestHole = entries.smallestHole;
  // Passed on even when it holds nothing, so that no fixed number is put in place of a limit that
  // follows the bore.
  limits.largestHole = entries.largestHole;
  limits.rimWall = entries.rimWall;
  limits.drills.kind = entries.drills;
  // The typed list is read only when it is the kind chosen. A list left half typed therefore does
  // not block a search with another kind of drill.
  if (entries.drills == acoustics::DrillKind::kOwnList) {
    OwnDrillsReading own = ReadOwnDrills(entries.ownDrills, spoken);
    if (own.problem != OwnDrillsProblem::kNone) {
      // No limits are returned at all, rather than limits with a shortened list, so a search
      // cannot run on part of the maker's drills.
      return {.limits = std::nullopt, .reason = own.reason};
    }
    limits.drills.own = std::move(own.drills);
  }
  return {.limits = limits, .reason = {}};
}

ChoiceStart DesignForChoice(const CalculationRecord& record, const Spoken& spoken) {
  const std::optional<CalculationFailure>& failure = record.LastFailure();
  // The failure is looked at before the solved design, because an older solved design may still be
  // on record beside it. A failed design with no holes has nothing to choose diameters for and
  // falls through to the last solved one, if there is one.
  if (failure && failure->design.HoleCount != 0) {
    // A failure is always the latest calculation's: it is cleared by the next one.
    return {.design = failure->design,
            .status = record.EntriesUnchanged() ? std::string()
                                                : ChoiceText(ChoiceTextId::kOutOfDate, {}, spoken)};
  }
  if (const SolvedDesign* solved = record.LastSolved()) {
    return {.design = solved->design,
            .status = record.IsCurrent() ? std::string()
                                         : ChoiceText(ChoiceTextId::kOutOfDate, {}, spoken)};
  }
  return {.design = std::nullopt, .status = ChoiceText(ChoiceTextId::kNoDesign, {}, spoken)};
}

DiameterChoiceSheet MakeChoiceSheet(const DiameterChoice& choice, const ReachLimits& limits,
                                    double reference, const Spoken& spoken) {
  DiameterChoiceSheet sheet;
  sheet.outcome = ChoiceOutcomeText(choice, limits, spoken);
  sheet.summary = ChoiceSummaryText(choice, spoken);
  const DesignState& design = choice.design;
  for (std::size_t i = 0; i < choice.holes.size(); ++i) {
    const ChosenHole& hole = choice.holes[i];
    ChosenRow row;
    row.pageHole = hole.pageHole;
    row.hole = std::to_string(hole.pageHole);
    // The design's arrays are in the solver's order while the rows count holes as the page does,
    // so the hole number has to pass through SolverIndexOf before it can index a frequency.
    row.note = NoteNameOf(
        design.HoleFrequency[static_cast<std::size_t>(SolverIndexOf(design, hole.pageHole))],
        reference, spoken.language);
    row.diameter = DrillText(hole.diameter, spoken);
    row.fromBlowingHole = PlaceText(hole.fromBlowingHole, spoken.unit);
    // The lowest tone hole has no next one to measure to, so its gap text stays empty and its flag
    // false.
    if (i + 1 < choice.holes.size()) {
      const double gap = choice.holes[i + 1].fromBlowingHole - hole.fromBlowingHole;
      row.gapBelow = PlaceText(gap, spoken.unit);
      // Compared in unrounded mm whatever the unit shown, so the rounding of the text cannot
      // decide the flag.
      row.gapOverLimit = gap > acoustics::LargestGapBelow(limits, hole.pageHole);
    }
    row.cents = FixedText(hole.cents, 4);
    row.drillAtLimit = hole.smallestDrill || hole.largestDrill;
    sheet.rows.push_back(std::move(row));
  }
  // Without holes the open end gets no row either, which keeps `rows` empty when there is no
  // layout. The end row leaves `pageHole` at 0, the mark of the open end.
  if (!choice.holes.empty()) {
    ChosenRow end;
    end.hole = TuningReportText(TuningReportTextId::kOpenEnd, spoken.language);
    end.note = NoteNameOf(design.EndFrequency, reference, spoken.language);
    end.fromBlowingHole = PlaceText(choice.endFromBlowingHole, spoken.unit);
    sheet.rows.push_back(std::move(end));
  }
  return sheet;
}

void WriteChosenDiameters(Sheet& parameters, const DiameterChoice& choice) {
  for (const ChosenHole& hole : choice.holes) {
    // Page hole 1 goes to row 2 + 1 - 1 = 2 and hole 6 to row 7. KeepDiameterCells uses the same
    // sum, and the two must change together.
    parameters.SetCell(1, kFirstToneHoleRow + hole.pageHole - 1, GeneralText(hole.diameter));
  }
}

DiameterCells KeepDiameterCells(const Sheet& parameters, const DiameterChoice& choice) {
  DiameterCells cells;
  for (const ChosenHole& hole : choice.holes) {
    const int row = kFirstToneHoleRow + hole.pageHole - 1;
    cells.rows.emplace_back(row, parameters.Cell(1, row));
  }
  return cells;
}

// The row numbers were stored with the texts, so the choice is not needed any more, and the
// strings go back without passing through a number.
void RestoreDiameterCells(Sheet& parameters, const DiameterCells& cells) {
  for (const auto& [row, text] : cells.rows) {
    parameters.SetCell(1, row, text);
  }
}

bool ChoiceIsForDesign(const DiameterChoice& choice, const DesignState& design) {
  return ChoiceIsForDesign(choice.design, design);
}

bool ChoiceIsForDesign(const DesignState& chosen, const DesignState& design) {
  // The measures are compared exactly, so the smallest change of an entry makes the choice stale.
  // Designs with no holes never match, not even each other.
  if (chosen.HoleCount != design.HoleCount || chosen.HoleCount == 0 ||
      chosen.BoreDiameter != design.BoreDiameter || chosen.WallThickness != design.WallThickness ||
      chosen.EmbouchureDiameter != design.EmbouchureDiameter ||
      chosen.EndFrequency != design.EndFrequency) {
    return false;
  }
  // The drills went into the page as their text: read back, they are the drills to every digit
  // that text keeps.
  for (int k = 1; k <= design.HoleCount; ++k) {
    // Holes are counted from 1 in these arrays. Both designs are in the solver's order, so the
    // same k is the same hole in each.
    if (chosen.HoleFrequency[k] != design.HoleFrequency[k] ||
        GeneralText(chosen.HoleDiameter[k]) != GeneralText(design.HoleDiameter[k])) {
      return false;
    }
  }
  return true;
}

std::string NoChosenPositionsText(const Spoken& spoken) {
  return ChoiceText(ChoiceTextId::kNoChosenPositions, {}, spoken);
}

TubeMeasures ChosenTube(const DiameterChoice& choice) {
  return MeasureTube(choice.design, choice.layout, PositionSource::kChosen);
}

}  // namespace sorvel

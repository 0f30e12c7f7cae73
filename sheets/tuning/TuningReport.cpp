/*
 * Builds the tuning report: its status, the predicted pitch of each note, and where refined holes
 * would sit. MakeTuningReport reads the state from the calculation record and, when a solved
 * design exists, gets its refinement from RefinementCache and hands both to AddRows. AddRows runs
 * the prediction afresh for every report, while refinements are kept for each temperature until
 * another calculation is recorded. Texts are made anew each time, so a change of language or unit
 * needs no new refinement.
 */
#include "sheets/tuning/TuningReport.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/SoundSpeed.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"
#include "sheets/DesignModel.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/DiagnosisText.h"
#include "sheets/pages/GeometryWarningText.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/texts/TuningReportTexts.h"

namespace sorvel {

namespace {

// Stands in a cell whose value was not found; where the row also holds the value as a number, that
// number is NaN.
constexpr const char* kNoNote = "—";

using Text = TuningReportTextId;

// Cents and shifts carry their sign, so that sharp and flat read at a glance.
std::string Signed(double value, const std::string& text) {
  // The sign comes from the value, but a text of nothing but zeros gets no plus: 0.04 shown as
  // "0.0" stays bare. Both the point and the comma are skipped, since either may be the decimal
  // separator.
  return value > 0.0 && text.find_first_not_of("0.,") != std::string::npos ? "+" + text : text;
}

std::string Signed(double value) {
  return Signed(value, FixedText(value, 4));
}

// A position as the results sheet writes it in mm, to the tenth; in inches to the thousandth,
// which is what a maker's rule and calipers read.
std::string LengthCell(double mm, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(mm, LengthUnit::kInches) : FixedText(mm, 4);
}

std::string SignedLengthCell(double mm, LengthUnit unit) {
  return Signed(mm, LengthCell(mm, unit));
}

// Where the hole of a note sits: a tone hole at its own position, the open end at the cut;
// measured from the blowing hole's centre, as the drawing, the template and the fitting window
// measure, so that a maker drilling the refined positions with a rule set at the blowing hole
// drills where the model meant. The acoustic top above it is nowhere on the tube; the results
// page alone measures from there.
double PositionOf(const HoleLayout& layout, const DesignState& design, int pageHole) {
  // Page hole 0 is the open end and has a position of its own. The tone holes lie in the layout in
  // the solver's order, so the page number is converted first.
  const double at = pageHole == 0
                        ? layout.Position[kOpenEndPosition]
                        : layout.Position[ToneHolePosition(SolverIndexOf(design, pageHole))];
  return DistanceAlongTube(layout.Position[kBlowingHolePosition], at);
}

std::string HoleName(int pageHole, Language language) {
  return pageHole == 0 ? TuningReportText(Text::kOpenEnd, language) : std::to_string(pageHole);
}

// Page hole 0 gets wordings of its own, as "hole 0" would mean nothing to the maker. `worstCents`
// is used only when the refinement did not settle, and without its sign, because the line tells
// how far off the worst note is.
std::string RefinementLine(acoustics::RefinementStop stop, int pageHole, double worstCents,
                           Language language) {
  using acoustics::RefinementStop;
  const std::string hole = std::to_string(pageHole);
  switch (stop) {
    case RefinementStop::kConverged:
      return TuningReportText(Text::kRefinedWithin, language,
                              {FixedText(acoustics::kRefinedWithinCents, 4)});
    case RefinementStop::kNotInOrder:
      return TuningReportText(Text::kRefineNotInOrder, language);
    case RefinementStop::kNoResonance:
      return pageHole == 0 ? TuningReportText(Text::kRefineNoNoteOpenEnd, language)
                           : TuningReportText(Text::kRefineNoNoteHole, language, {hole});
    case RefinementStop::kPastNeighbour:
      return pageHole == 0 ? TuningReportText(Text::kRefinePastNeighbourCut, language)
                           : TuningReportText(Text::kRefinePastNeighbourHole, language, {hole});
    case RefinementStop::kPastEnd:
      return TuningReportText(Text::kRefinePastEnd, language);
    case RefinementStop::kNoConvergence:
      return TuningReportText(Text::kRefineNotSettled, language,
                              {FixedText(std::abs(worstCents), 4)});
  }
  return {};
}

// Whether the overblown note sounds weak: only a second register that was found, of a
// fingering with an open hole, lies above a cut-off or below it.
std::string AboveCutoffText(const acoustics::NotePrediction& note, std::optional<double> cutoff,
                            Language language) {
  // A missing register or cut-off gives a dash, not "no", so that "no" always rests on two numbers
  // compared. An overblown note exactly at the cut-off counts as not above it.
  if (!note.octaveFound || !cutoff) {
    return kNoNote;
  }
  return TuningReportText(note.octaveHz > *cutoff ? Text::kYes : Text::kNo, language);
}

// Puts the speed of sound at the report's temperature beside the fixed one used for placement, so
// the maker can see how far the two differ.
std::string AirText(double temperatureCelsius, Language language) {
  const acoustics::AirProperties air = acoustics::AirAt({temperatureCelsius});
  return TuningReportText(Text::kAir, language,
                          {FixedText(air.soundSpeed, 4), GeneralText(kPlacementSoundSpeed)});
}

void AddRows(TuningReport& report, const SolvedDesign& solved, const RefinedPositions& refined,
             double temperatureCelsius, double reference, const Spoken& spoken) {
  const DesignState& design = solved.design;
  const Language language = spoken.language;
  const acoustics::AirConditions air{temperatureCelsius};
  // Predicted for the calculated layout, not the refined one: the cents tell how the tube sounds
  // with its holes where the calculation put them.
  const acoustics::TuningPrediction prediction =
      acoustics::PredictTuning(design, solved.layout, kDesignModelChoices, air);
  // Worded afresh, not kept: the refinement outlives a change of the window's language.
  report.refinement = RefinementText(refined, language);
  report.refinedLayout = refined.layout;
  // Replaces the line set from the refinement above, so this test has to come after it.
  if (!prediction.inOrder) {
    report.refinement = TuningReportText(Text::kNotInOrder, language);
  }
  // Zero would read as a note perfectly in tune, so a missing value is NaN, which cannot be
  // mistaken for a result.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (const acoustics::NotePrediction& note : prediction.notes) {
    TuningRow row;
    row.hole = HoleName(note.pageHole, language);
    row.note = NoteNameOf(note.targetHz, reference, language);
    row.targetHz = FixedText(note.targetHz, 5);
    row.predictedHz = note.found ? FixedText(note.predictedHz, 5) : kNoNote;
    row.cents = note.found ? Signed(note.cents) : kNoNote;
    row.centsAfterTrim = note.foundAfterTrim ? Signed(note.centsAfterTrim) : kNoNote;
    row.centsValue = note.found ? note.cents : kNaN;
    row.centsAfterTrimValue = note.foundAfterTrim ? note.centsAfterTrim : kNaN;
    FillSecondRegister(row, note, FingeringCutoff(design, solved.layout, note.pageHole), language);
    const double position = PositionOf(solved.layout, design, note.pageHole);
    row.position = LengthCell(position, spoken.unit);
    // There is a refined layout only when the refinement converged; otherwise every row shows
    // dashes here.
    if (report.refinedLayout) {
      const double refined = PositionOf(*report.refinedLayout, design, note.pageHole);
      row.refinedPosition = LengthCell(refined, spoken.unit);
      // The shift is taken from the unrounded places. A plus means farther from the blowing hole:
      // from 212.4 to 213.1 mm is +0.7.
      row.shift = SignedLengthCell(refined - position, spoken.unit);
    } else {
      row.refinedPosition = kNoNote;
      row.shift = kNoNote;
    }
    report.rows.push_back(std::move(row));
  }
}

}  // namespace

std::string RefinementText(const RefinedPositions& refined, Language language) {
  return RefinementLine(refined.stop, refined.pageHole, refined.worstCents, language);
}

std::optional<double> FingeringCutoff(const DesignState& design, const HoleLayout& layout,
                                      int pageHole) {
  // The open end, page hole 0, has no open tone hole and so no cut-off. The range is checked
  // before the number is used as an index.
  if (pageHole < 1 || pageHole > design.HoleCount) {
    return std::nullopt;
  }
  const double cutoff = layout.Cutoff[static_cast<std::size_t>(SolverIndexOf(design, pageHole))];
  // Infinity, NaN, zero and negative values all become "none" here, so that callers compare only
  // with a real frequency.
  if (!std::isfinite(cutoff) || cutoff <= 0.0) {
    return std::nullopt;
  }
  return cutoff;
}

// The cut-off does not depend on the register: a note whose second register was not found still
// shows its cut-off, with dashes in the other cells.
void FillSecondRegister(TuningRow& row, const acoustics::NotePrediction& note,
                        std::optional<double> cutoff, Language language) {
  row.octaveCents = note.octaveFound ? Signed(note.octaveCents) : kNoNote;
  row.octaveHz = note.octaveFound ? FixedText(note.octaveHz, 5) : kNoNote;
  row.cutoffHz = cutoff ? FixedText(*cutoff, 5) : kNoNote;
  row.aboveCutoff = AboveCutoffText(note, cutoff, language);
  row.octaveCentsValue =
      note.octaveFound ? note.octaveCents : std::numeric_limits<double>::quiet_NaN();
}

RefinedPositions RefinePositionsOf(const SolvedDesign& solved, double temperatureCelsius) {
  const acoustics::Refinement refinement = acoustics::RefinePositions(
      solved.design, solved.layout, kDesignModelChoices, {temperatureCelsius});
  RefinedPositions refined{std::nullopt, refinement.stop, refinement.pageHole,
                           refinement.worstCents};
  // The layout is handed on only after convergence, so half-moved holes are never shown as places
  // to drill. The reason for stopping, the hole and the cents are kept in either case for
  // RefinementText.
  if (refinement.converged) {
    refined.layout = refinement.layout;
  }
  return refined;
}

// Needs a record with a solved design, which MakeTuningReport checks before it calls. The
// reference returned points into the cache and must not be held past the next calculation, when
// the entries are cleared.
const RefinedPositions& RefinementCache::Refined(const CalculationRecord& record,
                                                 double temperatureCelsius) {
  // The count of recorded calculations serves as the version of the cache: once it differs, all
  // the temperatures kept belong to an older design.
  if (calculation_ != record.CalculationsRecorded()) {
    calculation_ = record.CalculationsRecorded();
    refined_.clear();
  }
  // The temperature is matched exactly, so 20.0 and 20.1 are refined separately, while going back
  // to 20.0 costs nothing.
  if (const auto kept = refined_.find(temperatureCelsius); kept != refined_.end()) {
    return kept->second;
  }
  ++refinementsRun_;
  return refined_[temperatureCelsius] = RefinePositionsOf(*record.LastSolved(), temperatureCelsius);
}

TuningReport MakeTuningReport(const CalculationRecord& record, const LayoutReview& review,
                              RefinementCache& refinements, double temperatureCelsius,
                              double reference, const Spoken& spoken) {
  const Language language = spoken.language;
  TuningReport report;
  report.air = AirText(temperatureCelsius, language);
  const SolvedDesign* solved = record.LastSolved();
  // A failure is tested first because an older solved design may still be there. The report is
  // then marked failed, yet the rows of that older design are still added further down.
  if (record.LastFailure()) {
    report.state = TuningReport::State::kFailed;
    const bool changed = !record.EntriesUnchanged();
    const bool oldBelow = solved != nullptr;
    report.status =
        TuningReportText(changed && oldBelow ? Text::kFailedEntriesChangedOldResultsBelow
                         : changed           ? Text::kFailedEntriesChanged
                         : oldBelow          ? Text::kFailedOldResultsBelow
                                             : Text::kFailed,
                         language);
  } else if (solved == nullptr) {
    // The state keeps its default here; with no solved design there will be no rows and no
    // warnings.
    report.status = TuningReportText(Text::kNoResults, language);
  } else if (record.IsCurrent()) {
    report.state = TuningReport::State::kCurrent;
  } else {
    report.state = TuningReport::State::kOutOfDate;
    report.status = TuningReportText(Text::kOutOfDate, language);
  }
  // Independent of the solved design, so a calculation that failed with nothing before it can
  // still show its diagnosis.
  if (review.diagnosis) {
    report.diagnosis = DiagnosisLines(*review.diagnosis, spoken);
  }
  // This check also guards the cache, which reads the solved design through the pointer without
  // testing it.
  if (solved != nullptr) {
    AddRows(report, *solved, refinements.Refined(record, temperatureCelsius), temperatureCelsius,
            reference, spoken);
    report.warnings = GeometryWarningLines(review.warnings, spoken);
  }
  return report;
}

}  // namespace sorvel

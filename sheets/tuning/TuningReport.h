// What the tuning check tells the maker, as texts and numbers for its window.
//
// The hole calculation places the holes with short corrections; the acoustic model
// (core/acoustics) predicts from the same layout what each fingering will really sound, and
// finds positions that would put every note on pitch. This report puts the two side by side
// for the last solved design, says when that design is no longer the maker's, lists what
// about the layout is hard to drill, and, when the calculation could not place a design,
// says why and which diameters would let it.
//
// The folder sheets/tuning/: the tuning system, its fill of the frequency sheet, the tuning
// check's report and the choice of diameters. In: the last solved design from the record, the
// scales of core/tuning and the acoustic model of core/acoustics. Out: sheets as data, which the
// windows of ui/tuning/ show through sheets/tables/.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/HoleLayout.h"
#include "core/NoteScale.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// The air the model starts in: the temperature at which sound travels as fast as the hole
// calculation assumes.
inline constexpr double kDefaultAirTemperature = acoustics::kDefaultTemperature;

struct TuningRow {
  std::string hole;  // "1" … "N", or the open end's label
  std::string note;  // the nearest equal-tempered note, "C5"
  std::string targetHz;
  std::string predictedHz;
  std::string cents;           // predicted against the target
  std::string centsAfterTrim;  // once the tube's length puts the bottom note on pitch
  // From the blowing hole's centre, as the drawing and the template measure (the results page
  // alone measures from the acoustic top), in the unit chosen (mm to the tenth, inches to the
  // thousandth); the open end's row gives the cut.
  std::string position;
  std::string refinedPosition;
  std::string shift;  // refined less calculated
  // The fingering overblown, at the calculation's positions: its second register against
  // twice the target, its frequency, the first open hole's cut-off, and whether the second
  // register lies above that cut-off, where it sounds weak.
  std::string octaveCents;
  std::string octaveHz;
  std::string cutoffHz;
  std::string aboveCutoff;
  // For the chart; NaN where the model found no note.
  double centsValue = 0.0;
  double centsAfterTrimValue = 0.0;
  double octaveCentsValue = 0.0;
};

struct TuningReport {
  enum class State { kNoResults, kCurrent, kOutOfDate, kFailed };
  State state = State::kNoResults;
  std::string status;  // one or two lines at the top of the window
  std::string air;     // the air the model was run in
  std::vector<TuningRow> rows;
  std::string refinement;  // whether the refined positions put every note on pitch
  std::optional<HoleLayout> refinedLayout;
  std::vector<std::string> warnings;   // about drilling the layout
  std::vector<std::string> diagnosis;  // why the calculation could not place the design
};

// The cut-off of the open holes for the note of `pageHole` (numbered as in the model's
// predictions): the hole calculation's figure for its first open hole, the tone hole itself,
// as the results sheet shows it. Nothing for the open end's note, where every hole is closed,
// or where the calculation has no figure.
std::optional<double> FingeringCutoff(const DesignState& design, const HoleLayout& layout,
                                      int pageHole);

// The second register's cells of a row, from the model's note and that cut-off: the model's
// overblown note above the cut-off of its first open hole is weak (A. H. Benade, 1960, "On the
// mathematical theory of woodwind finger holes"; J. Wolfe and J. Smith, 2003, "Cutoff
// frequencies and cross fingerings in baroque, classical, and modern flutes").
// Its "yes" and "no" in `language`.
void FillSecondRegister(TuningRow& row, const acoustics::NotePrediction& note,
                        std::optional<double> cutoff, Language language = Language::kRussian);

// The positions that put every note of the model on target, for a solved design, and why they
// were not found; RefinementText words that in the language asked for, whatever language was
// spoken when they were refined.
struct RefinedPositions {
  std::optional<HoleLayout> layout;
  acoustics::RefinementStop stop = acoustics::RefinementStop::kConverged;
  int pageHole = 0;  // the hole the refinement stopped at
  double worstCents = 0.0;
};
std::string RefinementText(const RefinedPositions& refined, Language language);
RefinedPositions RefinePositionsOf(const SolvedDesign& solved, double temperatureCelsius);

// The refined positions of the last solved design, worked out once for each calculation and
// temperature. Refining runs the acoustic model over every hole again and again, and both
// the tuning check and the drilling template ask for it; the maker going back to an air
// already tried, or printing what the check shows, waits for nothing. A new calculation
// forgets the old refinements.
class RefinementCache {
 public:
  // For a record with a solved design.
  const RefinedPositions& Refined(const CalculationRecord& record, double temperatureCelsius);
  // How many refinements were actually run, for telling work done from work kept.
  unsigned long RefinementsRun() const { return refinementsRun_; }

 private:
  std::optional<unsigned long> calculation_;
  std::map<double, RefinedPositions> refined_;
  unsigned long refinementsRun_ = 0;
};

// The notes are named from `reference`, the design's A4 (sheets/pages/NoteNames.h); the report is
// worded in what `spoken` says, the tuning window's (WindowSpoken).
TuningReport MakeTuningReport(const CalculationRecord& record, const LayoutReview& review,
                              RefinementCache& refinements, double temperatureCelsius,
                              double reference = kA4Frequency, const Spoken& spoken = {});

}  // namespace sorvel

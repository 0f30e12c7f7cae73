// The open design: everything the window and its windows beyond the pages work on, in one
// place that needs no window.
//
// What flows in: the maker's texts reach the four sheets here (the grids are views of them, the
// page logic writes them), the hole count and the note list's first note the design state, a
// tuning system chosen in «Строй и высота…» the tuning, a tube typed in «Подгонка по трубе» and
// the air the fitting bench, and drills chosen in «Подбор диаметров» the chosen layout. What
// flows out: the record of the last results, which the results sheet, the drawing, the tuning
// check, the fitting window and the choice of diameters follow; the review of the layout and its
// refinements, worked out once for each calculation whoever asks first; and the tube the
// drilling template prints, or why there is none, as an identifier the window words
// (TemplateTubeText). The edit boxes, the page shown and the messages are the screen's
// (sheets/pages/Window.h): the page logic takes the workbench and the screen, and every decision
// here is tested without a window.
#pragma once

#include <optional>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/DiameterChoice.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/fitting/FittingBench.h"
#include "sheets/fitting/FittingSheet.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/pages/Sheet.h"
#include "sheets/tuning/DiameterChoiceSheet.h"
#include "sheets/tuning/TuningReport.h"
#include "sheets/tuning/TuningSystem.h"

namespace sorvel {

// The shapes of the four sheets as the window is designed; the page logic gives them their
// row counts, column widths and labels.
// Parameters: blowing hole and tone-hole diameters, with a header row.
inline constexpr Sheet::Design kParameterSheetDesign{
    .columns = 2, .rows = 2, .fixedColumns = 1, .fixedRows = 1, .defaultColumnWidth = 110};
// Note list: kNoteListRows notes, name and frequency, no header row.
inline constexpr int kNoteListRows = 16;
inline constexpr Sheet::Design kNoteListDesign{.columns = 2,
                                               .rows = kNoteListRows,
                                               .fixedColumns = 1,
                                               .fixedRows = 0,
                                               .defaultColumnWidth = 50};
// Frequencies: one row per tone hole and one for the open end, no header row.
inline constexpr Sheet::Design kFrequencySheetDesign{
    .columns = 2, .rows = 2, .fixedColumns = 1, .fixedRows = 0, .defaultColumnWidth = 64};
// Results: one row per hole and the open end, with a header row.
inline constexpr Sheet::Design kResultsSheetDesign{
    .columns = 6, .rows = 2, .fixedColumns = 1, .fixedRows = 1, .defaultColumnWidth = 64};

// The four sheets by what they hold; the window shows each in the grid whose objectName is
// given beside it (kPageControlNames in sheets/pages/Window.h).
struct FormSheets {
  Sheet diameters{kParameterSheetDesign};    // StringGrid1: the blowing hole and the tone holes
  Sheet noteList{kNoteListDesign};           // StringGrid2: the notes to choose from
  Sheet frequencies{kFrequencySheetDesign};  // StringGrid3: the note of every hole and the end
  Sheet results{kResultsSheetDesign};        // StringGrid4: the calculated layout
};

// The drills applied from «Подбор диаметров»: the design they were chosen for, their diameters
// in it, and the places the model gave them. Only the design as it was is needed to tell whether
// they are still the design's, and only the places to print them; the design file keeps both
// (docs/design-file.md).
struct ChosenLayout {
  // The hole count, the bore, the wall, the blowing hole, and every tone hole's drill and note
  // in solver order (core/DesignState.h); the note list's first note stays at its start.
  DesignState design;
  // The blowing hole's, the cut end's and every tone hole's place from the acoustic top; no
  // cut-off frequencies.
  HoleLayout layout;
  bool operator==(const ChosenLayout&) const = default;
};

// What of a choice the template prints it from, and nothing more, so that a layout kept in a
// file and read back is the same layout.
ChosenLayout ChosenLayoutOf(const acoustics::DiameterChoice& choice);

// Why the drilling template has no tube to print. Every reason is worded by TemplateTubeText.
enum class TemplateRefusal {
  kNone,
  kLastRunFailed,       // the last calculation stopped on the entries as they are
  kNotCalculated,       // nothing was ever placed
  kEntriesChanged,      // the entries changed since the layout was placed
  kNoFittedPositions,   // «по подгонке» chosen, but the fitting gives no next tube
  kNoRefinedPositions,  // «уточнённые» chosen, but the refinement found none
  kNoChosenPositions,   // «подобранные» chosen, but no drills applied are the design's
};

struct TemplateTube {
  std::optional<TubeMeasures> tube;
  TemplateRefusal refusal = TemplateRefusal::kNone;
  // For kNoRefinedPositions: why the refinement found none, worded in the language spoken.
  RefinedPositions refinement;
};

// Why there is no tube, in `language` (the window's); empty when there is one. The whole
// sentence of a refinement that found nothing is the layout catalogue's, the refinement's
// reason put in as its argument, so that neither language glues two catalogues together.
std::string TemplateTubeText(const TemplateTube& outcome, Language language = Language::kRussian);

class Workbench {
 public:
  // The record watches the sheets of entries from the start.
  Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  FormSheets& Sheets() { return sheets_; }
  const FormSheets& Sheets() const { return sheets_; }
  // The numbers the results calculation reads from the entries, the hole count and the note
  // list's first note.
  DesignState& Design() { return design_; }
  const DesignState& Design() const { return design_; }
  // The last results as numbers, for everything beyond the results sheet.
  CalculationRecord& Calculation() { return calculation_; }
  const CalculationRecord& Calculation() const { return calculation_; }
  // The tuning system chosen for the design (sheets/tuning/TuningSystem.h).
  ChosenTuningSystem& Tuning() { return tuning_; }
  const ChosenTuningSystem& Tuning() const { return tuning_; }
  // The tube fitted to its measured notes, the air and the template's positions
  // (sheets/fitting/FittingBench.h).
  FittingBench& Fitting() { return fitting_; }
  const FittingBench& Fitting() const { return fitting_; }

  // The design's A4, which the tuning check, the fitting and the template name their notes from.
  double ReferencePitch() const { return tuning_.Current().reference; }
  // The air the tuning check was last run in and the fitted tube's notes were played in, and
  // the refined and fitted positions of the template too.
  double AirTemperature() const { return fitting_.Entries().airTemperature; }
  void SetAirTemperature(double celsius) { fitting_.SetAirTemperature(celsius); }
  PositionSource TemplatePositions() const { return fitting_.Entries().templatePositions; }
  void SetTemplatePositions(PositionSource source) { fitting_.SetTemplatePositions(source); }

  // Warnings and the diagnosis of the latest calculation.
  const LayoutReview& Review() { return review_.Review(calculation_); }
  // The refinements of the last solved design; the record must hold one.
  RefinementCache& Refinements() { return refinements_; }

  // The drills chosen for the holes, written into the parameters page as typing would, and
  // their places made the template's «подобранные». The texts the cells held before are kept
  // for one undo.
  void ApplyChosenDiameters(const acoustics::DiameterChoice& choice);
  // The parameters page's diameters back as they were typed before the last Apply, and the
  // template's positions and drills applied as they were; false, and nothing done, when there
  // is none to take back. The window takes Apply back as a step of its undo
  // (sheets/history/EntryHistory.h).
  bool UndoChosenDiameters();
  // The drills last applied, whose places the template prints while they are the design's;
  // a design opened brings its own.
  const std::optional<ChosenLayout>& Chosen() const { return chosen_; }
  void SetChosen(const std::optional<ChosenLayout>& chosen) { chosen_ = chosen; }

  // The tube as the template would have it drilled: at the refined positions when those are
  // chosen and found, else at the calculation's. The record must hold a solved design.
  TubeMeasures DrilledFromTemplate();
  // The fitting window's sheet of the tube on the bench, the model fitted to it; what the
  // template's fitted positions are printed from.
  FittingSheet FittingSheetOfTube(const Spoken& spoken = {});
  // The tube the template draws, with the positions chosen for it; or why there is none.
  TemplateTube TubeForTemplate();

 private:
  TemplateTube ChosenTemplateTube();
  TubeMeasures NamedInTheDesignsPitch(TubeMeasures tube) const;

  FormSheets sheets_;
  DesignState design_;
  // Watches the sheets of entries, so it is made after them and goes before them.
  CalculationRecord calculation_;
  ChosenTuningSystem tuning_;
  FittingBench fitting_;
  LayoutReviewCache review_;
  RefinementCache refinements_;
  std::optional<ChosenLayout> chosen_;
  std::optional<DiameterCells> beforeChosen_;
  std::optional<ChosenLayout> chosenBefore_;
  PositionSource positionsBeforeChosen_ = PositionSource::kCalculated;
};

}  // namespace sorvel

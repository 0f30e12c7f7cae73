// What «Подгонка по трубе» shows: one row for every tone hole of the last solved design, from
// the blowing hole down, and a last row for the open end, as the tuning check has them.
//
// The maker drills a real tube from the template, plays it and types what it really is: where
// each hole was drilled, how wide, and the note each fingering sounds. This reads every cell as
// the pages read their entries (the separator in force), says why a cell cannot be taken, and
// makes of the rest the tube as drilled (core/fitting/DrilledTube.h). The fitted model
// (core/fitting/TubeFit.h), its advice (core/fitting/TubeAdvice.h) and the next tube
// (core/fitting/NewTube.h) then fill the remaining columns: the model's note, the cents off
// target, what to do to each hole, and where to drill on the next tube. Every text is
// sheets/FittingTexts.h's.
//
// A row holds what the maker did to the hole since and how often the note was played: a fill
// on the blowing-hole side («Заделано»), after which the model hears the hole as the round
// hole of the oval's area at the oval's centre, and several captures of the note, heard as
// their mean and weighed by how well they agree (core/fitting/MeasuredNotes.h).
//
// The folder sheets/fitting/: the tube on the bench — what the maker typed of the tube drilled,
// kept in the design file (FittingBench.h) — and the fitting sheet made of it with core/fitting.
// In: the record's last solved design, the template's positions and the bench. Out: the rows of
// «Подгонка по трубе», which ui/fitting/ shows through sheets/tables/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/FittingResults.h"
#include "core/fitting/MeasuredNotes.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/fitting/FittingBench.h"
#include "sheets/fitting/FittingColumns.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/pages/CalculationRecord.h"

namespace sorvel {

// A cell the maker types into.
struct FittingCell {
  std::string text;      // as shown: what was typed, or the design's value, in the unit shown
  bool typed = false;    // false while the cell shows the design's value
  bool editable = true;  // the open end has no diameter
  CellProblem problem = CellProblem::kNone;
  std::string reason;  // why it cannot be taken, for the cell's tooltip; empty when it can
};

// What a cell the maker types into shows beside its text: what the editor opens with, where the
// cell shows something else (the captures of a note shown as their mean, the fill typed where
// the cell shows the hole it leaves), and the tooltip of a cell taken (how sure the note is, the
// hole the fill leaves).
struct CellAside {
  std::string editText;
  std::string note;
};

struct FittingRow {
  int pageHole = 0;  // 1 … N from the blowing hole down, 0 for the open end
  std::string hole;
  std::string note;
  std::string targetHz;
  double target = 0.0;  // Hz
  FittingCell position;
  FittingCell diameter;
  FittingCell measured;
  std::string model;
  std::string cents;
  std::string ownCorrection;  // the length this hole's own note taught the model, unit shown
  std::string advice;
  // The fill typed: tone holes only, set editable by the sheet.
  FittingCell filled = {
      .text = {}, .typed = false, .editable = false, .problem = CellProblem::kNone, .reason = {}};
  CellAside measuredAside;
  CellAside filledAside;
  std::string newTube;
};

struct FittingSheet {
  std::string status;  // empty while the rows belong to the current entries
  std::vector<FittingRow> rows;
  // The tube as drilled, when every position, diameter and the length read; a measured note
  // that does not read is left out of it as not measured.
  std::optional<fitting::DrilledTube> tube;
  // The design's tone-hole diameters, page order: the next tube's.
  std::vector<double> designDiameters;
  // What the model learned from this tube, and where the next tube's holes go; empty without
  // a tube the model can take.
  std::optional<fitting::TubeFit> fit;
  fitting::NewTube newTube;
  std::string blowingEnd;  // how the tube sounds against the calculation
  std::string fitSummary;  // the common fit's values and its rms before and after
  std::string divergence;  // the warning when the measurements and the model part
};

// The rows of the last solved design with the maker's texts over the design's values:
// `drilledFrom` is the tube as the template measures it (its positions and length), the
// diameters are the parameters page's. The notes are named from `reference`.
FittingSheet ReadFittingSheet(const CalculationRecord& record, const TubeMeasures& drilledFrom,
                              const DrilledEntries& entries, double reference = kA4Frequency,
                              const Spoken& spoken = {});

// Fills the model's columns, the advice, the next tube's positions and the label texts.
void ShowFit(FittingSheet& sheet, const fitting::TubeFit& fit,
             const std::vector<fitting::Advice>& advice, const fitting::NewTube& newTube,
             const Spoken& spoken = {});

// The whole sheet: read, then fitted, advised and placed by the core for a tube it can take,
// heard with `choices`, the physics the rest of the design hears (sheets/DesignModel.h).
FittingSheet MakeFittingSheet(const CalculationRecord& record, const TubeMeasures& drilledFrom,
                              const FittingEntries& entries, const acoustics::ModelChoices& choices,
                              double reference = kA4Frequency, const Spoken& spoken = {});

// The next tube of the same make: what this one taught is kept, the measured notes are
// cleared, and the holes and the cut go where «для новой трубы» says, at the parameters page's
// diameters. Without next-tube positions the holes go back to the template's.
FittingEntries NextTubeEntries(const FittingEntries& entries, const FittingSheet& sheet);

// The template's tube at «для новой трубы»'s positions and cut; nothing when the sheet has
// none. `measured` is the tube as the template measures it at the calculation's positions.
std::optional<TubeMeasures> FittedTemplateTube(const FittingSheet& sheet, TubeMeasures measured);

// The text typed into a cell, written back where it belongs in the entries: row `row` of the
// sheet (the last is the open end), in the column of a cell the maker types into. A position
// or a diameter typed in inches is kept in mm (TypedLengthInMillimetres): it is read in `unit`,
// the one the window shows.
DrilledEntries WithTypedCell(DrilledEntries entries, int holeCount, int row, FittingColumn column,
                             const std::string& typed, LengthUnit unit = LengthUnit::kMillimetres);

// The captures of a «измерено» cell: apart by ";", each a frequency in Hz and perhaps "±" and
// the spread in cents the tuner heard while it was held ("440.1 ±0.8; 439.6"); nothing when
// the cell is empty, and the first piece that cannot be taken with its problem.
struct ReadCaptures {
  std::vector<fitting::Capture> captures;
  CellProblem problem = CellProblem::kNone;
  std::string piece;  // the piece refused
};
ReadCaptures ReadCaptureList(const std::string& text);

// One capture as the cell keeps it, with the separator in force: the frequency to five figures
// (under a tenth of a cent), and the spread to a hundredth of a cent.
std::string CaptureText(double hz, std::optional<double> spreadCents = std::nullopt);

// Row `row`'s measured note with one capture more after those it holds (the tuner's
// «Записать»), or with its last capture taken away.
DrilledEntries WithCapture(DrilledEntries entries, int holeCount, int row,
                           const std::string& capture);
DrilledEntries WithoutLastCapture(DrilledEntries entries, int holeCount, int row);

}  // namespace sorvel

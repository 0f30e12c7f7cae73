#include "sheets/fitting/FittingSheet.h"

#include <cmath>
#include <utility>

#include "core/HoleLayout.h"
#include "core/acoustics/DrillSet.h"
#include "core/fitting/NewTube.h"
#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/texts/FittingTexts.h"

namespace sorvel {

namespace {

constexpr const char* kNoValue = "—";

// As the bench keeps what it writes itself: in mm, to a tenth, whatever unit is shown.
std::string Millimetres(double value) {
  return FixedText(value, 5);
}

std::string SignedCents(double value) {
  return SignedNumber(value);
}

double CentsBetween(double hz, double target) {
  return 1200.0 * std::log2(hz / target);
}

// A measured note farther than this from its target is no note of that fingering: a slip of
// the keyboard (1e308 Hz gives a million cents), an overblown octave and a fifth, or another
// hole's row. Even a tube drilled from a wrong template is within a few semitones.
constexpr double kFarthestMeasuredCents = 1200.0;

struct ReadValue {
  double value = 0.0;
  CellProblem problem = CellProblem::kNone;
};

// A number as the pages read one; below zero, or zero where `positive` asks for more, is
// refused with its reason.
ReadValue ReadNumber(const std::string& text, bool positive) {
  ReadValue read;
  try {
    read.value = static_cast<double>(TextToNumber(text));
  } catch (const EConvertError&) {
    read.problem = CellProblem::kNotNumber;
    return read;
  }
  if (!std::isfinite(read.value)) {
    read.problem = CellProblem::kNotNumber;
  } else if (read.value < 0.0) {
    read.problem = CellProblem::kNegative;
  } else if (positive && read.value == 0.0) {
    read.problem = CellProblem::kNotPositive;
  }
  return read;
}

void Refuse(FittingCell& cell, const Spoken& spoken, CellProblem problem, double limit = 0.0,
            int neighbour = 0) {
  cell.problem = problem;
  cell.reason = CellReasonText(problem, cell.text, limit, neighbour, spoken);
}

// A cell that shows what was typed, or the design's value while nothing was, written by
// `write` (a length or a diameter in the unit shown). The bench keeps the typed length in mm:
// in mm the cell shows it as typed, in inches as the unit writes it; a text that is no number
// is shown as typed in either.
template <typename Write>
FittingCell EntryCell(const std::optional<std::string>& typed, double designValue, LengthUnit unit,
                      Write write) {
  FittingCell cell;
  cell.typed = typed.has_value();
  if (!typed) {
    cell.text = write(designValue);
    return cell;
  }
  cell.text = *typed;
  if (unit == LengthUnit::kInches && !typed->empty()) {
    const ReadValue read = ReadNumber(*typed, false);
    if (read.problem != CellProblem::kNotNumber) {
      cell.text = write(read.value);
    }
  }
  return cell;
}

constexpr const char* kPlusMinus = "±";
constexpr const char* kCapturesApart = "; ";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A capture's frequency as typed, and the spread after its "±", if any.
struct CapturePieces {
  std::string hz;
  std::optional<std::string> spread;
};

CapturePieces SplitCapture(const std::string& piece) {
  const std::size_t sign = piece.find(kPlusMinus);
  if (sign == std::string::npos) {
    return {Trimmed(piece), std::nullopt};
  }
  return {Trimmed(piece.substr(0, sign)),
          Trimmed(piece.substr(sign + std::char_traits<char>::length(kPlusMinus)))};
}

// The pieces of a cell of captures, spaces round each trimmed.
std::vector<std::string> Pieces(const std::string& text, char apart) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  while (true) {
    const std::size_t to = text.find(apart, from);
    pieces.push_back(
        Trimmed(text.substr(from, to == std::string::npos ? std::string::npos : to - from)));
    if (to == std::string::npos) {
      return pieces;
    }
    from = to + 1;
  }
}

struct MeasuredRead {
  std::optional<double> hz;
  std::optional<double> uncertainty;
  bool once = false;  // one capture: its ± assumed, not seen
};

// A measured note: nothing while the cell is empty, and nothing for a cell refused. Several
// captures are shown as their mean, their spread and their count, "440.12 ±0.8 (3)"; one as
// typed without the spread the tuner heard in it, which the cell's tooltip gives.
MeasuredRead ReadMeasured(FittingRow& row, const std::string& text, const Spoken& spoken) {
  row.measured.text = text;
  row.measured.typed = !text.empty();
  if (text.empty()) {
    return {};
  }
  const ReadCaptures read = ReadCaptureList(text);
  if (read.problem != CellProblem::kNone) {
    row.measured.problem = read.problem;
    row.measured.reason = CellReasonText(read.problem, read.piece, 0.0, 0, spoken);
    return {};
  }
  // Each capture, not only their mean: one slip of a wrong note among good ones is refused.
  for (const fitting::Capture& capture : read.captures) {
    if (!(std::abs(CentsBetween(capture.hz, row.target)) <= kFarthestMeasuredCents)) {
      Refuse(row.measured, spoken, CellProblem::kFarFromTarget, row.target);
      return {};
    }
  }
  const fitting::CapturedNote note = fitting::CombineCaptures(read.captures);
  const std::size_t n = read.captures.size();
  if (n > 1) {
    row.measuredAside.editText = text;
    row.measured.text = GeneralText(note.hz) + " ±" + DecimalText(note.spreadCents, 1) + " (" +
                        std::to_string(n) + ")";
  } else if (const std::string hz = SplitCapture(text).hz; hz != text) {
    row.measuredAside.editText = text;
    row.measured.text = hz;
  }
  if (note.uncertainty) {
    // One capture's spread is the one it was held with; several's, their scatter.
    const double spread =
        n > 1 ? note.spreadCents : read.captures.front().spreadCents.value_or(0.0);
    row.measuredAside.note = CapturesText(n, spread, *note.uncertainty, spoken);
  }
  row.cents = SignedCents(CentsBetween(note.hz, row.target));
  return {note.hz, note.uncertainty, n == 1};
}

// The fill typed for a drilled hole, and the hole the model hears after it. Filled by f on the
// blowing-hole side, a hole of diameter d is an oval d across and d − f along the tube, its
// centre f/2 lower; the model takes it as the round hole of the same area, √(d·(d − f)) wide at
// the oval's centre, as the advice that asked for the fill did (core/fitting/TubeAdvice.cpp: the
// conductivity of an elliptic opening, Lord Rayleigh, 1896, "The Theory of Sound", is that of
// the round one of its area to 0.3 % with a fifth of the hole filled, to 3 % with half of it).
// False when the fill cannot be taken: the model would hear another hole than the tube's.
// The bench keeps the fill in mm, as it keeps a position; in inches the cell shows and edits it
// in inches, as the position beside it.
bool ReadFill(FittingRow& row, const std::string& text, fitting::DrilledHole& hole, bool holeRead,
              const Spoken& spoken) {
  row.filled = EntryCell(text.empty() ? std::nullopt : std::optional<std::string>(text), 0.0,
                         spoken.unit, [&spoken](double mm) { return FittingLength(mm, spoken); });
  row.filled.editable = true;
  if (text.empty()) {
    row.filled.text.clear();
    return true;
  }
  const ReadValue fill = ReadNumber(text, false);
  if (fill.problem != CellProblem::kNone) {
    Refuse(row.filled, spoken, fill.problem);
    return false;
  }
  const std::string shown = row.filled.text;
  if (!holeRead || !hole.diameter || fill.value == 0.0) {
    return true;
  }
  const double d = *hole.diameter;
  if (fill.value >= d) {
    Refuse(row.filled, spoken, CellProblem::kFilledShut, d);
    return false;
  }
  hole.position += 0.5 * fill.value;
  hole.diameter = std::sqrt(d * (d - fill.value));
  row.filledAside.editText = shown;
  row.filled.text = FilledText(shown, *hole.diameter, hole.position, spoken);
  row.filledAside.note = FilledHeardText(*hole.diameter, hole.position, spoken);
  return true;
}

}  // namespace

FittingSheet ReadFittingSheet(const CalculationRecord& record, const TubeMeasures& drilledFrom,
                              const DrilledEntries& entries, double reference,
                              const Spoken& spoken) {
  FittingSheet sheet;
  const SolvedDesign* solved = record.LastSolved();
  if (solved == nullptr) {
    sheet.status = FittingText(FittingTextId::kNoResults, {}, spoken);
    return sheet;
  }
  if (!record.IsCurrent()) {
    sheet.status = FittingText(FittingTextId::kOutOfDate, {}, spoken);
  }
  const DesignState& design = solved->design;
  const int count = design.HoleCount;
  fitting::DrilledTube tube;
  tube.bore = design.BoreDiameter;
  tube.wall = design.WallThickness;
  tube.embouchure = design.EmbouchureDiameter;
  tube.bottomTargetHz = design.EndFrequency;
  // Typed from a rule and a tuner: what a hole's own note teaches is shrunk by that much before
  // a new hole repeats it.
  tube.spread = fitting::kHandDrilling;
  bool readable = true;

  // The length first: every hole is checked against the cut.
  FittingRow end;
  end.hole = FittingText(FittingTextId::kOpenEnd, {}, spoken);
  end.target = design.EndFrequency;
  end.note = NoteNameOf(end.target, reference, spoken.language);
  end.targetHz = FixedText(end.target, 5);
  end.position = EntryCell(entries.length, drilledFrom.length, spoken.unit,
                           [&spoken](double mm) { return FittingLength(mm, spoken); });
  end.diameter.editable = false;
  tube.length = drilledFrom.length;
  if (end.position.typed) {
    const ReadValue length = ReadNumber(*entries.length, true);
    if (length.problem != CellProblem::kNone) {
      Refuse(end.position, spoken, length.problem);
      readable = false;
    }
    tube.length = length.value;
  }
  const bool lengthRead = end.position.problem == CellProblem::kNone;

  std::optional<double> above;  // the position of the hole above, while it reads
  for (int h = 1; h <= count; ++h) {
    const auto index = static_cast<std::size_t>(h - 1);
    const MeasuredHole& planned = drilledFrom.holes.at(static_cast<std::size_t>(h));
    FittingRow row;
    row.pageHole = h;
    row.hole = std::to_string(h);
    row.target = design.HoleFrequency[SolverIndexOf(design, h)];
    row.note = NoteNameOf(row.target, reference, spoken.language);
    row.targetHz = FixedText(row.target, 5);
    sheet.designDiameters.push_back(planned.diameter);
    fitting::DrilledHole hole;
    hole.targetHz = row.target;

    row.diameter = EntryCell(entries.diameters[index], planned.diameter, spoken.unit,
                             [&spoken](double mm) { return FittingDiameter(mm, spoken); });
    hole.diameter = planned.diameter;
    if (row.diameter.typed && row.diameter.text.empty()) {
      hole.diameter = std::nullopt;
    } else if (row.diameter.typed) {
      const ReadValue diameter = ReadNumber(*entries.diameters[index], true);
      if (diameter.problem != CellProblem::kNone) {
        Refuse(row.diameter, spoken, diameter.problem);
      } else if (diameter.value > tube.bore) {
        Refuse(row.diameter, spoken, CellProblem::kWiderThanBore, tube.bore);
      } else if (diameter.value > acoustics::kWidestDrill) {
        // A bore as wide as the page allows leaves the drills' own bound, past which the fit
        // and the 1/64 drill beside an inch diameter have nothing to stand on.
        Refuse(row.diameter, spoken, CellProblem::kWiderThanDrills, acoustics::kWidestDrill);
      }
      hole.diameter = diameter.value;
    }
    const bool diameterRead = row.diameter.problem == CellProblem::kNone;

    row.position = EntryCell(entries.positions[index], planned.fromBlowing, spoken.unit,
                             [&spoken](double mm) { return FittingLength(mm, spoken); });
    hole.position = planned.fromBlowing;
    if (row.position.typed) {
      const ReadValue position = ReadNumber(*entries.positions[index], false);
      hole.position = position.value;
      if (position.problem != CellProblem::kNone) {
        Refuse(row.position, spoken, position.problem);
      }
    }
    if (row.position.problem == CellProblem::kNone) {
      const double rim = diameterRead ? hole.diameter.value_or(0.0) / 2.0 : 0.0;
      if (hole.position - rim <= tube.embouchure / 2.0) {
        Refuse(row.position, spoken, CellProblem::kMeetsBlowingHole);
      } else if (lengthRead && hole.position >= tube.length) {
        Refuse(row.position, spoken, CellProblem::kPastCut, tube.length);
      } else if (above && hole.position <= *above) {
        Refuse(row.position, spoken, CellProblem::kOutOfOrder, *above, h - 1);
      }
    }
    const bool positionRead = row.position.problem == CellProblem::kNone;
    above = positionRead ? std::optional<double>(hole.position) : std::nullopt;
    readable = readable && positionRead && diameterRead;

    const MeasuredRead measured = ReadMeasured(row, entries.measured[index], spoken);
    hole.measuredHz = measured.hz;
    hole.measuredUncertainty = measured.uncertainty;
    tube.measuredOnce.push_back(measured.once);
    const fitting::DrilledRound drilled{hole.position, hole.diameter.value_or(0.0)};
    readable = ReadFill(row, entries.filled[index], hole, positionRead && diameterRead, spoken) &&
               readable;
    tube.underFill.push_back(hole.position != drilled.position
                                 ? std::optional<fitting::DrilledRound>(drilled)
                                 : std::nullopt);
    tube.holes.push_back(hole);
    sheet.rows.push_back(std::move(row));
  }
  const MeasuredRead bottom = ReadMeasured(end, entries.bottomMeasured, spoken);
  tube.bottomMeasuredHz = bottom.hz;
  tube.bottomUncertainty = bottom.uncertainty;
  tube.bottomMeasuredOnce = bottom.once;
  sheet.rows.push_back(std::move(end));
  if (readable) {
    sheet.tube = std::move(tube);
  } else if (sheet.status.empty()) {
    sheet.status = FittingText(FittingTextId::kBadCells, {}, spoken);
  }
  return sheet;
}

void ShowFit(FittingSheet& sheet, const fitting::TubeFit& fit,
             const std::vector<fitting::Advice>& advice, const fitting::NewTube& newTube,
             const Spoken& spoken) {
  sheet.fit = fit;
  sheet.newTube = newTube;
  if (!sheet.tube || sheet.rows.empty()) {
    return;
  }
  if (!fit.usable) {
    // Every cell read, yet the holes as typed make no tube: rims that meet, a hole as wide as
    // the bore, a rim past the cut.
    if (sheet.status.empty()) {
      sheet.status = FittingText(FittingTextId::kNoTube, {}, spoken);
    }
    return;
  }
  const std::size_t count = sheet.rows.size() - 1;
  for (std::size_t i = 0; i <= count; ++i) {
    FittingRow& row = sheet.rows[i];
    const bool toneHole = i < count;
    if (toneHole && i >= fit.holes.size()) {
      continue;
    }
    const fitting::FittedNote& note = toneHole ? fit.holes[i] : fit.bottom;
    const bool measured = toneHole ? sheet.tube->holes[i].measuredHz.has_value()
                                   : sheet.tube->bottomMeasuredHz.has_value();
    if (toneHole && !sheet.tube->holes[i].diameter) {
      // A hole not drilled has no note of the model; a note typed for it keeps its cents.
      row.model = kNoValue;
      if (!measured) {
        row.cents = kNoValue;
      }
    } else {
      row.model = ModelText(note, measured);
      row.cents = note.found || measured ? SignedCents(note.cents) : kNoValue;
      row.ownCorrection = OwnCorrectionText(note, spoken);
    }
    row.newTube = kNoValue;
    if (newTube.found) {
      if (!toneHole) {
        row.newTube = FittingLength(newTube.length, spoken);
      } else if (i < newTube.positions.size()) {
        row.newTube = FittingLength(newTube.positions[i], spoken);
      }
    }
  }
  for (const fitting::Advice& one : advice) {
    const std::size_t row = one.pageHole == 0 ? count : static_cast<std::size_t>(one.pageHole - 1);
    if (row <= count) {
      sheet.rows[row].advice = AdviceText(one, spoken);
    }
  }
  if (fit.level != fitting::FitLevel::kNothingMeasured) {
    sheet.blowingEnd = BlowingEndText(fit.shorterThanCalculation, spoken);
  }
  if (fit.level == fitting::FitLevel::kCommon || fit.level == fitting::FitLevel::kPerHole) {
    sheet.fitSummary = FitSummaryText(fit, spoken);
    if (fit.rmsCommon > fitting::kDivergingCents) {
      sheet.divergence = FittingText(FittingTextId::kDiverges, {}, spoken);
    }
  }
  // Beside the fitted values, whichever of them is held at its bound; with the bottom note
  // alone measured there is no summary, and the blowing end's bound stands there on its own.
  // And whatever the tube before taught that this tube's bounds hold.
  for (const std::string& atBound :
       {AtBoundText(fit, *sheet.tube, spoken), TaughtHeldText(fit, spoken)}) {
    if (!atBound.empty()) {
      sheet.fitSummary += (sheet.fitSummary.empty() ? "" : " ") + atBound;
    }
  }
  // An empty «для новой трубы» column says why: the maker choosing the template «по подгонке»
  // learns which hole has no room and what size would give it.
  const std::string noNewTube = NoNewTubeText(newTube, spoken);
  if (!noNewTube.empty()) {
    sheet.fitSummary += (sheet.fitSummary.empty() ? "" : " ") + noNewTube;
  }
}

FittingSheet MakeFittingSheet(const CalculationRecord& record, const TubeMeasures& drilledFrom,
                              const FittingEntries& entries, const acoustics::ModelChoices& choices,
                              double reference, const Spoken& spoken) {
  FittingSheet sheet = ReadFittingSheet(record, drilledFrom, entries.tube, reference, spoken);
  if (!sheet.tube) {
    return sheet;
  }
  const SolvedDesign& solved = *record.LastSolved();
  const acoustics::AirConditions air{entries.airTemperature};
  // The calculation's top of the air column lies this far above the blowing hole's centre.
  const double calculatedBlowingEnd =
      DistanceAlongTube(0.0, solved.layout.Position[kBlowingHolePosition]);
  const fitting::TubeFit fit = fitting::FitTube(*sheet.tube, calculatedBlowingEnd, air, choices,
                                                entries.taught, entries.pooled);
  fitting::AdviceLimits limits;
  limits.toleranceCents = entries.toleranceCents;
  ShowFit(sheet, fit, fitting::AdviseTube(*sheet.tube, fit, air, choices, limits),
          fitting::PlaceNewTube(*sheet.tube, sheet.designDiameters, fit, air, choices), spoken);
  return sheet;
}

FittingEntries NextTubeEntries(const FittingEntries& entries, const FittingSheet& sheet) {
  FittingEntries next = entries;
  if (sheet.fit && sheet.fit->level != fitting::FitLevel::kNothingMeasured) {
    // Each hole's own correction as far as it repeats on new drillings, and the teaching of
    // every tube so far pooled; the fit's own where no next tube was placed.
    next.taught = sheet.newTube.passedOn.value_or(sheet.fit->corrections);
    if (sheet.newTube.passedOn) {
      next.pooled = sheet.newTube.pooledOn;
    }
  }
  next.tube = {};
  if (sheet.newTube.found) {
    for (std::size_t i = 0; i < sheet.newTube.positions.size() && i < next.tube.positions.size();
         ++i) {
      next.tube.positions[i] = Millimetres(sheet.newTube.positions[i]);
    }
    next.tube.length = Millimetres(sheet.newTube.length);
  }
  return next;
}

std::optional<TubeMeasures> FittedTemplateTube(const FittingSheet& sheet, TubeMeasures measured) {
  if (!sheet.newTube.found || sheet.newTube.positions.size() + 1 != measured.holes.size()) {
    return std::nullopt;
  }
  measured.source = PositionSource::kFitted;
  measured.length = sheet.newTube.length;
  measured.holes[0].fromCut = measured.length;
  for (std::size_t h = 1; h < measured.holes.size(); ++h) {
    measured.holes[h].fromBlowing = sheet.newTube.positions[h - 1];
    measured.holes[h].fromCut = DistanceAlongTube(measured.holes[h].fromBlowing, measured.length);
  }
  return measured;
}

DrilledEntries WithTypedCell(DrilledEntries entries, int holeCount, int row, FittingColumn column,
                             const std::string& typed, LengthUnit unit) {
  // Lengths are kept in mm, however they were typed; a measured note is hertz in any unit.
  const std::string text = column == FittingColumn::kPosition ||
                                   column == FittingColumn::kDiameter ||
                                   column == FittingColumn::kFilled
                               ? TypedLengthInMillimetres(typed, unit)
                               : typed;
  // An emptied position or length goes back to the template's; an emptied diameter is a hole
  // not drilled yet.
  const std::optional<std::string> placed =
      text.empty() ? std::nullopt : std::optional<std::string>(text);
  if (row == holeCount) {
    if (column == FittingColumn::kPosition) {
      entries.length = placed;
    } else if (column == FittingColumn::kMeasured) {
      entries.bottomMeasured = text;
    }
    return entries;
  }
  if (row < 0 || row >= holeCount || row >= kMaxHoleCount) {
    return entries;
  }
  const auto index = static_cast<std::size_t>(row);
  // A hole drilled again at a new size or place is round: the fill recorded for the old
  // drilling is gone with it (the drill takes the plug out), and kept it would be heard as an
  // oval smaller than the new hole.
  const auto drilledAgain = [&entries, index](bool changed) {
    if (changed) {
      entries.filled[index].clear();
    }
  };
  switch (column) {
    case FittingColumn::kPosition:
      drilledAgain(entries.positions[index] != placed);
      entries.positions[index] = placed;
      break;
    case FittingColumn::kDiameter:
      drilledAgain(entries.diameters[index] != std::optional<std::string>(text));
      entries.diameters[index] = text;
      break;
    case FittingColumn::kMeasured:
      entries.measured[index] = text;
      break;
    case FittingColumn::kFilled:
      entries.filled[index] = text;
      break;
    default:
      break;
  }
  return entries;
}

ReadCaptures ReadCaptureList(const std::string& text) {
  ReadCaptures read;
  if (text.empty()) {
    return read;
  }
  const std::vector<std::string> pieces = Pieces(text, ';');
  for (const std::string& piece : pieces) {
    const CapturePieces parts = SplitCapture(piece);
    // One capture typed alone is refused by the text as typed, as it always was.
    read.piece = pieces.size() == 1 && !parts.spread ? text : piece;
    const ReadValue hz = ReadNumber(parts.hz, true);
    if (hz.problem != CellProblem::kNone) {
      read.problem = hz.problem;
      return read;
    }
    fitting::Capture capture{hz.value, std::nullopt};
    if (parts.spread) {
      const ReadValue spread = ReadNumber(*parts.spread, false);
      if (spread.problem != CellProblem::kNone) {
        read.problem = spread.problem;
        return read;
      }
      capture.spreadCents = spread.value;
    }
    read.captures.push_back(capture);
  }
  read.piece.clear();
  return read;
}

std::string CaptureText(double hz, std::optional<double> spreadCents) {
  std::string text = GeneralText(hz);
  if (spreadCents) {
    text += std::string(" ") + kPlusMinus + DecimalText(*spreadCents, 2);
  }
  return text;
}

namespace {

// The measured cell of row `row`, the open end's after the tone holes'; nothing past them.
std::string* MeasuredCell(DrilledEntries& entries, int holeCount, int row) {
  if (row == holeCount) {
    return &entries.bottomMeasured;
  }
  if (row < 0 || row >= holeCount || row >= kMaxHoleCount) {
    return nullptr;
  }
  return &entries.measured[static_cast<std::size_t>(row)];
}

}  // namespace

DrilledEntries WithCapture(DrilledEntries entries, int holeCount, int row,
                           const std::string& capture) {
  if (std::string* cell = MeasuredCell(entries, holeCount, row)) {
    *cell = cell->empty() ? capture : *cell + kCapturesApart + capture;
  }
  return entries;
}

DrilledEntries WithoutLastCapture(DrilledEntries entries, int holeCount, int row) {
  if (std::string* cell = MeasuredCell(entries, holeCount, row)) {
    const std::size_t last = cell->rfind(';');
    *cell = last == std::string::npos ? std::string() : Trimmed(cell->substr(0, last));
  }
  return entries;
}

}  // namespace sorvel

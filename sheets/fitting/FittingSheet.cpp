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

// A measured note: nothing while the cell is empty, and nothing for a cell refused.
std::optional<double> ReadMeasured(FittingRow& row, const std::string& text, const Spoken& spoken) {
  row.measured.text = text;
  row.measured.typed = !text.empty();
  if (text.empty()) {
    return std::nullopt;
  }
  const ReadValue read = ReadNumber(text, true);
  if (read.problem != CellProblem::kNone) {
    Refuse(row.measured, spoken, read.problem);
    return std::nullopt;
  }
  row.cents = SignedCents(CentsBetween(read.value, row.target));
  return read.value;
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

    hole.measuredHz = ReadMeasured(row, entries.measured[index], spoken);
    tube.holes.push_back(hole);
    sheet.rows.push_back(std::move(row));
  }
  tube.bottomMeasuredHz = ReadMeasured(end, entries.bottomMeasured, spoken);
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
  const fitting::TubeFit fit =
      fitting::FitTube(*sheet.tube, calculatedBlowingEnd, air, choices, entries.taught);
  fitting::AdviceLimits limits;
  limits.toleranceCents = entries.toleranceCents;
  ShowFit(sheet, fit, fitting::AdviseTube(*sheet.tube, fit, air, choices, limits),
          fitting::PlaceNewTube(*sheet.tube, sheet.designDiameters, fit, air, choices), spoken);
  return sheet;
}

FittingEntries NextTubeEntries(const FittingEntries& entries, const FittingSheet& sheet) {
  FittingEntries next = entries;
  if (sheet.fit && sheet.fit->level != fitting::FitLevel::kNothingMeasured) {
    next.taught = sheet.fit->corrections;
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
  const std::string text = column == FittingColumn::kPosition || column == FittingColumn::kDiameter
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
  switch (column) {
    case FittingColumn::kPosition:
      entries.positions[index] = placed;
      break;
    case FittingColumn::kDiameter:
      entries.diameters[index] = text;
      break;
    case FittingColumn::kMeasured:
      entries.measured[index] = text;
      break;
    default:
      break;
  }
  return entries;
}

}  // namespace sorvel

#include "sheets/pages/ResultsCalculation.h"

#include <optional>

#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "core/PlacementFailure.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/ResultsRows.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

namespace {

// One entry of the design: where its text is, what its messages say (when the text is
// empty, when it is not a number, and when the number is below zero), and where its number
// goes. A tone hole's messages name the hole by its page number; the texts are made only
// for the entry that stops.
struct Entry {
  const std::string& text;
  MessageId missing;
  MessageId malformed;
  // A negative length or frequency has no flute to it: a blowing hole 90 mm above the
  // acoustic top, a cut-off below nothing. A zero goes on into the calculation, whose fault
  // at the division by it says more than a stop here would.
  MessageId negative;
  int hole;  // 0 for an entry that is not a tone hole's
  int page;
  EntryPlace place;
  double& target;
};

// A stop: the message, the page that holds the entry, and the entry itself.
struct Stop {
  std::string message;
  int page;
  EntryPlace place;
};

Stop StopAt(const Entry& entry, MessageId message, Language language) {
  if (entry.hole == 0) {
    return Stop{Render({message, {}}, language), entry.page, entry.place};
  }
  return Stop{Render({message, {std::to_string(entry.hole)}}, language), entry.page, entry.place};
}

// Only the conversion is caught: a number beyond a double's range is a floating-point fault of
// the storing and leaves the calculation.
std::optional<Stop> ReadEntry(const Entry& entry, Language language) {
  if (entry.text.empty()) {
    return StopAt(entry, entry.missing, language);
  }
  long double value = 0.0L;
  try {
    value = TextToNumber(entry.text);
  } catch (const EConvertError&) {
    return StopAt(entry, entry.malformed, language);
  }
  entry.target = StoreAsDouble(value);
  if (entry.target < 0.0) {
    return StopAt(entry, entry.negative, language);
  }
  return std::nullopt;
}

constexpr EntryPlace InSheet(EntryPlace::Control sheet, int row) {
  return {sheet, 1, row};
}

std::optional<Stop> ReadDesign(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  const FormSheets& sheets = bench.Sheets();
  const int n = design.HoleCount;
  const Language language = window.Speaks().language;

  const std::string bore = window.BoreText();
  const std::string wall = window.WallText();
  if (auto stop = ReadEntry({bore,
                             MessageId::kBoreMissing,
                             MessageId::kBoreMalformed,
                             MessageId::kBoreNegative,
                             0,
                             kParametersPage,
                             {EntryPlace::kBore},
                             design.BoreDiameter},
                            language)) {
    return stop;
  }
  if (auto stop = ReadEntry({wall,
                             MessageId::kWallMissing,
                             MessageId::kWallMalformed,
                             MessageId::kWallNegative,
                             0,
                             kParametersPage,
                             {EntryPlace::kWall},
                             design.WallThickness},
                            language)) {
    return stop;
  }
  if (auto stop = ReadEntry(
          {sheets.diameters.Cell(1, 1), MessageId::kBlowingHoleMissing,
           MessageId::kBlowingHoleMalformed, MessageId::kBlowingHoleNegative, 0, kParametersPage,
           InSheet(EntryPlace::kDiameterSheet, 1), design.EmbouchureDiameter},
          language)) {
    return stop;
  }
  for (int h = 1; h <= n; ++h) {
    if (auto stop = ReadEntry({sheets.diameters.Cell(1, h + 1), MessageId::kToneHoleMissing,
                               MessageId::kToneHoleMalformed, MessageId::kToneHoleNegative, h,
                               kParametersPage, InSheet(EntryPlace::kDiameterSheet, h + 1),
                               design.HoleDiameter[SolverIndexOf(design, h)]},
                              language)) {
      return stop;
    }
  }
  for (int h = 1; h <= n; ++h) {
    if (auto stop =
            ReadEntry({sheets.frequencies.Cell(1, h - 1), MessageId::kHoleFrequencyMissing,
                       MessageId::kHoleFrequencyMalformed, MessageId::kHoleFrequencyNegative, h,
                       kFrequenciesPage, InSheet(EntryPlace::kFrequencySheet, h - 1),
                       design.HoleFrequency[SolverIndexOf(design, h)]},
                      language)) {
      return stop;
    }
  }
  return ReadEntry({sheets.frequencies.Cell(1, n), MessageId::kEndFrequencyMissing,
                    MessageId::kEndFrequencyMalformed, MessageId::kEndFrequencyNegative, 0,
                    kFrequenciesPage, InSheet(EntryPlace::kFrequencySheet, n), design.EndFrequency},
                   language);
}

std::string PositionText(double fromTop, double fromEnd) {
  return FixedText(fromTop, 4) + "/" + FixedText(fromEnd, 4);
}

void WriteRow(Sheet& results, int row, std::string diameter, std::string frequency,
              std::string position, std::string gap, std::string cutoff) {
  results.SetCell(1, row, std::move(diameter));
  results.SetCell(2, row, std::move(frequency));
  results.SetCell(3, row, std::move(position));
  results.SetCell(4, row, std::move(gap));
  results.SetCell(5, row, std::move(cutoff));
}

// Five significant digits, or the dashes where the row has no such value.
std::string CellText(const std::optional<double>& value) {
  return value ? FixedText(*value, 5) : DashCell;
}

// The numbers are all worked out before a text is written, so that a fault in a distance
// never leaves the sheet half new.
void WriteResults(Sheet& results, const DesignState& design, const HoleLayout& layout) {
  for (const ResultsRow& row : ResultsRows(design, layout)) {
    WriteRow(results, ResultsRowOf(row.hole), FixedText(row.diameter, 5), CellText(row.frequency),
             PositionText(row.fromTop, row.fromEnd), CellText(row.gap), CellText(row.cutoff));
  }
}

void StopWith(Workbench& bench, Window& window, const std::string& message, int page) {
  bench.Calculation().RecordStop();
  window.ShowMessage(message);
  window.SetActivePageIndex(page);
}

}  // namespace

void CalculateResults(Workbench& bench, Window& window) {
  if (window.ActivePageIndex() != kResultsPage) {
    return;
  }
  RecalculateResults(bench, window);
}

void RecalculateResults(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  CalculationRecord& record = bench.Calculation();
  // The hole count is the design's, set by the hole-count selector alone.
  if (design.HoleCount < kMinHoleCount || design.HoleCount > kMaxHoleCount) {
    StopWith(bench, window, Render({MessageId::kNoHoleCount, {}}, window.Speaks().language),
             kParametersPage);
    return;
  }
  std::optional<Stop> stop;
  try {
    stop = ReadDesign(bench, window);
  } catch (const EMathError& fault) {
    // An entry too large for a double: the error box says so, the record keeps the kind.
    record.RecordFailure({fault.what(), KindOf(fault), std::nullopt, 0, design});
    throw;
  }
  if (stop) {
    StopWith(bench, window, stop->message, stop->page);
    window.FocusEntry(stop->place);
    return;
  }

  HoleLayout layout;
  HoleLayoutSolver solver(design, SoundSpeed, layout);
  try {
    solver.SolveHolePositions();
  } catch (const HoleDoesNotSettle& unsettled) {
    // The pages count tone holes from the blowing hole.
    const int hole = PageHoleNumber(design, unsettled.SolverIndex());
    const std::string message =
        Render({MessageId::kDoesNotSettle, {std::to_string(hole)}}, window.Speaks().language);
    record.RecordFailure({message, FaultKind::kDoesNotSettle, solver.Stage(), hole, design});
    window.ShowMessage(message);
    return;
  } catch (const EMathError& fault) {
    const SolveStage stage = solver.Stage();
    const bool atToneHole = stage.step == SolveStep::kToneHole || stage.step == SolveStep::kCutoff;
    record.RecordFailure({fault.what(), KindOf(fault), stage,
                          atToneHole ? PageHoleNumber(design, stage.solverIndex) : 0, design});
    throw;
  }
  // The distances of the sheet are checked too; a fault there is the calculation's as well.
  try {
    WriteResults(bench.Sheets().results, design, layout);
  } catch (const EMathError& fault) {
    record.RecordFailure({fault.what(), KindOf(fault), solver.Stage(), 0, design});
    throw;
  }
  record.RecordSolved(design, layout);
}

}  // namespace sorvel

#include "sheets/ResultsCalculation.h"

#include <optional>

#include "core/CheckedReal.h"
#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "sheets/NumberText.h"

namespace sorvel {

namespace {

// One entry of the design: where its text is, what its two messages say (when the text is
// empty and when it is not a number), and where its number goes. A tone hole's messages name
// the hole by its page number; the texts are made only for the entry that stops.
struct Entry {
  const std::string& text;
  const char* missing;
  const char* malformed;
  int hole;  // 0 for an entry that is not a tone hole's
  int page;
  double& target;
};

// A stop: the message, and the page that holds the entry.
struct Stop {
  std::string message;
  int page;
};

Stop StopAt(const Entry& entry, const char* message) {
  if (entry.hole == 0) {
    return Stop{message, entry.page};
  }
  return Stop{message + std::to_string(entry.hole) + " !", entry.page};
}

// Only the conversion is caught: a number beyond a double's range is a floating-point fault of
// the storing and leaves the calculation.
std::optional<Stop> ReadEntry(const Entry& entry) {
  if (entry.text.empty()) {
    return StopAt(entry, entry.missing);
  }
  long double value = 0.0L;
  try {
    value = TextToNumber(entry.text);
  } catch (const EConvertError&) {
    return StopAt(entry, entry.malformed);
  }
  entry.target = StoreAsDouble(value);
  return std::nullopt;
}

std::optional<Stop> ReadDesign(Window& window, DesignState& design) {
  const FormSheets& sheets = window.Sheets();
  const int n = design.HoleCount;

  const std::string bore = window.Edit1Text();
  const std::string wall = window.Edit2Text();
  if (auto stop = ReadEntry({bore, "Не задан внутренний диаметр трубы !",
                             "Ошибка при задании внутреннего диаметра трубы !", 0, kParametersPage,
                             design.BoreDiameter})) {
    return stop;
  }
  if (auto stop = ReadEntry({wall, "Не задана толщина стенок трубы !",
                             "Ошибка при задании толщины стенок трубы !", 0, kParametersPage,
                             design.WallThickness})) {
    return stop;
  }
  if (auto stop = ReadEntry({sheets.StringGrid1.Cell(1, 1), "Не задан диаметр отверстия свистка !",
                             "Ошибка при задании диаметра отверстия свистка !", 0, kParametersPage,
                             design.EmbouchureDiameter})) {
    return stop;
  }
  for (int h = 1; h <= n; ++h) {
    if (auto stop = ReadEntry({sheets.StringGrid1.Cell(1, h + 1), "Не задан диаметр отверстия ",
                               "Ошибка при задании диаметра отверстия ", h, kParametersPage,
                               design.HoleDiameter[n - h + 1]})) {
      return stop;
    }
  }
  for (int h = 1; h <= n; ++h) {
    if (auto stop =
            ReadEntry({sheets.StringGrid3.Cell(1, h - 1), "Не задана частота для отверстия ",
                       "Ошибка при задании частоты для отверстия ", h, kFrequenciesPage,
                       design.HoleFrequency[n - h + 1]})) {
      return stop;
    }
  }
  return ReadEntry({sheets.StringGrid3.Cell(1, n), "Не задана частота для выходного отверстия !",
                    "Ошибка при задании частоты для выходного отверстия !", 0, kFrequenciesPage,
                    design.EndFrequency});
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

// Texts are made first and written after, so that a sheet is never left half new.
// The distance from one point of the tube to another, checked like every other operation of
// the calculation: a design wild enough to overflow here ends in the fault, not in a cell.
double Distance(double from, double to) {
  return (CheckedReal(to) - from).Value();
}

void WriteResults(Sheet& results, const DesignState& design, const HoleLayout& layout) {
  const int n = design.HoleCount;
  const auto& p = layout.Position;

  struct RowTexts {
    std::string diameter, frequency, position, gap, cutoff;
  };
  std::array<RowTexts, kMaxHoleCount + 2> rows;

  rows[0] = {FixedText(design.EmbouchureDiameter, 5), DashCell,
             PositionText(p[0], Distance(p[0], p[1])), FixedText(Distance(p[0], p[n + 1]), 5),
             DashCell};
  for (int h = 1; h <= n; ++h) {
    const int k = n - h + 1;
    rows[h] = {FixedText(design.HoleDiameter[k], 5), FixedText(design.HoleFrequency[k], 5),
               PositionText(p[k + 1], Distance(p[k + 1], p[1])),
               FixedText(Distance(p[k + 1], p[k]), 5), FixedText(layout.Cutoff[k], 5)};
  }
  rows[n + 1] = {FixedText(design.BoreDiameter, 5), FixedText(design.EndFrequency, 5),
                 PositionText(p[1], 0.0), DashCell, DashCell};

  for (int i = 0; i <= n + 1; ++i) {
    RowTexts& texts = rows[i];
    WriteRow(results, i + 1, std::move(texts.diameter), std::move(texts.frequency),
             std::move(texts.position), std::move(texts.gap), std::move(texts.cutoff));
  }
}

}  // namespace

void PageControl1Change(Window& window, DesignState& design) {
  if (window.ActivePageIndex() != kResultsPage) {
    return;
  }
  if (window.RadioGroup1ItemIndex() < 0 || design.HoleCount < kMinHoleCount ||
      design.HoleCount > kMaxHoleCount) {
    window.ShowMessage("Не выбрано количество тоновых отверстий !");
    window.SetActivePageIndex(kParametersPage);
    return;
  }
  if (auto stop = ReadDesign(window, design)) {
    window.ShowMessage(stop->message);
    window.SetActivePageIndex(stop->page);
    return;
  }

  HoleLayout layout;
  try {
    SolveHolePositions(design, SoundSpeed, layout);
  } catch (const HoleDoesNotSettle& unsettled) {
    // The pages count tone holes from the blowing hole.
    const int hole = design.HoleCount - unsettled.SolverIndex() + 1;
    window.ShowMessage("Расчёт не сходится для отверстия " + std::to_string(hole) + " !");
    return;
  }
  WriteResults(window.Sheets().StringGrid4, design, layout);
}

}  // namespace sorvel

#include "sheets/SheetSetup.h"

#include <array>
#include <string>

namespace sorvel {

namespace {

constexpr const char* kToneHoleLabel = "Тоновое отверстие ";
constexpr const char* kToneHoleFrequencyLabel = "Частота для тонового отверстия ";
constexpr const char* kOpenEndFrequencyLabel = "Частота для выходного отверстия";

constexpr std::array<const char*, 6> kResultsHeaders = {
    "Тип отверстия", "Диаметр", "Частота", "Положение", "Зазор", "Частота отсечки",
};

constexpr std::array<int, 6> kResultsColumnWidths = {190, 60, 60, 90, 70, 115};

}  // namespace

std::string ToneHoleLabel(int hole) {
  return kToneHoleLabel + std::to_string(hole);
}

std::string HoleRowLabel(const DesignState& design, int hole) {
  if (hole == kBlowingHoleNumber) {
    return kBlowingHoleLabel;
  }
  return hole == OpenEndNumber(design) ? kOpenEndLabel : ToneHoleLabel(hole);
}

void SetSheetColumnWidths(FormSheets& sheets) {
  sheets.StringGrid1.SetColumnWidth(0, 200);
  sheets.StringGrid3.SetColumnWidth(0, 250);
  for (int column = 0; column < static_cast<int>(kResultsColumnWidths.size()); ++column) {
    sheets.StringGrid4.SetColumnWidth(column, kResultsColumnWidths[column]);
  }
}

void WriteSheetHeaders(FormSheets& sheets) {
  sheets.StringGrid1.SetCell(0, 0, "Тип отверстия");
  sheets.StringGrid1.SetCell(1, 0, "Диаметр");
  for (int column = 0; column < static_cast<int>(kResultsHeaders.size()); ++column) {
    sheets.StringGrid4.SetCell(column, 0, kResultsHeaders[column]);
  }
}

void ChooseHoleCount(Window& window, DesignState& design) {
  const int item = window.HoleCountItem();
  if (item < 0 || item > kMaxHoleCount - kMinHoleCount) {
    return;
  }
  const int holes = item + kMinHoleCount;
  design.HoleCount = holes;

  FormSheets& sheets = window.Sheets();
  // Rows beyond the new count keep their texts: a maker trying fewer holes and going back
  // finds the diameters and notes of the extra holes where they were.
  sheets.StringGrid1.SetRowCount(holes + 2);
  sheets.StringGrid3.SetRowCount(holes + 1);
  sheets.StringGrid4.SetRowCount(ResultsRowOf(OpenEndNumber(design)) + 1);

  sheets.StringGrid1.SetCell(0, 1, kBlowingHoleLabel);
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.StringGrid1.SetCell(0, hole + 1, ToneHoleLabel(hole));
  }

  sheets.StringGrid3.SetCell(0, holes, kOpenEndFrequencyLabel);
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.StringGrid3.SetCell(0, hole - 1, kToneHoleFrequencyLabel + std::to_string(hole));
  }

  for (int hole = kBlowingHoleNumber; hole <= OpenEndNumber(design); ++hole) {
    sheets.StringGrid4.SetCell(0, ResultsRowOf(hole), HoleRowLabel(design, hole));
  }
}

}  // namespace sorvel

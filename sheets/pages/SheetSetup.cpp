#include "sheets/pages/SheetSetup.h"

#include <array>
#include <string>

#include "sheets/texts/PageTexts.h"

namespace sorvel {

namespace {

constexpr std::array<PageTextId, 6> kResultsHeaders = {
    PageTextId::kHoleHeader,     PageTextId::kDiameterHeader, PageTextId::kFrequencyHeader,
    PageTextId::kPositionHeader, PageTextId::kGapHeader,      PageTextId::kCutoffHeader,
};

constexpr std::array<int, 6> kResultsColumnWidths = {190, 60, 60, 90, 70, 115};

// Column 0 of the three sheets of the design, for the hole count chosen. The rows beyond the
// count keep their old labels until the count reaches them again and they are written anew.
void WriteRowLabels(FormSheets& sheets, const DesignState& design) {
  const int holes = design.HoleCount;
  sheets.diameters.SetCell(0, 1, BlowingHoleLabel());
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.diameters.SetCell(0, hole + 1, ToneHoleLabel(hole));
  }

  sheets.frequencies.SetCell(0, holes, PageText(PageTextId::kOpenEndFrequencyRow));
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.frequencies.SetCell(0, hole - 1,
                               PageText(PageTextId::kToneHoleFrequencyRow, {std::to_string(hole)}));
  }

  for (int hole = kBlowingHoleNumber; hole <= OpenEndNumber(design); ++hole) {
    sheets.results.SetCell(0, ResultsRowOf(hole), HoleRowLabel(design, hole));
  }
}

}  // namespace

std::string BlowingHoleLabel() {
  return PageText(PageTextId::kBlowingHoleRow);
}

std::string OpenEndLabel() {
  return PageText(PageTextId::kOpenEndRow);
}

std::string ToneHoleLabel(int hole) {
  return PageText(PageTextId::kToneHoleRow, {std::to_string(hole)});
}

std::string HoleRowLabel(const DesignState& design, int hole) {
  if (hole == kBlowingHoleNumber) {
    return BlowingHoleLabel();
  }
  return hole == OpenEndNumber(design) ? OpenEndLabel() : ToneHoleLabel(hole);
}

void SetSheetColumnWidths(FormSheets& sheets) {
  sheets.diameters.SetColumnWidth(0, 200);
  sheets.frequencies.SetColumnWidth(0, 250);
  for (int column = 0; column < static_cast<int>(kResultsColumnWidths.size()); ++column) {
    sheets.results.SetColumnWidth(column, kResultsColumnWidths[column]);
  }
}

void WriteSheetHeaders(FormSheets& sheets) {
  sheets.diameters.SetCell(0, 0, PageText(PageTextId::kHoleHeader));
  sheets.diameters.SetCell(1, 0, PageText(PageTextId::kDiameterHeader));
  for (int column = 0; column < static_cast<int>(kResultsHeaders.size()); ++column) {
    sheets.results.SetCell(column, 0, PageText(kResultsHeaders[column]));
  }
}

void WriteSheetLabels(FormSheets& sheets, const DesignState& design) {
  WriteSheetHeaders(sheets);
  if (design.HoleCount >= kMinHoleCount && design.HoleCount <= kMaxHoleCount) {
    WriteRowLabels(sheets, design);
  }
}

void ChooseHoleCount(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  const int item = window.HoleCountItem();
  if (item < 0 || item > kMaxHoleCount - kMinHoleCount) {
    return;
  }
  const int holes = item + kMinHoleCount;
  design.HoleCount = holes;

  FormSheets& sheets = bench.Sheets();
  // Rows beyond the new count keep their texts: a maker trying fewer holes and going back
  // finds the diameters and notes of the extra holes where they were.
  sheets.diameters.SetRowCount(holes + 2);
  sheets.frequencies.SetRowCount(holes + 1);
  sheets.results.SetRowCount(ResultsRowOf(OpenEndNumber(design)) + 1);
  WriteRowLabels(sheets, design);
}

}  // namespace sorvel

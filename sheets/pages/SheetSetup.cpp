/*
 * Fits the three design sheets to a hole count and words their headers and labels. ChooseHoleCount
 * takes the window's choice into the design, resizes the sheets and then labels their rows;
 * WriteSheetLabels rewrites the wording from the stored count and leaves the sizes alone. Both
 * share WriteRowLabels, so a row's meaning is settled in one place and must agree with the row
 * counts set here.
 */
#include "sheets/pages/SheetSetup.h"

#include <array>
#include <string>

#include "sheets/texts/PageTexts.h"

namespace sorvel {

namespace {

// The place in this array is the column in the results sheet, as it is in kResultsColumnWidths, so
// the two change together.
constexpr std::array<PageTextId, 6> kResultsHeaders = {
    PageTextId::kHoleHeader,     PageTextId::kDiameterHeader, PageTextId::kFrequencyHeader,
    PageTextId::kPositionHeader, PageTextId::kGapHeader,      PageTextId::kCutoffHeader,
};

constexpr std::array<int, 6> kResultsColumnWidths = {190, 60, 60, 90, 70, 115};

// Column 0 of the three sheets of the design, for the hole count chosen. The rows beyond the
// count keep their old labels until the count reaches them again and they are written anew.
void WriteRowLabels(FormSheets& sheets, const DesignState& design, Language language) {
  // With 6 holes the diameters sheet has its header in row 0, the blowing hole in row 1 and tone
  // holes 1 to 6 in rows 2 to 7.
  const int holes = design.HoleCount;
  sheets.diameters.SetCell(0, 1, BlowingHoleLabel(language));
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.diameters.SetCell(0, hole + 1, ToneHoleLabel(hole, language));
  }

  // This sheet has no header: 6 holes take rows 0 to 5 and the open end row 6. At 7 holes, row 6
  // becomes tone hole 7 and the open end moves to row 7, while texts in the other columns stay in
  // their rows.
  sheets.frequencies.SetCell(0, holes, PageText(PageTextId::kOpenEndFrequencyRow, language));
  for (int hole = 1; hole <= holes; ++hole) {
    sheets.frequencies.SetCell(
        0, hole - 1, PageText(PageTextId::kToneHoleFrequencyRow, language, {std::to_string(hole)}));
  }

  for (int hole = kBlowingHoleNumber; hole <= OpenEndNumber(design); ++hole) {
    sheets.results.SetCell(0, ResultsRowOf(hole), HoleRowLabel(design, hole, language));
  }
}

}  // namespace

std::string BlowingHoleLabel(Language language) {
  return PageText(PageTextId::kBlowingHoleRow, language);
}

std::string OpenEndLabel(Language language) {
  return PageText(PageTextId::kOpenEndRow, language);
}

std::string ToneHoleLabel(int hole, Language language) {
  return PageText(PageTextId::kToneHoleRow, language, {std::to_string(hole)});
}

std::string HoleRowLabel(const DesignState& design, int hole, Language language) {
  if (hole == kBlowingHoleNumber) {
    return BlowingHoleLabel(language);
  }
  return hole == OpenEndNumber(design) ? OpenEndLabel(language) : ToneHoleLabel(hole, language);
}

void SetSheetColumnWidths(FormSheets& sheets) {
  sheets.diameters.SetColumnWidth(0, 200);
  sheets.frequencies.SetColumnWidth(0, 250);
  // The results sheet needs at least six columns, or SetColumnWidth throws.
  for (int column = 0; column < static_cast<int>(kResultsColumnWidths.size()); ++column) {
    sheets.results.SetColumnWidth(column, kResultsColumnWidths[column]);
  }
}

void WriteSheetHeaders(FormSheets& sheets, Language language) {
  sheets.diameters.SetCell(0, 0, PageText(PageTextId::kHoleHeader, language));
  sheets.diameters.SetCell(1, 0, PageText(PageTextId::kDiameterHeader, language));
  for (int column = 0; column < static_cast<int>(kResultsHeaders.size()); ++column) {
    sheets.results.SetCell(column, 0, PageText(kResultsHeaders[column], language));
  }
}

void WriteSheetLabels(FormSheets& sheets, const DesignState& design, Language language) {
  WriteSheetHeaders(sheets, language);
  // A count outside the range gets headers alone, since there are no rows to label for it.
  if (design.HoleCount >= kMinHoleCount && design.HoleCount <= kMaxHoleCount) {
    WriteRowLabels(sheets, design, language);
  }
}

void ChooseHoleCount(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  const int item = window.HoleCountItem();
  // Nothing chosen (-1) leaves the design and the sheets untouched. Item 2 means 8 holes: 10 rows
  // of diameters and 9 of frequencies.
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
  WriteRowLabels(sheets, design, window.Speaks().language);
}

}  // namespace sorvel

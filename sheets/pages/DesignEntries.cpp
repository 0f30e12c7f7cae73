#include "sheets/pages/DesignEntries.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/SeparatorRewrite.h"
#include "sheets/pages/SheetSetup.h"

namespace sorvel {

namespace {

// Rows of the parameters sheet: 1 the blowing hole, 2 to 12 tone holes 1 to 11.
constexpr int kBlowingHoleRow = 1;
constexpr int kFirstToneHoleRow = 2;
// The last row of each sheet that ChooseHoleCount labels for eleven holes.
constexpr int kLastParameterRow = kMaxHoleCount + 1;
constexpr int kLastFrequencyRow = kMaxHoleCount;
constexpr int kLastResultsRow = kMaxHoleCount + 2;

// The sheets as the window opens them, before any hole count is chosen: the rows of their
// design and no row labels.
void ShapeSheetsAsAtStart(FormSheets& sheets) {
  sheets.diameters.SetRowCount(kParameterSheetDesign.rows);
  sheets.frequencies.SetRowCount(kFrequencySheetDesign.rows);
  sheets.results.SetRowCount(kResultsSheetDesign.rows);
  for (int row = kBlowingHoleRow; row <= kLastParameterRow; ++row) {
    sheets.diameters.SetCell(0, row, "");
  }
  for (int row = 0; row <= kLastFrequencyRow; ++row) {
    sheets.frequencies.SetCell(0, row, "");
  }
  for (int row = 1; row <= kLastResultsRow; ++row) {
    sheets.results.SetCell(0, row, "");
  }
}

// A note's captures, "440,1 ±0,80; 439,6", parted at the ";" between them and the "±" before
// a spread: the pieces, and the marks between them.
struct CapturePieces {
  std::vector<std::string> pieces;
  std::vector<std::string> marks;
};

CapturePieces PartCaptures(const std::string& text) {
  constexpr std::string_view kPlusMinus = "±";
  CapturePieces parted;
  std::size_t start = 0;
  while (true) {
    const std::size_t apart = text.find(';', start);
    const std::size_t sign = text.find(kPlusMinus, start);
    const std::size_t end = std::min(apart, sign);
    parted.pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) {
      return parted;
    }
    const std::size_t length = end == apart ? 1 : kPlusMinus.size();
    parted.marks.push_back(text.substr(end, length));
    start = end + length;
  }
}

}  // namespace

std::string RewriteCaptures(const std::string& text, const std::string& from,
                            const std::string& to) {
  if (ReadsAsNumberWith(text, from)) {
    return RewriteSeparator(text, from, to);
  }
  // Only a whole list of numbers is rewritten; any other text opens as it was.
  const CapturePieces parted = PartCaptures(text);
  if (parted.marks.empty()) {
    return text;
  }
  for (const std::string& piece : parted.pieces) {
    if (!ReadsAsNumberWith(piece, from)) {
      return text;
    }
  }
  std::string rewritten;
  for (std::size_t i = 0; i < parted.pieces.size(); ++i) {
    rewritten += RewriteSeparator(parted.pieces[i], from, to);
    if (i < parted.marks.size()) {
      rewritten += parted.marks[i];
    }
  }
  return rewritten;
}

DesignEntries CaptureEntries(Workbench& bench, Window& window) {
  const DesignState& design = bench.Design();
  DesignEntries entries;
  const FormSheets& sheets = bench.Sheets();
  entries.bore = window.BoreText();
  entries.wall = window.WallText();
  const int item = window.HoleCountItem();
  if (item >= 0 && item <= kMaxHoleCount - kMinHoleCount) {
    entries.holeCount = item + kMinHoleCount;
  }
  entries.blowingHole = sheets.diameters.Cell(1, kBlowingHoleRow);
  for (int hole = 1; hole <= kMaxHoleCount; ++hole) {
    entries.toneHoleDiameters[hole - 1] = sheets.diameters.Cell(1, kFirstToneHoleRow + hole - 1);
  }
  for (int row = 0; row <= kLastFrequencyRow; ++row) {
    entries.frequencyRows[row] = sheets.frequencies.Cell(1, row);
  }
  entries.firstNote = design.FirstNote;
  entries.decimalSeparator = CurrentSeparators().decimal;
  entries.tuning = bench.Tuning().Current();
  entries.fitting = bench.Fitting().Entries();
  entries.chosen = bench.Chosen();
  return entries;
}

DesignEntries WithDecimalSeparator(DesignEntries entries, const std::string& decimal) {
  const std::string from = entries.decimalSeparator;
  if (from == decimal) {
    return entries;
  }
  entries.bore = RewriteSeparator(entries.bore, from, decimal);
  entries.wall = RewriteSeparator(entries.wall, from, decimal);
  entries.blowingHole = RewriteSeparator(entries.blowingHole, from, decimal);
  for (std::string& text : entries.toneHoleDiameters) {
    text = RewriteSeparator(text, from, decimal);
  }
  for (std::string& text : entries.frequencyRows) {
    text = RewriteSeparator(text, from, decimal);
  }
  DrilledEntries& tube = entries.fitting.tube;
  for (auto* cells : {&tube.positions, &tube.diameters}) {
    for (std::optional<std::string>& text : *cells) {
      if (text) {
        text = RewriteSeparator(*text, from, decimal);
      }
    }
  }
  // A note of several captures, "440,1 ±0,8; 439,6", has each of its numbers rewritten.
  for (std::string& text : tube.measured) {
    text = RewriteCaptures(text, from, decimal);
  }
  for (std::string& text : tube.filled) {
    text = RewriteSeparator(text, from, decimal);
  }
  if (tube.length) {
    tube.length = RewriteSeparator(*tube.length, from, decimal);
  }
  tube.bottomMeasured = RewriteCaptures(tube.bottomMeasured, from, decimal);
  entries.decimalSeparator = decimal;
  return entries;
}

void ApplyEntries(Workbench& bench, Window& window, const DesignEntries& typed) {
  PutEntries(bench, window, typed);
  // The maker sees the design they opened, and never the results of the one before it: the
  // results page shows what it worked out on its last visit until it is visited again.
  window.SetActivePageIndex(kParametersPage);
}

void PutEntries(Workbench& bench, Window& window, const DesignEntries& typed) {
  DesignState& design = bench.Design();
  const DesignEntries entries = WithDecimalSeparator(typed, CurrentSeparators().decimal);
  FormSheets& sheets = bench.Sheets();

  if (entries.holeCount) {
    window.SetHoleCountItem(*entries.holeCount - kMinHoleCount);
    ChooseHoleCount(bench, window);
  } else {
    window.SetHoleCountItem(-1);
    design.HoleCount = 0;
    ShapeSheetsAsAtStart(sheets);
  }

  sheets.diameters.SetCell(1, kBlowingHoleRow, entries.blowingHole);
  for (int hole = 1; hole <= kMaxHoleCount; ++hole) {
    sheets.diameters.SetCell(1, kFirstToneHoleRow + hole - 1, entries.toneHoleDiameters[hole - 1]);
  }
  for (int row = 0; row <= kLastFrequencyRow; ++row) {
    sheets.frequencies.SetCell(1, row, entries.frequencyRows[row]);
  }
  window.SetBoreText(entries.bore);
  window.SetWallText(entries.wall);

  design.FirstNote = entries.firstNote;
  RefreshNoteList(bench, window);
  bench.Tuning().Choose(entries.tuning);
  // The drills a design was kept with are its own before the template follows the bench.
  bench.SetChosen(entries.chosen);
  bench.Fitting().Set(entries.fitting);
}

}  // namespace sorvel

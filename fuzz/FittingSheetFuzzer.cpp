// The fitting window's cells as the maker types them into a tube drilled from the worked
// whistle's template, with the fit, the advice and the next tube's places behind them: whatever
// is typed, the sheet keeps its rows, a refused cell says why, and whatever the fit and the advice
// make of a tube they take is written without a NaN or an infinity. An overflow or a cast past a
// whole number anywhere on the way (a diameter of 1e20 in) is what the sanitizers look for.
//
// The first byte chooses the separators (low bits), the unit (bit 5) and the language (bit 6);
// the rest is the typed cells, one after another split by byte 0x1f: each names its row and
// column by its first byte (row = byte % 7, column one of position, diameter, measured by
// (byte / 7) % 3), and the rest of it is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSeparators.h"
#include "sheets/DesignModel.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/fitting/FittingSheet.h"
#include "sheets/pages/CalculationRecord.h"
#include "testing/WorkedDesign.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool Finite(const std::string& text) {
  return text.find("NAN") == std::string::npos && text.find("INF") == std::string::npos &&
         text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

void CheckCell(const sorvel::FittingCell& cell) {
  Require((cell.problem == sorvel::CellProblem::kNone) == cell.reason.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  sorvel::fuzz::UseSeparators(data[0] & 0x1f);
  const sorvel::Spoken spoken{
      (data[0] & 0x40) != 0 ? sorvel::Language::kEnglish : sorvel::Language::kRussian,
      (data[0] & 0x20) != 0 ? sorvel::LengthUnit::kInches : sorvel::LengthUnit::kMillimetres};

  static const sorvel::DesignState design = sorvel::testing::WorkedDesign();
  static const sorvel::HoleLayout layout = sorvel::testing::WorkedLayout();
  static const sorvel::TubeMeasures drilledFrom = sorvel::MeasureTube(design, layout);
  sorvel::CalculationRecord record;
  record.RecordSolved(design, layout);
  const int holes = design.HoleCount;

  constexpr sorvel::FittingColumn kTyped[] = {sorvel::FittingColumn::kPosition,
                                              sorvel::FittingColumn::kDiameter,
                                              sorvel::FittingColumn::kMeasured};
  sorvel::FittingEntries entries;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\x1f');
    const std::string_view cell = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (cell.empty()) {
      continue;
    }
    const auto choice = static_cast<unsigned char>(cell[0]);
    entries.tube = sorvel::WithTypedCell(entries.tube, holes, choice % (holes + 1),
                                         kTyped[(choice / (holes + 1)) % 3],
                                         std::string(cell.substr(1)), spoken.unit);
  }

  const sorvel::FittingSheet sheet = sorvel::MakeFittingSheet(
      record, drilledFrom, entries, sorvel::kDesignModelChoices, sorvel::kA4Frequency, spoken);
  Require(sheet.rows.size() == static_cast<std::size_t>(holes + 1));
  for (const sorvel::FittingRow& row : sheet.rows) {
    CheckCell(row.position);
    CheckCell(row.diameter);
    CheckCell(row.measured);
    for (const std::string* text :
         {&row.model, &row.cents, &row.ownCorrection, &row.advice, &row.newTube}) {
      Require(Finite(*text));
    }
  }
  for (const std::string* text : {&sheet.blowingEnd, &sheet.fitSummary, &sheet.divergence}) {
    Require(Finite(*text));
  }
  // The next tube's entries, and the template at its places, follow from any sheet.
  const sorvel::FittingEntries next = sorvel::NextTubeEntries(entries, sheet);
  static_cast<void>(next);
  static_cast<void>(sorvel::FittedTemplateTube(sheet, drilledFrom));
  return 0;
}

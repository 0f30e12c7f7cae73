/*
 * Turns the finished texts of the feature sheets into table cells, adding how each cell looks and
 * whether it takes typing. The row functions of the fitting, tuning and choice tables list a row's
 * texts in column order and then walk the columns, so a text's place in the list decides its
 * column and its styling. Preview rows are built directly from three texts. Nothing is kept
 * between calls: a changed sheet or report needs its rows built again.
 */
#include "sheets/tables/FeatureTables.h"

#include <array>
#include <string>

#include "sheets/texts/DiameterChoiceTexts.h"
#include "sheets/texts/FittingTexts.h"

namespace sorvel {

namespace {

constexpr int Column(FittingColumn column) {
  return static_cast<int>(column);
}

// The first `words` columns hold a hole's name and a note's; the rest are figures.
CellAlignment Side(int column, int words) {
  // With `words` 2, columns 0 and 1 go left and column 2 onwards goes right.
  return column < words ? CellAlignment::kLeft : CellAlignment::kRight;
}

TableCell Shown(const std::string& text, CellAlignment alignment = CellAlignment::kUnset) {
  TableCell cell;
  cell.text = text;
  cell.alignment = alignment;
  return cell;
}

}  // namespace

std::vector<TableHeader> FittingTableHeaders(const Spoken& spoken) {
  std::vector<TableHeader> headers;
  for (int column = 0; column < kFittingColumnCount; ++column) {
    headers.push_back({FittingHeader(static_cast<FittingColumn>(column), spoken),
                       FittingHeaderTip(static_cast<FittingColumn>(column), spoken)});
  }
  return headers;
}

// When `current` is false the whole table is grey. Otherwise grey is left to an editable position
// or diameter that the maker has not typed; the measured and filled columns are exempt.
TableRows FittingTableRows(const FittingSheet& sheet, bool current) {
  TableRows rows;
  for (const FittingRow& fitting : sheet.rows) {
    // The order must follow FittingColumn, which the headers and the column tests below go by; a
    // text out of place would stand under another's header. An entry missing from the end would
    // leave a null pointer that the loop dereferences.
    const std::array<const std::string*, kFittingColumnCount> texts = {
        &fitting.hole,          &fitting.note,          &fitting.targetHz, &fitting.position.text,
        &fitting.diameter.text, &fitting.measured.text, &fitting.model,    &fitting.cents,
        &fitting.ownCorrection, &fitting.advice,        &fitting.newTube,  &fitting.filled.text};
    std::vector<TableCell>& cells = rows.emplace_back();
    for (int column = 0; column < kFittingColumnCount; ++column) {
      // Four columns have a FittingCell behind them. For the others this is null, which makes them
      // read-only and free of a refusal mark.
      const FittingCell* typed = column == Column(FittingColumn::kPosition)   ? &fitting.position
                                 : column == Column(FittingColumn::kDiameter) ? &fitting.diameter
                                 : column == Column(FittingColumn::kMeasured) ? &fitting.measured
                                 : column == Column(FittingColumn::kFilled)   ? &fitting.filled
                                                                              : nullptr;
      TableCell& cell = cells.emplace_back();
      cell.text = *texts[static_cast<std::size_t>(column)];
      // The advice is words, as the hole and the note are.
      cell.alignment = column == Column(FittingColumn::kAdvice)
                           ? CellAlignment::kLeft
                           : Side(column, Column(FittingColumn::kNote) + 1);
      cell.editable = typed != nullptr && typed->editable;
      if (typed != nullptr && typed->problem != CellProblem::kNone) {
        cell.mark = CellMark::kRefused;
        cell.toolTip = typed->reason;
      }
      // Measured and filled cells carry an aside: a separate text for the editor and a note for
      // the tooltip.
      const CellAside* aside = column == Column(FittingColumn::kMeasured) ? &fitting.measuredAside
                               : column == Column(FittingColumn::kFilled) ? &fitting.filledAside
                                                                          : nullptr;
      if (aside != nullptr) {
        cell.editText = aside->editText;
        // A refused cell keeps the reason for the refusal as its tooltip; the aside's note shows
        // when there is no refusal. The editor's text is taken in both cases.
        if (cell.mark == CellMark::kNone) {
          cell.toolTip = aside->note;
        }
      }
      // The measured notes are the maker's alone: they are never the design's value.
      cell.grey = !current || (typed != nullptr && typed->editable && !typed->typed &&
                               column != Column(FittingColumn::kMeasured) &&
                               column != Column(FittingColumn::kFilled));
    }
  }
  return rows;
}

TableRows TuningTableRows(const TuningReport& report) {
  // Any state but kCurrent greys the whole table, hole names and notes included.
  const bool outOfDate = report.state != TuningReport::State::kCurrent;
  TableRows rows;
  for (const TuningRow& tuning : report.rows) {
    // The first two places are the hole and the note, which Side(column, 2) sets to the left; a
    // figure moved there would lose its alignment to the right.
    const std::array<const std::string*, kTuningColumnCount> texts = {
        &tuning.hole,       &tuning.note,           &tuning.targetHz, &tuning.predictedHz,
        &tuning.cents,      &tuning.centsAfterTrim, &tuning.position, &tuning.refinedPosition,
        &tuning.shift,      &tuning.octaveCents,    &tuning.octaveHz, &tuning.cutoffHz,
        &tuning.aboveCutoff};
    std::vector<TableCell>& cells = rows.emplace_back();
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
      TableCell& cell =
          cells.emplace_back(Shown(*texts[static_cast<std::size_t>(column)], Side(column, 2)));
      cell.grey = outOfDate;
    }
  }
  return rows;
}

std::vector<TableHeader> ChoiceTableHeaders(const Spoken& spoken) {
  std::vector<TableHeader> headers;
  // Headers come in the order ChoiceColumnTexts gives them, and the texts in ChoiceTableRows have
  // to keep to the same order.
  for (const ChoiceColumnText& column : ChoiceColumnTexts(spoken)) {
    headers.push_back({column.header, column.toolTip});
  }
  return headers;
}

TableRows ChoiceTableRows(const DiameterChoiceSheet& sheet) {
  TableRows rows;
  for (const ChosenRow& chosen : sheet.rows) {
    const std::array<const std::string*, kChoiceColumnCount> texts = {
        &chosen.hole,     &chosen.note, &chosen.diameter, &chosen.fromBlowingHole,
        &chosen.gapBelow, &chosen.cents};
    std::vector<TableCell>& cells = rows.emplace_back();
    for (int column = 0; column < kChoiceColumnCount; ++column) {
      TableCell& cell = cells.emplace_back();
      cell.text = *texts[static_cast<std::size_t>(column)];
      cell.alignment = Side(column, 2);
      // Columns 4 and 2 are the places of gapBelow and diameter in the list above, so reordering
      // it means changing these numbers too. A row can carry both marks, as they fall on different
      // cells.
      if (column == 4 && chosen.gapOverLimit) {
        cell.mark = CellMark::kOverLimit;
      } else if (column == 2 && chosen.drillAtLimit) {
        cell.mark = CellMark::kAtDrillEnd;
      }
    }
  }
  return rows;
}

TableRows PreviewTableRows(const std::vector<PreviewRow>& rows) {
  TableRows table;
  for (const PreviewRow& note : rows) {
    // These cells keep the defaults: alignment left to the view, no grey, no mark and no typing.
    table.push_back({Shown(note.name), Shown(note.hertz), Shown(note.cents)});
  }
  return table;
}

}  // namespace sorvel

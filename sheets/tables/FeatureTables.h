// The feature sheets laid out as the tables their windows show (sheets/tables/CellTable.h): which
// text goes in which column, which side it is set to, what is grey, what stands out and which
// cells the maker types into. The sheets say what is true of a row; these say how it reads.
//
// The folder sheets/tables/: in, the feature sheets of sheets/tuning/ and sheets/fitting/; out,
// rows of cells (CellTable.h) that the one table model of the window (ui/CellTableModel.h) shows.
#pragma once

#include <vector>

#include "sheets/fitting/FittingSheet.h"
#include "sheets/tables/CellTable.h"
#include "sheets/tuning/DiameterChoiceSheet.h"
#include "sheets/tuning/TuningFill.h"
#include "sheets/tuning/TuningReport.h"

namespace sorvel {

// «Подгонка по трубе», in FittingColumn order. The position, diameter and measured cells take
// typing; one the sheet cannot take is marked, with the reason as its tooltip. A position or a
// diameter that still shows the design's value is grey, and so is every cell while the rows
// belong to earlier entries (`current` false).
std::vector<TableHeader> FittingTableHeaders(const Spoken& spoken = {});
TableRows FittingTableRows(const FittingSheet& sheet, bool current);

// The tuning check, in the report's order (the hole, the note, the target, the model's note, its
// cents, after the trim, the three positions, the second register's four); grey while the report
// is not the current entries'.
inline constexpr int kTuningColumnCount = 13;
TableRows TuningTableRows(const TuningReport& report);

// «Подбор диаметров»: a gap over its limit and a drill at the end of the set stand out.
std::vector<TableHeader> ChoiceTableHeaders(const Spoken& spoken = {});
TableRows ChoiceTableRows(const DiameterChoiceSheet& sheet);

// The tuning system's preview: the note, its frequency and its cents, as plain text.
TableRows PreviewTableRows(const std::vector<PreviewRow>& rows);

}  // namespace sorvel

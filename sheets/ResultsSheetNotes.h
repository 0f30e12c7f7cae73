// What the results sheet says about itself beside its texts: whether they are out of date,
// and a note for the sheet and for single rows, shown as tooltips.
//
// The results sheet keeps its texts after a stop, a fault or a change of an entry, so that
// the maker can still read the last layout; but a maker must never drill from numbers that
// belong to other entries without knowing it. The window greys such texts and shows the note.
#pragma once

#include <map>
#include <string>

#include "sheets/CalculationRecord.h"

namespace sorvel {

inline constexpr const char* kResultsOutOfDateNote =
    "Результаты относятся к прежним данным: после расчёта данные изменились или новый расчёт "
    "не удался. Чтобы пересчитать, снова перейдите на страницу «Результаты».";

struct ResultsSheetNotes {
  bool outOfDate = false;               // the sheet shows results of earlier entries
  std::string sheetNote;                // for the whole sheet; empty when there is nothing to say
  std::map<int, std::string> rowNotes;  // by results sheet row
};

ResultsSheetNotes NotesForResultsSheet(const CalculationRecord& record);

}  // namespace sorvel

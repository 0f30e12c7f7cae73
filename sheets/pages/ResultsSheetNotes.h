// What the results sheet says about itself beside its texts: whether they are out of date,
// and a note for the sheet and for single rows, shown as tooltips.
//
// The results sheet keeps its texts after a stop, a fault or a change of an entry, so that
// the maker can still read the last layout; but a maker must never drill from numbers that
// belong to other entries without knowing it. The window greys such texts and shows the note.
#pragma once

#include <map>
#include <string>

#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

struct ResultsSheetNotes {
  bool outOfDate = false;  // the sheet shows results of earlier entries
  // For the whole sheet: that its results are old, and why the latest calculation could not
  // place its design. Empty when there is nothing to say.
  std::string sheetNote;
  // By results sheet row: what about that hole of the layout is hard to drill. The window
  // marks these rows.
  std::map<int, std::string> rowNotes;
};

// Worded in `language`, the one the window speaks.
ResultsSheetNotes NotesForResultsSheet(const CalculationRecord& record, const LayoutReview& review,
                                       Language language);

}  // namespace sorvel

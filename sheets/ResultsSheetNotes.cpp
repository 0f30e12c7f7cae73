#include "sheets/ResultsSheetNotes.h"

namespace sorvel {

ResultsSheetNotes NotesForResultsSheet(const CalculationRecord& record) {
  ResultsSheetNotes notes;
  // Before the first success the sheet holds no results to mistake for current ones.
  notes.outOfDate = record.LastSolved() != nullptr && !record.IsCurrent();
  if (notes.outOfDate) {
    notes.sheetNote = kResultsOutOfDateNote;
  }
  return notes;
}

}  // namespace sorvel

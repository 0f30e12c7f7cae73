/*
 * Turns the calculation record and its review into the tooltips of the results sheet. The sheet's
 * note puts the out-of-date line before the diagnosis of a failed placing, while each geometry
 * warning goes to the rows of the holes it concerns. The review is taken as handed in, so it must
 * belong to the same record.
 */
#include "sheets/pages/ResultsSheetNotes.h"

#include "sheets/pages/DiagnosisText.h"
#include "sheets/pages/GeometryWarningText.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) {
      text += '\n';
    }
    text += line;
  }
  return text;
}

// Indexing the map creates the row's entry, so a row without warnings stays out of rowNotes; a
// second warning on a row follows on its own line.
void AddRowNote(ResultsSheetNotes& notes, int row, const std::string& note) {
  std::string& rowNote = notes.rowNotes[row];
  if (!rowNote.empty()) {
    rowNote += '\n';
  }
  rowNote += note;
}

// A warning about two holes shows on the rows of both, where the maker looks for either.
bool ConcernsBothHoles(GeometryWarningKind kind) {
  return kind == GeometryWarningKind::kRimsOverlap || kind == GeometryWarningKind::kThinWall ||
         kind == GeometryWarningKind::kRunsIntoBlowingHole;
}

}  // namespace

ResultsSheetNotes NotesForResultsSheet(const CalculationRecord& record, const LayoutReview& review,
                                       Language language) {
  ResultsSheetNotes notes;
  // Before the first success the sheet holds no results to mistake for current ones.
  notes.outOfDate = record.LastSolved() != nullptr && !record.IsCurrent();
  std::vector<std::string> sheetLines;
  if (notes.outOfDate) {
    sheetLines.push_back(PageText(PageTextId::kResultsOutOfDate, language));
  }
  // Does not depend on outOfDate: a first run that fails has a diagnosis but no earlier results.
  if (review.diagnosis) {
    const std::vector<std::string> diagnosis =
        DiagnosisLines(*review.diagnosis, PagesSpoken(language));
    sheetLines.insert(sheetLines.end(), diagnosis.begin(), diagnosis.end());
  }
  notes.sheetNote = Joined(sheetLines);
  for (const GeometryWarning& warning : review.warnings) {
    const std::string text = GeometryWarningText(warning, PagesSpoken(language));
    AddRowNote(notes, ResultsRowOf(warning.hole), text);
    // A thin wall between holes 2 and 3 puts the same text on both rows; other kinds stay with
    // warning.hole, even when a second hole is given.
    if (warning.other && ConcernsBothHoles(warning.kind)) {
      AddRowNote(notes, ResultsRowOf(*warning.other), text);
    }
  }
  return notes;
}

}  // namespace sorvel

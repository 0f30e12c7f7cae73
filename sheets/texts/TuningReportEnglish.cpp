// The same texts for makers who read English, in English order.
#include "sheets/texts/TuningReportTexts.h"

namespace sorvel {

// All the arguments are strings, so the compiler cannot notice two of them swapped or one missing;
// the order given at the enumeration is the only guard.
const char* EnglishTuningReportPattern(TuningReportTextId id) {
  switch (id) {
    case TuningReportTextId::kNoResults:
      return "No results of the calculation: open the “Results” page.";
    case TuningReportTextId::kOutOfDate:
      return "The results belong to earlier entries. Open the “Results” page again to "
             "recalculate.";
    case TuningReportTextId::kFailed:
      // Four sentences cover two yes-or-no facts: whether the entries changed and whether old
      // results are shown below. Neither gives this one, both give the longest, and a third such
      // fact would double the number.
      return "The last calculation could not place the holes.";
    case TuningReportTextId::kFailedEntriesChanged:
      return "The last calculation could not place the holes. The entries have changed since.";
    case TuningReportTextId::kFailedOldResultsBelow:
      return "The last calculation could not place the holes. Below are the earlier results, "
             "now out of date.";
    case TuningReportTextId::kFailedEntriesChangedOldResultsBelow:
      return "The last calculation could not place the holes. The entries have changed since. "
             "Below are the earlier results, now out of date.";
    case TuningReportTextId::kOpenEnd:
      // A row label, so it has no full stop; the two answers after it fill a cell and start with a
      // small letter.
      return "Open end";
    case TuningReportTextId::kYes:
      return "yes";
    case TuningReportTextId::kNo:
      return "no";
    case TuningReportTextId::kAir:
      return "Model: at this temperature sound travels at {1} m/s; the hole calculation always "
             "takes {2} m/s.";
    case TuningReportTextId::kNotInOrder:
      return "The model does not check this layout: the holes do not lie in order along the "
             "tube.";
    case TuningReportTextId::kRefinedWithin:
      // {1} is a bound that every note keeps to, whereas in kRefineNotSettled it is the deviation
      // of the single worst note.
      return "The refined positions give every note of the model within {1} cents.";
    case TuningReportTextId::kRefineNotInOrder:
      return "The positions cannot be refined: the calculation's holes do not lie in order "
             "along the tube.";
    case TuningReportTextId::kRefineNoNoteOpenEnd:
      // The open end has no hole number to put in, which is why it has a sentence apart from the
      // numbered holes; the neighbour messages are split the same way.
      return "The positions cannot be refined: the model finds no note for the open end.";
    case TuningReportTextId::kRefineNoNoteHole:
      return "The positions cannot be refined: the model finds no note for hole {1}.";
    case TuningReportTextId::kRefinePastNeighbourCut:
      return "The positions cannot be refined: the end of the tube would have to move as far "
             "as its neighbour.";
    case TuningReportTextId::kRefinePastNeighbourHole:
      return "The positions cannot be refined: hole {1} would have to move as far as its "
             "neighbour.";
    case TuningReportTextId::kRefinePastEnd:
      // No number is needed, since it is always the lowest hole that meets the end.
      return "The positions cannot be refined: the lowest hole would reach the end of the tube.";
    case TuningReportTextId::kRefineNotSettled:
      return "The refined positions did not settle: the worst note is {1} cents from its "
             "target.";
  }
  // Only an id outside the enumeration gets here.
  return "";
}

}  // namespace sorvel

// Every sentence of the tuning check that the report words: whether its figures are the
// maker's entries, the air the model ran in, whether the refined positions were found and why
// not, and the short words of its cells. One catalogue, Russian and English, each sentence
// whole, its numbers and holes as arguments {1}, {2}.
#pragma once

#include <string>
#include <vector>

#include "sheets/texts/Messages.h"

namespace sorvel {

enum class TuningReportTextId {
  kNoResults,
  kOutOfDate,
  // The last calculation failed; whether the entries changed since, and whether the rows below
  // are an earlier design's, each said in one sentence of its own order.
  kFailed,
  kFailedEntriesChanged,
  kFailedOldResultsBelow,
  kFailedEntriesChangedOldResultsBelow,
  kOpenEnd,  // the open end's row
  kYes,      // the second register lies above the cut-off
  kNo,
  kAir,            // {1}: the model's speed of sound, {2}: the calculation's, m/s
  kNotInOrder,     // the model does not check the layout
  kRefinedWithin,  // {1}: cents
  kRefineNotInOrder,
  kRefineNoNoteOpenEnd,
  kRefineNoNoteHole,  // {1}: the hole
  kRefinePastNeighbourCut,
  kRefinePastNeighbourHole,  // {1}: the hole
  kRefinePastEnd,
  kRefineNotSettled,  // {1}: the worst note's cents
};
inline constexpr int kTuningReportTextIdCount =
    static_cast<int>(TuningReportTextId::kRefineNotSettled) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/TuningReportRussian.cpp and
// TuningReportEnglish.cpp, so that a text left out of either does not build.
const char* RussianTuningReportPattern(TuningReportTextId id);
const char* EnglishTuningReportPattern(TuningReportTextId id);

const char* TuningReportPattern(TuningReportTextId id, Language language);
// The text in `language` with its arguments put in.
std::string TuningReportText(TuningReportTextId id, Language language,
                             const std::vector<std::string>& arguments = {});

}  // namespace sorvel

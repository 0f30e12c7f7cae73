// The pages' words for makers who read English.
#include "sheets/texts/PageTexts.h"

namespace sorvel {

// The patterns serve headers, row names and notes alike. Most take no argument; the numbered rows
// and the frequency take {1}, and the diagnosis note takes {1} and {2}.
const char* EnglishPagePattern(PageTextId id) {
  switch (id) {
    case PageTextId::kHoleHeader:
      return "Hole";
    case PageTextId::kDiameterHeader:
      return "Diameter";
    // Shortened here, while kFrequencyColumn below gives the full word; the two identifiers stay
    // apart so that a language may word them differently, as this one does.
    case PageTextId::kFrequencyHeader:
      return "Freq.";
    case PageTextId::kPositionHeader:
      return "Position";
    case PageTextId::kGapHeader:
      return "Gap";
    case PageTextId::kCutoffHeader:
      return "Cut-off frequency";
    case PageTextId::kFrequencyColumn:
      return "Frequency";
    case PageTextId::kFromTopHeader:
      return "Position from the top";
    case PageTextId::kFromEndHeader:
      return "Position from the end";
    case PageTextId::kBlowingHoleRow:
      return "Blowing hole";
    case PageTextId::kToneHoleRow:
      return "Tone hole {1}";
    case PageTextId::kOpenEndRow:
      return "Open end";
    case PageTextId::kToneHoleFrequencyRow:
      return "Frequency for tone hole {1}";
    case PageTextId::kOpenEndFrequencyRow:
      return "Frequency for the open end";
    // Spells out the rule broken: going from tone hole 1 down to the open end, each note must be
    // lower than the one before, as in 880, 784, 698 Hz.
    case PageTextId::kWrongFrequency:
      return "Wrong frequency: the notes must fall from tone hole 1 to the open end!";
    case PageTextId::kResultsOutOfDate:
      return "These results belong to earlier entries: the entries have changed since the "
             "calculation, or a new calculation failed. To calculate again, go to the Results "
             "page once more.";
    // The line break is part of the text: {1} fills the first line and {2} opens the second, so
    // whatever shows it must allow two lines.
    case PageTextId::kDiagnosisNote:
      return "{1}\n{2} for details";
    case PageTextId::kFrequencyInHertz:
      return "{1} Hz";
  }
  // Reached only by a value that is no enumerator.
  return "";
}

}  // namespace sorvel

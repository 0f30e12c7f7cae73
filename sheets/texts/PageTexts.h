// The four pages' own words: the labels and headers of the sheets, the note on results of
// earlier entries, the refusal of a picked frequency, the note over the results sheet and a
// frequency that is no named note.
//
// The page logic names the text and its arguments; each language's catalogue words it, so
// that «Тоновое отверстие 3» and "Tone hole 3" each keep their own order. The Russian texts
// are the pages' as they have always read.
#pragma once

#include <string>
#include <vector>

#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// The Russian texts of the blowing hole's and the open end's labels, from which the Russian
// catalogue words them; a window that names these rows in the language it speaks calls
// BlowingHoleLabel() and OpenEndLabel() (sheets/pages/SheetSetup.h).
inline constexpr const char* kBlowingHoleLabel = "Входное отверстие свистка";
inline constexpr const char* kOpenEndLabel = "Выходное отверстие";

// The note on results of earlier entries in Russian, as the Russian catalogue words it
// (below); the sheet's note is in the language the window speaks.
inline constexpr const char* kResultsOutOfDateNote =
    "Результаты относятся к прежним данным: после расчёта данные изменились или новый расчёт "
    "не удался. Чтобы пересчитать, снова перейдите на страницу «Результаты».";

// Every text the catalogues render; a catalogue that leaves one out does not build.
enum class PageTextId {
  // The header rows of the parameters and results sheets.
  kHoleHeader,
  kDiameterHeader,
  kFrequencyHeader,  // in a column of 60 pixels
  kPositionHeader,
  kGapHeader,
  kCutoffHeader,
  // The copied results have room for whole words, and split a position into its two
  // distances.
  kFrequencyColumn,
  kFromTopHeader,
  kFromEndHeader,
  // The row labels of the sheets.
  kBlowingHoleRow,
  kToneHoleRow,  // {1}: the hole's page number
  kOpenEndRow,
  kToneHoleFrequencyRow,  // {1}: the hole's page number
  kOpenEndFrequencyRow,
  // A picked note that would break the fall of the frequencies from tone hole 1 down.
  kWrongFrequency,
  kResultsOutOfDate,
  // {1}: the diagnosis's first line; {2}: the key of the tuning check.
  kDiagnosisNote,
  // {1}: a frequency written as a number.
  kFrequencyInHertz,
};
inline constexpr int kPageTextIdCount = static_cast<int>(PageTextId::kFrequencyInHertz) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/PageRussian.cpp and
// PageEnglish.cpp, so that a text left out of either does not build.
const char* RussianPagePattern(PageTextId id);
const char* EnglishPagePattern(PageTextId id);

// The pattern of a text in a language, its arguments written {1}, {2}, …
const char* PageTextPattern(PageTextId id, Language language);

// What the four pages speak: the language the window hands them (Window::Speaks), and
// millimetres, which the pages always write in whatever unit the windows beyond them measure.
Spoken PagesSpoken(Language language);

// The text in `language`, its arguments put in.
std::string PageText(PageTextId id, Language language,
                     const std::vector<std::string>& arguments = {});

}  // namespace sorvel

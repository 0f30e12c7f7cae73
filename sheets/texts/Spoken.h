// What is spoken: the language a text is worded in and the unit its lengths are written in.
//
// What flows in: the maker's choice from the corner menu, which the window keeps as one
// Spoken (ui/WindowLanguage.h) and hands to whoever words a text. What flows out: the
// sentence, worded by the catalogue of that language (sheets/texts/<Feature>Russian.cpp or
// …English.cpp) with its lengths in that unit. Page logic and catalogues take the value as a
// parameter, so that a test lays out an English page in inches while the window speaks Russian
// and millimetres, and no text depends on what another window chose a moment ago.
#pragma once

namespace sorvel {

enum class Language { kRussian, kEnglish };

// Millimetres or inches for what Sorvel shows and prints beyond the four pages, which work in
// millimetres and always will (sheets/numbers/LengthUnits.h).
enum class LengthUnit { kMillimetres, kInches };

// Russian and millimetres until the maker chooses otherwise, as the window starts.
struct Spoken {
  Language language = Language::kRussian;
  LengthUnit unit = LengthUnit::kMillimetres;

  bool operator==(const Spoken&) const = default;
};

}  // namespace sorvel

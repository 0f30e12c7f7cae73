// The name of the equal-tempered note a frequency stands for, as the note list writes it.
#pragma once

#include <string>

#include "core/NoteScale.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

// The name of the nearest note of the scale (core/NoteScale.h) when it is one the note list names
// (A3 to F6), otherwise the frequency itself with its unit, " Гц" / " Hz" in `language`: the
// frequencies sheet
// holds any number the maker typed, and a title block must not pass a typed 300 Hz off as D4.
//
// At another reference A4 (the design's tuning system, sheets/tuning/TuningSystem.h) the note is
// the nearest of that reference's equal-tempered grid, so that at A4 = 415 a 415 Hz note is A4, and
// a note off the grid carries its cents as the tuning check writes them: "E4 -13.7" for a pure
// third, "A4# +47.9" for a note between two. At the note list's own 440 the names stay the ones
// the pages have always printed, within a quarter of a semitone or else the frequency.
std::string NoteNameOf(double frequency, double reference, Language language);

}  // namespace sorvel

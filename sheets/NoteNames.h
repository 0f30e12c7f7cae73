// The name of the equal-tempered note a frequency stands for, as the note list writes it.
#pragma once

#include <string>

namespace sorvel {

// The name of the nearest note of the scale (core/NoteScale.h) when it is one the note list names
// (A3 to F6), otherwise the frequency itself with " Гц": the frequencies sheet holds any number the
// maker typed, and a title block must not pass a typed 300 Hz off as D4.
std::string NoteNameOf(double frequency);

}  // namespace sorvel

// The equal-tempered scale, A4 = 440 Hz, and the names of the notes the note list can show.
#pragma once

#include <array>
#include <string_view>

namespace sorvel {

// Notes are counted in semitones from C0 = 0: C4 = 48, A4 = 57.
inline constexpr int kFirstNamedNote = 45;  // A3
inline constexpr int kLastNamedNote = 77;   // F6

// Names of notes 45 to 77, rising: letter, octave, then "#" for a sharp.
extern const std::array<std::string_view, 33> NoteNames;

// e raised to (exponent × ln base), rounded to double. The base is positive.
double Power(double base, double exponent);

// Power(Power(2, 1/12), n − 57) × 440: the twelfth root of two is rounded to double first.
double NoteFrequency(int noteIndex);

// The name of a note from 45 to 77.
std::string_view NoteName(int noteIndex);

}  // namespace sorvel

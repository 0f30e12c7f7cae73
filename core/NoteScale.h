// The equal-tempered scale, A4 = 440 Hz, and the names of the notes the note list can show.
#pragma once

#include <array>
#include <string_view>

namespace sorvel {

// Notes are counted in semitones from C0 = 0: C4 = 48, A4 = 57. The scale is tuned from A4.
inline constexpr int kA4Note = 57;
inline constexpr double kA4Frequency = 440.0;  // Hz
inline constexpr int kSemitonesPerOctave = 12;

inline constexpr int kFirstNamedNote = 45;  // A3
inline constexpr int kLastNamedNote = 77;   // F6

// Names of notes kFirstNamedNote to kLastNamedNote, rising: letter, octave, then "#" for a
// sharp.
extern const std::array<std::string_view, kLastNamedNote - kFirstNamedNote + 1> NoteNames;

// e raised to (exponent × ln base), rounded to double. The base is positive.
double Power(double base, double exponent);

// Power(Power(2, 1/12), n − kA4Note) × kA4Frequency: the twelfth root of two is rounded to
// double first.
double NoteFrequency(int noteIndex);

// The name of a note from kFirstNamedNote to kLastNamedNote.
std::string_view NoteName(int noteIndex);

}  // namespace sorvel

#include "core/NoteScale.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sorvel {

const std::array<std::string_view, kLastNamedNote - kFirstNamedNote + 1> NoteNames = {
    "A3",  "A3#", "B3",  "C4",  "C4#", "D4",  "D4#", "E4",  "F4",  "F4#", "G4",
    "G4#", "A4",  "A4#", "B4",  "C5",  "C5#", "D5",  "D5#", "E5",  "F5",  "F5#",
    "G5",  "G5#", "A5",  "A5#", "B5",  "C6",  "C6#", "D6",  "D6#", "E6",  "F6",
};

double Power(double base, double exponent) {
  const long double logarithm = std::log(static_cast<long double>(base));
  return static_cast<double>(std::exp(static_cast<long double>(exponent) * logarithm));
}

double NoteFrequency(int noteIndex) {
  // The semitone step is rounded to a double before it is raised, so every note carries the
  // same small error of that step, and A4 itself comes out as 440 exactly.
  const double semitone = Power(2.0, 1.0 / kSemitonesPerOctave);
  return Power(semitone, static_cast<double>(noteIndex - kA4Note)) * kA4Frequency;
}

std::string_view NoteName(int noteIndex) {
  if (noteIndex < kFirstNamedNote || noteIndex > kLastNamedNote) {
    throw std::out_of_range("note " + std::to_string(noteIndex) + " has no name");
  }
  return NoteNames[static_cast<std::size_t>(noteIndex - kFirstNamedNote)];
}

}  // namespace sorvel

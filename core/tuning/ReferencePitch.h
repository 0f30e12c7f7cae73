// The reference pitch a maker tunes to, and the equal-tempered grid it lays over every note.
//
// How a tuning system reaches the frequency sheet: the maker chooses a reference A4
// (ReferencePitch.h), a temperament (Temperament.h) or a Scala file (ScalaFile.h), a key and
// a mode (Mode.h); TuningScale.h sets the scale so that it sounds at that reference and gives
// the notes from the open end's note upward, each with the nearest equal-tempered name and
// its cents. The frequency sheet is filled from those notes in sheets/tuning/TuningFill.h. Nothing
// here knows of sheets or text beyond the note names.
#pragma once

#include <string>

#include "core/NoteScale.h"

namespace sorvel {

// A4 in Hz: from the low pitch of old French organs to the high pitch of some Venetian
// instruments, with the modern 440 between.
inline constexpr double kLowestReferencePitch = 380.0;
inline constexpr double kHighestReferencePitch = 480.0;
inline constexpr double kDefaultReferencePitch = kA4Frequency;

bool IsReferencePitch(double hertz);

// Notes are counted as in core/NoteScale.h: semitones from C0, A4 = 57.
// The note's equal-tempered frequency with A4 at `reference` Hz.
double EqualTemperedFrequency(int note, double reference);

// A frequency seen against the equal-tempered grid of the reference: the nearest note and how
// many cents the frequency lies above it (−50 to +50). A frequency of no note at all (0 Hz,
// infinite, or beyond kMaxSemitonesFromA4 of A4) is given as A4 with all its distance in
// cents, never a note number that is no number.
inline constexpr double kMaxSemitonesFromA4 = 1.0e6;
struct NearestNote {
  int note = 0;
  double cents = 0.0;
};
NearestNote NearestEqualTemperedNote(double hertz, double reference);

// A note's name as the note list writes it, letter, octave, then "#" for a sharp: "C4#".
std::string EqualTemperedNoteName(int note);

// The interval from one frequency to another in cents.
double CentsBetween(double lowerHertz, double upperHertz);

}  // namespace sorvel

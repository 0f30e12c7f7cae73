// A scale set at its pitch: the degrees of one period above a tonic that sounds at a known
// frequency, and the notes it gives from the open end's note upward.
#pragma once

#include <vector>

#include "core/tuning/Mode.h"
#include "core/tuning/ScalaFile.h"
#include "core/tuning/Temperament.h"

namespace sorvel {

struct TuningScale {
  // Degree 0 is the tonic; each rising, all within one period.
  std::vector<double> degreeCents{0.0};
  double periodCents = 1200.0;
  // The equal-tempered note the tonic is taken as (semitones from C0, as core/NoteScale.h),
  // by which the degrees of other octaves are counted, and the frequency it sounds at.
  int tonicNote = 48;
  double tonicFrequency = 0.0;  // Hz

  int DegreesPerPeriod() const { return static_cast<int>(degreeCents.size()); }
};

// Pitch classes of the key, C = 0 … B = 11; the tonic sits in the fourth octave (C4 … B4).
inline constexpr int kPitchClasses = 12;
inline constexpr int kTonicOctaveNote = 48;

// The temperament laid on the key, with the mode's steps for degrees, set so that its own A4
// sounds at the reference: in quarter-comma meantone on D at 415 Hz, A4 is 415 Hz and D4 a
// tempered fifth below it.
TuningScale TemperedScale(Temperament temperament, int key, Mode mode, double reference);

// A Scala scale with no keyboard mapping: its 1/1 on the tonic, at the tonic's
// equal-tempered pitch from the reference, and every degree of the scale a degree of the mode.
TuningScale ScalaTuningScale(const ScalaScale& scale, int key, double reference);

// A Scala scale through its keyboard mapping: degree 0 on the map's middle key, tuned so that
// the reference key sounds at the map's frequency. Refused when the reference key has no note.
ScalaReading<TuningScale> MappedScalaTuningScale(const ScalaScale& scale,
                                                 const KeyboardMapping& mapping);

// The frequency of a degree counted from the tonic, in any period: −1 the degree below it.
double DegreeFrequency(const TuningScale& scale, int degree);

// A note as the maker reads it: its frequency and the nearest equal-tempered note of the
// reference with the cents the frequency lies off it.
struct TunedNote {
  int degree = 0;
  double hertz = 0.0;
  int nearestNote = 0;
  double cents = 0.0;
};

TunedNote TuneDegree(const TuningScale& scale, int degree, double reference);

// `count` notes from the bottom degree upward, each the next degree of the scale.
std::vector<TunedNote> NotesUpward(const TuningScale& scale, int bottomDegree, int count,
                                   double reference);

}  // namespace sorvel

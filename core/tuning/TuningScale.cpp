#include "core/tuning/TuningScale.h"

#include <cmath>

#include "core/NoteScale.h"
#include "core/tuning/ReferencePitch.h"

namespace sorvel {

namespace {

int FloorDivide(int value, int divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Cents of a degree of the scale counted from the tonic, in any period.
double DegreeCents(const TuningScale& scale, int degree) {
  const int perPeriod = scale.DegreesPerPeriod();
  const int period = FloorDivide(degree, perPeriod);
  return scale.degreeCents[static_cast<std::size_t>(degree - period * perPeriod)] +
         period * scale.periodCents;
}

double RaisedByCents(double hertz, double cents) {
  return hertz * std::exp2(cents / 1200.0);
}

// The degrees of a Scala scale within one period: 1/1 and every pitch below the period.
TuningScale ScalaDegrees(const ScalaScale& scale) {
  TuningScale tuning;
  tuning.periodCents = scale.PeriodCents();
  for (std::size_t pitch = 0; pitch + 1 < scale.pitchCents.size(); ++pitch) {
    tuning.degreeCents.push_back(scale.pitchCents[pitch]);
  }
  return tuning;
}

}  // namespace

TuningScale TemperedScale(Temperament temperament, int key, Mode mode, double reference) {
  const std::array<double, 12> cents = TemperamentCents(temperament);
  TuningScale scale;
  scale.degreeCents.clear();
  for (int step : ModeSteps(mode)) {
    scale.degreeCents.push_back(cents[static_cast<std::size_t>(step)]);
  }
  scale.tonicNote = kTonicOctaveNote + key;
  // A4 is the temperament's chromatic step (9 − key) above the tonic, an octave lower for
  // the keys above A whose tonic lies above A4.
  const int stepsToA4 = kA4Note - scale.tonicNote;
  const int octaves = FloorDivide(stepsToA4, kPitchClasses);
  const int step = stepsToA4 - octaves * kPitchClasses;
  const double a4Cents = cents[static_cast<std::size_t>(step)] + 1200.0 * octaves;
  scale.tonicFrequency = RaisedByCents(reference, -a4Cents);
  return scale;
}

TuningScale ScalaTuningScale(const ScalaScale& scale, int key, double reference) {
  TuningScale tuning = ScalaDegrees(scale);
  tuning.tonicNote = kTonicOctaveNote + key;
  tuning.tonicFrequency = EqualTemperedFrequency(tuning.tonicNote, reference);
  return tuning;
}

ScalaReading<TuningScale> MappedScalaTuningScale(const ScalaScale& scale,
                                                 const KeyboardMapping& mapping) {
  ScalaReading<TuningScale> reading;
  TuningScale tuning = ScalaDegrees(scale);
  // Key 60 is C4, note 48 here.
  tuning.tonicNote = mapping.middleKey - 12;
  const int keys = mapping.referenceKey - mapping.middleKey;
  double cents = 0.0;
  if (mapping.mapSize == 0) {
    cents = DegreeCents(tuning, keys);
  } else {
    const int round = FloorDivide(keys, mapping.mapSize);
    const std::optional<int> degree =
        mapping.degrees[static_cast<std::size_t>(keys - round * mapping.mapSize)];
    if (!degree) {
      reading.problem = {ScalaProblem::kReferenceKeyUnmapped, mapping.referenceKeyLine,
                         std::to_string(mapping.referenceKey)};
      return reading;
    }
    // Each round of the map goes up by the degrees it names as its formal octave (the scale's
    // own period when it names none), counted along the scale as the format counts them.
    const int roundDegrees =
        mapping.periodDegree == 0 ? tuning.DegreesPerPeriod() : mapping.periodDegree;
    cents = DegreeCents(tuning, *degree + round * roundDegrees);
  }
  tuning.tonicFrequency = RaisedByCents(mapping.referenceFrequency, -cents);
  if (!(tuning.tonicFrequency >= kLowestHeardHertz &&
        tuning.tonicFrequency <= kHighestHeardHertz)) {
    reading.problem = {ScalaProblem::kTonicNotHeard, mapping.referenceKeyLine,
                       std::to_string(mapping.middleKey)};
    return reading;
  }
  reading.value = std::move(tuning);
  return reading;
}

double DegreeFrequency(const TuningScale& scale, int degree) {
  return RaisedByCents(scale.tonicFrequency, DegreeCents(scale, degree));
}

TunedNote TuneDegree(const TuningScale& scale, int degree, double reference) {
  const double hertz = DegreeFrequency(scale, degree);
  const NearestNote nearest = NearestEqualTemperedNote(hertz, reference);
  return {degree, hertz, nearest.note, nearest.cents};
}

std::vector<TunedNote> NotesUpward(const TuningScale& scale, int bottomDegree, int count,
                                   double reference) {
  std::vector<TunedNote> notes;
  for (int degree = bottomDegree; degree < bottomDegree + count; ++degree) {
    notes.push_back(TuneDegree(scale, degree, reference));
  }
  return notes;
}

}  // namespace sorvel

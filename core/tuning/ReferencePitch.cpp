#include "core/tuning/ReferencePitch.h"

#include <cmath>

#include "core/NoteScale.h"

namespace sorvel {

bool IsReferencePitch(double hertz) {
  return hertz >= kLowestReferencePitch && hertz <= kHighestReferencePitch;
}

double EqualTemperedFrequency(int note, double reference) {
  return reference * std::exp2(static_cast<double>(note - kA4Note) / kSemitonesPerOctave);
}

NearestNote NearestEqualTemperedNote(double hertz, double reference) {
  const double semitonesFromA4 = kSemitonesPerOctave * std::log2(hertz / reference);
  if (!std::isfinite(semitonesFromA4) || std::abs(semitonesFromA4) > kMaxSemitonesFromA4) {
    return {kA4Note, semitonesFromA4 * 100.0};
  }
  const double nearest = std::round(semitonesFromA4);
  return {kA4Note + static_cast<int>(nearest), 100.0 * (semitonesFromA4 - nearest)};
}

std::string EqualTemperedNoteName(int note) {
  static const char* const kLetters[12] = {"C", "C", "D", "D", "E", "F",
                                           "F", "G", "G", "A", "A", "B"};
  static const bool kSharp[12] = {false, true,  false, true,  false, false,
                                  true,  false, true,  false, true,  false};
  // Floor division, so that notes below C0 keep their letters.
  const int octave = note >= 0 ? note / 12 : -((-note + 11) / 12);
  const int pitchClass = note - 12 * octave;
  std::string name = std::string(kLetters[pitchClass]) + std::to_string(octave);
  if (kSharp[pitchClass]) {
    name += "#";
  }
  return name;
}

double CentsBetween(double lowerHertz, double upperHertz) {
  return 1200.0 * std::log2(upperHertz / lowerHertz);
}

}  // namespace sorvel

// The temperaments a maker can tune the holes to: each the twelve notes of an octave above its
// tonic, in cents, built from the author's own definition (ratios, or fifths tempered by a
// share of a comma), cited at each in Temperament.cpp.
#pragma once

#include <array>
#include <string_view>

namespace sorvel {

enum class Temperament {
  kEqual,
  kJustIntonation,
  kQuarterCommaMeantone,
  kPythagorean,
  kWerckmeisterIII,
  kKirnbergerIII,
  kVallotti,
};

inline constexpr std::array<Temperament, 7> kTemperaments = {
    Temperament::kEqual,       Temperament::kJustIntonation,  Temperament::kQuarterCommaMeantone,
    Temperament::kPythagorean, Temperament::kWerckmeisterIII, Temperament::kKirnbergerIII,
    Temperament::kVallotti,
};

// The twelve chromatic steps above the tonic, [0] = 0, in cents. A temperament built on a
// key is its table laid on that key: the tonic takes the place of the author's C.
std::array<double, 12> TemperamentCents(Temperament temperament);

}  // namespace sorvel

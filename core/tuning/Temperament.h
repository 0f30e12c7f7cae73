// The temperaments a maker can tune the holes to: each the twelve notes of an octave above its
// tonic, in cents, built from the author's own definition (ratios, or fifths tempered by a
// share of a comma), cited at each in Temperament.cpp.
#pragma once

#include <array>
#include <string_view>

#include "core/EveryValue.h"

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

// Names every temperament (core/EveryValue.h): one added above and not here fails to build.
constexpr bool IsTemperament(Temperament temperament) {
  switch (temperament) {
    case Temperament::kEqual:
    case Temperament::kJustIntonation:
    case Temperament::kQuarterCommaMeantone:
    case Temperament::kPythagorean:
    case Temperament::kWerckmeisterIII:
    case Temperament::kKirnbergerIII:
    case Temperament::kVallotti:
      return true;
  }
  return false;
}

// Every temperament, in the order the tuning-system dialog offers them; the design file's
// words and the dialog's items are read from it.
inline constexpr std::array<Temperament, 7> kTemperaments = {
    Temperament::kEqual,       Temperament::kJustIntonation,  Temperament::kQuarterCommaMeantone,
    Temperament::kPythagorean, Temperament::kWerckmeisterIII, Temperament::kKirnbergerIII,
    Temperament::kVallotti,
};
static_assert(ListsEveryValue(kTemperaments, IsTemperament));

// The twelve chromatic steps above the tonic, [0] = 0, in cents. A temperament built on a
// key is its table laid on that key: the tonic takes the place of the author's C.
std::array<double, 12> TemperamentCents(Temperament temperament);

}  // namespace sorvel

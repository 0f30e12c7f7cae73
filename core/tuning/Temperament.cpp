#include "core/tuning/Temperament.h"

#include <cmath>

namespace sorvel {

namespace {

double RatioCents(double ratio) {
  return 1200.0 * std::log2(ratio);
}

const double kPureFifth = RatioCents(3.0 / 2.0);
// The Pythagorean comma, twelve pure fifths over seven octaves (531441/524288), and the
// syntonic comma, four pure fifths over a pure major third and two octaves (81/80).
const double kPythagoreanComma = RatioCents(531441.0 / 524288.0);
const double kSyntonicComma = RatioCents(81.0 / 80.0);
// The schisma, by which the Pythagorean comma exceeds the syntonic.
const double kSchisma = kPythagoreanComma - kSyntonicComma;

// The chain of fifths of the twelve notes spelled from E♭ to G♯, as the keyboard
// temperaments below are all set: E♭ B♭ F C G D A E B F♯ C♯ G♯. Each note's chromatic step
// above C, in chain order.
constexpr std::array<int, 12> kChainSteps = {3, 10, 5, 0, 7, 2, 9, 4, 11, 6, 1, 8};
constexpr int kChainC = 3;

// A temperament given by its eleven fifths from E♭–B♭ to C♯–G♯, each in cents: C is laid at
// 0 and every other note found by going up or down the chain, folded into the octave.
std::array<double, 12> FromFifths(const std::array<double, 11>& fifths) {
  std::array<double, 12> cents{};
  double position = 0.0;
  for (int link = kChainC; link < 11; ++link) {
    position += fifths[static_cast<std::size_t>(link)];
    cents[static_cast<std::size_t>(kChainSteps[static_cast<std::size_t>(link + 1)])] = position;
  }
  position = 0.0;
  for (int link = kChainC - 1; link >= 0; --link) {
    position -= fifths[static_cast<std::size_t>(link)];
    cents[static_cast<std::size_t>(kChainSteps[static_cast<std::size_t>(link)])] = position;
  }
  for (double& step : cents) {
    step -= 1200.0 * std::floor(step / 1200.0);
  }
  return cents;
}

// The fifths of the chain, all pure but those narrowed (by link: 0 is E♭–B♭, 3 is C–G).
std::array<double, 11> PureFifthsExcept(std::initializer_list<int> links, double narrowing) {
  std::array<double, 11> fifths{};
  fifths.fill(kPureFifth);
  for (int link : links) {
    fifths[static_cast<std::size_t>(link)] -= narrowing;
  }
  return fifths;
}

// The links of the chain by their two notes.
enum FifthLink : int { kEbBb, kBbF, kFC, kCG, kGD, kDA, kAE, kEB, kBFs, kFsCs, kCsGs };

std::array<double, 12> Equal() {
  std::array<double, 12> cents{};
  for (int step = 0; step < 12; ++step) {
    cents[static_cast<std::size_t>(step)] = 100.0 * step;
  }
  return cents;
}

// Five-limit just intonation on the tonic, the ratios of the usual chromatic just scale:
// Barbour, J. M. (1951), "Tuning and Temperament: A Historical Survey", the just chromatic
// scale of pure fifths and thirds on C.
std::array<double, 12> JustIntonation() {
  static constexpr std::array<std::array<double, 2>, 12> kRatios = {{
      {1, 1},
      {16, 15},
      {9, 8},
      {6, 5},
      {5, 4},
      {4, 3},
      {45, 32},
      {3, 2},
      {8, 5},
      {5, 3},
      {9, 5},
      {15, 8},
  }};
  std::array<double, 12> cents{};
  for (std::size_t step = 0; step < 12; ++step) {
    cents[step] = RatioCents(kRatios[step][0] / kRatios[step][1]);
  }
  return cents;
}

// Quarter-comma meantone: every fifth narrowed by a quarter of the syntonic comma, so that
// four fifths make a pure major third 5/4. Aaron, P. (1523), "Toscanello in musica"; the
// exact quarter comma as Zarlino, G. (1571), "Dimostrationi harmoniche" gives it.
std::array<double, 12> QuarterCommaMeantone() {
  std::array<double, 11> fifths{};
  fifths.fill(RatioCents(std::pow(5.0, 0.25)));
  return FromFifths(fifths);
}

// Pythagorean: eleven pure fifths 3/2 from E♭ to G♯, the wolf between G♯ and E♭.
// Barbour, J. M. (1951), "Tuning and Temperament: A Historical Survey", the Pythagorean
// chromatic scale.
std::array<double, 12> Pythagorean() {
  return FromFifths(PureFifthsExcept({}, 0.0));
}

// Werckmeister III ("correct temperament No. 1"): C–G, G–D, D–A and B–F♯ narrowed by a
// quarter of the Pythagorean comma, every other fifth pure. Werckmeister, A. (1691),
// "Musicalische Temperatur".
std::array<double, 12> WerckmeisterIII() {
  return FromFifths(PureFifthsExcept({kCG, kGD, kDA, kBFs}, kPythagoreanComma / 4.0));
}

// Kirnberger III: C–G, G–D, D–A and A–E narrowed by a quarter of the syntonic comma (so C–E
// is a pure 5/4), F♯–C♯ by the schisma, every other fifth pure. Kirnberger, J. P. (1779),
// letter to J. N. Forkel, as set out in Barbour, J. M. (1951), "Tuning and Temperament: A
// Historical Survey".
std::array<double, 12> KirnbergerIII() {
  std::array<double, 11> fifths = PureFifthsExcept({kCG, kGD, kDA, kAE}, kSyntonicComma / 4.0);
  fifths[kFsCs] -= kSchisma;
  return FromFifths(fifths);
}

// Vallotti: the six fifths F–C–G–D–A–E–B narrowed by a sixth of the Pythagorean comma, the
// other six pure. Vallotti, F. A. (1779), "Della scienza teorica e pratica della moderna
// musica".
std::array<double, 12> Vallotti() {
  return FromFifths(PureFifthsExcept({kFC, kCG, kGD, kDA, kAE, kEB}, kPythagoreanComma / 6.0));
}

}  // namespace

std::array<double, 12> TemperamentCents(Temperament temperament) {
  switch (temperament) {
    case Temperament::kEqual:
      return Equal();
    case Temperament::kJustIntonation:
      return JustIntonation();
    case Temperament::kQuarterCommaMeantone:
      return QuarterCommaMeantone();
    case Temperament::kPythagorean:
      return Pythagorean();
    case Temperament::kWerckmeisterIII:
      return WerckmeisterIII();
    case Temperament::kKirnbergerIII:
      return KirnbergerIII();
    case Temperament::kVallotti:
      return Vallotti();
  }
  return Equal();
}

}  // namespace sorvel

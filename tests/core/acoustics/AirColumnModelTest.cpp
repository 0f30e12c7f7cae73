// The model's notes against closed forms worked here from the physics, not from the model's
// own chain of matrices: a plain tube, a tube with one open hole, a tube with one closed hole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/acoustics/AirColumn.h"
#include "core/acoustics/InputImpedance.h"
#include "core/acoustics/Radiation.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/ToneHole.h"

namespace sorvel::acoustics {
namespace {

const AirProperties kAir = AirAt(AirConditions{});
constexpr double kBoreRadius = 0.0095;
constexpr double kPi = std::numbers::pi;

AirColumn Tube(double length, std::vector<AirColumnHole> holes = {}) {
  AirColumn column;
  column.boreRadius = kBoreRadius;
  column.length = length;
  column.holes = std::move(holes);
  return column;
}

AirColumnHole Hole(double position, double radius, double chimney) {
  const ToneHoleGeometry geometry{kBoreRadius, radius, chimney};
  return AirColumnHole{1, position, geometry, ToneHoleLengthsOf(geometry, ModelChoices{})};
}

// The lowest note of a tube open at both ends, without wall losses: half a wavelength fits
// the tube and its end correction, f = c / (2 (L + δ(f))), δ the radiation's own correction
// at that very frequency, solved by iteration. With ka below 0.1 the small radiation loss
// moves the impedance minimum by less than a thousandth of a cent from this phase condition.
struct TubeCase {
  std::string name;
  double length;
};

void PrintTo(const TubeCase& c, std::ostream* os) {
  *os << c.name;
}

// The same column heard without wall losses, for the closed forms of a lossless tube.
AirColumn Lossless(AirColumn column) {
  column.choices.wallLosses = WallLosses::kNone;
  return column;
}

class OpenTube : public ::testing::TestWithParam<TubeCase> {};

TEST_P(OpenTube, SoundsHalfAWavelengthWithItsEndCorrection) {
  const double length = GetParam().length;
  double f = kAir.soundSpeed / (2.0 * length);
  for (int i = 0; i < 50; ++i) {
    const double ka = 2.0 * kPi * f * kBoreRadius / kAir.soundSpeed;
    f = kAir.soundSpeed / (2.0 * (length + kBoreRadius * UnflangedEndCorrection(ka)));
  }
  const AirColumn tube = Tube(length);
  const std::optional<double> note = SoundingFrequency(Lossless(tube), {}, f * 1.01, kAir);
  ASSERT_TRUE(note.has_value());
  EXPECT_NEAR(Cents(*note, f), 0.0, 0.01);
  // Levine & Schwinger's low-frequency end correction, 0.6133 radii, is within a cent or so.
  const double lowFrequencyLimit = kAir.soundSpeed / (2.0 * (length + 0.6133 * kBoreRadius));
  EXPECT_NEAR(Cents(*note, lowFrequencyLimit), 0.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenTube,
                         ::testing::Values(TubeCase{"TrebleWhistle", 0.3},
                                           TubeCase{"AltoWhistle", 0.45},
                                           TubeCase{"LowWhistle", 0.65}),
                         [](const ::testing::TestParamInfo<TubeCase>& info) {
                           return info.param.name;
                         });

// Wall losses slow the wave by the factor 1 + 1.045/r_v (Keefe 1984 at 300 K, close enough at
// 23 °C): the tube's note falls by about that much.
TEST(OpenTubeWithLosses, FallsByTheBoundaryLayersDelay) {
  const AirColumn tube = Tube(0.6);
  const std::optional<double> lossless = SoundingFrequency(Lossless(tube), {}, 280.0, kAir);
  const std::optional<double> lossy = SoundingFrequency(tube, {}, 280.0, kAir);
  ASSERT_TRUE(lossless && lossy);
  const double rv = kBoreRadius * std::sqrt(2.0 * kPi * *lossy * kAir.density / kAir.viscosity);
  const double expected = -1200.0 * std::log2(1.0 + 1.045 / rv);
  EXPECT_NEAR(Cents(*lossy, *lossless), expected, 0.05 * std::abs(expected));
}

// One open hole, worked as a lumped network by hand: the open end's radiation carried up the
// bore below the hole with the lossless line formula, the hole's T-network (half the series
// impedance, the shunt across, the other half), then the bore above the hole. The note is the
// least |Z| at the top, found here by golden sections on the worked impedance.
TEST(OneOpenHole, SoundsWhereItsTNetworkPutsTheMinimum) {
  const double length = 0.6, position = 0.45;
  const ToneHoleGeometry geometry{kBoreRadius, 0.004, 0.003};
  const ToneHoleLengths lengths = ToneHoleLengthsOf(geometry, ModelChoices{});
  const double zc = kAir.density * kAir.soundSpeed / (kPi * kBoreRadius * kBoreRadius);
  const Complex j(0.0, 1.0);
  const auto line = [&](double k, double l, Complex load) {
    return zc * (load + j * zc * std::tan(k * l)) / (zc + j * load * std::tan(k * l));
  };
  const auto worked = [&](double f) {
    const double k = 2.0 * kPi * f / kAir.soundSpeed;
    const ToneHoleImpedances hole =
        ToneHoleImpedance(geometry, lengths, true, f, kAir, WallLosses::kNone);
    const Complex belowHole =
        line(k, length - position, UnflangedRadiationImpedance(kBoreRadius, f, kAir));
    const Complex series = 0.5 * hole.series + belowHole;
    const Complex atHole = 0.5 * hole.series + hole.shunt * series / (hole.shunt + series);
    return std::abs(line(k, position, atHole));
  };
  // Golden sections between a little below the whole tube's note and the note of the tube
  // cut at the hole: one minimum lies between them, the maxima of |Z| lie half a harmonic out.
  double a = 0.95 * kAir.soundSpeed / (2.0 * length);
  double b = kAir.soundSpeed / (2.0 * position);
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double c = b - g * (b - a), d = a + g * (b - a);
  for (int i = 0; i < 200; ++i) {
    if (worked(c) < worked(d)) {
      b = d;
    } else {
      a = c;
    }
    c = b - g * (b - a);
    d = a + g * (b - a);
  }
  const double expected = 0.5 * (a + b);

  const AirColumn tube = Tube(length, {Hole(position, 0.004, 0.003)});
  const std::optional<double> note =
      SoundingFrequency(Lossless(tube), {true}, expected * 0.99, kAir);
  ASSERT_TRUE(note.has_value());
  EXPECT_NEAR(Cents(*note, expected), 0.0, 0.01);
  // The hole raises the note above the whole tube's and leaves it below the tube cut there.
  EXPECT_GT(*note, kAir.soundSpeed / (2.0 * (length + 0.6133 * kBoreRadius)));
  EXPECT_LT(*note, kAir.soundSpeed / (2.0 * position));
}

// A closed hole is a small side volume V. Rayleigh's perturbation of a tube's mode (Lord
// Rayleigh, 1896, "The Theory of Sound", §§ 88–90): a volume V at the point x of a half-wave
// mode of effective length L′ lowers the note by Δf/f = −(V / (S L′)) sin²(π x / L′), nothing
// at the pressure nodes and most at the antinode. V is the chimney's own, πb²t: the flow
// turning into the hole adds mass, not volume. What the volume leaves out is the hole's small
// series mass, which matters only away from the antinode (a couple of per cent at the quarter
// points for this deep, narrow hole), and the chimney's own wave (kt ≈ 0.1: 0.4 %).
struct ClosedHoleCase {
  std::string name;
  double place;      // x / L′
  double tolerance;  // share of the expected shift
};

void PrintTo(const ClosedHoleCase& c, std::ostream* os) {
  *os << c.name;
}

class ClosedHole : public ::testing::TestWithParam<ClosedHoleCase> {};

TEST_P(ClosedHole, LowersTheNoteAsRayleighsAddedVolumeDoes) {
  const double length = 0.6, radius = 0.002, chimney = 0.02;
  const AirColumn plain = Tube(length);
  const std::optional<double> before = SoundingFrequency(Lossless(plain), {}, 280.0, kAir);
  ASSERT_TRUE(before.has_value());
  const double effective = kAir.soundSpeed / (2.0 * *before);
  const double x = GetParam().place * effective;
  const AirColumn holed = Tube(length, {Hole(x, radius, chimney)});
  const std::optional<double> after = SoundingFrequency(Lossless(holed), {false}, 280.0, kAir);
  ASSERT_TRUE(after.has_value());

  const double volume = kPi * radius * radius * chimney;
  const double area = kPi * kBoreRadius * kBoreRadius;
  const double s = std::sin(kPi * GetParam().place);
  const double expected = -volume / (area * effective) * s * s;
  const double shift = (*after - *before) / *before;
  EXPECT_NEAR(shift, expected, GetParam().tolerance * std::abs(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedHole,
                         ::testing::Values(ClosedHoleCase{"AtThePressureAntinode", 0.5, 0.01},
                                           ClosedHoleCase{"AQuarterDown", 0.25, 0.04},
                                           ClosedHoleCase{"ThreeQuartersDown", 0.75, 0.04},
                                           ClosedHoleCase{"TwoFifthsDown", 0.4, 0.02}),
                         [](const ::testing::TestParamInfo<ClosedHoleCase>& info) {
                           return info.param.name;
                         });

// The whole column, each of its matrices of unit determinant, has one too.
TEST(ColumnMatrix, IsReciprocalWithEveryHoleOpenOrClosed) {
  const AirColumn tube =
      Tube(0.6, {Hole(0.3, 0.004, 0.003), Hole(0.4, 0.0035, 0.003), Hole(0.5, 0.004, 0.003)});
  for (const std::vector<bool>& open :
       {std::vector<bool>{false, false, false}, std::vector<bool>{false, true, true}}) {
    for (WallLosses losses : {WallLosses::kNone, WallLosses::kViscothermal}) {
      AirColumn heard = tube;
      heard.choices.wallLosses = losses;
      const Complex det = ColumnMatrix(heard, open, 400.0, kAir).Determinant();
      EXPECT_NEAR(std::abs(det - 1.0), 0.0, 1e-9);
    }
  }
}

// The chain of pressure and flow the notes are found with gives the same impedance as the
// product of the pieces' matrices loaded by the open end.
TEST(InputImpedance, IsTheColumnMatrixLoadedByTheOpenEnd) {
  const AirColumn tube =
      Tube(0.6, {Hole(0.3, 0.004, 0.003), Hole(0.4, 0.0035, 0.0025), Hole(0.5, 0.004, 0.003)});
  const std::vector<bool> open{false, true, true};
  for (double f : {250.0, 431.0, 1200.0}) {
    const Complex byMatrix = ColumnMatrix(tube, open, f, kAir)
                                 .InputImpedance(UnflangedRadiationImpedance(kBoreRadius, f, kAir));
    const Complex chained = InputImpedance(tube, open, f, kAir);
    EXPECT_NEAR(std::abs(byMatrix - chained) / std::abs(byMatrix), 0.0, 1e-9) << f << " Hz";
  }
}

}  // namespace
}  // namespace sorvel::acoustics

#include "core/acoustics/ToneHole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace sorvel::acoustics {
namespace {

const AirProperties kAir = AirAt(AirConditions{});

struct HoleCase {
  std::string name;
  ToneHoleGeometry geometry;
  bool open;
  double frequency;
  WallLosses losses;
};

void PrintTo(const HoleCase& c, std::ostream* os) {
  *os << c.name;
}

class ToneHoleNetwork : public ::testing::TestWithParam<HoleCase> {
 protected:
  ToneHoleImpedances Impedances() const {
    const HoleCase& c = GetParam();
    return ToneHoleImpedance(c.geometry, ToneHoleLengthsOf(c.geometry, ModelChoices{}), c.open,
                             c.frequency, kAir, c.losses);
  }
};

// A symmetric T-network of passive impedances is reciprocal: its determinant is one.
TEST_P(ToneHoleNetwork, HasAUnitDeterminant) {
  const Complex det = ToneHoleMatrix(Impedances()).Determinant();
  EXPECT_NEAR(det.real(), 1.0, 1e-9);
  EXPECT_NEAR(det.imag(), 0.0, 1e-9);
}

TEST_P(ToneHoleNetwork, CarriesALoadAsItsMatrixDoes) {
  const ToneHoleImpedances z = Impedances();
  const double zc =
      kAir.density * kAir.soundSpeed /
      (std::numbers::pi * GetParam().geometry.boreRadius * GetParam().geometry.boreRadius);
  for (const Complex load : {Complex(0.002, 0.05) * zc, Complex(0.5, -3.0) * zc}) {
    const Complex byMatrix = ToneHoleMatrix(z).InputImpedance(load);
    const Complex direct = ToneHoleInputImpedance(z, load);
    EXPECT_NEAR(std::abs(byMatrix - direct) / std::abs(direct), 0.0, 1e-9);
  }
}

// An open hole lets sound out (its shunt takes power: positive resistance) and acts as a mass
// (positive reactance) well below its chimney's own resonance; a closed one is a small volume
// (negative reactance). Both shorten the bore a little in series (negative series reactance).
TEST_P(ToneHoleNetwork, HasTheSignsOfAMassOrAVolume) {
  const ToneHoleImpedances z = Impedances();
  EXPECT_GT(z.shunt.imag() * (GetParam().open ? 1.0 : -1.0), 0.0);
  EXPECT_GE(z.shunt.real(), -1e-12 * std::abs(z.shunt)) << "rounding aside, no gain";
  EXPECT_LT(z.series.imag(), 0.0);
}

constexpr ToneHoleGeometry kWorkedHole{0.0095, 0.004, 0.003};
constexpr ToneHoleGeometry kSmallDeepHole{0.0075, 0.0025, 0.004};
constexpr ToneHoleGeometry kWideShallowHole{0.011, 0.005, 0.0015};

INSTANTIATE_TEST_SUITE_P(
    Cases, ToneHoleNetwork,
    ::testing::Values(
        HoleCase{"OpenLossless", kWorkedHole, true, 440.0, WallLosses::kNone},
        HoleCase{"OpenLossy", kWorkedHole, true, 440.0, WallLosses::kViscothermal},
        HoleCase{"ClosedLossless", kWorkedHole, false, 440.0, WallLosses::kNone},
        HoleCase{"ClosedLossy", kWorkedHole, false, 440.0, WallLosses::kViscothermal},
        HoleCase{"SmallDeepOpenLowNote", kSmallDeepHole, true, 250.0, WallLosses::kViscothermal},
        HoleCase{"SmallDeepClosedHighNote", kSmallDeepHole, false, 1500.0,
                 WallLosses::kViscothermal},
        HoleCase{"WideShallowOpen", kWideShallowHole, true, 700.0, WallLosses::kViscothermal},
        HoleCase{"WideShallowClosed", kWideShallowHole, false, 700.0, WallLosses::kNone}),
    [](const ::testing::TestParamInfo<HoleCase>& info) { return info.param.name; });

// A closed hole narrowed towards nothing leaves the bore as it was: no series impedance and no
// flow into the hole. (Without wall losses: the boundary-layer expansion holds for holes of a
// millimetre and up, not for a pinhole.)
TEST(ToneHole, AVanishingClosedHoleLeavesTheBoreAlone) {
  const ToneHoleGeometry pinhole{0.0095, 1e-6, 0.003};
  const TransferMatrix m = ToneHoleMatrix(ToneHoleImpedance(
      pinhole, ToneHoleLengthsOf(pinhole, ModelChoices{}), false, 440.0, kAir, WallLosses::kNone));
  const double zc = kAir.density * kAir.soundSpeed / (std::numbers::pi * 0.0095 * 0.0095);
  EXPECT_NEAR(std::abs(m.a - 1.0), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(m.b) / zc, 0.0, 1e-9);
  EXPECT_NEAR(std::abs(m.c) * zc, 0.0, 1e-9);
}

// Lefebvre & Scavone's fits of the inner length and of the open and closed series lengths,
// evaluated term by term by tone_hole_lengths.py beside this test, at hole-to-bore ratios and
// chimney heights across the range they computed.
TEST(ToneHoleLengths, FollowLefebvreAndScavonesFits) {
  struct Row {
    double delta;
    double chimneyOverHole;  // t/b
    double inner;            // t_i/b
    double seriesOpen;       // t_a/b, open
    double seriesClosed;     // t_a/b, closed
  };
  const std::vector<Row> rows = {
      {0.3, 0.5, 0.69822, -0.02678, -0.02355},  {0.3, 1.5, 0.69822, -0.02610, -0.02608},
      {0.5, 0.5, 0.56344, -0.07439, -0.06543},  {0.5, 1.5, 0.56344, -0.07251, -0.07244},
      {0.7, 0.75, 0.41210, -0.14311, -0.13767}, {0.7, 2.0, 0.41210, -0.14210, -0.14209},
      {0.9, 1.0, 0.24706, -0.23534, -0.23265},
  };
  const double bore = 0.0095;
  for (const Row& row : rows) {
    const double b = row.delta * bore;
    const ToneHoleLengths lengths =
        ToneHoleLengthsOf({bore, b, row.chimneyOverHole * b}, ModelChoices{});
    EXPECT_NEAR(lengths.inner / b, row.inner, 1e-5)
        << "delta " << row.delta << ", t/b " << row.chimneyOverHole;
    EXPECT_NEAR(lengths.seriesOpen / b, row.seriesOpen, 1e-5)
        << "delta " << row.delta << ", t/b " << row.chimneyOverHole;
    EXPECT_NEAR(lengths.seriesClosed / b, row.seriesClosed, 1e-5)
        << "delta " << row.delta << ", t/b " << row.chimneyOverHole;
  }
}

// The mouth's outer end correction lies between the unflanged tube's 0.6133 b and the infinite
// flange's 0.8216 b for every hole, from a small hole in a thick tube to one as wide as a
// tube of no thickness, and shrinks as the hole widens against the tube it sits in. A fit that held
// only for small holes gave 0.55 b at b/(a + t) = 0.5 and 0.41 b at 0.857, shorter than no flange
// at all.
TEST(ToneHoleLengths, RadiationLiesBetweenNoFlangeAndAnInfiniteOne) {
  struct Row {
    std::string name;
    ToneHoleGeometry geometry;
  };
  const std::vector<Row> rows = {
      {"PinholeInAThickTube", {0.0095, 0.0001, 0.005}},     // 0.007
      {"SmallHoleInAThickTube", {0.0075, 0.0015, 0.005}},   // b/(a + t) = 0.12
      {"WorkedWhistlesHole", {0.0095, 0.004, 0.003}},       // 0.32
      {"HalfTheOuterRadius", {0.009, 0.006, 0.003}},        // 0.5
      {"WideHoleInAThinTube", {0.0065, 0.006, 0.0005}},     // 0.857
      {"AsWideAsTheBoreInAFoil", {0.006, 0.006, 0.00001}},  // 0.998
  };
  double previousRatio = 0.0;
  double previousCorrection = 1.0;
  for (const Row& row : rows) {
    const ToneHoleGeometry& g = row.geometry;
    const double b = g.holeRadius;
    const double correction = ToneHoleLengthsOf(g, ModelChoices{}).radiation / b;
    EXPECT_GE(correction, 0.6133 - 1e-9) << row.name;
    EXPECT_LE(correction, 0.8216 + 1e-9) << row.name;
    const double ratio = b / (g.boreRadius + g.chimney);
    ASSERT_GT(ratio, previousRatio) << row.name;
    EXPECT_LT(correction, previousCorrection) << row.name;
    previousRatio = ratio;
    previousCorrection = correction;
  }
  const ToneHoleGeometry& pinhole = rows.front().geometry;
  EXPECT_NEAR(ToneHoleLengthsOf(pinhole, ModelChoices{}).radiation / pinhole.holeRadius, 0.8216,
              2e-3)
      << "a pinhole sees the tube as a flange without end";
  EXPECT_NEAR(previousCorrection, 0.6133, 1e-3) << "a hole as wide as a thin tube has no flange";
}

}  // namespace
}  // namespace sorvel::acoustics

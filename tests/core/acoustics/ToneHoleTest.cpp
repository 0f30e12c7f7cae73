#include "core/acoustics/ToneHole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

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
    return ToneHoleImpedance(c.geometry, ToneHoleLengthsOf(c.geometry), c.open, c.frequency, kAir,
                             c.losses);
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
  const TransferMatrix m = ToneHoleMatrix(ToneHoleImpedance(pinhole, ToneHoleLengthsOf(pinhole),
                                                            false, 440.0, kAir, WallLosses::kNone));
  const double zc = kAir.density * kAir.soundSpeed / (std::numbers::pi * 0.0095 * 0.0095);
  EXPECT_NEAR(std::abs(m.a - 1.0), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(m.b) / zc, 0.0, 1e-9);
  EXPECT_NEAR(std::abs(m.c) * zc, 0.0, 1e-9);
}

}  // namespace
}  // namespace sorvel::acoustics

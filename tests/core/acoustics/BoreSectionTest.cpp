#include "core/acoustics/BoreSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace sorvel::acoustics {
namespace {

const AirProperties kAt300K = AirAt(AirConditions{26.85});

// The radius at which a cylinder has the given r_v = a √(ωρ/μ) at 500 Hz.
double RadiusFor(double rv) {
  const double omega = 2.0 * std::numbers::pi * 500.0;
  return rv / std::sqrt(omega * kAt300K.density / kAt300K.viscosity);
}

struct ExactWave {
  double rv;
  Complex impedance;  // Z_c / (ρc/S)
  Complex gamma;      // Γ / k
};

// The Zwikker–Kosten wave with the Bessel functions summed exactly, printed by
// tests/core/acoustics/zwikker_kosten.py for Keefe's air at 300 K.
constexpr ExactWave kExact[] = {
    {12.0, {1.030561448292, -0.038933330190}, {0.095004997119, 1.086619579130}},
    {30.0, {1.012299656153, -0.013599415637}, {0.036055785810, 1.034800202200}},
    {100.0, {1.003693290651, -0.003808760799}, {0.010557242273, 1.010447778999}},
    {300.0, {1.001231189647, -0.001243973848}, {0.003494867525, 1.003482816404}},
};

// The model's wide-tube expansion leaves out terms of order r_v⁻⁴: at r_v = 12, the narrowest
// a tone hole's chimney gets on a flute, that is five parts in a hundred thousand.
TEST(CylinderPropagation, AgreesWithTheExactZwikkerKostenWave) {
  for (const ExactWave& exact : kExact) {
    const double radius = RadiusFor(exact.rv);
    const Propagation wave = CylinderPropagation(radius, 500.0, kAt300K, WallLosses::kViscothermal);
    const double k = 2.0 * std::numbers::pi * 500.0 / kAt300K.soundSpeed;
    const double z0 = kAt300K.density * kAt300K.soundSpeed / (std::numbers::pi * radius * radius);
    const double tolerance = 1.0 / std::pow(exact.rv, 4.0);
    EXPECT_NEAR(std::abs(wave.characteristicImpedance / z0 - exact.impedance), 0.0, tolerance)
        << "r_v " << exact.rv;
    EXPECT_NEAR(std::abs(wave.gamma / k - exact.gamma), 0.0, tolerance) << "r_v " << exact.rv;
  }
}

// Keefe 1984's first-order coefficients for air at 300 K: Z_c/(ρc/S) ≈ 1 + 0.369 (1 − j)/r_v
// and Γ/k ≈ 1.045/r_v + j (1 + 1.045/r_v).
TEST(CylinderPropagation, HasKeefesFirstOrderLosses) {
  const double rv = 1000.0;
  const double radius = RadiusFor(rv);
  const Propagation wave = CylinderPropagation(radius, 500.0, kAt300K, WallLosses::kViscothermal);
  const double k = 2.0 * std::numbers::pi * 500.0 / kAt300K.soundSpeed;
  const double z0 = kAt300K.density * kAt300K.soundSpeed / (std::numbers::pi * radius * radius);
  const Complex impedance = wave.characteristicImpedance / z0;
  const Complex gamma = wave.gamma / k;
  EXPECT_NEAR((impedance.real() - 1.0) * rv, 0.369, 0.002);
  EXPECT_NEAR(-impedance.imag() * rv, 0.369, 0.002);
  EXPECT_NEAR(gamma.real() * rv, 1.045, 0.002);
  EXPECT_NEAR((gamma.imag() - 1.0) * rv, 1.045, 0.002);
}

TEST(CylinderPropagation, WithoutLossesIsAPlaneWave) {
  const Propagation wave = CylinderPropagation(0.0095, 440.0, kAt300K, WallLosses::kNone);
  EXPECT_DOUBLE_EQ(wave.gamma.real(), 0.0);
  EXPECT_DOUBLE_EQ(wave.gamma.imag(), 2.0 * std::numbers::pi * 440.0 / 347.23);
  EXPECT_DOUBLE_EQ(wave.characteristicImpedance.real(),
                   1.1769 * 347.23 / (std::numbers::pi * 0.0095 * 0.0095));
  EXPECT_DOUBLE_EQ(wave.characteristicImpedance.imag(), 0.0);
}

struct CylinderCase {
  std::string name;
  double radius, length, frequency;
  WallLosses losses;
};

void PrintTo(const CylinderCase& c, std::ostream* os) {
  *os << c.name;
}

class CylinderReciprocity : public ::testing::TestWithParam<CylinderCase> {};

// A piece of tube passes sound the same way both ways: det = cosh² − sinh² = 1, losses or not.
TEST_P(CylinderReciprocity, HasAUnitDeterminant) {
  const CylinderCase& c = GetParam();
  const Propagation wave = CylinderPropagation(c.radius, c.frequency, kAt300K, c.losses);
  const Complex det = CylinderMatrix(wave, c.length).Determinant();
  EXPECT_NEAR(det.real(), 1.0, 1e-9);
  EXPECT_NEAR(det.imag(), 0.0, 1e-9);
}

// The impedance seen through the matrix and the one worked without it are the same.
TEST_P(CylinderReciprocity, CarriesALoadAsItsMatrixDoes) {
  const CylinderCase& c = GetParam();
  const Propagation wave = CylinderPropagation(c.radius, c.frequency, kAt300K, c.losses);
  const Complex load = wave.characteristicImpedance * Complex(0.01, 0.3);
  const Complex byMatrix = CylinderMatrix(wave, c.length).InputImpedance(load);
  const Complex direct = CylinderInputImpedance(wave, c.length, load);
  EXPECT_NEAR(std::abs(byMatrix - direct) / std::abs(direct), 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CylinderReciprocity,
    ::testing::Values(
        CylinderCase{"LosslessShortBoreSection", 0.0095, 0.02, 440.0, WallLosses::kNone},
        CylinderCase{"LosslessWholeTube", 0.0095, 0.65, 261.63, WallLosses::kNone},
        CylinderCase{"LossyWholeTube", 0.0095, 0.65, 261.63, WallLosses::kViscothermal},
        CylinderCase{"LossyNarrowBoreHighNote", 0.006, 0.3, 2000.0, WallLosses::kViscothermal},
        CylinderCase{"LossyToneHoleChimney", 0.0025, 0.003, 300.0, WallLosses::kViscothermal}),
    [](const ::testing::TestParamInfo<CylinderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel::acoustics

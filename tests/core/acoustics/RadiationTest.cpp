#include "core/acoustics/Radiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace sorvel::acoustics {
namespace {

// Levine & Schwinger 1948 at low frequency: Z_r / Z_c → (ka)²/4 + j·0.6133·ka, and the
// magnitude of the reflection |R| → 1 − (ka)²/2.
TEST(UnflangedRadiation, ApproachesLevineAndSchwingersLowFrequencyLimit) {
  const AirProperties air = AirAt(AirConditions{});
  const double radius = 0.0095;
  const double zc = air.density * air.soundSpeed / (std::numbers::pi * radius * radius);
  for (double ka : {0.005, 0.01, 0.03}) {
    const double frequency = ka * air.soundSpeed / (2.0 * std::numbers::pi * radius);
    const Complex z = UnflangedRadiationImpedance(radius, frequency, air) / zc;
    EXPECT_NEAR(z.real() / (ka * ka / 4.0), 1.0, 0.01) << "ka " << ka;
    EXPECT_NEAR(z.imag() / (0.6133 * ka), 1.0, 0.01) << "ka " << ka;
    EXPECT_NEAR((1.0 - UnflangedReflectionMagnitude(ka)) / (ka * ka / 2.0), 1.0, 0.1)
        << "ka " << ka;
  }
}

// The end correction shrinks as the frequency rises, as Levine & Schwinger's curve does, and
// the fit is held at the edge of its range rather than run past it.
TEST(UnflangedRadiation, EndCorrectionFallsWithFrequency) {
  EXPECT_GT(UnflangedEndCorrection(0.1), UnflangedEndCorrection(1.0));
  EXPECT_GT(UnflangedEndCorrection(1.0), UnflangedEndCorrection(2.0));
  EXPECT_DOUBLE_EQ(UnflangedEndCorrection(10.0), UnflangedEndCorrection(3.5));
  EXPECT_GE(UnflangedReflectionMagnitude(10.0), 0.0);
}

}  // namespace
}  // namespace sorvel::acoustics

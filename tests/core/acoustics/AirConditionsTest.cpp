#include "core/acoustics/AirConditions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorvel::acoustics {
namespace {

TEST(AirConditions, DefaultAirCarriesSoundAtTheHoleCalculationsSpeed) {
  EXPECT_NEAR(AirAt(AirConditions{}).soundSpeed, 345.0, 0.01);
  EXPECT_NEAR(kDefaultTemperature, 23.0, 0.1) << "345 m/s is room air at about 23 °C";
}

// Keefe's table at 300 K, and the speed against the ideal gas's √T a few degrees either side
// (Keefe's line and the root agree to a few hundredths of a per cent over a flute's range,
// within a tenth of a per cent at 10 °C).
TEST(AirConditions, FollowsKeefesAirNearRoomTemperature) {
  const AirProperties reference = AirAt(AirConditions{26.85});
  EXPECT_DOUBLE_EQ(reference.soundSpeed, 347.23);
  EXPECT_DOUBLE_EQ(reference.density, 1.1769);
  EXPECT_DOUBLE_EQ(reference.viscosity, 1.846e-5);
  EXPECT_DOUBLE_EQ(reference.heatCapacityRatio, 1.4017);
  EXPECT_DOUBLE_EQ(reference.prandtlRoot, 0.8410);
  for (double celsius : {10.0, 20.0, 35.0}) {
    const double idealGas = 347.23 * std::sqrt((celsius + 273.15) / 300.0);
    EXPECT_NEAR(AirAt(AirConditions{celsius}).soundSpeed, idealGas, 0.001 * idealGas)
        << celsius << " °C";
  }
  EXPECT_LT(AirAt(AirConditions{35.0}).density, AirAt(AirConditions{10.0}).density);
}

}  // namespace
}  // namespace sorvel::acoustics

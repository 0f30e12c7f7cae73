#include "core/acoustics/AirConditions.h"

namespace sorvel::acoustics {

AirProperties AirAt(const AirConditions& conditions) {
  const double dT = conditions.temperatureCelsius - kKeefeReferenceCelsius;
  return AirProperties{
      .soundSpeed = kKeefeReferenceSpeed * (1.0 + kKeefeSpeedSlope * dT),
      .density = 1.1769 * (1.0 - 0.00335 * dT),
      .viscosity = 1.846e-5 * (1.0 + 0.0025 * dT),
      .heatCapacityRatio = 1.4017 * (1.0 - 0.00002 * dT),
      .prandtlRoot = 0.8410 * (1.0 - 0.0002 * dT),
  };
}

}  // namespace sorvel::acoustics

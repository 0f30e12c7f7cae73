// The air inside the flute: how fast sound travels in it, how heavy and how sticky it is.
//
// The values and their slopes with temperature are those Keefe gives for air near room
// temperature (D. H. Keefe, 1984, "Acoustical wave propagation in cylindrical ducts:
// transmission line parameter approximations for isothermal and nonisothermal boundary
// conditions", J. Acoust. Soc. Am. 75(1)), linear in the difference from 300 K and good for
// the few tens of degrees a played flute sees.
#pragma once

#include "core/SoundSpeed.h"

namespace sorvel::acoustics {

inline constexpr double kKeefeReferenceCelsius = 26.85;  // 300 K
inline constexpr double kKeefeReferenceSpeed = 347.23;   // m/s at 300 K
inline constexpr double kKeefeSpeedSlope = 0.00166;      // relative change of speed per kelvin

// Keefe's speed is the model's own, a function of the temperature; the hole calculation keeps
// its fixed speed. The temperature at which the two agree (about 23 °C) is the default, so
// that by default the model hears the same air the holes were placed for.
inline constexpr double kDefaultTemperature =
    kKeefeReferenceCelsius + (kPlacementSoundSpeed / kKeefeReferenceSpeed - 1.0) / kKeefeSpeedSlope;

struct AirConditions {
  double temperatureCelsius = kDefaultTemperature;
};

// SI units throughout.
struct AirProperties {
  double soundSpeed;         // m/s
  double density;            // kg/m³
  double viscosity;          // Pa·s, shear viscosity
  double heatCapacityRatio;  // γ
  double prandtlRoot;        // √(Prandtl number), Keefe's ν: thermal over viscous layer
};

AirProperties AirAt(const AirConditions& conditions);

}  // namespace sorvel::acoustics

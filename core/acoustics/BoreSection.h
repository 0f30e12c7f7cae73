// A stretch of plain cylindrical bore between two holes: how a wave travels along it.
//
// Wall losses follow the Zwikker–Kosten model of a narrow tube (C. Zwikker and C. W. Kosten,
// 1949, "Sound Absorbing Materials"): a series impedance per unit length from the viscous
// boundary layer and a shunt admittance per unit length from the thermal one, each written
// with the large-radius expansion of the Bessel-function ratio that Keefe uses (D. H. Keefe,
// 1984, "Acoustical wave propagation in cylindrical ducts: transmission line parameter
// approximations for isothermal and nonisothermal boundary conditions"). The expansion needs
// the boundary layer to be thin beside the radius: against the exact Bessel functions it is
// within 1e-4 for r_v = a·√(ωρ/μ) of 12 and more, and a 5 mm tone hole at 200 Hz still has
// r_v ≈ 22. A pinhole would not qualify.
#pragma once

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/TransferMatrix.h"

namespace sorvel::acoustics {

enum class WallLosses {
  kNone,          // lossless plane waves: a check against closed forms
  kViscothermal,  // boundary-layer losses at the wall, as a real bore has them
};

// Propagation constant Γ (the wave goes as e^{−Γx}) and characteristic impedance Z_c.
struct Propagation {
  Complex gamma;
  Complex characteristicImpedance;
};

Propagation CylinderPropagation(double radius, double frequency, const AirProperties& air,
                                WallLosses losses);

// A cylinder of the given length: [[cosh Γℓ, Z_c sinh Γℓ], [sinh Γℓ / Z_c, cosh Γℓ]].
TransferMatrix CylinderMatrix(const Propagation& wave, double length);

// e^{−2Γℓ}: what is left of a wave that runs down the cylinder and back.
Complex DoubleTripFactor(const Propagation& wave, double length);

// The same cylinder applied to a load at its far end, without forming the matrix.
Complex CylinderInputImpedance(const Propagation& wave, double length, Complex load);

}  // namespace sorvel::acoustics

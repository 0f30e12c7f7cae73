// How sound leaves the open end of the tube: the radiation impedance of an unflanged
// cylinder, a thin-walled tube end in free air.
//
// The exact solution is Levine & Schwinger's (H. Levine and J. Schwinger, 1948, "On the
// radiation of sound from an unflanged circular pipe", Phys. Rev. 73(4)). The model uses the
// rational fits to it of the reflection coefficient's magnitude and of the end correction
// that Silva et al. quote and check (F. Silva, Ph. Guillemain, J. Kergomard, B. Mallaroni and
// A. N. Norris, 2009, "Approximation formulae for the acoustic radiation impedance of a
// cylindrical pipe", J. Sound Vib. 322), after A. N. Norris and I. C. Sheng, 1989, "Acoustic
// radiation from a circular pipe with an infinite flange", J. Sound Vib. 135. The fits hold
// to ka ≈ 3.5, far above the first notes of any flute; above it the fit is held at 3.5.
#pragma once

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/TransferMatrix.h"

namespace sorvel::acoustics {

// |R| of the wave reflected back into the tube at the open end.
double UnflangedReflectionMagnitude(double ka);

// The end correction in radii: the open end reflects as if the tube ran on this far further.
double UnflangedEndCorrection(double ka);

// Z_r = Z_c (1 + R) / (1 − R), with R = −|R| e^{−2jkℓ} and ℓ the end correction.
Complex UnflangedRadiationImpedance(double radius, double frequency, const AirProperties& air);

}  // namespace sorvel::acoustics

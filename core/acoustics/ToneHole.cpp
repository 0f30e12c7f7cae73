#include "core/acoustics/ToneHole.h"

#include <cmath>
#include <numbers>

namespace sorvel::acoustics {

ToneHoleLengths ToneHoleLengthsOf(const ToneHoleGeometry& hole) {
  const double b = hole.holeRadius;
  const double delta = b / hole.boreRadius;
  const double d2 = delta * delta;
  const double t = hole.chimney;
  return ToneHoleLengths{
      // Nederveen, Jansen & van Hassel 1998, eq. for the matching volume.
      .matching = b * delta * (1.0 + 0.207 * delta * d2) / 8.0,
      // Lefebvre & Scavone 2012, eq. 31.
      .inner =
          b *
          (0.822 + delta * (-0.095 +
                            delta * (-1.566 + delta * (2.138 + delta * (-1.640 + delta * 0.502))))),
      // Lefebvre & Scavone 2012, eqs. 33 and 34.
      .seriesOpen = b * d2 * (-0.35 + 0.06 * std::tanh(2.7 * t / b)),
      .seriesClosed = b * d2 * (-0.12 - 0.17 * std::tanh(2.4 * t / b)),
      // Lefebvre & Scavone 2012, eq. 11: between the unflanged 0.61 b and the flanged 0.82 b,
      // the curved outer wall of the tube acting as a partial flange.
      .radiation = b * (0.822 - 0.47 * std::pow(b / (hole.boreRadius + t), 0.8)),
  };
}

ToneHoleImpedances ToneHoleImpedance(const ToneHoleGeometry& hole, const ToneHoleLengths& lengths,
                                     bool open, double frequency, const AirProperties& air,
                                     WallLosses losses) {
  const Complex j(0.0, 1.0);
  const double k = 2.0 * std::numbers::pi * frequency / air.soundSpeed;
  const double rhoC = air.density * air.soundSpeed;
  const double holeImpedance = rhoC / (std::numbers::pi * hole.holeRadius * hole.holeRadius);
  const double boreImpedance = rhoC / (std::numbers::pi * hole.boreRadius * hole.boreRadius);

  const Propagation chimney = CylinderPropagation(hole.holeRadius, frequency, air, losses);
  const double chimneyLength = hole.chimney + lengths.matching;
  double inner = lengths.inner;
  Complex chimneyInput;
  if (open) {
    // Lefebvre & Scavone 2012, eq. 32: the inner length grows with frequency.
    const double ka = k * hole.boreRadius;
    const double delta = hole.holeRadius / hole.boreRadius;
    inner *= 1.0 + (1.0 - 4.56 * delta + 6.55 * delta * delta) * ka *
                       (0.17 + ka * (0.92 + ka * (0.16 - 0.29 * ka)));
    // The mouth radiates as a small piston: resistance (kb)²/4 (Dalmont et al. 2002, the
    // unflanged low-frequency limit) and the mass of the outer end correction.
    const double kb = k * hole.holeRadius;
    const Complex mouth = holeImpedance * Complex(0.25 * kb * kb, k * lengths.radiation);
    chimneyInput = CylinderInputImpedance(chimney, chimneyLength, mouth);
  } else {
    // A rigid stop at the outer surface: Z_c coth(Γℓ).
    const Complex e = DoubleTripFactor(chimney, chimneyLength);
    chimneyInput = chimney.characteristicImpedance * Quotient(1.0 + e, 1.0 - e);
  }
  const double series = open ? lengths.seriesOpen : lengths.seriesClosed;
  return ToneHoleImpedances{
      .series = j * boreImpedance * k * series,
      .shunt = j * holeImpedance * k * inner + chimneyInput,
  };
}

TransferMatrix ToneHoleMatrix(const ToneHoleImpedances& hole) {
  const Complex ratio = Quotient(hole.series, hole.shunt);
  const Complex diagonal = 1.0 + 0.5 * ratio;
  return {diagonal, hole.series * (1.0 + 0.25 * ratio), Quotient(1.0, hole.shunt), diagonal};
}

Complex ToneHoleInputImpedance(const ToneHoleImpedances& hole, Complex load) {
  const Complex below = 0.5 * hole.series + load;
  return 0.5 * hole.series + hole.shunt * Quotient(below, hole.shunt + below);
}

}  // namespace sorvel::acoustics

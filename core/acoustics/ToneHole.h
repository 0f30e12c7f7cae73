// One tone hole in the tube wall, as a symmetric T-network: half a series impedance on each
// side of a shunt impedance (D. H. Keefe, 1982, "Theory of the single woodwind tone hole",
// J. Acoust. Soc. Am. 72(3)).
//
// The lengths that make up the two impedances are the fits to finite-element results of
// A. Lefebvre and G. P. Scavone, 2012, "Characterization of woodwind instrument toneholes
// with the finite element method", J. Acoust. Soc. Am. 131(4), for a cylindrical hole of
// radius b on a cylindrical bore of radius a (δ = b/a), with a chimney as tall as the wall is
// thick. Where they leave a gap the model fills it from C. J. Nederveen, J. K. M. Jansen and
// R. R. van Hassel, 1998, "Corrections for woodwind tone-hole calculations", Acustica 84
// (the matching volume where the hole meets the curved bore), from J.-P. Dalmont,
// C. J. Nederveen and N. Joly, 2001, "Radiation impedance of tubes with different flanges",
// J. Sound Vib. 244(3) (the mouth's end correction, the tube's outer surface flanging it), and
// from J.-P. Dalmont et al., 2002, "Experimental determination of the equivalent circuit of an
// open side hole: linear and non linear behaviour", Acta Acustica 88 (the mouth's
// low-frequency radiation resistance).
//
// The chimney itself is a short piece of tube with the same wall losses as the bore; a closed
// hole is that tube stopped flat at the outer surface (a finger's bulge into it is left out),
// an open one radiates from its mouth.
#pragma once

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/BoreSection.h"
#include "core/acoustics/ModelChoices.h"
#include "core/acoustics/TransferMatrix.h"

namespace sorvel::acoustics {

struct ToneHoleGeometry {
  double boreRadius;  // m
  double holeRadius;  // m
  double chimney;     // m, the wall thickness
};

// The frequency-independent lengths of the hole's equivalent circuit, in metres.
struct ToneHoleLengths {
  double matching;      // t_m: the wedge of air between the round bore and the flat hole
  double inner;         // t_i at zero frequency: the mass of the flow turning into the hole
  double seriesOpen;    // t_a of an open hole (negative: the bore is shortened there)
  double seriesClosed;  // t_a of a closed hole
  double radiation;     // t_r: the outer end correction of the hole's mouth, flanged by the tube
};

// The lengths as the model's choices have them (ModelChoices.h): the tone-hole network (the
// series lengths, or none), the hole mouth's flange and the matching volume.
ToneHoleLengths ToneHoleLengthsOf(const ToneHoleGeometry& hole, const ModelChoices& choices);

// The series impedance Z_a (split in two halves about the hole) and shunt impedance Z_s, with
// the shunt's admittance 1/Z_s, worked out once for the many evaluations that reuse it.
struct ToneHoleImpedances {
  Complex series;
  Complex shunt;
  Complex shuntAdmittance;
};

ToneHoleImpedances ToneHoleImpedance(const ToneHoleGeometry& hole, const ToneHoleLengths& lengths,
                                     bool open, double frequency, const AirProperties& air,
                                     WallLosses losses);

// What the network makes of the pressure and flow below it: half the series impedance, the
// shunt, the other half — [[1 + Z_a/(2Z_s), Z_a (1 + Z_a/(4Z_s))], [1/Z_s, 1 + Z_a/(2Z_s)]]
// applied to them. The one place the network's formula is written.
PressureFlow ThroughToneHole(const ToneHoleImpedances& hole, PressureFlow below);

TransferMatrix ToneHoleMatrix(const ToneHoleImpedances& hole);

// The same network applied to a load below it: Z_a/2 + Z_s ∥ (Z_a/2 + Z_L).
Complex ToneHoleInputImpedance(const ToneHoleImpedances& hole, Complex load);

}  // namespace sorvel::acoustics

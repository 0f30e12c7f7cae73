// The two lengths every note shares, fitted to the measured notes together: the blowing end
// (how much tube the embouchure adds above the blowing hole) and the correction common to
// every open tone hole.
//
// The blowing end alone is settled by the bottom note, which no tone hole's correction
// touches: every hole is closed for it. With two or more tone-hole notes measured as well the
// two lengths are fitted by least squares over every measured note (Levenberg–Marquardt:
// K. Levenberg, 1944, "A method for the solution of certain non-linear problems in least
// squares", Q. Appl. Math. 2; D. W. Marquardt, 1963, "An algorithm for least-squares
// estimation of nonlinear parameters", J. SIAM 11), the slopes taken numerically, each length
// held within its bounds. Each note weighs by how sure it is: its cents are divided by its
// uncertainty (weighted least squares), so that a note pinned by captures that agree pulls the
// two lengths more than one whose captures scatter; a note with none known weighs as a typical
// capture (kTypicalCaptureCents), and notes all alike weigh as the plain sum of squares.
#pragma once

#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/MeasuredNotes.h"
#include "core/fitting/TubeFit.h"

namespace sorvel::fitting {

struct SettledLength {
  bool found = false;    // the model found its note on the way
  double length = 0.0;   // mm
  bool atBound = false;  // held at a bound, the note still off there
};

// The blowing end that puts the bottom note exactly where it was measured; `corrections`
// gives the start and everything else.
SettledLength SettleBlowingEnd(const DrilledTube& tube, const TubeCorrections& corrections,
                               double measuredHz, const acoustics::AirProperties& air,
                               const acoustics::ModelChoices& choices);

struct CommonFit {
  bool found = false;
  double blowingEnd = 0.0;  // mm
  double common = 0.0;      // mm
  double rms = 0.0;         // cents, over every measured note, unweighted
  bool blowingEndAtBound = false;
  bool commonAtBound = false;
};

// Least squares from the start `corrections` gives; its per-hole corrections are left out.
CommonFit FitBlowingEndAndCommon(const DrilledTube& tube, const TubeCorrections& corrections,
                                 const std::vector<MeasuredNote>& notes,
                                 const acoustics::AirProperties& air,
                                 const acoustics::ModelChoices& choices);

}  // namespace sorvel::fitting

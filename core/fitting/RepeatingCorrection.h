// What of a hole's own correction a new hole drilled at that hole's place repeats.
//
// A measured hole's own correction (OwnCorrections.h) is all that the model does not know of
// the hole: what the maker's making gives every hole drilled there (the undercut, the chamfer,
// the finger's shading), and what this drilling alone got wrong (a centre a little off the mark,
// a drill cutting over size, a note captured a cent off), which the model takes for a longer or
// shorter hole. A new hole at the same place, on this tube after a filling or on the next tube
// of the same make, repeats the first part and not the second. Both are heard with the same
// teaching, taken here: the refilled hole's new place in the advice and the next tube.
//
// Each hole's own correction is shrunk toward the common one by how well the measurements pin
// it (toward what the holes' own corrections have in common, below), after the empirical Bayes
// estimators of several means (W. James and C. Stein, 1961, "Estimation with quadratic loss", Proc.
// Fourth Berkeley Symposium 1, 361-379; B. Efron and C. Morris, 1975, "Data analysis using Stein's
// estimator and its generalizations", J. Amer. Statist. Assoc. 70, 311-319): a hole whose
// correction is no larger than what the drilling could have made of it keeps little of it, a hole
// far off keeps most. Tubes of the same make pool what they teach, so a hole measured on three
// tubes is pinned better than on one.
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/FittingResults.h"

namespace sorvel::fitting {

// One hole's own correction as the measurements give it, mm on top of the common one, and the
// variance the drilling and the capture leave in it, mm².
struct OwnEstimate {
  double ownMm = 0.0;
  double varianceMm2 = 0.0;
};

// Each estimate shrunk toward what the holes have in common, their mean m (the common
// correction is fitted to the notes in cents, so the holes' own corrections need not average
// 0 in mm): m + w·(own − m), w = τ² / (τ² + v), where τ², the spread of the holes' own
// corrections that repeats, is estimated from the holes themselves by the method of moments:
// their scatter about m over m's degrees of freedom, less their mean variance, never below 0.
// A hole measured exactly (v = 0) keeps its own correction whole, and so does a hole alone.
// Nothing stays nothing.
std::vector<std::optional<double>> ShrinkTowardCommon(
    const std::vector<std::optional<OwnEstimate>>& holes);

// One tube's teaching of a hole added to what the tubes before it taught, each weighed by the
// inverse of its variance.
HoleTeaching PoolTeaching(const std::optional<HoleTeaching>& before, double addedMm,
                          double varianceMm2);

// The variance the tube's spread leaves in hole `index`'s own correction, mm²: how far its
// note moves for the spread of its position, its diameter and its capture (the note's own ±, or
// a typical capture's where it was typed once), over how far it moves for a millimetre of own
// correction, heard in the fitted model. Nothing where the model finds no note or the hole is
// not drilled.
std::optional<double> OwnCorrectionVariance(const DrilledTube& tube,
                                            const TubeCorrections& corrections, std::size_t index,
                                            const acoustics::AirProperties& air,
                                            const acoustics::ModelChoices& choices);

struct RepeatingCorrections {
  // mm on top of the common one, page order: what a new hole at each hole's place repeats of
  // its own correction; as the fit has it where nothing pins it (a correction taught by a tube
  // whose teaching was not pooled).
  std::vector<std::optional<double>> perHole;
  // The tubes before this one (fit.pooled) and this one pooled, page order; empty
  // where no hole has teaching.
  std::vector<std::optional<HoleTeaching>> pooled;
};

// What of each hole's own correction repeats, from this tube's fit (the holes whose own
// correction this tube's notes fitted, with the tube's spread) and the teaching of the tubes
// before it.
RepeatingCorrections RepeatingOwnCorrections(const DrilledTube& tube, const TubeFit& fit,
                                             const acoustics::AirProperties& air,
                                             const acoustics::ModelChoices& choices);

// What the next tube of the same make starts from (FitTube's `taught`, with `repeating.pooled`
// its `pooled`): the fit's blowing end and common correction, the own corrections as far as
// they repeat.
TubeCorrections PassedOn(const TubeFit& fit, const RepeatingCorrections& repeating);

}  // namespace sorvel::fitting

// What to do to the tube next, worked from the bottom note up to hole 1: opening a hole up
// shifts the notes above it a little, so each step is tried in the fitted model with the
// steps below it already done (and, since a hole changed is a closed hole for the notes below
// it, with the steps above it as a first pass over the tube foresees them).
//
// The advice is numbers, not words: the sheets say it in the maker's language.
#pragma once

#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/FittingResults.h"

namespace sorvel::fitting {

struct AdviceLimits {
  double toleranceCents = 3.0;  // within this a note is in tune
  double largestShare = 0.85;   // a hole stays under this share of the bore
  double rimWall = 1.5;         // mm of wall kept between neighbouring holes' rims
};

// The bottom note's advice first, then hole N up to hole 1.
std::vector<Advice> AdviseTube(const DrilledTube& tube, const TubeFit& fit,
                               const acoustics::AirConditions& conditions,
                               const acoustics::ModelChoices& choices,
                               const AdviceLimits& limits = {});

}  // namespace sorvel::fitting

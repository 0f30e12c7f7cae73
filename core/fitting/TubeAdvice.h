// What to do to the tube next, worked from the bottom note up to hole 1: opening a hole up
// shifts the notes above it a little, so each step is tried in the fitted model with the
// steps below it already done (and, since a hole changed is a closed hole for the notes below
// it, with the steps above it as a first pass over the tube foresees them).
//
// The advice is numbers, not words: the sheets say it in the maker's language.
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/TubeFit.h"

namespace sorvel::fitting {

struct AdviceLimits {
  double toleranceCents = 3.0;  // within this a note is in tune
  double largestShare = 0.85;   // a hole stays under this share of the bore
  double rimWall = 1.5;         // mm of wall kept between neighbouring holes' rims
};

enum class AdviceKind {
  kInTune,        // within the tolerance
  kNotDrilled,    // the hole has no diameter yet: drill it (see the new tube's positions)
  kNoNote,        // the model finds no note for this fingering
  kEnlarge,       // flat: open the hole up to `diameter`, gaining `centsGained`
  kEnlargeShort,  // flat even at the largest hole the limits allow: `diameter`, `remainingCents`
                  // left, and a new hole at `newPosition` (after filling this one) would fix it;
                  // the new hole is as wide as `diameter` and has no own correction yet, and
                  // `newPosition` is 0 where no place within the limits would do
  kFill,          // sharp: fill `fill` mm on the blowing-hole side of the hole (`remainingCents`
                  // left when filling to the last millimetre of hole is not enough)
  kCutEnd,        // the bottom note flat: cut `length` mm off the end (`remainingCents` left
                  // where the cut may go no nearer the lowest hole than the rim wall)
  kTubeShort,     // the bottom note sharp: the tube is `length` mm short
};

struct Advice {
  AdviceKind kind = AdviceKind::kInTune;
  int pageHole = 0;  // 1..N, 0 the bottom note (the cut end)
  // The note now against target, measured or the model's, as it stands when this step's turn
  // comes: with the steps below it done (the model tells how they move a measured note).
  double cents = 0.0;
  double diameter = 0.0;  // mm, to 0.1 mm (or the hole as it is, if already past the limits)
  double centsGained = 0.0;
  double remainingCents = 0.0;
  double newPosition = 0.0;  // mm from the blowing hole's centre
  double fill = 0.0;         // mm
  double length = 0.0;       // mm, to cut off or that the tube is short
};

// The bottom note's advice first, then hole N up to hole 1.
std::vector<Advice> AdviseTube(const DrilledTube& tube, const TubeFit& fit,
                               const acoustics::AirConditions& conditions,
                               const acoustics::ModelChoices& choices,
                               const AdviceLimits& limits = {});

}  // namespace sorvel::fitting

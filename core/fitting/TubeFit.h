// The acoustic model corrected by the maker's own tube.
//
// The model cannot know a maker's blowing end, lip or undercut in advance, so it learns them
// from what the tube plays, in three steps, each only when the notes measured allow it:
//  1. the bottom note measured: the blowing end, the length of tube the model needs above the
//     blowing hole's centre for that note, replaces the calculation's;
//  2. two or more tone-hole notes measured too: one correction common to every tone hole is
//     fitted by least squares together with the blowing end;
//  3. every measured hole then gets its own correction, so that the model plays exactly what was
//     measured there; holes not yet measured keep the common one. The bottom note, which no
//     hole's correction touches, places the blowing end once more, so that it too is played
//     exactly.
// What the steps learned can be carried to the next tube of the same make (`taught`).
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/FittingResults.h"

namespace sorvel::fitting {

// Heard with the model's `choices`, the same the prediction and the refinement are given.
// `calculatedBlowingEnd`: mm from the calculation's acoustic top to the blowing hole's centre,
// the blowing end used until the bottom note is measured (unless `taught` gives one).
// `pooled`: what the tubes before this one taught each hole (RepeatingCorrection.h), carried
// into the fit untouched.
TubeFit FitTube(const DrilledTube& tube, double calculatedBlowingEnd,
                const acoustics::AirConditions& conditions, const acoustics::ModelChoices& choices,
                const std::optional<TubeCorrections>& taught = std::nullopt,
                const std::vector<std::optional<HoleTeaching>>& pooled = {});

}  // namespace sorvel::fitting

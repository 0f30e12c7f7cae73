// The next tube of the same make: where to drill its holes at the design's diameters and where
// to cut it, found by the refinement the design's own positions get, over the fitted model of
// this make of tube (core/fitting/TubeFit.h) instead of the bare model. Beside the advice for
// the tube in hand (TubeAdvice.h), not part of it: the advice mends this tube, this places the
// next one.
#pragma once

#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/TubeFit.h"

namespace sorvel::fitting {

// Where to drill every hole at the design's diameters, and where to cut, on a new tube of the
// same make, so that every note is on target in the fitted model. Before any tone hole is
// drilled this is the answer for this very tube.
struct NewTube {
  bool found = false;
  double length = 0.0;            // mm from the blowing hole's centre to the cut
  std::vector<double> positions;  // mm from the blowing hole's centre, page order
  double worstCents = 0.0;        // the farthest note from target with these positions
};

// `designDiameters`: the parameters page's tone-hole diameters, page order.
NewTube PlaceNewTube(const DrilledTube& tube, const std::vector<double>& designDiameters,
                     const TubeFit& fit, const acoustics::AirConditions& conditions,
                     const acoustics::ModelChoices& choices);

}  // namespace sorvel::fitting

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
#include "core/fitting/FittingResults.h"

namespace sorvel::fitting {

// `designDiameters`: the parameters page's tone-hole diameters, page order.
NewTube PlaceNewTube(const DrilledTube& tube, const std::vector<double>& designDiameters,
                     const TubeFit& fit, const acoustics::AirConditions& conditions,
                     const acoustics::ModelChoices& choices);

}  // namespace sorvel::fitting

// The next tube's positions: the refinement the design's own positions get, over the fitted
// model of this make of tube instead of the bare model. The next tube's holes are new
// drillings: each hears what of its own correction repeats (RepeatingCorrection.h), not what
// this tube's drilling alone got wrong.
#include "core/fitting/NewTube.h"

#include <cmath>
#include <cstddef>

#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/Radiation.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/RepeatingCorrection.h"

namespace sorvel::fitting {

namespace {

// Where to start when the tube's own places cannot serve (a tube of another hole count, or
// holes typed nowhere yet): every note as a half-wave tube from the acoustic top, less the
// open end's low-frequency correction of 0.6133 radii (Levine and Schwinger 1948). The holes
// come out a little low, the refinement moves them.
void StartAsHalfWaves(DrilledTube& tube, double blowingEnd, const acoustics::AirProperties& air) {
  const auto place = [&](double hz) {
    return 0.5 * air.soundSpeed / hz / kMetresPerMm - blowingEnd -
           acoustics::kUnflangedEndRadii * 0.5 * tube.bore;
  };
  tube.length = place(tube.bottomTargetHz);
  for (DrilledHole& hole : tube.holes) {
    hole.position = place(hole.targetHz);
  }
}

}  // namespace

NewTube PlaceNewTube(const DrilledTube& tube, const std::vector<double>& designDiameters,
                     const TubeFit& fit, const acoustics::AirConditions& conditions,
                     const acoustics::ModelChoices& choices) {
  NewTube placed;
  const std::size_t n = tube.holes.size();
  if (!fit.usable || n == 0 || designDiameters.size() != n) {
    return placed;
  }
  const acoustics::AirProperties air = acoustics::AirAt(conditions);
  const RepeatingCorrections repeating = RepeatingOwnCorrections(tube, fit, air, choices);
  placed.passedOn = PassedOn(fit, repeating);
  placed.pooledOn = repeating.pooled;
  const double top = fit.corrections.blowingEnd;
  DrilledTube fresh = tube;
  fresh.bottomMeasuredHz.reset();
  for (std::size_t i = 0; i < n; ++i) {
    fresh.holes[i].diameter = designDiameters[i];
    fresh.holes[i].measuredHz.reset();
  }
  if (!TubeInOrder(fresh)) {
    StartAsHalfWaves(fresh, top, air);
    if (!TubeInOrder(fresh)) {
      return placed;
    }
  }
  acoustics::AirColumn column = DrilledColumn(fresh, *placed.passedOn, choices);
  acoustics::ColumnTargets targets{.endHz = fresh.bottomTargetHz,
                                   .holeHz = {},
                                   .blowingHole = top * kMetresPerMm,
                                   .blowingRadius = 0.5 * fresh.embouchure * kMetresPerMm};
  for (const DrilledHole& hole : fresh.holes) {
    targets.holeHz.push_back(hole.targetHz);
  }
  const acoustics::ColumnRefinement refined = acoustics::RefineColumn(column, targets, air);
  if (refined.stop == acoustics::RefinementStop::kNotInOrder) {
    return placed;
  }
  placed.found = refined.converged;
  placed.worstCents = refined.worstCents;
  placed.length = column.length / kMetresPerMm - top;
  for (const acoustics::AirColumnHole& hole : column.holes) {
    placed.positions.push_back(hole.position / kMetresPerMm - top);
  }
  return placed;
}

}  // namespace sorvel::fitting

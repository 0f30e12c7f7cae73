// The next tube's positions: the refinement the design's own positions get, over the fitted
// model of this make of tube instead of the bare model. The next tube's holes are new
// drillings: each hears what of its own correction repeats (RepeatingCorrection.h), not what
// this tube's drilling alone got wrong.
#include "core/fitting/NewTube.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/Radiation.h"
#include "core/acoustics/TuningPrediction.h"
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

// What holds the note the refinement left off target: the rim its hole (or the cut) stopped
// against. A hole held between two limits at once is named by the one whose side its note
// wants: a sharp hole wants to go down the tube, a flat one up.
NewTube::NoPlace WhyNoPlace(const acoustics::ColumnRefinement& refined,
                            const acoustics::AirColumn& column,
                            const acoustics::ColumnTargets& targets,
                            const acoustics::AirProperties& air) {
  using HeldBy = NewTube::HeldBy;
  NewTube::NoPlace why{.pageHole = refined.pageHole,
                       .heldBy = HeldBy::kNothing,
                       .cents = refined.worstCents,
                       .roomySize = std::nullopt};
  // The note of the hole held, which need not be the farthest of all.
  const auto own = static_cast<std::size_t>(refined.pageHole - 1);
  const double targetHz = refined.pageHole == 0         ? targets.endHz
                          : own < targets.holeHz.size() ? targets.holeHz[own]
                                                        : 0.0;
  if (targetHz > 0.0) {
    why.cents = acoustics::NoteCents(column, refined.pageHole, targetHz, air).value_or(why.cents);
  }
  if (refined.stop == acoustics::RefinementStop::kPastEnd && refined.pageHole == 0) {
    why.heldBy = HeldBy::kCutEnd;
    return why;
  }
  if (refined.stop != acoustics::RefinementStop::kPastNeighbour &&
      refined.stop != acoustics::RefinementStop::kPastEnd) {
    return why;
  }
  const std::size_t n = column.holes.size();
  const auto i = static_cast<std::size_t>(refined.pageHole - 1);
  if (refined.pageHole < 1 || i >= n) {
    return why;
  }
  const acoustics::AirColumnHole& hole = column.holes[i];
  const double radius = hole.geometry.holeRadius;
  const double above =
      i > 0 ? column.holes[i - 1].position + column.holes[i - 1].geometry.holeRadius + radius
            : targets.blowingHole + targets.blowingRadius + radius;
  const double below =
      i + 1 < n ? column.holes[i + 1].position - column.holes[i + 1].geometry.holeRadius - radius
                : column.length - radius;
  // Within a micrometre of a rim is at it: the search stops there.
  constexpr double kAtRimMetres = 1e-6;
  const bool atAbove = hole.position - above < kAtRimMetres;
  const bool atBelow = below - hole.position < kAtRimMetres;
  const bool wantsDown = why.cents > 0.0;
  if (atBelow && (wantsDown || !atAbove)) {
    why.heldBy = i + 1 < n ? HeldBy::kHoleBelow : HeldBy::kCutEnd;
  } else if (atAbove) {
    why.heldBy = i > 0 ? HeldBy::kHoleAbove : HeldBy::kBlowingHole;
  }
  return why;
}

// One refinement of the new tube at the sizes `fresh` carries, from its positions, or from
// half-waves where those are not in order.
struct Placing {
  acoustics::AirColumn column;
  acoustics::ColumnTargets targets;
  acoustics::ColumnRefinement refined;
};

std::optional<Placing> Refined(DrilledTube fresh, const TubeCorrections& corrections,
                               const acoustics::AirProperties& air,
                               const acoustics::ModelChoices& choices) {
  const double top = corrections.blowingEnd;
  if (!TubeInOrder(fresh)) {
    StartAsHalfWaves(fresh, top, air);
    if (!TubeInOrder(fresh)) {
      return std::nullopt;
    }
  }
  Placing placing{.column = DrilledColumn(fresh, corrections, choices),
                  .targets = {.endHz = fresh.bottomTargetHz,
                              .holeHz = {},
                              .blowingHole = top * kMetresPerMm,
                              .blowingRadius = 0.5 * fresh.embouchure * kMetresPerMm},
                  .refined = {}};
  for (const DrilledHole& hole : fresh.holes) {
    placing.targets.holeHz.push_back(hole.targetHz);
  }
  placing.refined = acoustics::RefineColumn(placing.column, placing.targets, air);
  if (placing.refined.stop == acoustics::RefinementStop::kNotInOrder) {
    return std::nullopt;
  }
  return placing;
}

// A drill's diameter is chosen in tenths of a millimetre.
constexpr double kDrillStepMm = 0.1;

// The size of the held hole, nearest its design's in tenths, at which the whole tube places:
// narrower for a hole sharp against the hole below (a narrower hole plays its note higher up
// the tube, clear of that rim) down to half its size, wider for one flat under the hole above
// up to nine tenths of the bore. Tried tenth by tenth from the design's: too narrow a hole
// barely opens the tube and places no better. Nothing when no size between does.
std::optional<double> RoomySize(const DrilledTube& fresh, const NewTube::NoPlace& why,
                                const TubeCorrections& corrections,
                                const acoustics::AirProperties& air,
                                const acoustics::ModelChoices& choices) {
  using HeldBy = NewTube::HeldBy;
  if (why.heldBy != HeldBy::kHoleBelow && why.heldBy != HeldBy::kHoleAbove) {
    return std::nullopt;
  }
  const auto k = static_cast<std::size_t>(why.pageHole - 1);
  const double from = *fresh.holes[k].diameter;
  const bool narrower = why.heldBy == HeldBy::kHoleBelow;
  const double limit = narrower ? 0.5 * from : 0.9 * fresh.bore;
  const int steps = static_cast<int>(std::floor(std::abs(limit - from) / kDrillStepMm + 1e-9));
  const auto sizeAt = [&](int step) {
    return from + (narrower ? -1.0 : 1.0) * kDrillStepMm * static_cast<double>(step);
  };
  const auto places = [&](int step) {
    DrilledTube trial = fresh;
    trial.holes[k].diameter = sizeAt(step);
    const std::optional<Placing> placing = Refined(trial, corrections, air, choices);
    return placing && placing->refined.converged;
  };
  for (int step = 1; step <= steps; ++step) {
    if (places(step)) {
      return sizeAt(step);
    }
  }
  return std::nullopt;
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
  const std::optional<Placing> placing = Refined(fresh, *placed.passedOn, air, choices);
  if (!placing) {
    return placed;
  }
  const acoustics::ColumnRefinement& refined = placing->refined;
  placed.found = refined.converged;
  if (!placed.found) {
    placed.why = WhyNoPlace(refined, placing->column, placing->targets, air);
    placed.why->roomySize = RoomySize(fresh, *placed.why, *placed.passedOn, air, choices);
  }
  placed.worstCents = refined.worstCents;
  placed.length = placing->column.length / kMetresPerMm - top;
  for (const acoustics::AirColumnHole& hole : placing->column.holes) {
    placed.positions.push_back(hole.position / kMetresPerMm - top);
  }
  return placed;
}

}  // namespace sorvel::fitting

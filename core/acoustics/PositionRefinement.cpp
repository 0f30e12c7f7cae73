#include "core/acoustics/PositionRefinement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"

namespace sorvel::acoustics {

namespace {

// Each length is settled far inside the half cent, and the sweeps go on until every note is
// within a twentieth of a cent, so that the layout handed back keeps a wide margin.
constexpr double kSettleCents = 0.01;
constexpr double kSweptCents = 0.05;
// A sweep that moves no length by more than a tenth of a micrometre (a thousandth of a cent
// on a short tube) has settled where it is.
constexpr double kStalledMetres = 1e-7;

// Moving a hole or the cut end by one metre moves its note by about the half-wave slope of
// the note's own half wavelength.
double CentsPerMetre(double targetHz, const AirProperties& air) {
  return HalfWaveCentsPerMetre(air.soundSpeed / (2.0 * targetHz));
}

// Where a length was held back in the last sweep: its note wanted it past a limit.
struct Held {
  RefinementStop stop;
  int pageHole;
  double targetHz;
};

struct Sweep {
  const ColumnTargets& targets;
  const AirProperties& air;
  AirColumn& column;
  ColumnRefinement& result;
  std::vector<Held> held;     // in this sweep
  double farthestMove = 0.0;  // m, in this sweep

  bool Fail(RefinementStop stop, int pageHole) {
    result.stop = stop;
    result.pageHole = pageHole;
    return false;
  }

  void Start() {
    held.clear();
    farthestMove = 0.0;
  }

  // A length that meets its limit stays there for this sweep and the refinement goes on: the
  // limit may be a neighbour's place from before it moved, and the neighbour, moved in its
  // turn, makes room for the next sweep.
  bool Settle(const ZeroResult& found, double from, RefinementStop pastLimit, int pageHole,
              double targetHz) {
    farthestMove = std::max(farthestMove, std::abs(found.length - from));
    switch (found.outcome) {
      case ZeroOutcome::kFound:
        return true;
      case ZeroOutcome::kBelowLowest:
      case ZeroOutcome::kAboveHighest:
        held.push_back({pastLimit, pageHole, targetHz});
        return true;
      case ZeroOutcome::kNoResonance:
        return Fail(RefinementStop::kNoResonance, pageHole);
      case ZeroOutcome::kNoConvergence:
        break;
    }
    return Fail(RefinementStop::kNoConvergence, pageHole);
  }

  bool TrimEnd() {
    const AirColumnHole& lowest = column.holes.back();
    double last = 0.0;
    const auto cents = [&](double length) {
      column.length = length;
      const std::optional<double> note = NoteCents(column, 0, targets.endHz, air, last);
      last = note.value_or(0.0);
      return note;
    };
    const double from = column.length;
    const ZeroResult end =
        FindZeroCents(cents, column.length,
                      ZeroSearch{.lowest = lowest.position + lowest.geometry.holeRadius,
                                 .highest = 4.0 * column.length,
                                 .slopeGuess = CentsPerMetre(targets.endHz, air),
                                 .tolerance = kSettleCents});
    column.length = end.length;
    if (end.outcome == ZeroOutcome::kAboveHighest) {
      // Four times the tube and the bottom note still sharp: no length will do.
      return Fail(RefinementStop::kNoConvergence, 0);
    }
    return Settle(end, from, RefinementStop::kPastEnd, 0, targets.endHz);
  }

  // Holes are kept apart by their own edges: two holes that overlap are one hole.
  bool MoveHole(std::size_t i) {
    AirColumnHole& hole = column.holes[i];
    const double radius = hole.geometry.holeRadius;
    const bool lowestHole = i + 1 == column.holes.size();
    const double highest = lowestHole ? column.length - radius
                                      : column.holes[i + 1].position -
                                            column.holes[i + 1].geometry.holeRadius - radius;
    const double lowest =
        i > 0 ? column.holes[i - 1].position + column.holes[i - 1].geometry.holeRadius + radius
              : targets.blowingHole + targets.blowingRadius + radius;
    const double target = targets.holeHz[i];
    double last = 0.0;
    const auto cents = [&](double position) {
      hole.position = position;
      const std::optional<double> note = NoteCents(column, hole.pageHole, target, air, last);
      last = note.value_or(0.0);
      return note;
    };
    const double from = hole.position;
    const ZeroResult moved = FindZeroCents(cents, hole.position,
                                           ZeroSearch{.lowest = lowest,
                                                      .highest = highest,
                                                      .slopeGuess = CentsPerMetre(target, air),
                                                      .tolerance = kSettleCents});
    hole.position = moved.length;
    const bool pastEnd = lowestHole && moved.outcome == ZeroOutcome::kAboveHighest;
    return Settle(moved, from, pastEnd ? RefinementStop::kPastEnd : RefinementStop::kPastNeighbour,
                  hole.pageHole, target);
  }

  // The farthest note from target and the note where it lies, or the first note without a
  // resonance.
  struct Farthest {
    std::optional<double> cents;
    int pageHole = 0;
  };

  Farthest Worst() {
    Farthest farthest{0.0, 0};
    const auto weigh = [&](int pageHole, double targetHz) {
      const std::optional<double> cents = NoteCents(column, pageHole, targetHz, air);
      if (!cents) {
        farthest = {std::nullopt, pageHole};
        return false;
      }
      if (std::abs(*cents) > std::abs(*farthest.cents)) {
        farthest = {cents, pageHole};
      }
      return true;
    };
    if (!weigh(0, targets.endHz)) {
      return farthest;
    }
    for (std::size_t i = 0; i < column.holes.size(); ++i) {
      if (!weigh(column.holes[i].pageHole, targets.holeHz[i])) {
        return farthest;
      }
    }
    return farthest;
  }
};

// Of the lengths held at a limit, the one whose own note is left farthest from target: the
// hole (or the end) that has no room.
Held FarthestHeld(const std::vector<Held>& held, const AirColumn& column,
                  const AirProperties& air) {
  Held farthest = held.front();
  double farthestCents = -1.0;
  for (const Held& h : held) {
    const double cents = std::abs(NoteCents(column, h.pageHole, h.targetHz, air).value_or(0.0));
    if (cents > farthestCents) {
      farthest = h;
      farthestCents = cents;
    }
  }
  return farthest;
}

void WriteBack(const AirColumn& column, const DesignState& design, HoleLayout& layout) {
  layout.Position[kOpenEndPosition] = column.length * 1000.0;
  for (const AirColumnHole& hole : column.holes) {
    layout.Position[ToneHolePosition(SolverIndexOf(design, hole.pageHole))] =
        hole.position * 1000.0;
  }
}

}  // namespace

ColumnRefinement RefineColumn(AirColumn& column, const ColumnTargets& targets,
                              const AirProperties& air) {
  ColumnRefinement result;
  if (!IsInOrder(column) || column.holes.empty() || targets.holeHz.size() != column.holes.size() ||
      !std::isfinite(targets.blowingHole)) {
    return result;
  }
  Sweep sweep{targets, air, column, result, {}, 0.0};
  for (result.sweeps = 1; result.sweeps <= kMaxSweeps; ++result.sweeps) {
    sweep.Start();
    bool going = sweep.TrimEnd();
    for (std::size_t i = column.holes.size(); going && i-- > 0;) {
      going = sweep.MoveHole(i);
    }
    const Sweep::Farthest worst = sweep.Worst();
    // A refinement that stopped still tells how far the positions it reached are off.
    result.worstCents = worst.cents.value_or(0.0);
    if (!going) {
      return result;
    }
    if (!worst.cents) {
      sweep.Fail(RefinementStop::kNoResonance, worst.pageHole);
      return result;
    }
    result.pageHole = worst.pageHole;
    if (std::abs(*worst.cents) <= kSweptCents) {
      break;
    }
    // Held at a limit and nothing else moving: the limit is the neighbour's settled place, or
    // the blowing hole or the cut end, and no further sweep makes room.
    if (!sweep.held.empty() && sweep.farthestMove < kStalledMetres) {
      break;
    }
  }
  result.sweeps = std::min(result.sweeps, kMaxSweeps);
  if (std::abs(result.worstCents) <= kRefinedWithinCents) {
    result.converged = true;
    result.stop = RefinementStop::kConverged;
    result.pageHole = 0;
  } else if (!sweep.held.empty()) {
    const Held why = FarthestHeld(sweep.held, column, air);
    result.stop = why.stop;
    result.pageHole = why.pageHole;
  } else {
    result.stop = RefinementStop::kNoConvergence;
  }
  return result;
}

Refinement RefinePositions(const DesignState& design, const HoleLayout& start,
                           const ModelChoices& choices, const AirConditions& conditions) {
  Refinement result;
  result.layout = start;
  AirColumn column = DescribeAirColumn(design, start, choices);
  ColumnTargets targets{.endHz = design.EndFrequency,
                        .holeHz = {},
                        .blowingHole = start.Position[kBlowingHolePosition] / 1000.0,
                        .blowingRadius = 0.5 * design.EmbouchureDiameter / 1000.0};
  for (const AirColumnHole& hole : column.holes) {
    targets.holeHz.push_back(TargetFrequency(design, hole.pageHole));
  }
  const ColumnRefinement refined = RefineColumn(column, targets, AirAt(conditions));
  if (refined.stop != RefinementStop::kNotInOrder) {
    WriteBack(column, design, result.layout);
  }
  result.converged = refined.converged;
  result.worstCents = refined.worstCents;
  result.stop = refined.stop;
  result.pageHole = refined.pageHole;
  result.sweeps = refined.sweeps;
  return result;
}

}  // namespace sorvel::acoustics

#include "core/acoustics/PositionRefinement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/acoustics/AirColumn.h"
#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"

namespace sorvel::acoustics {

namespace {

// Each length is settled far inside the half cent, and the sweeps go on until every note is
// within a twentieth of a cent, so that the layout handed back keeps a wide margin.
constexpr double kSettleCents = 0.01;
constexpr double kSweptCents = 0.05;

// Moving a hole or the cut end by one metre moves its note by about the half-wave slope of
// the note's own half wavelength.
double CentsPerMetre(double targetHz, const AirProperties& air) {
  return HalfWaveCentsPerMetre(air.soundSpeed / (2.0 * targetHz));
}

struct Sweep {
  const DesignState& design;
  const AirProperties& air;
  AirColumn& column;
  double blowingHole;  // m
  double blowingRadius;
  Refinement& result;

  bool Fail(RefinementStop stop, int pageHole) {
    result.stop = stop;
    result.pageHole = pageHole;
    return false;
  }

  bool TrimEnd() {
    const AirColumnHole& lowest = column.holes.back();
    double last = 0.0;
    const auto cents = [&](double length) {
      column.length = length;
      const std::optional<double> note = NoteCents(column, 0, design.EndFrequency, air, last);
      last = note.value_or(0.0);
      return note;
    };
    const ZeroResult end =
        FindZeroCents(cents, column.length,
                      ZeroSearch{.lowest = lowest.position + lowest.geometry.holeRadius,
                                 .highest = 4.0 * column.length,
                                 .slopeGuess = CentsPerMetre(design.EndFrequency, air),
                                 .tolerance = kSettleCents});
    column.length = end.length;
    switch (end.outcome) {
      case ZeroOutcome::kFound:
        return true;
      case ZeroOutcome::kBelowLowest:
        return Fail(RefinementStop::kPastEnd, 0);
      case ZeroOutcome::kNoResonance:
        return Fail(RefinementStop::kNoResonance, 0);
      case ZeroOutcome::kAboveHighest:
      case ZeroOutcome::kNoConvergence:
        break;
    }
    return Fail(RefinementStop::kNoConvergence, 0);
  }

  // Holes are kept apart by their own edges: two holes that overlap are one hole.
  bool MoveHole(std::size_t i) {
    AirColumnHole& hole = column.holes[i];
    const double radius = hole.geometry.holeRadius;
    const double highest =
        i + 1 < column.holes.size()
            ? column.holes[i + 1].position - column.holes[i + 1].geometry.holeRadius - radius
            : column.length - radius;
    const double lowest =
        i > 0 ? column.holes[i - 1].position + column.holes[i - 1].geometry.holeRadius + radius
              : blowingHole + blowingRadius + radius;
    const double target = TargetFrequency(design, hole.pageHole);
    double last = 0.0;
    const auto cents = [&](double position) {
      hole.position = position;
      const std::optional<double> note = NoteCents(column, hole.pageHole, target, air, last);
      last = note.value_or(0.0);
      return note;
    };
    const ZeroResult moved = FindZeroCents(cents, hole.position,
                                           ZeroSearch{.lowest = lowest,
                                                      .highest = highest,
                                                      .slopeGuess = CentsPerMetre(target, air),
                                                      .tolerance = kSettleCents});
    hole.position = moved.length;
    switch (moved.outcome) {
      case ZeroOutcome::kFound:
        return true;
      case ZeroOutcome::kBelowLowest:
        return Fail(RefinementStop::kPastNeighbour, hole.pageHole);
      case ZeroOutcome::kAboveHighest:
        return Fail(
            i + 1 < column.holes.size() ? RefinementStop::kPastNeighbour : RefinementStop::kPastEnd,
            hole.pageHole);
      case ZeroOutcome::kNoResonance:
        return Fail(RefinementStop::kNoResonance, hole.pageHole);
      case ZeroOutcome::kNoConvergence:
        break;
    }
    return Fail(RefinementStop::kNoConvergence, hole.pageHole);
  }

  // The farthest note from target and the note where it lies, or the first note without a
  // resonance.
  struct Farthest {
    std::optional<double> cents;
    int pageHole = 0;
  };

  Farthest Worst() {
    Farthest farthest{0.0, 0};
    for (int h = 0; h <= design.HoleCount; ++h) {
      const std::optional<double> cents = NoteCents(column, h, TargetFrequency(design, h), air);
      if (!cents) {
        return {std::nullopt, h};
      }
      if (std::abs(*cents) > std::abs(*farthest.cents)) {
        farthest = {cents, h};
      }
    }
    return farthest;
  }
};

void WriteBack(const AirColumn& column, const DesignState& design, HoleLayout& layout) {
  layout.Position[kOpenEndPosition] = column.length * 1000.0;
  for (const AirColumnHole& hole : column.holes) {
    layout.Position[ToneHolePosition(SolverIndexOf(design, hole.pageHole))] =
        hole.position * 1000.0;
  }
}

}  // namespace

Refinement RefinePositions(const DesignState& design, const HoleLayout& start,
                           const AirConditions& conditions) {
  Refinement result;
  result.layout = start;
  AirColumn column = DescribeAirColumn(design, start);
  if (!IsInOrder(column) || column.holes.empty() ||
      !std::isfinite(start.Position[kBlowingHolePosition])) {
    return result;
  }
  const AirProperties air = AirAt(conditions);
  Sweep sweep{design,
              air,
              column,
              start.Position[kBlowingHolePosition] / 1000.0,
              0.5 * design.EmbouchureDiameter / 1000.0,
              result};
  for (result.sweeps = 1; result.sweeps <= kMaxSweeps; ++result.sweeps) {
    bool moved = sweep.TrimEnd();
    for (std::size_t i = column.holes.size(); moved && i-- > 0;) {
      moved = sweep.MoveHole(i);
    }
    WriteBack(column, design, result.layout);
    const Sweep::Farthest worst = sweep.Worst();
    // A refinement that stopped still tells how far the positions it reached are off.
    result.worstCents = worst.cents.value_or(0.0);
    if (!moved) {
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
  }
  result.sweeps = std::min(result.sweeps, kMaxSweeps);
  if (std::abs(result.worstCents) <= kRefinedWithinCents) {
    result.converged = true;
    result.stop = RefinementStop::kConverged;
    result.pageHole = 0;
  } else {
    result.stop = RefinementStop::kNoConvergence;
  }
  return result;
}

}  // namespace sorvel::acoustics

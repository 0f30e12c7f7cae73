#include "core/fitting/CommonFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"
#include "core/fitting/DrilledColumn.h"

namespace sorvel::fitting {

namespace {

// The note is found to a ten-thousandth of a cent; a blowing end settled to a thousandth of a
// cent is far inside what any tuner shows.
constexpr double kSettleCents = 1e-3;
// The slopes are taken over a hundredth of a millimetre: a few hundredths of a cent of change
// in every note, far above the note's own precision and small beside any bend of the curve.
constexpr double kSlopeStepMm = 0.01;
// The fit has settled when a step moves neither length by more than this.
constexpr double kSettledMm = 1e-6;
constexpr int kMaxIterations = 40;
constexpr int kMaxDampings = 12;

using Lengths = std::array<double, 2>;  // blowing end, common correction; mm

struct Problem {
  const DrilledTube& tube;
  const std::vector<MeasuredNote>& notes;
  const acoustics::AirProperties& air;
  const acoustics::ModelChoices& choices;
  std::array<LengthBounds, 2> bounds;
  std::vector<double> start;    // where each note lay last, cents
  std::vector<double> weights;  // each note's, in its residual's square (WeightsOf)

  std::optional<std::vector<double>> At(const Lengths& x) {
    const TubeCorrections corrections{x[0], x[1], {}};
    return Residuals(DrilledColumn(tube, corrections, choices), notes, air, start);
  }

  Lengths Clamp(Lengths x) const {
    for (std::size_t k = 0; k < 2; ++k) {
      x[k] = std::clamp(x[k], bounds[k].lowest, bounds[k].highest);
    }
    return x;
  }

  bool AtBound(const Lengths& x, std::size_t k) const {
    return x[k] <= bounds[k].lowest || x[k] >= bounds[k].highest;
  }
};

// A note known to ±u cents weighs (typical / u)²: one typed once weighs 1, so that a tube of
// such notes is fitted by the plain sum of squares, to the last bit.
std::vector<double> WeightsOf(const std::vector<MeasuredNote>& notes) {
  std::vector<double> weights;
  for (const MeasuredNote& note : notes) {
    const double u = note.uncertainty.value_or(kTypicalCaptureCents);
    weights.push_back(u > 0.0 ? (kTypicalCaptureCents / u) * (kTypicalCaptureCents / u) : 1.0);
  }
  return weights;
}

double SumOfSquares(const std::vector<double>& r, const std::vector<double>& w) {
  double s = 0.0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    s += w[i] * r[i] * r[i];
  }
  return s;
}

}  // namespace

SettledLength SettleBlowingEnd(const DrilledTube& tube, const TubeCorrections& corrections,
                               double measuredHz, const acoustics::AirProperties& air,
                               const acoustics::ModelChoices& choices) {
  TubeCorrections trial = corrections;
  double last = 0.0;
  const auto cents = [&](double blowingEnd) {
    trial.blowingEnd = blowingEnd;
    const std::optional<double> note =
        acoustics::NoteCents(DrilledColumn(tube, trial, choices), 0, measuredHz, air, last);
    last = note.value_or(0.0);
    return note;
  };
  const LengthBounds bounds = BlowingEndBounds(tube);
  const double start = std::clamp(corrections.blowingEnd, bounds.lowest, bounds.highest);
  const acoustics::ZeroResult settled = acoustics::FindZeroCents(
      cents, start,
      acoustics::ZeroSearch{
          .lowest = bounds.lowest,
          .highest = bounds.highest,
          .slopeGuess =
              acoustics::HalfWaveCentsPerMetre((start + tube.length) * kMetresPerMm) * kMetresPerMm,
          .tolerance = kSettleCents});
  switch (settled.outcome) {
    case acoustics::ZeroOutcome::kFound:
      return {true, settled.length, false};
    case acoustics::ZeroOutcome::kBelowLowest:
    case acoustics::ZeroOutcome::kAboveHighest:
      return {true, settled.length, true};
    case acoustics::ZeroOutcome::kNoResonance:
    case acoustics::ZeroOutcome::kNoConvergence:
      break;
  }
  return {};
}

CommonFit FitBlowingEndAndCommon(const DrilledTube& tube, const TubeCorrections& corrections,
                                 const std::vector<MeasuredNote>& notes,
                                 const acoustics::AirProperties& air,
                                 const acoustics::ModelChoices& choices) {
  Problem problem{tube, notes,           air, choices, {BlowingEndBounds(tube), CommonBounds(tube)},
                  {},   WeightsOf(notes)};
  const std::vector<double>& w = problem.weights;
  Lengths x = problem.Clamp({corrections.blowingEnd, corrections.commonHoleLength});
  std::optional<std::vector<double>> r = problem.At(x);
  if (!r) {
    return {};
  }
  double cost = SumOfSquares(*r, w);
  double damping = 1e-3;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    // The slopes of every residual: forward differences, stepping back from an upper bound.
    const std::vector<double> base = *r;
    const std::vector<double> baseStart = problem.start;
    std::array<std::vector<double>, 2> slope;
    for (std::size_t k = 0; k < 2; ++k) {
      Lengths stepped = x;
      const double h =
          x[k] + kSlopeStepMm <= problem.bounds[k].highest ? kSlopeStepMm : -kSlopeStepMm;
      stepped[k] += h;
      problem.start = baseStart;
      const std::optional<std::vector<double>> rk = problem.At(stepped);
      if (!rk) {
        return {};
      }
      slope[k].resize(base.size());
      for (std::size_t i = 0; i < base.size(); ++i) {
        slope[k][i] = ((*rk)[i] - base[i]) / h;
      }
    }
    problem.start = baseStart;
    // The normal equations JᵀWJ δ = −JᵀWr.
    double a[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double g[2] = {0.0, 0.0};
    for (std::size_t i = 0; i < base.size(); ++i) {
      for (std::size_t k = 0; k < 2; ++k) {
        g[k] += w[i] * slope[k][i] * base[i];
        for (std::size_t m = 0; m < 2; ++m) {
          a[k][m] += w[i] * slope[k][i] * slope[m][i];
        }
      }
    }
    bool accepted = false;
    Lengths next = x;
    for (int d = 0; d < kMaxDampings && !accepted; ++d) {
      const double a00 = a[0][0] * (1.0 + damping);
      const double a11 = a[1][1] * (1.0 + damping);
      Lengths step{0.0, 0.0};
      const double det = a00 * a11 - a[0][1] * a[1][0];
      if (det > 0.0 && std::isfinite(det)) {
        step = {(-g[0] * a11 + g[1] * a[0][1]) / det, (-g[1] * a00 + g[0] * a[1][0]) / det};
      }
      // A length held at its bound that the step would push past it stays there, and the
      // other length is fitted alone.
      for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t o = 1 - k;
        const bool pushedOut = (x[k] <= problem.bounds[k].lowest && step[k] < 0.0) ||
                               (x[k] >= problem.bounds[k].highest && step[k] > 0.0);
        if (pushedOut) {
          step[k] = 0.0;
          const double aoo = o == 0 ? a00 : a11;
          step[o] = aoo > 0.0 ? -g[o] / aoo : 0.0;
        }
      }
      next = problem.Clamp({x[0] + step[0], x[1] + step[1]});
      if (std::abs(next[0] - x[0]) < kSettledMm && std::abs(next[1] - x[1]) < kSettledMm) {
        break;  // nothing left to gain: the fit has settled here
      }
      const std::optional<std::vector<double>> rn = problem.At(next);
      if (rn && SumOfSquares(*rn, w) < cost) {
        accepted = true;
        r = rn;
        cost = SumOfSquares(*rn, w);
        damping = std::max(damping / 3.0, 1e-9);
      } else {
        problem.start = baseStart;
        damping *= 4.0;
      }
    }
    if (!accepted) {
      break;
    }
    const bool settled =
        std::abs(next[0] - x[0]) < kSettledMm && std::abs(next[1] - x[1]) < kSettledMm;
    x = next;
    if (settled) {
      break;
    }
  }
  return CommonFit{.found = true,
                   .blowingEnd = x[0],
                   .common = x[1],
                   .rms = RootMeanSquare(*r),
                   .blowingEndAtBound = problem.AtBound(x, 0),
                   .commonAtBound = problem.AtBound(x, 1)};
}

}  // namespace sorvel::fitting

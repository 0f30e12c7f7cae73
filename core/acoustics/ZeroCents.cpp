#include "core/acoustics/ZeroCents.h"

#include <cmath>
#include <numbers>

namespace sorvel::acoustics {

namespace {
constexpr int kMaxTries = 60;
}

double HalfWaveCentsPerMetre(double length) {
  return -1200.0 / (std::numbers::ln2 * length);
}

ZeroResult FindZeroCents(const std::function<std::optional<double>(double)>& cents, double start,
                         const ZeroSearch& search) {
  double x = start;
  std::optional<double> c = cents(x);
  if (!c) {
    return {ZeroOutcome::kNoResonance, x};
  }
  double slope = search.slopeGuess;
  // The two tries that straddle the target, once there are such.
  bool straddled = false;
  double xNegative = 0.0, xPositive = 0.0;
  for (int i = 0; i < kMaxTries; ++i) {
    if (std::abs(*c) <= search.tolerance) {
      return {ZeroOutcome::kFound, x};
    }
    double next = x - *c / slope;
    if (straddled &&
        !(next > std::fmin(xNegative, xPositive) && next < std::fmax(xNegative, xPositive))) {
      next = 0.5 * (xNegative + xPositive);
    }
    if (!(next > search.lowest)) {
      if (x == search.lowest) {
        return {ZeroOutcome::kBelowLowest, x};
      }
      next = search.lowest;
    } else if (!(next < search.highest)) {
      if (x == search.highest) {
        return {ZeroOutcome::kAboveHighest, x};
      }
      next = search.highest;
    }
    const std::optional<double> cNext = cents(next);
    if (!cNext) {
      return {ZeroOutcome::kNoResonance, next};
    }
    if ((*cNext < 0.0) != (*c < 0.0)) {
      straddled = true;
    }
    (*c < 0.0 ? xNegative : xPositive) = x;
    (*cNext < 0.0 ? xNegative : xPositive) = next;
    const double secant = (*cNext - *c) / (next - x);
    // A secant of the wrong sign or none at all would throw the next step away.
    if (std::isfinite(secant) && secant != 0.0 && (secant < 0.0) == (search.slopeGuess < 0.0)) {
      slope = secant;
    }
    x = next;
    c = cNext;
  }
  return {ZeroOutcome::kNoConvergence, x};
}

}  // namespace sorvel::acoustics

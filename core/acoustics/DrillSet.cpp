#include "core/acoustics/DrillSet.h"

#include <algorithm>
#include <cmath>

namespace sorvel::acoustics {

namespace {

constexpr double kSameDrill = 1e-6;  // mm

// The step of a stepped set, in mm; 0 for the maker's own list.
double StepOf(DrillKind kind) {
  switch (kind) {
    case DrillKind::kAnyTenth:
      return 0.1;
    case DrillKind::kMetricHalf:
      return 0.5;
    case DrillKind::kFractionalInch:
      return kMillimetresPerInch / 64.0;
    case DrillKind::kOwnList:
      break;
  }
  return 0.0;
}

// The n-th drill of a stepped set, as a quotient so that 73 tenths is exactly the 7.3 a maker
// types.
double SteppedDrill(DrillKind kind, long n) {
  switch (kind) {
    case DrillKind::kAnyTenth:
      return static_cast<double>(n) / 10.0;
    case DrillKind::kMetricHalf:
      return static_cast<double>(n) / 2.0;
    case DrillKind::kFractionalInch:
      return static_cast<double>(n) * kMillimetresPerInch / 64.0;
    case DrillKind::kOwnList:
      break;
  }
  return 0.0;
}

}  // namespace

std::vector<double> DrillsBetween(const DrillSet& set, double smallest, double largest) {
  std::vector<double> drills;
  if (!std::isfinite(smallest) || !std::isfinite(largest)) {
    return drills;
  }
  const double from = std::max(smallest, 0.0) - kSameDrill;
  const double to = std::min(largest, kWidestDrill) + kSameDrill;
  if (set.kind == DrillKind::kOwnList) {
    for (double d : set.own) {
      if (std::isfinite(d) && d > 0.0 && d >= from && d <= to) {
        drills.push_back(d);
      }
    }
    std::sort(drills.begin(), drills.end());
    drills.erase(std::unique(drills.begin(), drills.end(),
                             [](double a, double b) { return b - a < kSameDrill; }),
                 drills.end());
    return drills;
  }
  const double step = StepOf(set.kind);
  for (long n = std::max(1L, static_cast<long>(std::ceil(from / step)));
       SteppedDrill(set.kind, n) <= to; ++n) {
    const double d = SteppedDrill(set.kind, n);
    if (d >= from) {
      drills.push_back(d);
    }
  }
  return drills;
}

bool IsDrillOf(const DrillSet& set, double diameter) {
  if (!std::isfinite(diameter) || diameter <= 0.0 || diameter > kWidestDrill) {
    return false;
  }
  if (set.kind == DrillKind::kOwnList) {
    return std::any_of(set.own.begin(), set.own.end(),
                       [&](double d) { return std::abs(d - diameter) < kSameDrill; });
  }
  const double step = StepOf(set.kind);
  const long n = std::lround(diameter / step);
  return std::abs(SteppedDrill(set.kind, n) - diameter) < kSameDrill;
}

}  // namespace sorvel::acoustics

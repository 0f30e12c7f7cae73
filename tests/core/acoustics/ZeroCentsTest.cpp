#include "core/acoustics/ZeroCents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace sorvel::acoustics {
namespace {

struct ZeroCase {
  std::string name;
  std::function<std::optional<double>(double)> cents;
  double start;
  ZeroSearch search;
  ZeroOutcome outcome;
  double length;  // for kFound
};

void PrintTo(const ZeroCase& c, std::ostream* os) {
  *os << c.name;
}

class FindZeroCentsCase : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(FindZeroCentsCase, EndsAsExpected) {
  const ZeroCase& c = GetParam();
  const ZeroResult result = FindZeroCents(c.cents, c.start, c.search);
  EXPECT_EQ(result.outcome, c.outcome);
  if (c.outcome == ZeroOutcome::kFound) {
    EXPECT_LE(std::abs(*c.cents(result.length)), c.search.tolerance);
    EXPECT_NEAR(result.length, c.length, 1e-6);
  }
  EXPECT_GE(result.length, c.search.lowest);
  EXPECT_LE(result.length, c.search.highest);
}

// The note of a half-wave tube of length L against a target tuned for 0.6 m.
std::optional<double> HalfWave(double length) {
  return -1200.0 * std::log2(length / 0.6);
}

const ZeroSearch kTube{.lowest = 0.3, .highest = 1.2, .slopeGuess = -1000.0};

INSTANTIATE_TEST_SUITE_P(
    Cases, FindZeroCentsCase,
    ::testing::Values(
        ZeroCase{"HalfWaveTubeFromLong", HalfWave, 0.65, kTube, ZeroOutcome::kFound, 0.6},
        ZeroCase{"HalfWaveTubeFromShort", HalfWave, 0.31, kTube, ZeroOutcome::kFound, 0.6},
        // A poor first slope guess of the right sign still closes in.
        ZeroCase{"PoorSlopeGuess", HalfWave, 0.9,
                 ZeroSearch{.lowest = 0.3, .highest = 1.2, .slopeGuess = -1.0}, ZeroOutcome::kFound,
                 0.6},
        ZeroCase{"TargetBelowTheLowest", HalfWave, 0.8,
                 ZeroSearch{.lowest = 0.7, .highest = 1.2, .slopeGuess = -2800.0},
                 ZeroOutcome::kBelowLowest, 0.0},
        ZeroCase{"TargetAboveTheHighest", HalfWave, 0.4,
                 ZeroSearch{.lowest = 0.3, .highest = 0.5, .slopeGuess = -2800.0},
                 ZeroOutcome::kAboveHighest, 0.0},
        ZeroCase{"NoResonanceOnTheWay",
                 [](double length) { return length < 0.62 ? std::nullopt : HalfWave(length); }, 0.7,
                 kTube, ZeroOutcome::kNoResonance, 0.0},
        // A note that jumps across the target never comes within the tolerance.
        ZeroCase{"JumpAcrossTheTarget",
                 [](double length) { return std::optional<double>(length < 0.6 ? 5.0 : -5.0); },
                 0.7, kTube, ZeroOutcome::kNoConvergence, 0.0}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel::acoustics

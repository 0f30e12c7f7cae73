#include "core/acoustics/NearestMinimum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace sorvel::acoustics {
namespace {

struct CurveCase {
  std::string name;
  std::function<double(double)> curve;
  std::optional<double> minimum;  // nothing: no minimum may be reported
};

void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.name;
}

class NearestMinimumCase : public ::testing::TestWithParam<CurveCase> {};

TEST_P(NearestMinimumCase, FindsTheNearestLowPointOrNone) {
  const CurveCase& c = GetParam();
  const std::optional<double> found = NearestMinimum(c.curve);
  ASSERT_EQ(found.has_value(), c.minimum.has_value());
  if (c.minimum) {
    EXPECT_NEAR(*found, *c.minimum, 1e-3);
  }
}

// A resonance-like dip: a Lorentzian well of half-width w at x0 on a level floor.
std::function<double(double)> Dip(double x0, double w) {
  return [=](double x) { return 1.0 - w * w / ((x - x0) * (x - x0) + w * w); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestMinimumCase,
    ::testing::Values(
        CurveCase{"ParabolaAtTheStart", [](double x) { return x * x + 1.0; }, 0.0},
        CurveCase{"ParabolaAbove", [](double x) { return (x - 13.7) * (x - 13.7); }, 13.7},
        CurveCase{"ParabolaFarBelow", [](double x) { return (x + 400.0) * (x + 400.0); }, -400.0},
        CurveCase{"NarrowDipBetweenSteps", Dip(3.3, 0.5), 3.3},
        // From the top of a hump between two dips, the nearer one.
        CurveCase{"NearerOfTwoDips",
                  [](double x) { return Dip(-60.0, 4.0)(x) + Dip(45.0, 4.0)(x); }, 45.0},
        // The curve falls away from the start towards a far dip, but a nearer dip lies over the
        // rise on the other side.
        CurveCase{"NearerDipOverTheRise",
                  [](double x) {
                    return 2.0 - 0.0001 * x - 1.5 * (1.0 - Dip(-100.0, 2.0)(x)) -
                           3.0 * (1.0 - Dip(300.0, 30.0)(x));
                  },
                  -100.0},
        CurveCase{"FallsForeverOutOfReach", [](double x) { return -x; }, std::nullopt},
        CurveCase{"NotANumber", [](double) { return std::numeric_limits<double>::quiet_NaN(); },
                  std::nullopt},
        CurveCase{"InfiniteOnTheWay",
                  [](double x) { return x > 25.0 ? std::numeric_limits<double>::infinity() : -x; },
                  std::nullopt}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// A search that could never step or never stop is refused outright.
TEST(NearestMinimum, RefusesASearchThatCouldNotEnd) {
  const auto parabola = [](double x) { return (x - 3.0) * (x - 3.0); };
  EXPECT_FALSE(NearestMinimum(parabola, MinimumSearch{.step = 0.0}));
  EXPECT_FALSE(NearestMinimum(parabola, MinimumSearch{.tolerance = 0.0}));
  EXPECT_FALSE(NearestMinimum(parabola, MinimumSearch{.step = std::nan("")}));
}

}  // namespace
}  // namespace sorvel::acoustics

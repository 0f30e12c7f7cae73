#include "core/acoustics/SoundingFrequency.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

struct StartCase {
  std::string name;
  int pageHole;
  double startCents;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class SoundingFrequencyStart : public ::testing::TestWithParam<StartCase> {};

// The quick search from a start near the note and the step-by-step walk from the target
// (which a start more than 50 cents off falls back to) find the same minimum.
TEST_P(SoundingFrequencyStart, FindsTheSameNoteFromAnyStart) {
  const DesignState design = testing::WorkedDesign();
  const AirColumn column =
      DescribeAirColumn(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  const AirProperties air = AirAt(AirConditions{});
  const int h = GetParam().pageHole;
  const double target = h == 0 ? design.EndFrequency : design.HoleFrequency[7 - h];
  const std::vector<bool> open = NoteFingering(column, h);
  const std::optional<double> fromTarget = SoundingFrequency(column, open, target, air);
  const std::optional<double> fromStart =
      SoundingFrequency(column, open, target, air, GetParam().startCents);
  ASSERT_TRUE(fromTarget && fromStart);
  EXPECT_NEAR(Cents(*fromStart, *fromTarget), 0.0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundingFrequencyStart,
                         ::testing::Values(StartCase{"BottomNoteFromItsOwnPlace", 0, -21.6},
                                           StartCase{"BottomNoteFromAbove", 0, 30.0},
                                           StartCase{"BottomNoteFromFarAbove", 0, 200.0},
                                           StartCase{"ToneHole4FromBelow", 4, -49.0},
                                           StartCase{"ToneHole1FromFarBelow", 1, -300.0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           return info.param.name;
                         });

TEST(SoundingFrequency, RefusesATargetOrFingeringThatIsNoNote) {
  const DesignState design = testing::WorkedDesign();
  const AirColumn column =
      DescribeAirColumn(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  const AirProperties air = AirAt(AirConditions{});
  EXPECT_FALSE(SoundingFrequency(column, NoteFingering(column, 0), 0.0, air));
  EXPECT_FALSE(SoundingFrequency(column, NoteFingering(column, 0), -261.63, air));
  EXPECT_FALSE(SoundingFrequency(column, std::vector<bool>(5, false), 261.63, air));
}

}  // namespace
}  // namespace sorvel::acoustics

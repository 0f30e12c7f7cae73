#include "core/fitting/NewTube.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::fitting {
namespace {

using testing::HeardBy;

// The tube drilled where the new tube's positions say, at the sizes given.
DrilledTube DrilledAt(DrilledTube tube, const NewTube& placed, const std::vector<double>& sizes) {
  tube.length = placed.length;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    tube.holes[i].position = placed.positions[i];
    tube.holes[i].diameter = sizes[i];
    tube.holes[i].measuredHz.reset();
  }
  tube.bottomMeasuredHz.reset();
  return tube;
}

void ExpectOnTarget(const DrilledTube& tube, const HeardBy& model) {
  const double worst = acoustics::kRefinedWithinCents;
  EXPECT_LE(std::abs(acoustics::Cents(*testing::HeardHz(tube, model, 0), tube.bottomTargetHz)),
            worst);
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    const std::optional<double> hz = testing::HeardHz(tube, model, static_cast<int>(i) + 1);
    ASSERT_TRUE(hz.has_value()) << "hole " << i + 1;
    EXPECT_LE(std::abs(acoustics::Cents(*hz, tube.holes[i].targetHz)), worst) << "hole " << i + 1;
  }
}

struct BottomOnlyCase {
  std::string name;
  DesignState design;
  double blowingEnd;  // mm off the calculation's
  bool positionsTyped;
};

class OnlyTheBottomMeasured : public ::testing::TestWithParam<BottomOnlyCase> {};

// A tube cut but not drilled yet, its bottom note measured: the positions for this very tube
// put every note on target in the model that played that bottom note.
TEST_P(OnlyTheBottomMeasured, PlacesThisVeryTube) {
  const BottomOnlyCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(c.design);
  std::vector<double> sizes;
  for (DrilledHole& hole : placed.tube.holes) {
    sizes.push_back(*hole.diameter);
    hole.diameter.reset();
    if (!c.positionsTyped) {
      hole.position = 0.0;
    }
  }
  const HeardBy truth{placed.calculatedBlowingEnd + c.blowingEnd, 0.0, {}};
  testing::Measure(placed.tube, truth, true, {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kBlowingEnd);
  const NewTube next = PlaceNewTube(placed.tube, sizes, fit, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(next.found);
  EXPECT_LE(std::abs(next.worstCents), acoustics::kRefinedWithinCents);
  ASSERT_EQ(next.positions.size(), sizes.size());
  ExpectOnTarget(DrilledAt(placed.tube, next, sizes), truth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlyTheBottomMeasured,
    ::testing::Values(
        BottomOnlyCase{"WorkedWhistleShortAtTheTop", sorvel::testing::WorkedDesign(), -20.0, true},
        BottomOnlyCase{"WorkedWhistleLongAtTheTop", sorvel::testing::WorkedDesign(), 10.0, true},
        BottomOnlyCase{"WorkedWhistleNoPositionsTyped", sorvel::testing::WorkedDesign(), -20.0,
                       false},
        BottomOnlyCase{"ElevenHoles", sorvel::testing::ElevenHoleWhistle(), -8.0, true}),
    [](const ::testing::TestParamInfo<BottomOnlyCase>& info) { return info.param.name; });

// What a whole tube taught, its common correction and every hole's own, carries to the next
// tube: drilled where the new tube says, it plays every note on target in the model that
// played the first, at the first tube's sizes and at other ones.
TEST(PlaceNewTube, CarriesEveryCorrectionOver) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd - 12.0, 0.6, {0.4, -0.3, 0.0, 0.5, -0.2, 0.3}};
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  for (const std::vector<double>& sizes :
       {std::vector<double>(6, 8.0), std::vector<double>{7.0, 7.5, 8.0, 8.5, 9.0, 9.5}}) {
    const NewTube next = PlaceNewTube(placed.tube, sizes, fit, {}, acoustics::ModelChoices{});
    ASSERT_TRUE(next.found);
    ExpectOnTarget(DrilledAt(placed.tube, next, sizes), truth);
  }
}

TEST(PlaceNewTube, RefusesSizesThatAreNoTube) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  testing::Measure(placed.tube, HeardBy{placed.calculatedBlowingEnd, 0.0, {}}, true, {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  for (const std::vector<double>& sizes :
       {std::vector<double>(5, 8.0), std::vector<double>(7, 8.0),
        std::vector<double>{8.0, 8.0, 0.0, 8.0, 8.0, 8.0},
        std::vector<double>{8.0, 8.0, 19.0, 8.0, 8.0, 8.0},
        std::vector<double>{8.0, 8.0, std::nan(""), 8.0, 8.0, 8.0}}) {
    const NewTube next = PlaceNewTube(placed.tube, sizes, fit, {}, acoustics::ModelChoices{});
    EXPECT_FALSE(next.found) << sizes.size() << " sizes, third " << sizes[2];
    EXPECT_TRUE(std::isfinite(next.length));
    EXPECT_TRUE(std::isfinite(next.worstCents));
  }
}

}  // namespace
}  // namespace sorvel::fitting

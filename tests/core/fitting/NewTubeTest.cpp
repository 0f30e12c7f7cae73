#include "core/fitting/NewTube.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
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

// Two of the virtual makers' random flutes (testing/RandomDesigns.h, the 31st and the 12th of
// the seeded draw) whose hole calculation puts two neighbouring holes with their rims meeting:
// at the design's diameters no tube plays every note. Bore 19.7, wall 1.9, blowing hole 8.4,
// eleven holes from D#4: tone hole 1 (9.3 mm, F5) a semitone above tone hole 2 (8.6 mm, E5).
DesignState SemitoneOnWideHoles() {
  return testing::DesignFromPages(
      19.7, 1.9, 8.4, {9.3, 8.6, 6.5, 7.6, 6.4, 9.6, 9.6, 8.3, 9.4, 6.3, 6.5},
      {698.46, 659.26, 587.33, 523.25, 466.16, 440.0, 415.30, 392.0, 369.99, 349.23, 329.63},
      311.13);
}

// Bore 15.9, wall 2.1, blowing hole 10, eight holes from A4: tone hole 2 (9.9 mm, A5) a
// semitone above tone hole 3 (8.5 mm, G#5), the two rims together leaving hole 2 sharp and
// hole 3 flat.
DesignState SemitoneUnderAWideHole() {
  return testing::DesignFromPages(15.9, 2.1, 10.0, {8.1, 9.9, 8.5, 5.8, 7.8, 5.0, 6.5, 6.7},
                                  {932.33, 880.0, 830.61, 739.99, 659.26, 587.33, 554.37, 493.88},
                                  440.0);
}

struct NoPlaceCase {
  std::string name;
  DesignState design;
  std::optional<double> bottomPlayedWith;  // mm off the calculation's blowing end; none: unplayed
  int hole;                                // the hole left off target
  NewTube::HeldBy heldBy;
};

class NoPlaceAtTheseDiameters : public ::testing::TestWithParam<NoPlaceCase> {};

// The plain tube as designed, nothing or only its bottom note measured: no positions, and the
// reason is the model's own verdict, heard independently of the placement: the hole named
// plays its note nowhere between its neighbours' rims at the design's diameter, stopped with
// its rim on its neighbour's and off by what the reason says, while every note but theirs is
// on target.
TEST_P(NoPlaceAtTheseDiameters, SaysWhichHoleHasNoRoom) {
  const NoPlaceCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(c.design);
  std::vector<double> sizes;
  for (DrilledHole& hole : placed.tube.holes) {
    sizes.push_back(*hole.diameter);
    hole.diameter.reset();
  }
  const HeardBy truth{placed.calculatedBlowingEnd + c.bottomPlayedWith.value_or(0.0), 0.0, {}};
  testing::Measure(placed.tube, truth, c.bottomPlayedWith.has_value(), {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  const NewTube next = PlaceNewTube(placed.tube, sizes, fit, {}, acoustics::ModelChoices{});
  EXPECT_FALSE(next.found);
  ASSERT_TRUE(next.why.has_value());
  EXPECT_EQ(next.why->pageHole, c.hole);
  EXPECT_EQ(next.why->heldBy, c.heldBy);
  ASSERT_EQ(next.positions.size(), sizes.size());

  DrilledTube drilled = DrilledAt(placed.tube, next, sizes);
  const auto k = static_cast<std::size_t>(c.hole - 1);
  const std::size_t neighbour = c.heldBy == NewTube::HeldBy::kHoleBelow ? k + 1 : k - 1;
  EXPECT_NEAR(std::abs(drilled.holes[neighbour].position - drilled.holes[k].position),
              0.5 * (sizes[k] + sizes[neighbour]), 0.01)
      << "the rims meet";
  const auto cents = [&](int pageHole) {
    const double target = pageHole == 0
                              ? drilled.bottomTargetHz
                              : drilled.holes[static_cast<std::size_t>(pageHole - 1)].targetHz;
    return acoustics::Cents(*testing::HeardHz(drilled, truth, pageHole), target);
  };
  const double tolerance = acoustics::kRefinedWithinCents;
  EXPECT_NEAR(cents(c.hole), next.why->cents, 0.05);
  // Sharp against the hole below, flat against the hole above.
  EXPECT_GT(c.heldBy == NewTube::HeldBy::kHoleBelow ? cents(c.hole) : -cents(c.hole), tolerance);
  for (int h = 0; h <= static_cast<int>(sizes.size()); ++h) {
    if (h != c.hole && h != static_cast<int>(neighbour) + 1) {
      EXPECT_LE(std::abs(cents(h)), tolerance) << "note " << h;
    }
  }
  const double highest = k == 0 ? 0.5 * (drilled.embouchure + sizes[k])
                                : drilled.holes[k - 1].position + 0.5 * (sizes[k - 1] + sizes[k]);
  const double lowest = drilled.holes[k + 1].position - 0.5 * (sizes[k + 1] + sizes[k]);
  double nearest = 1e9;
  for (double at = highest; at <= lowest; at += 0.05) {
    drilled.holes[k].position = at;
    nearest = std::min(nearest, std::abs(cents(c.hole)));
  }
  EXPECT_GT(nearest, tolerance) << "no place between its neighbours plays the note";

  // The size the reason offers: narrower for a hole sharp on the hole below. Drilled there, the
  // new tube keeps a wall between every two rims and plays every note on target.
  ASSERT_TRUE(next.why->roomySize.has_value());
  std::vector<double> roomy = sizes;
  roomy[k] = *next.why->roomySize;
  EXPECT_LT(roomy[k], sizes[k]);
  const NewTube room = PlaceNewTube(placed.tube, roomy, fit, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(room.found);
  const DrilledTube made = DrilledAt(placed.tube, room, roomy);
  EXPECT_GT(made.holes[0].position - 0.5 * roomy[0], 0.5 * made.embouchure);
  for (std::size_t i = 0; i + 1 < roomy.size(); ++i) {
    EXPECT_GT(made.holes[i + 1].position - made.holes[i].position, 0.5 * (roomy[i] + roomy[i + 1]))
        << "rims of holes " << i + 1 << " and " << i + 2;
  }
  EXPECT_LT(made.holes.back().position + 0.5 * roomy.back(), made.length);
  ExpectOnTarget(made, truth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPlaceAtTheseDiameters,
    ::testing::Values(NoPlaceCase{"SharpOnTheHoleBelowUnplayed", SemitoneOnWideHoles(),
                                  std::nullopt, 1, NewTube::HeldBy::kHoleBelow},
                      NoPlaceCase{"SharpOnTheHoleBelowBottomPlayed", SemitoneOnWideHoles(), 12.0, 1,
                                  NewTube::HeldBy::kHoleBelow},
                      NoPlaceCase{"BothOfThePairOffUnplayed", SemitoneUnderAWideHole(),
                                  std::nullopt, 2, NewTube::HeldBy::kHoleBelow}),
    [](const ::testing::TestParamInfo<NoPlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel::fitting

#include "core/fitting/RepeatingCorrection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/NewTube.h"
#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/WorkedDesign.h"

namespace sorvel::fitting {
namespace {

using testing::HeardBy;

// A two-hole tube: bore 12, wall 4, embouchure 8, cut 299.5 mm from the blowing hole's centre,
// two 10.5 mm holes at 193.7 and 241.0 mm, for F4, A4 and G4. The bottom note and hole 1 play
// their targets, hole 2 plays 388.618 Hz for 392: 15 cents flat, and at 0.875 of the bore no
// wider hole is allowed, so the advice is to fill it and drill afresh.
DrilledTube TwoHoleTube(const DrillingSpread& spread) {
  DrilledTube tube;
  tube.bore = 12.0;
  tube.wall = 4.0;
  tube.embouchure = 8.0;
  tube.length = 299.5;
  tube.bottomTargetHz = 349.23;
  tube.bottomMeasuredHz = 349.23;
  tube.holes = {DrilledHole{.position = 193.7,
                            .diameter = 10.5,
                            .measuredHz = 440.0,
                            .targetHz = 440.0,
                            .measuredUncertainty = {}},
                DrilledHole{.position = 241.0,
                            .diameter = 10.5,
                            .measuredHz = 388.618,
                            .targetHz = 392.0,
                            .measuredUncertainty = {}}};
  tube.spread = spread;
  return tube;
}

struct SamePlaceCase {
  std::string name;
  DrillingSpread spread;
};

class ANewHoleAndTheNextTube : public ::testing::TestWithParam<SamePlaceCase> {};

// The hole filled and drilled afresh on this tube and the same hole on the next tube, at the
// same diameter and with the same fit, are one drilling heard with one teaching: the advice's
// new place and «для новой трубы» agree. (The new place once heard the new hole with no own
// correction and the next tube with all of it: 239.32 against 237.12 mm.)
TEST_P(ANewHoleAndTheNextTube, GoToTheSamePlace) {
  const DrilledTube tube = TwoHoleTube(GetParam().spread);
  // The calculation's top is where the model starts; the bottom note places it.
  const TubeFit fit = FitTube(tube, 190.0, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  ASSERT_TRUE(fit.holes[1].ownCorrection.has_value());
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{});
  ASSERT_EQ(advice.size(), 3u);
  const Advice& second = advice[1];
  ASSERT_EQ(second.pageHole, 2);
  ASSERT_EQ(second.kind, AdviceKind::kEnlargeShort);
  ASSERT_GT(second.newPosition, 0.0);
  ASSERT_DOUBLE_EQ(second.diameter, 10.5);
  const NewTube next = PlaceNewTube(tube, {10.5, 10.5}, fit, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(next.found);
  EXPECT_NEAR(second.newPosition, next.positions[1], 0.2);
  EXPECT_NEAR(next.positions[0], 193.7, 0.5) << "hole 1 was on target";
}

INSTANTIATE_TEST_SUITE_P(Spreads, ANewHoleAndTheNextTube,
                         ::testing::Values(SamePlaceCase{"TypedExactly", DrillingSpread{}},
                                           SamePlaceCase{"DrilledByHand", kHandDrilling}),
                         [](const ::testing::TestParamInfo<SamePlaceCase>& info) {
                           return info.param.name;
                         });

// Worked by hand. Own corrections 1.0 and −0.6 mm with variances 0.04 and 0.16 mm²: their
// mean is 0.2, their scatter about it (0.8² + 0.8²) / (2 − 1) = 1.28, less the mean variance
// 0.1, τ² = 1.18; so hole 1 keeps 1.18 / 1.22 of its 0.8 above the mean and hole 2 1.18 / 1.34
// of its 0.8 below. Corrections no larger than the drilling makes (0.1 and −0.1 mm, variance
// 0.04 each) give a scatter of 0.02 < 0.04, τ² held at 0: both go to their mean, 0.
TEST(ShrinkTowardCommon, KeepsOfEachWhatTheDrillingCannotExplain) {
  const std::vector<std::optional<double>> far =
      ShrinkTowardCommon({OwnEstimate{1.0, 0.04}, OwnEstimate{-0.6, 0.16}, std::nullopt});
  ASSERT_EQ(far.size(), 3u);
  EXPECT_NEAR(*far[0], 0.2 + 1.18 / 1.22 * 0.8, 1e-12);
  EXPECT_NEAR(*far[1], 0.2 - 1.18 / 1.34 * 0.8, 1e-12);
  EXPECT_FALSE(far[2].has_value()) << "a hole nothing taught stays so";

  const std::vector<std::optional<double>> near =
      ShrinkTowardCommon({OwnEstimate{0.1, 0.04}, OwnEstimate{-0.1, 0.04}});
  EXPECT_NEAR(*near[0], 0.0, 1e-15);
  EXPECT_NEAR(*near[1], 0.0, 1e-15);

  // Measured exactly, hole 1 keeps its own; hole 2, at τ² = 0.02 − 0.02 = 0, goes to the mean.
  const std::vector<std::optional<double>> exact =
      ShrinkTowardCommon({OwnEstimate{0.1, 0.0}, OwnEstimate{-0.1, 0.04}});
  EXPECT_EQ(*exact[0], 0.1) << "measured exactly, kept whole";
  EXPECT_NEAR(*exact[1], 0.0, 1e-15);

  const std::vector<std::optional<double>> alone = ShrinkTowardCommon({OwnEstimate{0.7, 0.3}});
  EXPECT_NEAR(*alone[0], 0.7, 1e-15) << "a hole alone is its own mean";
}

// Worked by hand: 1.0 mm over one tube at 0.04 mm² and 0.5 mm at 0.12 mm² weigh 25 and 8⅓,
// (25 · 1.0 + 8⅓ · 0.5) / 33⅓ = 0.875 mm, variance 1 / 33⅓ = 0.03 mm², over two tubes.
TEST(PoolTeaching, WeighsEachTubeByHowSureItIs) {
  const HoleTeaching first = PoolTeaching(std::nullopt, 1.0, 0.04);
  EXPECT_EQ(first, (HoleTeaching{.addedMm = 1.0, .varianceMm2 = 0.04, .tubes = 1}));
  const HoleTeaching both = PoolTeaching(first, 0.5, 0.12);
  EXPECT_NEAR(both.addedMm, 0.875, 1e-12);
  EXPECT_NEAR(both.varianceMm2, 0.03, 1e-12);
  EXPECT_EQ(both.tubes, 2);
}

// Two tubes of one make, the worked whistle, whose holes each have an own correction that
// repeats (0.8 and −0.8 mm on holes 2 and 5, 0 elsewhere); hole 2 drilled 1 mm low on the
// first tube and 1 mm high on the second, each typed where it was marked. Each tube alone
// takes part of its drilling error for the hole; pooled, the errors cancel and the hole's
// teaching is pinned better.
TEST(RepeatingOwnCorrections, PoolsTheTubesOfAMake) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  placed.tube.spread = kHandDrilling;
  const HeardBy truth{placed.calculatedBlowingEnd - 10.0, 0.3, {0.0, 0.8, 0.0, 0.0, -0.8, 0.0}};
  const auto played = [&](double drilledOff) {
    DrilledTube drilled = placed.tube;
    drilled.holes[1].position += drilledOff;
    testing::Measure(drilled, truth, true, testing::AllHoles(drilled));
    DrilledTube typed = placed.tube;
    typed.bottomMeasuredHz = drilled.bottomMeasuredHz;
    for (std::size_t i = 0; i < typed.holes.size(); ++i) {
      typed.holes[i].measuredHz = drilled.holes[i].measuredHz;
    }
    return typed;
  };
  const acoustics::AirProperties air = acoustics::AirAt({});
  const acoustics::ModelChoices choices;
  const std::vector<double> sizes(6, 8.0);

  const DrilledTube first = played(1.0);
  const TubeFit firstFit = FitTube(first, placed.calculatedBlowingEnd, {}, choices);
  ASSERT_EQ(firstFit.level, FitLevel::kPerHole);
  const RepeatingCorrections once = RepeatingOwnCorrections(first, firstFit, air, choices);
  ASSERT_TRUE(once.pooled[1].has_value());
  EXPECT_EQ(once.pooled[1]->tubes, 1);
  const double firstTotal =
      firstFit.corrections.commonHoleLength + *firstFit.holes[1].ownCorrection;
  EXPECT_NEAR(once.pooled[1]->addedMm, firstTotal, 1e-12);
  const NewTube next = PlaceNewTube(first, sizes, firstFit, {}, choices);
  ASSERT_TRUE(next.passedOn.has_value());
  EXPECT_EQ(next.pooledOn, once.pooled);
  EXPECT_EQ(next.passedOn->perHole, once.perHole);

  const DrilledTube second = played(-1.0);
  const TubeFit secondFit =
      FitTube(second, placed.calculatedBlowingEnd, {}, choices, next.passedOn, next.pooledOn);
  ASSERT_EQ(secondFit.level, FitLevel::kPerHole);
  const RepeatingCorrections twice = RepeatingOwnCorrections(second, secondFit, air, choices);
  ASSERT_TRUE(twice.pooled[1].has_value());
  EXPECT_EQ(twice.pooled[1]->tubes, 2);
  EXPECT_LT(twice.pooled[1]->varianceMm2, 0.6 * once.pooled[1]->varianceMm2);
  const double secondTotal =
      secondFit.corrections.commonHoleLength + *secondFit.holes[1].ownCorrection;
  // What hole 2 is, the common 0.3 mm and its own 0.8: each tube alone is off by its drilling,
  // the two pooled much less.
  const double repeats = 0.3 + 0.8;
  EXPECT_LT(std::abs(twice.pooled[1]->addedMm - repeats), 0.25 * std::abs(firstTotal - repeats));
  EXPECT_LT(std::abs(twice.pooled[1]->addedMm - repeats), 0.25 * std::abs(secondTotal - repeats));
  EXPECT_GT(std::abs(firstTotal - secondTotal), 0.5) << "the drilling must show in the holes";
}

// Teaching no tube of this make could have given (a length beyond what a hole can add, a
// number that is none, a negative variance, no tube) is left out: the hole repeats what the fit
// has, and nothing is pooled for it.
TEST(RepeatingOwnCorrections, LeavesOutTeachingThatIsNoHoles) {
  const DrilledTube tube = TwoHoleTube(DrillingSpread{});
  for (const HoleTeaching& bad :
       {HoleTeaching{.addedMm = 1e308, .varianceMm2 = 0.1, .tubes = 1},
        HoleTeaching{.addedMm = std::nan(""), .varianceMm2 = 0.1, .tubes = 1},
        HoleTeaching{.addedMm = 0.5, .varianceMm2 = -0.1, .tubes = 1},
        HoleTeaching{.addedMm = 0.5, .varianceMm2 = 0.1, .tubes = 0}}) {
    TubeFit fit = FitTube(tube, 190.0, {}, acoustics::ModelChoices{}, std::nullopt, {bad, bad});
    // Only hole 1 measured: hole 2's teaching would be the pooled one alone.
    fit.holes[1].ownCorrection.reset();
    const RepeatingCorrections repeating =
        RepeatingOwnCorrections(tube, fit, acoustics::AirAt({}), acoustics::ModelChoices{});
    ASSERT_EQ(repeating.perHole.size(), 2u);
    EXPECT_EQ(repeating.perHole[1], fit.corrections.perHole[1]) << bad.addedMm;
    EXPECT_TRUE(!repeating.pooled.empty() && !repeating.pooled[1].has_value()) << bad.addedMm;
  }
}

// How sure a hole's own correction is goes with how sure its note is: the note's own ± where
// its captures give one, and where it was typed once, the capture spread the tube states (the
// hand drilling's 1 cent). The position's and the diameter's parts are the same whatever the
// note's ±, so with c the capture cents, V(c) − V(1) = (c² − 1²) / slope²: ±3 adds 8/3 of what
// ±2 adds, and a note typed is V(1). (The ± was once left out, and every note weighed as known
// to a cent.)
TEST(OwnCorrectionVariance, GoesWithHowSureTheHolesNoteIs) {
  DrilledTube tube = TwoHoleTube(kHandDrilling);
  const TubeFit fit = FitTube(tube, 190.0, {}, acoustics::ModelChoices{});
  const acoustics::AirProperties air = acoustics::AirAt({});
  const auto variance = [&](std::optional<double> uncertainty) {
    tube.holes[1].measuredUncertainty = uncertainty;
    const std::optional<double> v =
        OwnCorrectionVariance(tube, fit.corrections, 1, air, acoustics::ModelChoices{});
    EXPECT_TRUE(v.has_value());
    return v.value_or(0.0);
  };
  const double one = variance(1.0);
  const double added2 = variance(2.0) - one;
  const double added3 = variance(3.0) - one;
  ASSERT_GT(added2, 0.0);
  EXPECT_NEAR(added3 / added2, 8.0 / 3.0, 1e-9);
  EXPECT_NEAR(variance(std::nullopt), one, 1e-12) << "typed once: the tube's capture spread";
}

}  // namespace
}  // namespace sorvel::fitting

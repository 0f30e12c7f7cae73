#include "core/fitting/TubeAdvice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/NewTube.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::fitting {
namespace {

using testing::HeardBy;

// The fitted model as the tests hear it: built from the fit's corrections straight onto the
// acoustic model's pieces.
HeardBy FittedModel(const TubeFit& fit) {
  HeardBy model{fit.corrections.blowingEnd, fit.corrections.commonHoleLength, {}};
  for (const std::optional<double>& own : fit.corrections.perHole) {
    model.own.push_back(own.value_or(0.0));
  }
  return model;
}

// What the maker does with each piece of advice, as the advice describes it: a filled hole
// is the round hole of the oval's area, centred where the oval is; a hole filled and drilled
// afresh higher up is a new hole, with no own correction of its own yet.
void Follow(const std::vector<Advice>& advice, DrilledTube& tube, HeardBy& model) {
  for (const Advice& a : advice) {
    if (a.pageHole == 0) {
      if (a.kind == AdviceKind::kCutEnd) {
        tube.length -= a.length;
      } else if (a.kind == AdviceKind::kTubeShort) {
        tube.length += a.length;
      }
      continue;
    }
    const std::size_t i = static_cast<std::size_t>(a.pageHole - 1);
    DrilledHole& hole = tube.holes[i];
    switch (a.kind) {
      case AdviceKind::kEnlarge:
        hole.diameter = a.diameter;
        break;
      case AdviceKind::kEnlargeShort:
        hole.diameter = a.diameter;
        if (a.newPosition > 0.0) {
          hole.position = a.newPosition;
          model.own[i] = 0.0;
        }
        break;
      case AdviceKind::kFill: {
        const double d = *hole.diameter;
        hole.diameter = std::sqrt(d * (d - a.fill));
        hole.position += 0.5 * a.fill;
        break;
      }
      default:
        break;
    }
  }
}

struct AdviceCase {
  std::string name;
  DesignState design;
  HeardBy truth;  // blowing end as mm off the calculation's
};

class FollowingTheAdvice : public ::testing::TestWithParam<AdviceCase> {};

// Every note measured on a tube that plays off target; the advice, followed in the fitted
// model with nothing refitted, puts every note within the tolerance.
TEST_P(FollowingTheAdvice, PutsEveryNoteInTune) {
  const AdviceCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(c.design);
  HeardBy truth = c.truth;
  truth.blowingEnd += placed.calculatedBlowingEnd;
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  const AdviceLimits limits;
  const std::vector<Advice> advice =
      AdviseTube(placed.tube, fit, {}, acoustics::ModelChoices{}, limits);
  ASSERT_EQ(advice.size(), placed.tube.holes.size() + 1);
  // The bottom note first, then from the lowest hole up.
  for (std::size_t k = 0; k < advice.size(); ++k) {
    EXPECT_EQ(advice[k].pageHole, k == 0 ? 0 : static_cast<int>(advice.size() - k));
  }
  EXPECT_NEAR(advice[0].cents, fit.bottom.cents, 1e-9);

  DrilledTube followed = placed.tube;
  HeardBy model = FittedModel(fit);
  Follow(advice, followed, model);
  for (std::size_t k = 0; k < advice.size(); ++k) {
    const Advice& a = advice[k];
    ASSERT_NE(a.kind, AdviceKind::kNoNote) << "page hole " << a.pageHole;
    ASSERT_NE(a.kind, AdviceKind::kEnlargeShort) << "page hole " << a.pageHole;
    if (a.kind == AdviceKind::kEnlarge) {
      // To the drill's tenth of a millimetre, and never narrower than the hole is.
      EXPECT_NEAR(a.diameter * 10.0, std::round(a.diameter * 10.0), 1e-9);
      EXPECT_GT(a.diameter, *placed.tube.holes[static_cast<std::size_t>(a.pageHole - 1)].diameter);
      EXPECT_GT(a.centsGained, 0.0);
    }
    const double target = a.pageHole == 0
                              ? followed.bottomTargetHz
                              : followed.holes[static_cast<std::size_t>(a.pageHole - 1)].targetHz;
    const std::optional<double> hz = testing::HeardHz(followed, model, a.pageHole);
    ASSERT_TRUE(hz.has_value());
    EXPECT_LE(std::abs(acoustics::Cents(*hz, target)), limits.toleranceCents)
        << "page hole " << a.pageHole << ", advice " << static_cast<int>(a.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowingTheAdvice,
    ::testing::Values(
        // The model hears the calculation's whistle flat: cut the end, open the holes up.
        AdviceCase{"FlatWhistle", sorvel::testing::WorkedDesign(),
                   HeardBy{0.0, 0.5, {0.3, -0.4, 0.8, 0.0, -0.5, 0.2}}},
        // 15 mm less blowing end: everything sharp, the tube short, every hole filled.
        AdviceCase{"SharpWhistle", sorvel::testing::WorkedDesign(),
                   HeardBy{-15.0, 0.5, {0.3, -0.4, 0.8, 0.0, -0.5, 0.2}}},
        // Some holes flat and some sharp by their own faults.
        AdviceCase{"HolesEachTheirOwnWay", sorvel::testing::WorkedDesign(),
                   HeardBy{-6.0, 0.0, {2.0, -2.5, 1.5, -2.0, 2.5, -1.0}}},
        AdviceCase{"ElevenHoles", sorvel::testing::ElevenHoleWhistle(),
                   HeardBy{-5.0, 0.4, {0.5, -0.5, 0.0, 0.3, -0.3, 0.6, 0.0, -0.6, 0.2, 0.0, 0.4}}}),
    [](const ::testing::TestParamInfo<AdviceCase>& info) { return info.param.name; });

// Tone hole 3 already at 85 % of the bore and flat: no wider hole is allowed, so the advice is
// to fill it and drill the same size higher up, where the note comes out in tune.
TEST(AdviseTube, FillsAndMovesAHoleThatMayGrowNoWider) {
  DesignState design = sorvel::testing::WorkedDesign();
  design.HoleDiameter[SolverIndexOf(design, 3)] = 0.85 * design.BoreDiameter;
  testing::PlacedTube placed = testing::TubeAsPlaced(design);
  const HeardBy truth{placed.calculatedBlowingEnd + 8.0, 0.0, {}};
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  const std::vector<Advice> advice = AdviseTube(placed.tube, fit, {}, acoustics::ModelChoices{});
  ASSERT_EQ(advice.size(), 7u);
  const Advice& third = advice[4];
  ASSERT_EQ(third.pageHole, 3);
  ASSERT_EQ(third.kind, AdviceKind::kEnlargeShort);
  EXPECT_DOUBLE_EQ(third.diameter, *placed.tube.holes[2].diameter);
  EXPECT_LT(third.remainingCents, -AdviceLimits{}.toleranceCents);
  EXPECT_GT(third.newPosition, placed.tube.holes[1].position + 0.5 * 8.0 + 0.5 * 16.15);
  EXPECT_LT(third.newPosition, placed.tube.holes[2].position);

  DrilledTube followed = placed.tube;
  HeardBy model = FittedModel(fit);
  Follow(advice, followed, model);
  for (const Advice& a : advice) {
    const double target = a.pageHole == 0
                              ? followed.bottomTargetHz
                              : followed.holes[static_cast<std::size_t>(a.pageHole - 1)].targetHz;
    EXPECT_LE(std::abs(acoustics::Cents(*testing::HeardHz(followed, model, a.pageHole), target)),
              AdviceLimits{}.toleranceCents)
        << "page hole " << a.pageHole;
  }
}

// The limits the maker sets: a rim of wall to each neighbour (here tone hole 5 of the worked
// whistle, 19 mm below tone hole 4 centre to centre) and a share of the bore.
TEST(AdviseTube, KeepsAHoleWithinTheLimits) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  // Hole 4 heard as if half closed: far flat.
  const HeardBy truth{placed.calculatedBlowingEnd, 0.0, {0.0, 0.0, 0.0, 8.0, 0.0, 0.0}};
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  for (const double rimWall : {1.5, 7.5}) {
    const AdviceLimits limits{.toleranceCents = 3.0, .largestShare = 0.6, .rimWall = rimWall};
    const std::vector<Advice> advice =
        AdviseTube(placed.tube, fit, {}, acoustics::ModelChoices{}, limits);
    ASSERT_EQ(advice.size(), 7u);
    const Advice& fourth = advice[3];
    ASSERT_EQ(fourth.pageHole, 4);
    ASSERT_EQ(fourth.kind, AdviceKind::kEnlargeShort) << "rim wall " << rimWall;
    // Hole 5 as its own advice left it, opened up or not.
    const Advice& fifth = advice[2];
    const double below = fifth.kind == AdviceKind::kEnlarge ? fifth.diameter : 8.0;
    const double room =
        placed.tube.holes[4].position - placed.tube.holes[3].position - 0.5 * below - rimWall;
    const double widest = std::min(2.0 * room, 0.6 * placed.tube.bore);
    EXPECT_LE(fourth.diameter, widest + 1e-9) << "rim wall " << rimWall;
    EXPECT_GT(fourth.diameter, widest - 0.1 - 1e-9) << "rim wall " << rimWall;
    EXPECT_LT(fourth.remainingCents, -limits.toleranceCents);
  }
}

// A tube drilled where the fitted model puts every note on target needs nothing done; a hole
// not drilled yet is said to be so, and the advice goes on past it.
TEST(AdviseTube, SaysWhatIsInTuneAndWhatIsNotDrilled) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd, 0.3, {}};
  testing::Measure(placed.tube, truth, true, {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{},
              TubeCorrections{truth.blowingEnd, truth.common, {}});
  ASSERT_EQ(fit.level, FitLevel::kBlowingEnd);
  const NewTube placedAgain =
      PlaceNewTube(placed.tube, std::vector<double>(6, 8.0), fit, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(placedAgain.found);
  DrilledTube tube = placed.tube;
  tube.length = placedAgain.length;
  for (std::size_t i = 0; i < 6; ++i) {
    tube.holes[i].position = placedAgain.positions[i];
  }
  tube.bottomMeasuredHz.reset();
  const TubeFit inTune =
      FitTube(tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, fit.corrections);
  const std::vector<Advice> advice = AdviseTube(tube, inTune, {}, acoustics::ModelChoices{});
  ASSERT_EQ(advice.size(), 7u);
  for (const Advice& a : advice) {
    EXPECT_EQ(a.kind, AdviceKind::kInTune) << "page hole " << a.pageHole;
    EXPECT_LE(std::abs(a.cents), acoustics::kRefinedWithinCents) << "page hole " << a.pageHole;
  }

  tube.holes[1].diameter.reset();
  const TubeFit undrilled =
      FitTube(tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, fit.corrections);
  const std::vector<Advice> past = AdviseTube(tube, undrilled, {}, acoustics::ModelChoices{});
  ASSERT_EQ(past.size(), 7u);
  EXPECT_EQ(past[5].pageHole, 2);
  EXPECT_EQ(past[5].kind, AdviceKind::kNotDrilled);
  EXPECT_EQ(past[6].pageHole, 1);
  EXPECT_NE(past[6].kind, AdviceKind::kNotDrilled);
}

// A tube left far too long, with only its lowest hole drilled, near the cut: the end may be
// cut no nearer that hole than a rim of wall, and the bottom note is left flat there. The
// hole's own note is asked for where it sounds with the end cut so far, so that nothing moves
// the hole.
TEST(AdviseTube, CutsNoNearerTheLowestHoleThanTheRimWall) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  DrilledTube& tube = placed.tube;
  for (std::size_t i = 0; i < 5; ++i) {
    tube.holes[i].diameter.reset();
  }
  tube.holes[5].position = 600.0;
  const AdviceLimits limits;
  const double farthestCut = 600.0 + 4.0 + limits.rimWall;
  DrilledTube cut = tube;
  cut.length = farthestCut;
  tube.holes[5].targetHz = *testing::HeardHz(cut, HeardBy{placed.calculatedBlowingEnd, 0.0, {}}, 6);
  tube.length = 700.0;
  const TubeFit fit = FitTube(tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{}, limits);
  ASSERT_EQ(advice.size(), 7u);
  EXPECT_EQ(advice[0].kind, AdviceKind::kCutEnd);
  EXPECT_NEAR(advice[0].length, 700.0 - farthestCut, 1e-9);
  EXPECT_LT(advice[0].remainingCents, -limits.toleranceCents);
  EXPECT_EQ(advice[1].kind, AdviceKind::kInTune);
}

// The two-hole tube the virtual makers met: bore 12, wall 4, blowing hole 8, 299.5 mm long,
// 10.5 mm holes at 193.7 and 241.0 mm for A4 and G4 over F4, the bottom note and hole 1
// measured on target, hole 2 drilled `hole2` mm wide and measured at `hole2Hz`.
DrilledTube TwoHoleTube(double hole2, double hole2Hz) {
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
                            .diameter = hole2,
                            .measuredHz = hole2Hz,
                            .targetHz = 392.0,
                            .measuredUncertainty = {}}};
  return tube;
}

// The blowing end that plays G4 on the 10.5 mm hole 2 with no correction, mm (183.17, by
// bisection on the test model's hole 2); the bottom note measured refits it anyway.
constexpr double kTwoHoleBlowingEnd = 183.2;

// Hole 2 at 10.0 mm plays 391.095 Hz for 392, 4.0 cents flat: the widest hole the limits allow,
// 0.85 of the 12 mm bore, is 10.2 mm, and leaves it about 2.5 cents flat, within the 3 cents
// of tolerance. That is a plain enlargement, with nothing left to fill and move (it was
// "enlarge to 10.2 mm, -3 cents will remain; or fill it and drill at 240.4 mm").
TEST(AdviseTube, EnlargesPlainlyWhereTheWidestHoleBringsTheNoteWithinTheTolerance) {
  const DrilledTube tube = TwoHoleTube(10.0, 391.095);
  const TubeFit fit = FitTube(tube, kTwoHoleBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  const AdviceLimits limits;
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{}, limits);
  ASSERT_EQ(advice.size(), 3u);
  const Advice& second = advice[1];
  ASSERT_EQ(second.pageHole, 2);
  EXPECT_EQ(second.kind, AdviceKind::kEnlarge);
  EXPECT_NEAR(second.diameter, 0.85 * 12.0, 1e-9);
  EXPECT_GT(second.centsGained, 0.0);
  DrilledTube followed = tube;
  followed.holes[1].diameter = 10.2;
  const double cents = acoustics::Cents(*testing::HeardHz(followed, FittedModel(fit), 2), 392.0);
  EXPECT_LE(std::abs(cents), limits.toleranceCents);
  EXPECT_LT(cents, -1.0) << "the widest hole allowed still leaves it a little flat";
  EXPECT_NEAR(second.centsGained, cents - acoustics::Cents(391.095, 392.0), 0.01);
}

// Hole 2 drilled 8 mm at 241.0 and filled 2 mm on the blowing-hole side is heard as the round
// hole of the oval's area, √(8 · 6) = 6.93 mm at 242.0; measured 4 cents flat, it is opened up.
// A drill narrower than the 8 mm under the plug only cuts into the plug: the advice is a drill
// of at least 8 mm, at the drilling's centre, and the round hole it leaves moves the note by what
// the advice foresaw in the fitted model. At 385 Hz, 15 cents flat, the widest hole allowed is
// still a drill past the plug. (It was worked on the oval: a 7.5 mm drill, which cuts into the
// plug, and is heard as a hole smaller than the tube's.)
TEST(AdviseTube, OpensAFilledHoleWithADrillThatTakesThePlugOut) {
  for (const double hz : {391.095, 385.0}) {
    SCOPED_TRACE(hz);
    DrilledTube tube = TwoHoleTube(8.0, hz);
    tube.holes[1].diameter = std::sqrt(8.0 * 6.0);
    tube.holes[1].position = 242.0;
    tube.underFill = {std::nullopt, DrilledRound{.position = 241.0, .diameter = 8.0}};
    const TubeFit fit = FitTube(tube, kTwoHoleBlowingEnd, {}, acoustics::ModelChoices{});
    ASSERT_EQ(fit.level, FitLevel::kPerHole);
    const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{});
    ASSERT_EQ(advice.size(), 3u);
    const Advice& second = advice[1];
    ASSERT_EQ(second.pageHole, 2);
    ASSERT_TRUE(second.kind == AdviceKind::kEnlarge || second.kind == AdviceKind::kEnlargeShort)
        << static_cast<int>(second.kind);
    EXPECT_GE(second.diameter, 8.0 - 1e-9);
    if (second.kind == AdviceKind::kEnlarge) {
      DrilledTube followed = tube;
      followed.holes[1].diameter = second.diameter;
      followed.holes[1].position = 241.0;
      const double now = acoustics::Cents(*testing::HeardHz(tube, FittedModel(fit), 2), 392.0);
      const double cents =
          acoustics::Cents(*testing::HeardHz(followed, FittedModel(fit), 2), 392.0);
      EXPECT_NEAR(second.centsGained, cents - now, 0.01);
    }
  }
}

// Hole 2 drilled 8 mm at 241.0 and filled 1 mm is heard as √(8 · 7) = 7.48 mm at 241.5; still
// sharp, it is filled further. The maker fills the oval, so x more makes 1 + x on the 8 mm
// drilling: √(8 · (7 − x)) at 241.0 + (1 + x)/2. Of the drills either side, the advised one
// plays nearest the target, heard so in the fitted model. (It was worked on the round 7.48 mm
// hole, √(7.48 · (7.48 − x)) at 241.5 + x/2: 0.1 mm of equivalent diameter off.)
TEST(AdviseTube, FillsAFilledHoleFurtherOnItsOval) {
  for (const double hz : {396.0, 400.0}) {
    SCOPED_TRACE(hz);
    DrilledTube tube = TwoHoleTube(8.0, hz);
    tube.holes[1].diameter = std::sqrt(8.0 * 7.0);
    tube.holes[1].position = 241.5;
    tube.underFill = {std::nullopt, DrilledRound{.position = 241.0, .diameter = 8.0}};
    const TubeFit fit = FitTube(tube, kTwoHoleBlowingEnd, {}, acoustics::ModelChoices{});
    ASSERT_EQ(fit.level, FitLevel::kPerHole);
    const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{});
    ASSERT_EQ(advice.size(), 3u);
    const Advice& second = advice[1];
    ASSERT_EQ(second.kind, AdviceKind::kFill);
    const HeardBy model = FittedModel(fit);
    const double now = acoustics::Cents(*testing::HeardHz(tube, model, 2), 392.0);
    const auto followed = [&](double more) {
      DrilledTube filled = tube;
      filled.holes[1].diameter = std::sqrt(8.0 * (7.0 - more));
      filled.holes[1].position = 241.0 + 0.5 * (1.0 + more);
      return std::abs(acoustics::Cents(*testing::HeardHz(filled, model, 2), 392.0) - now +
                      acoustics::Cents(hz, 392.0));
    };
    EXPECT_LT(followed(second.fill), followed(second.fill - 0.1)) << second.fill;
    EXPECT_LT(followed(second.fill), followed(second.fill + 0.1)) << second.fill;
    // The oval is 1 mm filled (241.5 − 241.0 = half of it): «Заделано» holds that, and the
    // advice's fill comes on top of it, so that the maker types 1 + fill.
    EXPECT_NEAR(second.filledBefore, 1.0, 1e-9);
  }
}

struct OutOfReachCase {
  const char* name;
  double share;  // of the bore, hole 2 as drilled
  double flat;   // cents hole 2 was measured flat
};

void PrintTo(const OutOfReachCase& c, std::ostream* out) {
  *out << c.name;
}

class HoleOutOfReach : public ::testing::TestWithParam<OutOfReachCase> {};

// Hole 2 already wider than the largest share allows, and flat: it can grow no wider, and the
// old advice filled it and drilled it again less than a millimetre from where it is, round
// after round. A new place is offered a millimetre or more from the hole or not at all; instead
// the advice says what would play the note where the hole is, or that no hole that fits would.
TEST_P(HoleOutOfReach, SaysWhatWouldPlayTheNoteInsteadOfMovingTheHoleAFraction) {
  const OutOfReachCase& c = GetParam();
  const double drilled = c.share * 12.0;
  const DrilledTube tube = TwoHoleTube(drilled, 392.0 * std::exp2(-c.flat / 1200.0));
  const TubeFit fit = FitTube(tube, kTwoHoleBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  const AdviceLimits limits;
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{}, limits);
  ASSERT_EQ(advice.size(), 3u);
  const Advice& second = advice[1];
  ASSERT_EQ(second.pageHole, 2);
  ASSERT_EQ(second.kind, AdviceKind::kEnlargeShort);
  EXPECT_DOUBLE_EQ(second.diameter, drilled);
  EXPECT_NEAR(second.remainingCents, -c.flat, 0.01);
  if (second.newPosition > 0.0) {
    EXPECT_GE(std::abs(second.newPosition - 241.0), 1.0) << second.newPosition;
  }
  const HeardBy model = FittedModel(fit);
  DrilledTube wider = tube;
  if (second.neededDiameter) {
    const double needed = *second.neededDiameter;
    EXPECT_GT(needed, drilled);
    EXPECT_LT(needed, 12.0);
    wider.holes[1].diameter = needed;
    EXPECT_LE(std::abs(acoustics::Cents(*testing::HeardHz(wider, model, 2), 392.0)),
              limits.toleranceCents)
        << "the drill named plays the note where the hole is";
    EXPECT_NEAR(second.neededShare, needed / 12.0, 1e-12);
    // The nearer rim is hole 1's: 241.0 - 193.7 - 10.5 / 2 = 42.05 mm from hole 2's centre.
    EXPECT_NEAR(second.neededRimWall, 42.05 - 0.5 * needed, 1e-9);
  } else {
    // The widest drill narrower than the bore still leaves the note flat.
    wider.holes[1].diameter = 11.9;
    EXPECT_LT(acoustics::Cents(*testing::HeardHz(wider, model, 2), 392.0), -limits.toleranceCents);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoleOutOfReach,
    ::testing::Values(OutOfReachCase{"NinetyPerCentSixFlat", 0.90, 6.0},
                      OutOfReachCase{"NinetyFivePerCentSixFlat", 0.95, 6.0},
                      OutOfReachCase{"NinetyFivePerCentTenFlat", 0.95, 10.0},
                      OutOfReachCase{"NinetyFivePerCentTwentyFlat", 0.95, 20.0},
                      OutOfReachCase{"NinetyNinePerCentTenFlat", 0.99, 10.0}),
    [](const ::testing::TestParamInfo<OutOfReachCase>& info) { return info.param.name; });

// The worked whistle drilled 2 mm undersize and blown with 6 mm more blowing end: every note
// flat. Opening the holes up lowers the bottom note too, closed holes being larger side volumes,
// so the cut is worked with the holes done and comes after them: cut first and played, the
// tube would sound sharp and "short" for good.
TEST(AdviseTube, CutsTheEndAfterTheHolesAreOpenedUp) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  DrilledTube& tube = placed.tube;
  for (DrilledHole& hole : tube.holes) {
    *hole.diameter -= 2.0;
  }
  const HeardBy truth{placed.calculatedBlowingEnd + 6.0, 0.0, {}};
  testing::Measure(tube, truth, true, testing::AllHoles(tube));
  const TubeFit fit = FitTube(tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  const AdviceLimits limits;
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{}, limits);
  ASSERT_EQ(advice.size(), 7u);
  ASSERT_EQ(advice[0].kind, AdviceKind::kCutEnd);
  EXPECT_TRUE(advice[0].afterHoles);

  // Heard by the model the tube was measured with, not the fit.
  DrilledTube followed = tube;
  HeardBy heard = truth;
  heard.own.assign(tube.holes.size(), 0.0);
  Follow(advice, followed, heard);
  const double bottom =
      acoustics::Cents(*testing::HeardHz(followed, heard, 0), tube.bottomTargetHz);
  EXPECT_LE(std::abs(bottom), limits.toleranceCents);
  DrilledTube cutFirst = tube;
  cutFirst.length = followed.length;
  EXPECT_GT(acoustics::Cents(*testing::HeardHz(cutFirst, truth, 0), tube.bottomTargetHz),
            limits.toleranceCents)
      << "cut before the holes are opened up, the tube sounds sharp";

  // The plain tube, no hole drilled yet: the cut is all there is to do.
  DrilledTube plain = placed.tube;
  for (DrilledHole& hole : plain.holes) {
    hole.diameter.reset();
    hole.measuredHz.reset();
  }
  testing::Measure(plain, truth, true, {});
  const TubeFit plainFit =
      FitTube(plain, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  const std::vector<Advice> plainAdvice =
      AdviseTube(plain, plainFit, {}, acoustics::ModelChoices{});
  ASSERT_EQ(plainAdvice.size(), 7u);
  EXPECT_EQ(plainAdvice[0].kind, AdviceKind::kCutEnd);
  EXPECT_FALSE(plainAdvice[0].afterHoles);
}

TEST(AdviseTube, GivesNothingForATubeNotInOrder) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  placed.tube.holes[2].position = placed.tube.holes[1].position;
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_FALSE(fit.usable);
  EXPECT_TRUE(AdviseTube(placed.tube, fit, {}, acoustics::ModelChoices{}).empty());
  EXPECT_FALSE(
      PlaceNewTube(placed.tube, std::vector<double>(6, 8.0), fit, {}, acoustics::ModelChoices{})
          .found);
}

}  // namespace
}  // namespace sorvel::fitting

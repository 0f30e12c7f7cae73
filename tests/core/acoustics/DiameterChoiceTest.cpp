#include "core/acoustics/DiameterChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "core/NoteScale.h"
#include "core/PlacementFailure.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"

namespace sorvel::acoustics {
namespace {

using testing::ElevenHoleWhistle;
using testing::SevenHoleSemitone;
using testing::WorkedDesign;

// The longest gap the maker allows below tone hole h: the last wider allowance given for it,
// else the common limit.
double AllowedBelow(const ReachLimits& limits, int h) {
  double allowed = limits.largestGap;
  for (const GapAllowance& wide : limits.wideGaps) {
    if (wide.upperHole == h) {
      allowed = wide.largest;
    }
  }
  return allowed;
}

// A layout as the tube will be drilled, read from the returned design and positions alone.
struct Drilled {
  std::vector<double> centre;    // mm from the acoustic top, page order
  std::vector<double> diameter;  // mm, page order
};

Drilled DrilledFrom(const DesignState& design, const HoleLayout& layout) {
  Drilled drilled;
  for (int h = 1; h <= design.HoleCount; ++h) {
    const int k = design.HoleCount - h + 1;
    drilled.centre.push_back(layout.Position[static_cast<std::size_t>(k + 1)]);
    drilled.diameter.push_back(design.HoleDiameter[static_cast<std::size_t>(k)]);
  }
  return drilled;
}

// The worst gap beyond its limit and the worst wall short of its limit, with where they lie
// (the upper of the two holes, 0 the blowing hole).
struct Measured {
  double gapExcess = -std::numeric_limits<double>::infinity();
  int gapHole = 0;
  double largestGap = 0.0;
  double wallShortfall = -std::numeric_limits<double>::infinity();
  int wallHole = 0;
};

Measured Measure(const DesignState& design, const HoleLayout& layout, const ReachLimits& limits) {
  const Drilled d = DrilledFrom(design, layout);
  Measured m;
  double upper = layout.Position[0];
  double upperDiameter = design.EmbouchureDiameter;
  for (std::size_t i = 0; i < d.centre.size(); ++i) {
    const int h = static_cast<int>(i) + 1;
    const double shortfall =
        limits.rimWall - (d.centre[i] - upper - 0.5 * (upperDiameter + d.diameter[i]));
    if (shortfall > m.wallShortfall) {
      m.wallShortfall = shortfall;
      m.wallHole = h - 1;
    }
    if (i > 0) {
      const double gap = d.centre[i] - d.centre[i - 1];
      m.largestGap = std::max(m.largestGap, gap);
      if (gap - AllowedBelow(limits, h - 1) > m.gapExcess) {
        m.gapExcess = gap - AllowedBelow(limits, h - 1);
        m.gapHole = h - 1;
      }
    }
    upper = d.centre[i];
    upperDiameter = d.diameter[i];
  }
  return m;
}

// Everything a returned layout claims, checked afresh: the model hears every note on target,
// every diameter is a drill of the set within the limits, only the diameters of the design
// changed, and the gaps and walls are what the outcome says.
void ExpectHeldInTheModel(const DesignState& asked, const ReachLimits& limits,
                          const DiameterChoice& choice) {
  const DesignState& design = choice.design;
  ASSERT_EQ(choice.holes.size(), static_cast<std::size_t>(asked.HoleCount));
  EXPECT_EQ(design.HoleCount, asked.HoleCount);
  EXPECT_EQ(design.BoreDiameter, asked.BoreDiameter);
  EXPECT_EQ(design.WallThickness, asked.WallThickness);
  EXPECT_EQ(design.EmbouchureDiameter, asked.EmbouchureDiameter);
  EXPECT_EQ(design.HoleFrequency, asked.HoleFrequency);
  EXPECT_EQ(design.EndFrequency, asked.EndFrequency);

  const TuningPrediction heard = PredictTuning(design, choice.layout, ModelChoices{});
  ASSERT_TRUE(heard.inOrder);
  double worst = 0.0;
  for (const NotePrediction& note : heard.notes) {
    ASSERT_TRUE(note.found) << "page hole " << note.pageHole;
    EXPECT_LE(std::abs(note.cents), kChosenWithinCents) << "page hole " << note.pageHole;
    worst = std::max(worst, std::abs(note.cents));
  }
  EXPECT_NEAR(std::abs(choice.worstCents), worst, 1e-9);

  const double largestHole = limits.largestHole.value_or(0.85 * asked.BoreDiameter);
  const Drilled drilled = DrilledFrom(design, choice.layout);
  for (std::size_t i = 0; i < choice.holes.size(); ++i) {
    const ChosenHole& hole = choice.holes[i];
    EXPECT_EQ(hole.pageHole, static_cast<int>(i) + 1);
    EXPECT_EQ(hole.diameter, drilled.diameter[i]);
    EXPECT_TRUE(IsDrillOf(limits.drills, hole.diameter)) << hole.diameter;
    EXPECT_GE(hole.diameter, limits.smallestHole - 1e-9);
    EXPECT_LE(hole.diameter, largestHole + 1e-9);
    EXPECT_EQ(hole.fromTop, drilled.centre[i]);
    EXPECT_NEAR(hole.fromBlowingHole, drilled.centre[i] - choice.layout.Position[0], 1e-9);
  }
  EXPECT_NEAR(choice.endFromBlowingHole, choice.layout.Position[1] - choice.layout.Position[0],
              1e-9);

  const Measured m = Measure(design, choice.layout, limits);
  EXPECT_NEAR(choice.largestGap, m.largestGap, 1e-9);
  switch (choice.outcome) {
    case ChoiceOutcome::kWithinLimits:
      EXPECT_EQ(choice.binding, BindingLimit::kNone);
      EXPECT_LE(m.gapExcess, 0.0) << "below hole " << m.gapHole;
      EXPECT_LE(m.wallShortfall, 0.0) << "below hole " << m.wallHole;
      break;
    case ChoiceOutcome::kLimitBinds:
      if (choice.binding == BindingLimit::kLargestGap) {
        EXPECT_LE(m.wallShortfall, 0.0) << "below hole " << m.wallHole;
        EXPECT_GT(m.gapExcess, 0.0);
        EXPECT_NEAR(choice.bindingBy, m.gapExcess, 1e-9);
        EXPECT_EQ(choice.bindingHole, m.gapHole);
      } else {
        ASSERT_EQ(choice.binding, BindingLimit::kRimWall);
        EXPECT_GT(m.wallShortfall, 0.0);
        EXPECT_NEAR(choice.bindingBy, m.wallShortfall, 1e-9);
        EXPECT_EQ(choice.bindingHole, m.wallHole);
      }
      break;
    default:
      ADD_FAILURE() << "no layout: outcome " << static_cast<int>(choice.outcome);
  }
}

TEST(ReachLimits, DefaultToAHandsReachAndCommonDrills) {
  const ReachLimits limits;
  EXPECT_EQ(limits.largestGap, 30.0);
  EXPECT_EQ(limits.smallestHole, 3.0);
  EXPECT_EQ(LargestHoleOf(limits, WorkedDesign()), 0.85 * 19.0);
  EXPECT_EQ(limits.rimWall, 2.0);
  EXPECT_EQ(limits.drills.kind, DrillKind::kAnyTenth);
}

// The worked whistle's 8 mm holes leave two stretches of over 60 mm, as the hole calculation
// places them (the results sheet's distances) and as the model refines them; chosen diameters
// bring every gap within 30 mm.
TEST(WorkedWhistleDiameters, BringEveryGapWithinThirtyMillimetres) {
  const DesignState design = WorkedDesign();
  EXPECT_GT(testing::WorkedNumber(testing::kWorkedResults[3][3]), 60.0);  // hole 3 to 4
  EXPECT_GT(testing::WorkedNumber(testing::kWorkedResults[5][3]), 60.0);  // hole 5 to 6
  const Refinement asTyped =
      RefinePositions(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  ASSERT_TRUE(asTyped.converged);
  EXPECT_GT(Measure(design, asTyped.layout, {}).largestGap, 60.0);

  const ReachLimits limits;
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(choice.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(design, limits, choice);
  EXPECT_LE(choice.largestGap, 30.0);
  // The blowing hole is where the results sheet puts it: 47.0 mm below the acoustic top.
  EXPECT_NEAR(choice.layout.Position[0], 47.0, 0.05);
  // Smaller holes sit higher: the lowest holes, which had the farthest to rise, are narrowed.
  EXPECT_LT(choice.holes[5].diameter, 8.0);
  EXPECT_LT(choice.holes[3].diameter, 8.0);
}

struct DrillCase {
  std::string name;
  DesignState design;
  double largestGap;
  DrillSet drills;
};

void PrintTo(const DrillCase& c, std::ostream* os) {
  *os << c.name;
}

class EveryDrillSet : public ::testing::TestWithParam<DrillCase> {};

TEST_P(EveryDrillSet, KeepsEveryLimitWithDrillsOfTheSet) {
  const DrillCase& c = GetParam();
  ReachLimits limits;
  limits.largestGap = c.largestGap;
  limits.drills = c.drills;
  const DiameterChoice choice =
      ChooseDiameters(c.design, BlowingHolePlace(c.design).value_or(0.0), ModelChoices{}, limits);
  EXPECT_EQ(choice.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(c.design, limits, choice);
}

const DrillSet kTenths{DrillKind::kAnyTenth, {}};
const DrillSet kHalves{DrillKind::kMetricHalf, {}};
const DrillSet kInches{DrillKind::kFractionalInch, {}};
// A maker's box: halves up to 6 mm, whole millimetres above.
const DrillSet kOwnBox{DrillKind::kOwnList,
                       {3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryDrillSet,
    ::testing::Values(DrillCase{"WorkedWhistleTenths", WorkedDesign(), 30.0, kTenths},
                      DrillCase{"WorkedWhistleMetricHalves", WorkedDesign(), 30.0, kHalves},
                      DrillCase{"WorkedWhistleFractionalInches", WorkedDesign(), 30.0, kInches},
                      DrillCase{"WorkedWhistleOwnDrills", WorkedDesign(), 30.0, kOwnBox},
                      DrillCase{"SevenHoleSemitoneTenths", SevenHoleSemitone(), 30.0, kTenths},
                      // Eleven holes on a 15 mm bore: its largest hole is 12.75 mm.
                      DrillCase{"ElevenHolesTenths", ElevenHoleWhistle(), 32.0, kTenths},
                      DrillCase{"ElevenHolesMetricHalves", ElevenHoleWhistle(), 32.0, kHalves},
                      DrillCase{"ElevenHolesFractionalInches", ElevenHoleWhistle(), 32.0, kInches},
                      DrillCase{"ElevenHolesOwnDrills", ElevenHoleWhistle(), 36.0, kOwnBox}),
    [](const ::testing::TestParamInfo<DrillCase>& info) { return info.param.name; });

// A design the hole calculation stops on: its seven 8 mm holes cannot be placed, and the
// diameters chosen from the model alone can.
TEST(CalculationCannotPlace, SevenHoleSemitoneGetsDiametersAndPlaces) {
  const DesignState design = SevenHoleSemitone();
  EXPECT_THROW(testing::PlacedByTheHoleCalculation(design), EMathError);
  const ReachLimits limits;
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(choice.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(design, limits, choice);
}

// Tone hole 1 asked for 650 Hz, far above the rest: the model finds no place for an 8 mm hole
// there, while a wider hole, sitting lower for the same note, has one. The search does not stop
// at the maker's drill.
TEST(CalculationCannotPlace, TopNoteOutOfReachOfTheMakersHoleGetsAWiderOne) {
  DesignState design = WorkedDesign();
  design.HoleFrequency[6] = 650.0;
  const Refinement asTyped =
      RefinePositions(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  EXPECT_FALSE(asTyped.converged);
  ReachLimits limits;
  limits.wideGaps = {{1, 150.0}};
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(choice.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(design, limits, choice);
  EXPECT_GT(choice.holes[0].diameter, 8.0);
}

// No layout keeps 5 mm between fingers. The nearest one reports the smallest largest gap that
// works: asked again with exactly that limit the search keeps it, and with a tenth less it
// still cannot.
TEST(NoLayoutKeepsTheLimits, GivesTheBindingGapAndTheNearestLayout) {
  const DesignState design = WorkedDesign();
  ReachLimits limits;
  limits.largestGap = 5.0;
  const DiameterChoice nearest =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(nearest.outcome, ChoiceOutcome::kLimitBinds);
  EXPECT_EQ(nearest.binding, BindingLimit::kLargestGap);
  ExpectHeldInTheModel(design, limits, nearest);
  EXPECT_NEAR(nearest.bindingBy, nearest.largestGap - 5.0, 1e-9);
  // The tightest layout presses the holes against the drills: some hole is at the smallest
  // drill allowed (it can rise no further towards the one above).
  EXPECT_TRUE(std::any_of(nearest.holes.begin(), nearest.holes.end(),
                          [](const ChosenHole& h) { return h.smallestDrill; }));

  limits.largestGap = nearest.largestGap + 0.01;
  const DiameterChoice kept =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  EXPECT_EQ(kept.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(design, limits, kept);

  limits.largestGap = nearest.largestGap - 0.1;
  const DiameterChoice tighter =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  EXPECT_EQ(tighter.outcome, ChoiceOutcome::kLimitBinds);
  ExpectHeldInTheModel(design, limits, tighter);
}

// Between the hands the reach may be longer: 25 mm everywhere cannot be kept, 25 mm with 45
// from tone hole 3 to 4 can, and the wide gap is used.
TEST(WiderGapAllowed, IsUsedWhereGivenAndNowhereElse) {
  const DesignState design = WorkedDesign();
  ReachLimits limits;
  limits.largestGap = 25.0;
  EXPECT_EQ(ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits)
                .outcome,
            ChoiceOutcome::kLimitBinds);
  limits.wideGaps = {{3, 45.0}};
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(choice.outcome, ChoiceOutcome::kWithinLimits);
  ExpectHeldInTheModel(design, limits, choice);
  EXPECT_GT(choice.holes[3].fromTop - choice.holes[2].fromTop, 25.0);
}

// Every drill of a small box tried on every hole, each set of six placed by the model's own
// refinement from the hole calculation's layout: the shortest largest gap among those that keep
// the rims apart is the one the search reports as the nearest layout. (Other holes may take
// other drills: the search keeps those nearest the maker's own.)
TEST(NoLayoutKeepsTheLimits, NearestLayoutIsTheBestOfEveryCombination) {
  const DesignState design = WorkedDesign();
  const std::vector<double> box = {3.0, 6.0, 12.0};
  ReachLimits limits;
  limits.drills = {DrillKind::kOwnList, box};
  const HoleLayout start = testing::PlacedByTheHoleCalculation(design);
  double shortest = std::numeric_limits<double>::infinity();
  std::vector<std::size_t> pick(6, 0);
  for (;;) {
    DesignState trial = design;
    for (int h = 1; h <= 6; ++h) {
      trial.HoleDiameter[static_cast<std::size_t>(7 - h)] =
          box[pick[static_cast<std::size_t>(h - 1)]];
    }
    const Refinement refined = RefinePositions(trial, start, ModelChoices{});
    if (refined.converged) {
      const Measured m = Measure(trial, refined.layout, limits);
      if (m.wallShortfall <= 0.0) {
        shortest = std::min(shortest, m.largestGap);
      }
    }
    std::size_t i = 0;
    while (i < pick.size() && ++pick[i] == box.size()) {
      pick[i++] = 0;
    }
    if (i == pick.size()) {
      break;
    }
  }
  ASSERT_GT(shortest, 30.0);  // the box cannot keep 30 mm

  const DiameterChoice nearest =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(nearest.outcome, ChoiceOutcome::kLimitBinds);
  ExpectHeldInTheModel(design, limits, nearest);
  // The refinement settles every note within a twentieth of a cent, about a hundredth of a
  // millimetre on this tube: from another start each hole may lie that much elsewhere.
  EXPECT_NEAR(nearest.largestGap, shortest, 0.05);
}

// Only 8 mm drills and a 15 mm wall between rims: the drills cannot move, and tone holes 4 and
// 5, a semitone apart, keep less wall than that wherever the model puts them.
TEST(NoLayoutKeepsTheLimits, NamesTheRimWallThatCannotBeKept) {
  const DesignState design = WorkedDesign();
  ReachLimits limits;
  limits.drills = {DrillKind::kOwnList, {8.0}};
  limits.rimWall = 15.0;
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  ASSERT_EQ(choice.outcome, ChoiceOutcome::kLimitBinds);
  ExpectHeldInTheModel(design, limits, choice);
  EXPECT_EQ(choice.binding, BindingLimit::kRimWall);
  EXPECT_EQ(choice.bindingHole, 4);
  // The model's own refinement of the 8 mm holes, from the hole calculation's start.
  const Refinement refined =
      RefinePositions(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  ASSERT_TRUE(refined.converged);
  const Drilled d = DrilledFrom(design, refined.layout);
  EXPECT_NEAR(choice.bindingBy, 15.0 - (d.centre[4] - d.centre[3] - 8.0), 0.01);
}

struct NoLayoutCase {
  std::string name;
  void (*spoilDesign)(DesignState&);
  DrillSet drills;
  ChoiceOutcome outcome;
  void (*spoilLimits)(ReachLimits&) = [](ReachLimits&) {};
};

void PrintTo(const NoLayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class NoLayoutAtAll : public ::testing::TestWithParam<NoLayoutCase> {};

TEST_P(NoLayoutAtAll, SaysWhy) {
  const NoLayoutCase& c = GetParam();
  DesignState design = WorkedDesign();
  c.spoilDesign(design);
  ReachLimits limits;
  limits.drills = c.drills;
  c.spoilLimits(limits);
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
  EXPECT_EQ(choice.outcome, c.outcome);
  EXPECT_TRUE(choice.holes.empty());
}

void Unchanged(DesignState&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoLayoutAtAll,
    ::testing::Values(
        NoLayoutCase{"NoDrillBetweenTheSmallestAndLargestHole",
                     Unchanged,
                     {DrillKind::kOwnList, {2.0, 20.0}},
                     ChoiceOutcome::kNoDrill},
        NoLayoutCase{"NoHoleCount", [](DesignState& d) { d.HoleCount = 0; }, kTenths,
                     ChoiceOutcome::kNotADesign},
        NoLayoutCase{"ZeroBore", [](DesignState& d) { d.BoreDiameter = 0.0; }, kTenths,
                     ChoiceOutcome::kNotADesign},
        NoLayoutCase{"ZeroBlowingHole", [](DesignState& d) { d.EmbouchureDiameter = 0.0; }, kTenths,
                     ChoiceOutcome::kNotADesign},
        NoLayoutCase{"ZeroNote", [](DesignState& d) { d.HoleFrequency[2] = 0.0; }, kTenths,
                     ChoiceOutcome::kNotADesign},
        NoLayoutCase{"NoReach", Unchanged, kTenths, ChoiceOutcome::kBadLimits,
                     [](ReachLimits& l) { l.largestGap = 0.0; }},
        NoLayoutCase{"NoReachBetweenTheHands", Unchanged, kTenths, ChoiceOutcome::kBadLimits,
                     [](ReachLimits& l) {
                       l.wideGaps = {{3, std::nan("")}};
                     }},
        NoLayoutCase{"NegativeWall", Unchanged, kTenths, ChoiceOutcome::kBadLimits,
                     [](ReachLimits& l) { l.rimWall = -1.0; }},
        NoLayoutCase{"LargestHoleWiderThanTheBore", Unchanged, kTenths, ChoiceOutcome::kBadLimits,
                     [](ReachLimits& l) { l.largestHole = 19.5; }}),
    [](const ::testing::TestParamInfo<NoLayoutCase>& info) { return info.param.name; });

// Tone hole 1 asked for a note far above the others: with any drill it would have to pass the
// blowing hole, and the refinement says so.
TEST(NoLayoutAtAll, PassesOnWhyTheModelCannotPlaceIt) {
  DesignState design = WorkedDesign();
  design.HoleFrequency[6] = 4000.0;
  const DiameterChoice choice =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{});
  EXPECT_EQ(choice.outcome, ChoiceOutcome::kNotPlaced);
  EXPECT_EQ(choice.modelStop, RefinementStop::kPastNeighbour);
  EXPECT_EQ(choice.modelHole, 1);
}

// Flutes drawn at random (fixed seed, from the generator's raw output so that every standard
// library draws the same): 6 to 11 holes of 5 to 10 mm on bores of 12 to 22 mm, with the scales
// auto-pick gives, semitones and all. Many of them the hole calculation cannot place; every one
// gets a layout that holds in the model, within the limits or the nearest to them.
TEST(RandomFlutes, EveryOneGetsALayoutThatHoldsInTheModel) {
  // Semitones above the first note, tone hole 1 down to the open end, for 6 to 11 holes.
  const std::vector<std::vector<int>> autoPick = {
      {11, 9, 7, 5, 4, 2, 0},
      {12, 11, 9, 7, 5, 4, 2, 0},
      {13, 12, 11, 9, 7, 5, 4, 2, 0},
      {14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
      {15, 14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
      {14, 13, 11, 9, 7, 6, 5, 4, 3, 2, 1, 0},
  };
  std::mt19937 random(20261222);
  const auto tenths = [&](double low, double high) {
    const auto steps = static_cast<std::uint32_t>(std::lround((high - low) * 10.0));
    return low + static_cast<double>(random() % (steps + 1)) / 10.0;
  };
  const DrillSet sets[] = {kTenths, kHalves, kInches, kOwnBox};
  int unplaced = 0;
  for (int i = 0; i < 24; ++i) {
    DesignState design;
    design.HoleCount = kMinHoleCount + static_cast<int>(random() % 6);
    const int first = 45 + static_cast<int>(random() % 13);  // A3 to A4
    design.BoreDiameter = tenths(12.0, 22.0);
    design.WallThickness = tenths(1.5, 4.0);
    design.EmbouchureDiameter = tenths(8.0, 12.0);
    const int n = design.HoleCount;
    const std::vector<int>& rows = autoPick[static_cast<std::size_t>(n - kMinHoleCount)];
    for (int h = 1; h <= n; ++h) {
      design.HoleDiameter[static_cast<std::size_t>(n - h + 1)] = tenths(5.0, 10.0);
      design.HoleFrequency[static_cast<std::size_t>(n - h + 1)] =
          NoteFrequency(first + rows[static_cast<std::size_t>(h - 1)]);
    }
    design.EndFrequency = NoteFrequency(first);
    HoleLayout layout;
    unplaced += TryPlaceHoles(design, SoundSpeed, layout).has_value() ? 1 : 0;
    ReachLimits limits;
    limits.drills = sets[random() % 4];
    SCOPED_TRACE("design " + std::to_string(i));
    const DiameterChoice choice =
        ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{}, limits);
    ExpectHeldInTheModel(design, limits, choice);
  }
  EXPECT_GE(unplaced, 5);  // the draw does test designs the calculation cannot place
}

TEST(SearchProgress, RisesToTheEndAndGivesTheSameLayoutEveryRun) {
  const DesignState design = ElevenHoleWhistle();
  std::vector<double> told;
  const DiameterChoice first = ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0),
                                               ModelChoices{}, {}, {}, [&](double done) {
                                                 told.push_back(done);
                                                 return true;
                                               });
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_GT(told.front(), 0.0);
  EXPECT_LE(told.back(), 1.0);
  const DiameterChoice again =
      ChooseDiameters(design, BlowingHolePlace(design).value_or(0.0), ModelChoices{});
  EXPECT_EQ(again.outcome, first.outcome);
  EXPECT_EQ(again.layout.Position, first.layout.Position);
  EXPECT_EQ(again.design.HoleDiameter, first.design.HoleDiameter);
}

TEST(SearchProgress, StopsWhenAsked) {
  int calls = 0;
  const DiameterChoice choice =
      ChooseDiameters(WorkedDesign(), BlowingHolePlace(WorkedDesign()).value_or(0.0),
                      ModelChoices{}, {}, {}, [&](double) {
                        ++calls;
                        return false;
                      });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(choice.outcome, ChoiceOutcome::kStopped);
}

// The blowing hole's place is the caller's to give: the search never works it out from the
// hole calculation itself, and a place that is no place gives no layout.
TEST(ChooseDiameters, TakesTheBlowingHolesPlaceAsGiven) {
  const DesignState design = WorkedDesign();
  for (double place : {0.0, -5.0, std::nan("")}) {
    EXPECT_EQ(ChooseDiameters(design, place, ModelChoices{}).outcome, ChoiceOutcome::kNotADesign)
        << place;
  }
  const DiameterChoice lower = ChooseDiameters(design, 60.0, ModelChoices{});
  ASSERT_EQ(lower.outcome, ChoiceOutcome::kWithinLimits);
  EXPECT_EQ(lower.layout.Position[kBlowingHolePosition], 60.0);
}

}  // namespace
}  // namespace sorvel::acoustics

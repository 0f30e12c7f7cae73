#include "core/fitting/TubeFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/NoteUncertainty.h"
#include "testing/DrilledTubes.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::fitting {
namespace {

using testing::HeardBy;

// Drilling errors as a maker's hand makes them, entered as drilled: every hole off its place
// by up to half a millimetre and off its size by up to 0.2 mm, in a pattern of no order.
void DrillCarelessly(DrilledTube& tube) {
  const double place[] = {0.5, -0.3, 0.1, -0.5, 0.4, -0.2, 0.3, -0.4, 0.2, -0.1, 0.5};
  const double size[] = {-0.2, 0.1, 0.2, -0.1, 0.0, 0.2, -0.2, 0.1, -0.1, 0.2, -0.2};
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    tube.holes[i].position += place[i % 11];
    *tube.holes[i].diameter += size[i % 11];
  }
}

// Holes from page hole `h` to the nearest measured note, the bottom note one below the last hole.
int HolesAway(const DrilledTube& tube, int h) {
  const int bottom = static_cast<int>(tube.holes.size()) + 1;
  int away = bottom - h;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    if (tube.holes[i].measuredHz) {
      away = std::min(away, std::abs(static_cast<int>(i) + 1 - h));
    }
  }
  return away;
}

struct RecoveryCase {
  std::string name;
  DesignState design;
  bool careless;
  HeardBy truth;  // blowing end given as mm off the calculation's
  std::vector<int> measured;
};

class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

// Notes played by a model of known blowing end and common correction give both back, and the
// notes not measured are predicted as that model plays them.
TEST_P(Recovery, GivesBackTheModelThatPlayedTheNotes) {
  const RecoveryCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(c.design);
  if (c.careless) {
    DrillCarelessly(placed.tube);
  }
  HeardBy truth = c.truth;
  truth.blowingEnd += placed.calculatedBlowingEnd;
  testing::Measure(placed.tube, truth, true, c.measured);
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, FitLevel::kPerHole);
  EXPECT_NEAR(fit.corrections.blowingEnd, truth.blowingEnd, 0.01);
  EXPECT_NEAR(fit.corrections.commonHoleLength, truth.common, 0.01);
  EXPECT_NEAR(fit.shorterThanCalculation, -c.truth.blowingEnd, 0.01);
  EXPECT_LT(fit.rmsCommon, 0.01);
  EXPECT_FALSE(fit.diverges);
  for (std::size_t i = 0; i < placed.tube.holes.size(); ++i) {
    const int h = static_cast<int>(i) + 1;
    const FittedNote& note = fit.holes[i];
    ASSERT_TRUE(note.found) << "hole " << h;
    EXPECT_NEAR(acoustics::Cents(note.modelHz, *testing::HeardHz(placed.tube, truth, h)), 0.0, 0.01)
        << "hole " << h;
    if (!placed.tube.holes[i].measuredHz) {
      EXPECT_NEAR(note.cents, acoustics::Cents(note.modelHz, placed.tube.holes[i].targetHz), 1e-9);
      // The notes were heard by the model itself, so the tube's own residuals are nothing and
      // pull the ± below what the measured instruments taught; the learned spread keeps it
      // well clear of nothing, as a real tube's next hole is never foretold to a hundredth.
      ASSERT_TRUE(note.uncertainty.has_value()) << "hole " << h;
      EXPECT_GT(*note.uncertainty, 1.0) << "hole " << h;
      EXPECT_LT(*note.uncertainty, HolesAway(placed.tube, h) * kLearnedSpread.perHoleAway)
          << "hole " << h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Recovery,
                         ::testing::Values(RecoveryCase{"WorkedWhistleShortAtTheTop",
                                                        sorvel::testing::WorkedDesign(),
                                                        false,
                                                        HeardBy{-30.0, 0.8, {}},
                                                        {1, 3, 4, 6}},
                                           RecoveryCase{"WorkedWhistleLongAtTheTopHolesShorter",
                                                        sorvel::testing::WorkedDesign(),
                                                        false,
                                                        HeardBy{12.0, -1.5, {}},
                                                        {2, 5}},
                                           RecoveryCase{"WorkedWhistleDrilledCarelessly",
                                                        sorvel::testing::WorkedDesign(),
                                                        true,
                                                        HeardBy{-20.0, 1.2, {}},
                                                        {1, 2, 4, 6}},
                                           RecoveryCase{"ElevenHolesDrilledCarelessly",
                                                        sorvel::testing::ElevenHoleWhistle(),
                                                        true,
                                                        HeardBy{-10.0, 0.6, {}},
                                                        {1, 2, 4, 5, 7, 9, 11}}),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) {
                           return info.param.name;
                         });

// How far the fit goes with the notes measured, on a tube heard 18 mm short at the top with
// every open hole 0.7 mm longer. The bottom note alone gives the blowing end exactly whatever
// the holes do: every hole is closed for it.
struct LevelCase {
  std::string name;
  bool bottom;
  std::vector<int> holes;
  FitLevel level;
  bool blowingEndKnown;
  bool commonKnown;
  bool uncertaintyGiven;  // for the holes not measured
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, FollowTheNotesMeasured) {
  const LevelCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd - 18.0, 0.7, {}};
  testing::Measure(placed.tube, truth, c.bottom, c.holes);
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, c.level);
  EXPECT_NEAR(fit.corrections.blowingEnd,
              c.blowingEndKnown ? truth.blowingEnd : placed.calculatedBlowingEnd, 0.01);
  EXPECT_NEAR(fit.corrections.commonHoleLength, c.commonKnown ? truth.common : 0.0, 0.01);
  if (c.commonKnown) {
    // The blowing end alone leaves the measured holes off by the holes' 0.7 mm.
    EXPECT_GT(fit.rmsBlowingEndOnly, 1.0);
    EXPECT_LT(fit.rmsCommon, 0.01);
  } else {
    EXPECT_EQ(fit.rmsBlowingEndOnly, 0.0);
    EXPECT_EQ(fit.rmsCommon, 0.0);
  }
  ASSERT_EQ(fit.holes.size(), placed.tube.holes.size());
  for (std::size_t i = 0; i < fit.holes.size(); ++i) {
    const bool measured = placed.tube.holes[i].measuredHz.has_value();
    const FittedNote& note = fit.holes[i];
    EXPECT_TRUE(note.found);
    EXPECT_EQ(note.ownCorrection.has_value(), measured && c.level == FitLevel::kPerHole)
        << "hole " << i + 1;
    EXPECT_EQ(note.uncertainty.has_value(), !measured && c.uncertaintyGiven) << "hole " << i + 1;
    if (measured) {
      EXPECT_NEAR(note.cents,
                  acoustics::Cents(*placed.tube.holes[i].measuredHz, placed.tube.holes[i].targetHz),
                  1e-9);
    }
  }
  EXPECT_FALSE(fit.bottom.uncertainty.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Levels,
    ::testing::Values(
        LevelCase{"NothingMeasured", false, {}, FitLevel::kNothingMeasured, false, false, false},
        LevelCase{"TonesHolesWithoutTheBottomNote",
                  false,
                  {1, 2, 3},
                  FitLevel::kNothingMeasured,
                  false,
                  false,
                  false},
        // The ± the measured instruments taught stands from the bottom note on.
        LevelCase{"BottomOnly", true, {}, FitLevel::kBlowingEnd, true, false, true},
        LevelCase{"BottomAndOneHole", true, {3}, FitLevel::kBlowingEnd, true, false, true},
        LevelCase{"BottomAndTwoHoles", true, {2, 5}, FitLevel::kPerHole, true, true, true},
        LevelCase{"Everything", true, {1, 2, 3, 4, 5, 6}, FitLevel::kPerHole, true, true, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

// With no bottom note measured the corrections another tube of the make taught stand as they
// are, and are carried on.
TEST(FitTube, KeepsWhatAnotherTubeTaughtUntilTheBottomNoteIsMeasured) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const TubeCorrections taught{31.5, 0.4, {std::nullopt, 0.3, std::nullopt, -0.2}};
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, taught);
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, FitLevel::kNothingMeasured);
  TubeCorrections expected = taught;
  expected.perHole.resize(6);
  EXPECT_EQ(fit.corrections, expected);
  EXPECT_NEAR(fit.shorterThanCalculation, placed.calculatedBlowingEnd - 31.5, 1e-12);
  // The taught corrections are the model's: hole 2 is heard 0.3 mm longer than hole 1's kind.
  const HeardBy taughtModel{31.5, 0.4, {0.0, 0.3, 0.0, -0.2}};
  for (int h = 1; h <= 6; ++h) {
    EXPECT_NEAR(acoustics::Cents(fit.holes[static_cast<std::size_t>(h - 1)].modelHz,
                                 *testing::HeardHz(placed.tube, taughtModel, h)),
                0.0, 1e-3)
        << "hole " << h;
  }
}

// The next tube of the make: its bottom note places its own blowing end, and the first tube's
// hole corrections, common and own, stay until this tube's own holes refit the common one;
// then only this tube's measured holes carry own corrections.
TEST(FitTube, CarriesTaughtHoleCorrectionsUntilThisTubeRefitsThem) {
  testing::PlacedTube first = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy make{first.calculatedBlowingEnd - 10.0, 0.5, {0.4, 0.0, -0.3, 0.0, 0.2, 0.0}};
  testing::Measure(first.tube, make, true, testing::AllHoles(first.tube));
  const TubeFit taught =
      FitTube(first.tube, first.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(taught.level, FitLevel::kPerHole);

  testing::PlacedTube second = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  HeardBy player = make;
  player.blowingEnd -= 4.0;
  testing::Measure(second.tube, player, true, {});
  const TubeFit bottomOnly = FitTube(second.tube, second.calculatedBlowingEnd, {},
                                     acoustics::ModelChoices{}, taught.corrections);
  EXPECT_EQ(bottomOnly.level, FitLevel::kBlowingEnd);
  EXPECT_NEAR(bottomOnly.corrections.blowingEnd, player.blowingEnd, 0.01);
  EXPECT_EQ(bottomOnly.corrections.commonHoleLength, taught.corrections.commonHoleLength);
  EXPECT_EQ(bottomOnly.corrections.perHole, taught.corrections.perHole);

  testing::Measure(second.tube, player, true, {2, 4});
  const TubeFit refitted = FitTube(second.tube, second.calculatedBlowingEnd, {},
                                   acoustics::ModelChoices{}, taught.corrections);
  EXPECT_EQ(refitted.level, FitLevel::kPerHole);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(refitted.corrections.perHole[i].has_value(), i == 1 || i == 3) << "hole " << i + 1;
  }
}

// Regression: the design file refused what a tube taught once the maker had typed a thinner wall
// or a wider blowing hole for the next tube; now the file opens and the fit holds each taught
// length to this tube's bounds, as it holds its own (DrilledColumn.h), and says which. The
// worked whistle: wall 3 mm, blowing hole 10 mm (typed 11 where the case says), tone holes 8 mm;
// the bounds by hand: the blowing end from 11 / 2 = 5.5 mm to the tube's length, the common
// correction within ±3 mm, a hole's own within ±8 mm and, with the common +0.4, no shorter than
// −3 − 0.4 = −3.4 mm.
struct HeldCase {
  std::string name;
  double embouchure;
  TubeCorrections taught;  // a blowing end of 0 stands for the tube's length plus 10 mm
  std::optional<HeldTaught> blowingEnd;  // likewise, 0 for the tube's length
  std::optional<HeldTaught> common;
  std::optional<HeldTaught> hole2;
};

class TaughtOutOfBounds : public ::testing::TestWithParam<HeldCase> {};

TEST_P(TaughtOutOfBounds, IsHeldToThisTubesBoundsAndSaysSo) {
  const HeldCase& c = GetParam();
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  placed.tube.embouchure = c.embouchure;
  const double length = placed.tube.length;
  TubeCorrections taught = c.taught;
  if (taught.blowingEnd == 0.0) {
    taught.blowingEnd = length + 10.0;
  }
  std::optional<HeldTaught> blowingEnd = c.blowingEnd;
  if (blowingEnd && blowingEnd->held == 0.0) {
    blowingEnd = HeldTaught{length + 10.0, length};
  }
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, taught);
  ASSERT_TRUE(fit.usable);
  ASSERT_EQ(fit.level, FitLevel::kNothingMeasured);
  EXPECT_EQ(fit.taughtBlowingEndHeld, blowingEnd);
  EXPECT_EQ(fit.taughtCommonHeld, c.common);
  ASSERT_EQ(fit.taughtPerHoleHeld.size(), 6u);
  EXPECT_EQ(fit.taughtPerHoleHeld[1], c.hole2);
  EXPECT_DOUBLE_EQ(fit.corrections.blowingEnd, blowingEnd ? blowingEnd->held : taught.blowingEnd);
  EXPECT_DOUBLE_EQ(fit.corrections.commonHoleLength,
                   c.common ? c.common->held : taught.commonHoleLength);
  const std::optional<double> taughtHole2 =
      taught.perHole.size() > 1 ? taught.perHole[1] : std::nullopt;
  EXPECT_EQ(fit.corrections.perHole[1], c.hole2 ? c.hole2->held : taughtHole2);
}

INSTANTIATE_TEST_SUITE_P(
    FitTube, TaughtOutOfBounds,
    ::testing::Values(
        HeldCase{"WithinEveryBound", 10.0, {31.5, 0.4, {std::nullopt, -3.4}}, {}, {}, {}},
        HeldCase{"WallTypedThinner", 10.0, {31.5, 3.2, {}}, {}, HeldTaught{3.2, 3.0}, {}},
        HeldCase{"CommonShorterThanTheWallTakes",
                 10.0,
                 {31.5, -3.5, {}},
                 {},
                 HeldTaught{-3.5, -3.0},
                 {}},
        HeldCase{"BlowingHoleTypedWider", 11.0, {5.0, 0.0, {}}, HeldTaught{5.0, 5.5}, {}, {}},
        HeldCase{"BlowingEndPastTheTube", 10.0, {0.0, 0.0, {}}, HeldTaught{0.0, 0.0}, {}, {}},
        HeldCase{"OwnWiderThanTheHole",
                 10.0,
                 {31.5, 0.4, {std::nullopt, 8.5}},
                 {},
                 {},
                 HeldTaught{8.5, 8.0}},
        HeldCase{"OwnTakingMoreThanTheWall",
                 10.0,
                 {31.5, 0.4, {std::nullopt, -4.0}},
                 {},
                 {},
                 HeldTaught{-4.0, -3.4}}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

// What was taught and held stands only while the model uses it: the bottom note measured places
// this tube's own blowing end, and two hole notes refit the common correction and the holes'.
TEST(FitTube, SaysATaughtLengthIsHeldOnlyWhileTheModelUsesIt) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  placed.tube.embouchure = 11.0;
  const TubeCorrections taught{5.0, 3.2, {8.5}};
  const HeardBy player{placed.calculatedBlowingEnd, 0.5, {}};
  testing::Measure(placed.tube, player, true, {});
  const TubeFit bottomOnly =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, taught);
  ASSERT_EQ(bottomOnly.level, FitLevel::kBlowingEnd);
  EXPECT_FALSE(bottomOnly.taughtBlowingEndHeld.has_value());
  EXPECT_EQ(bottomOnly.taughtCommonHeld, (HeldTaught{3.2, 3.0}));
  EXPECT_EQ(bottomOnly.taughtPerHoleHeld[0], (HeldTaught{8.5, 8.0}));

  testing::Measure(placed.tube, player, true, {2, 4});
  const TubeFit refitted =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, taught);
  ASSERT_GE(refitted.level, FitLevel::kCommon);
  EXPECT_FALSE(refitted.taughtCommonHeld.has_value());
  EXPECT_EQ(refitted.taughtPerHoleHeld, std::vector<std::optional<HeldTaught>>(6));
}

// Holes that play off the common correction by their own faults each get their own, and the
// model then plays every measured note to a hundredth of a cent; a hole whose note would need
// more than its own diameter of correction is held at that bound and says so.
TEST(FitTube, OwnCorrectionsReproduceEveryMeasuredNote) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd - 22.0, 0.5, {0.0, 0.9, 0.0, 0.0, -0.6, 0.0}};
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  // Hole 3 measured a whole semitone sharp of what it plays: no hole's own fault does that.
  *placed.tube.holes[2].measuredHz *= std::exp2(100.0 / 1200.0);
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  EXPECT_GT(fit.rmsCommon, 1.0);
  EXPECT_NEAR(acoustics::Cents(fit.bottom.modelHz, *placed.tube.bottomMeasuredHz), 0.0, 0.01);
  for (std::size_t i = 0; i < 6; ++i) {
    const FittedNote& note = fit.holes[i];
    ASSERT_TRUE(note.ownCorrection.has_value()) << "hole " << i + 1;
    EXPECT_EQ(fit.corrections.perHole[i], note.ownCorrection);
    if (i == 2) {
      EXPECT_TRUE(note.ownAtBound);
      EXPECT_DOUBLE_EQ(*note.ownCorrection, -placed.tube.wall - fit.corrections.commonHoleLength);
      EXPECT_GT(acoustics::Cents(*placed.tube.holes[i].measuredHz, note.modelHz), 10.0);
      continue;
    }
    EXPECT_FALSE(note.ownAtBound) << "hole " << i + 1;
    EXPECT_NEAR(acoustics::Cents(note.modelHz, *placed.tube.holes[i].measuredHz), 0.0, 0.01)
        << "hole " << i + 1;
  }
}

// Notes that no blowing end and common correction explain: a tube typed in wrong.
TEST(FitTube, SaysWhenTheCommonFitDiverges) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd, 0.0, {}};
  testing::Measure(placed.tube, truth, true, testing::AllHoles(placed.tube));
  const double off[] = {40.0, -35.0, 30.0, -40.0, 35.0, -30.0};
  for (std::size_t i = 0; i < 6; ++i) {
    *placed.tube.holes[i].measuredHz *= std::exp2(off[i] / 1200.0);
  }
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  EXPECT_GT(fit.rmsCommon, kDivergingCents);
  EXPECT_TRUE(fit.diverges);
}

// Tubes that cannot be drilled as typed: the fit refuses them and hands back nothing that is
// not a number.
struct BadTube {
  std::string name;
  std::function<void(DrilledTube&)> spoil;
};

class BadTubes : public ::testing::TestWithParam<BadTube> {};

void ExpectNumbers(const FittedNote& note) {
  EXPECT_TRUE(std::isfinite(note.modelHz));
  EXPECT_TRUE(std::isfinite(note.cents));
  EXPECT_TRUE(!note.uncertainty || std::isfinite(*note.uncertainty));
  EXPECT_TRUE(!note.ownCorrection || std::isfinite(*note.ownCorrection));
}

TEST_P(BadTubes, AreNotUsable) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  testing::Measure(placed.tube, HeardBy{placed.calculatedBlowingEnd, 0.0, {}}, true,
                   testing::AllHoles(placed.tube));
  GetParam().spoil(placed.tube);
  const double calculated = GetParam().name == "CalculatedBlowingEndNotANumber"
                                ? std::numeric_limits<double>::quiet_NaN()
                                : placed.calculatedBlowingEnd;
  const TubeFit fit = FitTube(placed.tube, calculated, {}, acoustics::ModelChoices{});
  EXPECT_FALSE(fit.usable);
  EXPECT_EQ(fit.holes.size(), placed.tube.holes.size());
  EXPECT_EQ(fit.corrections.perHole.size(), placed.tube.holes.size());
  EXPECT_TRUE(std::isfinite(fit.corrections.blowingEnd));
  EXPECT_TRUE(std::isfinite(fit.corrections.commonHoleLength));
  EXPECT_TRUE(std::isfinite(fit.shorterThanCalculation));
  EXPECT_TRUE(std::isfinite(fit.rmsBlowingEndOnly));
  EXPECT_TRUE(std::isfinite(fit.rmsCommon));
  ExpectNumbers(fit.bottom);
  for (const FittedNote& note : fit.holes) {
    ExpectNumbers(note);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTubes,
    ::testing::Values(
        BadTube{"HoleBelowTheCut", [](DrilledTube& t) { t.holes[5].position = t.length + 5.0; }},
        BadTube{"HoleMeetingTheCut", [](DrilledTube& t) { t.holes[5].position = t.length - 3.0; }},
        BadTube{"HoleMeetingTheBlowingHole", [](DrilledTube& t) { t.holes[0].position = 8.0; }},
        BadTube{"HoleAboveTheBlowingHole", [](DrilledTube& t) { t.holes[0].position = -40.0; }},
        BadTube{"HolesOutOfOrder",
                [](DrilledTube& t) { std::swap(t.holes[1].position, t.holes[2].position); }},
        BadTube{"HolesOverlapping",
                [](DrilledTube& t) { t.holes[3].position = t.holes[4].position - 7.0; }},
        BadTube{"HoleOfNoSize", [](DrilledTube& t) { t.holes[2].diameter = 0.0; }},
        BadTube{"HoleOfNegativeSize", [](DrilledTube& t) { t.holes[2].diameter = -8.0; }},
        BadTube{"HoleWiderThanTheBore", [](DrilledTube& t) { t.holes[2].diameter = 19.0; }},
        BadTube{"HoleSizeNotANumber", [](DrilledTube& t) { t.holes[2].diameter = kNaN; }},
        BadTube{"PositionNotANumber", [](DrilledTube& t) { t.holes[2].position = kNaN; }},
        BadTube{"PositionInfinite", [](DrilledTube& t) { t.holes[2].position = kInfinity; }},
        BadTube{"NoBore", [](DrilledTube& t) { t.bore = 0.0; }},
        BadTube{"NegativeWall", [](DrilledTube& t) { t.wall = -3.0; }},
        BadTube{"NoBlowingHole", [](DrilledTube& t) { t.embouchure = 0.0; }},
        BadTube{"LengthInfinite", [](DrilledTube& t) { t.length = kInfinity; }},
        BadTube{"NoLength", [](DrilledTube& t) { t.length = 0.0; }},
        BadTube{"MeasuredNoteInfinite", [](DrilledTube& t) { t.holes[1].measuredHz = kInfinity; }},
        BadTube{"MeasuredNoteZero", [](DrilledTube& t) { t.holes[1].measuredHz = 0.0; }},
        BadTube{"BottomNoteNotANumber", [](DrilledTube& t) { t.bottomMeasuredHz = kNaN; }},
        BadTube{"TargetNegative", [](DrilledTube& t) { t.holes[4].targetHz = -330.0; }},
        BadTube{"BottomTargetZero", [](DrilledTube& t) { t.bottomTargetHz = 0.0; }},
        BadTube{"CalculatedBlowingEndNotANumber", [](DrilledTube&) {}}),
    [](const ::testing::TestParamInfo<BadTube>& info) { return info.param.name; });

// An undrilled hole is no hole: the tube plays as if it were not there, and a note typed for
// it is no note of this tube.
TEST(FitTube, LeavesAnUndrilledHoleOutOfTheTube) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  placed.tube.holes[1].diameter.reset();
  placed.tube.holes[4].diameter.reset();
  const HeardBy truth{placed.calculatedBlowingEnd - 15.0, 0.6, {}};
  testing::Measure(placed.tube, truth, true, {1, 3, 6});
  placed.tube.holes[1].measuredHz = 500.0;
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, FitLevel::kPerHole);
  EXPECT_NEAR(fit.corrections.blowingEnd, truth.blowingEnd, 0.01);
  EXPECT_NEAR(fit.corrections.commonHoleLength, truth.common, 0.01);
  for (std::size_t i : {1u, 4u}) {
    EXPECT_FALSE(fit.holes[i].found);
    EXPECT_FALSE(fit.holes[i].ownCorrection.has_value());
    EXPECT_FALSE(fit.corrections.perHole[i].has_value());
  }
  EXPECT_NEAR(acoustics::Cents(fit.holes[3].modelHz, *testing::HeardHz(placed.tube, truth, 4)), 0.0,
              0.01);
}

// A bottom note sharper than any blowing end could make it: the acoustic top would have to lie
// inside the blowing hole. The blowing end stops at the hole's rim and says so.
TEST(FitTube, HoldsTheBlowingEndAtTheBlowingHolesRim) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  testing::Measure(placed.tube, HeardBy{1.0, 0.0, {}}, true, {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, FitLevel::kBlowingEnd);
  EXPECT_TRUE(fit.blowingEndAtBound);
  EXPECT_DOUBLE_EQ(fit.corrections.blowingEnd, 0.5 * placed.tube.embouchure);
  EXPECT_GT(acoustics::Cents(*placed.tube.bottomMeasuredHz, fit.bottom.modelHz), 1.0);
}

// The ± of a note not measured, worked by hand for a learned spread of 24 cents a hole from the
// bottom note with the blowing end alone, 21 cents a hole with the common correction, counted as
// four notes.
TEST(NoteUncertainty, GrowsWithTheDistanceAndLeansOnTheTubeAsNotesAreMeasured) {
  constexpr LearnedSpread spread{.blowingEndOnly = 24.0, .perHoleAway = 21.0, .priorNotes = 4.0};
  struct Case {
    const char* what;
    FitLevel level;
    int holesAway;
    std::size_t notes;
    double rmsCommon;
    double expected;
  };
  const Case cases[] = {
      // The bottom note alone: growing as the square root of the holes away, 24·√6 = 58.79.
      {"blowing end alone, next hole", FitLevel::kBlowingEnd, 1, 1, 0.0, 24.0},
      {"blowing end alone, top hole", FitLevel::kBlowingEnd, 6, 2, 0.0, 58.788},
      // Three notes played exactly: one note beyond the two lengths, counted beside four,
      // 21·√(4/5) = 18.78 a hole.
      {"three notes, one hole away", FitLevel::kCommon, 1, 3, 0.0, 18.783},
      {"three notes, two holes away", FitLevel::kPerHole, 2, 3, 0.0, 37.566},
      // Six notes at 10 cents rms: 6·100/4 = 150 a note over four notes free,
      // √((4·441 + 4·150)/8) = 17.19.
      {"six notes fitting well", FitLevel::kPerHole, 1, 6, 10.0, 17.190},
      // The fife's six notes at 30 cents: √((4·441 + 4·1350)/8) = 29.92.
      {"six notes fitting badly", FitLevel::kPerHole, 1, 6, 30.0, 29.925},
      // Two notes only cannot be the common fit's; no residual to divide.
      {"no note free", FitLevel::kCommon, 1, 2, 5.0, 21.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(NoteUncertainty(c.level, c.holesAway, c.notes, c.rmsCommon, spread), c.expected,
                0.001)
        << c.what;
  }
}

// The fit hands each note not measured the ± of its distance from the notes it heard: with the
// common correction fitted the nearest measured note, before that the bottom note alone.
TEST(FitTube, SizesTheUncertaintyByTheDistanceFromTheMeasuredNotes) {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd - 18.0, 0.7, {}};
  testing::Measure(placed.tube, truth, true, {5, 6});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(fit.level, FitLevel::kPerHole);
  for (int h = 1; h <= 4; ++h) {
    const FittedNote& note = fit.holes[static_cast<std::size_t>(h - 1)];
    ASSERT_TRUE(note.uncertainty) << "hole " << h;
    EXPECT_NEAR(*note.uncertainty,
                NoteUncertainty(fit.level, 5 - h, 3, fit.rmsCommon, kLearnedSpread), 1e-9)
        << "hole " << h;
  }
  EXPECT_FALSE(fit.holes[4].uncertainty) << "measured";

  placed.tube.holes[4].measuredHz.reset();
  const TubeFit early =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  ASSERT_EQ(early.level, FitLevel::kBlowingEnd);
  // Hole 1 is six holes from the bottom note, the only one the blowing end alone heard.
  ASSERT_TRUE(early.holes[0].uncertainty);
  EXPECT_DOUBLE_EQ(*early.holes[0].uncertainty, kLearnedSpread.blowingEndOnly * std::sqrt(6.0));
}

}  // namespace
}  // namespace sorvel::fitting

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/DiameterRanges.h"
#include "core/HoleLayout.h"
#include "core/PlacementDiagnosis.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

using testing::SevenHoleSemitone;
using testing::WorkedDesign;

TEST(DiagnosePlacement, APlacedDesignHasNoDiagnosis) {
  EXPECT_FALSE(DiagnosePlacement(WorkedDesign(), SoundSpeed).has_value());
  EXPECT_FALSE(DiagnoseStop(WorkedDesign(), SoundSpeed).has_value());
}

// Tone hole 1 (solver index 7) is settled against tone hole 2 a semitone below it; with 8 mm
// holes its open-hole correction pushes it under tone hole 2, the spacing goes negative and the
// root of the next pass fails.
TEST(DiagnosePlacement, NamesTheSemitoneHoleThatWouldSitBelowTheNextOne) {
  const auto diagnosis = DiagnosePlacement(SevenHoleSemitone(), SoundSpeed);
  ASSERT_TRUE(diagnosis.has_value());
  EXPECT_EQ(diagnosis->failure,
            (PlacementFailure{FaultKind::kInvalidOperation, {SolveStep::kToneHole, 7}}));
  EXPECT_EQ(diagnosis->holeCount, 7);
  EXPECT_EQ(diagnosis->pageHole, 1);
  EXPECT_EQ(diagnosis->cause, PlacementCause::kHoleNotAboveNextHole);
  EXPECT_EQ(diagnosis->nextHole, 2);
  EXPECT_LT(diagnosis->spacing, 0.0);
}

// The ranges of the worked case; tests/core/diameter_ranges_worked.py computes them apart from
// the program, with the same formulas in Python.
TEST(FindDiameterRanges, GivesTheWorkedCaseRanges) {
  const DiameterSearch search = FindDiameterRanges(SevenHoleSemitone(), SoundSpeed);
  EXPECT_EQ(search.grid.lastTenths, 190);
  EXPECT_TRUE(search.grid.reachesBore);
  ASSERT_EQ(search.holes.size(), 7u);
  const std::vector<std::vector<DiameterRange>> expected = {{{1, 70}}, {{84, 190}}, {{53, 69}}, {},
                                                            {},        {},          {}};
  for (int h = 1; h <= 7; ++h) {
    EXPECT_EQ(search.holes[h - 1].pageHole, h);
    EXPECT_EQ(search.holes[h - 1].ranges, expected[h - 1]) << "tone hole " << h;
  }
}

TEST(DiagnosePlacement, CarriesTheRangesOfEveryHole) {
  const auto diagnosis = DiagnosePlacement(SevenHoleSemitone(), SoundSpeed);
  ASSERT_TRUE(diagnosis.has_value());
  ASSERT_EQ(diagnosis->diameters.holes.size(), 7u);
  EXPECT_EQ(diagnosis->diameters.holes[2].ranges, (std::vector<DiameterRange>{{53, 69}}));
  EXPECT_EQ(diagnosis->cause, DiagnoseStop(SevenHoleSemitone(), SoundSpeed)->cause);
  EXPECT_TRUE(DiagnoseStop(SevenHoleSemitone(), SoundSpeed)->diameters.holes.empty());
}

// Each range's ends and the points just outside them, tried directly.
struct RangeEdge {
  const char* name;
  int pageHole;
  double diameter;
  bool places;
};

void PrintTo(const RangeEdge& edge, std::ostream* out) {
  *out << edge.name;
}

class DiameterRangeEdge : public ::testing::TestWithParam<RangeEdge> {};

TEST_P(DiameterRangeEdge, PlacesExactlyInsideTheRange) {
  EXPECT_EQ(
      PlacesWithDiameter(SevenHoleSemitone(), SoundSpeed, GetParam().pageHole, GetParam().diameter),
      GetParam().places);
}

const RangeEdge kRangeEdges[] = {
    {"Hole1At0_1", 1, 0.1, true},      {"Hole1At7_0", 1, 7.0, true},
    {"Hole1At7_1", 1, 7.1, false},     {"Hole1AtTheBore", 1, 19.0, false},
    {"Hole2At8_3", 2, 8.3, false},     {"Hole2At8_4", 2, 8.4, true},
    {"Hole2AtTheBore", 2, 19.0, true}, {"Hole3At5_2", 3, 5.2, false},
    {"Hole3At5_3", 3, 5.3, true},      {"Hole3At6_9", 3, 6.9, true},
    {"Hole3At7_0", 3, 7.0, false},     {"Hole4At0_1", 4, 0.1, false},
    {"Hole7At0_1", 7, 0.1, false},     {"Hole7AtTheBore", 7, 19.0, false},
};

INSTANTIATE_TEST_SUITE_P(WorkedCase, DiameterRangeEdge, ::testing::ValuesIn(kRangeEdges),
                         [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
  const char* name;
  double bore;
  int lastTenths;
  bool reachesBore;
};

void PrintTo(const GridCase& grid, std::ostream* out) {
  *out << grid.name;
}

class DiameterGridOfBore : public ::testing::TestWithParam<GridCase> {};

TEST_P(DiameterGridOfBore, EndsAtTheBore) {
  DesignState design;
  design.BoreDiameter = GetParam().bore;
  const DiameterGrid grid = DiameterGridOf(design);
  EXPECT_EQ(grid.lastTenths, GetParam().lastTenths);
  EXPECT_EQ(grid.reachesBore, GetParam().reachesBore);
}

const GridCase kGrids[] = {
    {"WholeMillimetres", 19.0, 190, true},
    // 8.4 is not a tenth exactly; the grid point 84 / 10.0 is the same double, so it is tried.
    {"TenthThatIsNoBinaryFraction", 8.4, 84, true},
    {"BetweenTenths", 12.35, 123, true},
    {"NarrowerThanATenth", 0.05, 0, true},
    {"ZeroBore", 0.0, 0, true},
    {"CutAtAHundredMillimetres", 250.0, 1000, false},
    {"ExactlyAHundredMillimetres", 100.0, 1000, true},
};

INSTANTIATE_TEST_SUITE_P(Bores, DiameterGridOfBore, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture design per row, spoiled in one entry; the hole named, the step and the cause are
// read off the formulas of core/HoleLayout.cpp by hand.
struct FailingDesign {
  const char* name;
  void (*spoil)(DesignState&);
  SolveStep step;
  int pageHole;
  PlacementCause cause;
  int nextHole;
};

void PrintTo(const FailingDesign& row, std::ostream* out) {
  *out << row.name;
}

class DiagnosePlacementCause : public ::testing::TestWithParam<FailingDesign> {};

TEST_P(DiagnosePlacementCause, NamesTheHoleAndTheCause) {
  DesignState design = WorkedDesign();
  GetParam().spoil(design);
  const auto diagnosis = DiagnoseStop(design, SoundSpeed);
  ASSERT_TRUE(diagnosis.has_value());
  EXPECT_EQ(diagnosis->failure.stage.step, GetParam().step);
  EXPECT_EQ(diagnosis->pageHole, GetParam().pageHole);
  EXPECT_EQ(diagnosis->cause, GetParam().cause);
  EXPECT_EQ(diagnosis->nextHole, GetParam().nextHole);
}

const FailingDesign kFailingDesigns[] = {
    // The closed-hole corrections of the open end divide by the bore.
    {"ZeroBore", [](DesignState& d) { d.BoreDiameter = 0.0; }, SolveStep::kOpenEnd, 0,
     PlacementCause::kZeroBore, 0},
    {"ZeroEndFrequency", [](DesignState& d) { d.EndFrequency = 0.0; }, SolveStep::kOpenEnd, 0,
     PlacementCause::kZeroEndFrequency, 0},
    {"ZeroBlowingHole", [](DesignState& d) { d.EmbouchureDiameter = 0.0; }, SolveStep::kBlowingHole,
     0, PlacementCause::kZeroBlowingHole, 0},
    // Solver index 3 is tone hole 4 of six on the pages.
    {"ZeroHoleFrequency", [](DesignState& d) { d.HoleFrequency[3] = 0.0; }, SolveStep::kToneHole, 4,
     PlacementCause::kZeroHoleFrequency, 0},
    // The general open-hole correction divides the bore by the hole's diameter.
    {"ZeroToneHoleNearestTheBlowingHole", [](DesignState& d) { d.HoleDiameter[6] = 0.0; },
     SolveStep::kToneHole, 1, PlacementCause::kZeroToneHole, 0},
    // Next to the open end a hole of no width never settles: the cause is still its width.
    {"ZeroToneHoleNearestTheOpenEnd", [](DesignState& d) { d.HoleDiameter[1] = 0.0; },
     SolveStep::kToneHole, 6, PlacementCause::kZeroToneHole, 0},
    // 172500 / 1e-310 is beyond any double.
    {"NearlyZeroEndFrequency", [](DesignState& d) { d.EndFrequency = 1e-310; }, SolveStep::kOpenEnd,
     0, PlacementCause::kOverflow, 0},
    // Tone hole 6 tuned below the open end's note: its half wavelength alone reaches past the
    // cut end, and its position swings either side of it without settling.
    {"LastHoleBelowTheOpenEndNote", [](DesignState& d) { d.HoleFrequency[1] = 250.0; },
     SolveStep::kToneHole, 6, PlacementCause::kNoteNotAboveNextHole, 7},
    // Tone holes 2 and 3 on one note: the root of tone hole 2's correction fails.
    {"TwoHolesOnOneNote", [](DesignState& d) { d.HoleFrequency[5] = d.HoleFrequency[4]; },
     SolveStep::kToneHole, 2, PlacementCause::kNoteNotAboveNextHole, 3},
};

INSTANTIATE_TEST_SUITE_P(Designs, DiagnosePlacementCause, ::testing::ValuesIn(kFailingDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// Causes that no small design reaches, read from a failure and a layout made by hand.
TEST(CauseOf, AHoleThatKeepsMovingWithEveryEntrySet) {
  const HoleLayout layout;
  EXPECT_EQ(CauseOf(WorkedDesign(), {FaultKind::kDoesNotSettle, {SolveStep::kToneHole, 3}}, layout),
            PlacementCause::kDoesNotSettle);
}

TEST(CauseOf, ASpacingOfExactlyZeroAtTheCutoff) {
  HoleLayout layout;
  layout.Position[3] = 400.0;
  layout.Position[4] = 400.0;
  EXPECT_EQ(CauseOf(WorkedDesign(), {FaultKind::kDivisionByZero, {SolveStep::kCutoff, 3}}, layout),
            PlacementCause::kHoleNotAboveNextHole);
}

TEST(CauseOf, AFaultWithAPositiveSpacingAndEveryEntrySetIsUnexplained) {
  HoleLayout layout;
  layout.Position[3] = 450.0;
  layout.Position[4] = 400.0;
  EXPECT_EQ(
      CauseOf(WorkedDesign(), {FaultKind::kInvalidOperation, {SolveStep::kToneHole, 3}}, layout),
      PlacementCause::kUnexplained);
  EXPECT_EQ(
      CauseOf(WorkedDesign(), {FaultKind::kInvalidOperation, {SolveStep::kBlowingHole, 0}}, layout),
      PlacementCause::kUnexplained);
}

}  // namespace
}  // namespace sorvel

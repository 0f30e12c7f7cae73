#include <gtest/gtest.h>

#include <vector>

#include "core/HoleLayout.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"
#include "tests/core/HoleLayoutReference.h"

namespace sorvel {
namespace {

using testing::DesignFromPages;
using testing::ElevenHoleWhistle;
using testing::WorkedDesign;

// Positions and cut-offs worked afresh from the same formulas in exact decimal arithmetic
// (tests/reference/hole_layout.py prints tests/core/HoleLayoutReference.h), to a
// hundred-millionth of a mm: well inside the iteration's own tolerance, well outside any
// rounding in the last bits of a double.
constexpr double kAgreement = 1e-8;

TEST(SolveHolePositions, PlacesTheSixHoleWhistle) {
  const DesignState design = WorkedDesign();
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);

  for (int i = 0; i <= 7; ++i) {
    EXPECT_NEAR(layout.Position[i], reference::kSixHolePosition[i], kAgreement)
        << "Position[" << i << "]";
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(layout.Cutoff[k], reference::kSixHoleCutoff[k], kAgreement)
        << "Cutoff[" << k << "]";
  }
  EXPECT_EQ(layout.Position[8], 0.0) << "nothing is written past the last tone hole";
}

TEST(SolveHolePositions, PlacesElevenHolesThroughPosition12) {
  const DesignState design = ElevenHoleWhistle();
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);

  for (int i = 0; i <= 12; ++i) {
    EXPECT_NEAR(layout.Position[i], reference::kElevenHolePosition[i], kAgreement)
        << "Position[" << i << "]";
  }
  for (int k = 1; k <= 11; ++k) {
    EXPECT_NEAR(layout.Cutoff[k], reference::kElevenHoleCutoff[k], kAgreement)
        << "Cutoff[" << k << "]";
  }
}

// Holes a metre and more apart, on a wide bore: the open end more than four metres down.
TEST(SolveHolePositions, PlacesABassFluteWithHolesAMetreApart) {
  const DesignState design = DesignFromPages(30.0, 4.0, 12.0, std::vector<double>(6, 10.0),
                                             {190, 150, 120, 95, 75, 60}, 40);
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);

  for (int i = 0; i <= 7; ++i) {
    EXPECT_NEAR(layout.Position[i], reference::kBassPosition[i], kAgreement)
        << "Position[" << i << "]";
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(layout.Cutoff[k], reference::kBassCutoff[k], kAgreement) << "Cutoff[" << k << "]";
  }
}

TEST(SolveHolePositions, AuxiliaryQuantitiesFollowTheirFormulas) {
  const DesignState design = WorkedDesign();
  HoleLayout layout;
  HoleLayoutSolver solver(design, SoundSpeed, layout);
  // Worked by hand for d = 8, w = 3, D = 19, De = 10.
  EXPECT_DOUBLE_EQ(solver.EffectiveHoleHeight(1).Value(), 9.0);
  EXPECT_DOUBLE_EQ(solver.ClosedHoleCorrection(1).Value(), 0.75 * 64.0 / 361.0);
  EXPECT_DOUBLE_EQ(solver.EndCorrection().Value(), 0.6133 * 19.0 / 2.0);
  // (19/10)² × 10.84 × 3 × 10 / 25 = 3.61 × 13.008 = 46.95888
  EXPECT_DOUBLE_EQ(solver.EmbouchureCorrection().Value(), 46.95888);
  layout.Position[1] = 600.0;
  layout.Position[2] = 500.0;
  // 9 / ((8/19)² + 9/100)
  EXPECT_DOUBLE_EQ(solver.FirstHoleOpenCorrection().Value(), 9.0 / (64.0 / 361.0 + 0.09));
}

// Each hole's iteration starts from 0: whatever the layout held before, and however often the
// calculation runs, the same design gives the same positions to the last bit.
TEST(SolveHolePositions, DependsOnNothingButTheDesign) {
  const DesignState design = WorkedDesign();
  HoleLayout fresh;
  SolveHolePositions(design, SoundSpeed, fresh);

  HoleLayout reused;
  reused.Position.fill(12345.0);
  reused.Cutoff.fill(-1.0);
  SolveHolePositions(ElevenHoleWhistle(), SoundSpeed, reused);
  SolveHolePositions(design, SoundSpeed, reused);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(reused.Position[i], fresh.Position[i]) << "Position[" << i << "]";
  }
}

// The closed-hole corrections of the holes above the open end shorten it: with the tone holes
// narrowed to nothing, only the end correction is left.
TEST(SolveHolePositions, OpenEndCarriesEveryClosedHoleCorrection) {
  const DesignState design = WorkedDesign();
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  const double closed = 0.25 * 3.0 * (8.0 / 19.0) * (8.0 / 19.0);
  EXPECT_NEAR(layout.Position[1], 345000.0 * 0.5 / 261.63 - 0.6133 * 19.0 / 2.0 - 6 * closed, 1e-9);
}

struct FaultyDesign {
  const char* name;
  void (*spoil)(DesignState&);
  const char* message;
};

void PrintTo(const FaultyDesign& c, std::ostream* out) {
  *out << c.name;
}

class SolveHolePositionsFault : public ::testing::TestWithParam<FaultyDesign> {};

TEST_P(SolveHolePositionsFault, EndsWithThePlatformMessage) {
  DesignState design = WorkedDesign();
  GetParam().spoil(design);
  HoleLayout layout;
  try {
    SolveHolePositions(design, SoundSpeed, layout);
    FAIL() << "the solve ended normally";
  } catch (const EMathError& fault) {
    EXPECT_STREQ(fault.what(), GetParam().message);
  }
}

const FaultyDesign kFaultyDesigns[] = {
    {"ZeroBore", [](DesignState& d) { d.BoreDiameter = 0.0; }, "Floating point division by zero"},
    {"ZeroBlowingHole", [](DesignState& d) { d.EmbouchureDiameter = 0.0; },
     "Floating point division by zero"},
    // Tone hole 1 of the page is the last in solver order.
    {"ZeroToneHoleNearestTheBlowingHole", [](DesignState& d) { d.HoleDiameter[6] = 0.0; },
     "Floating point division by zero"},
    {"ZeroEndFrequency", [](DesignState& d) { d.EndFrequency = 0.0; },
     "Floating point division by zero"},
    {"ZeroHoleFrequency", [](DesignState& d) { d.HoleFrequency[3] = 0.0; },
     "Floating point division by zero"},
    // Half the wavelength of a note a hair above 0 Hz, 172500 / 1e-310, is beyond any double.
    {"NearlyZeroEndFrequencyOverflows", [](DesignState& d) { d.EndFrequency = 1e-310; },
     "Floating point overflow"},
    // Seven wide holes in a chromatic run from C5: tone hole 1 cannot sit a semitone above
    // tone hole 2, the spacing goes negative under the square root.
    {"SemitoneAboveAWideHole", [](DesignState& d) { d = testing::SevenHoleSemitone(); },
     "Invalid floating point operation"},
};

INSTANTIATE_TEST_SUITE_P(Designs, SolveHolePositionsFault, ::testing::ValuesIn(kFaultyDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// With no width, the hole next to the open end corrects its position by exactly its distance
// from the end, so each pass moves it by the same step and it never settles.
TEST(SolveHolePositions, ReportsAHoleThatNeverSettles) {
  DesignState design = WorkedDesign();
  design.HoleDiameter[1] = 0.0;
  HoleLayout layout;
  try {
    SolveHolePositions(design, SoundSpeed, layout);
    FAIL() << "the solve ended normally";
  } catch (const HoleDoesNotSettle& unsettled) {
    EXPECT_EQ(unsettled.SolverIndex(), 1);
  }
}

}  // namespace
}  // namespace sorvel

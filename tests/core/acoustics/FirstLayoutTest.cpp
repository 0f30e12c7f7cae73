#include "core/acoustics/FirstLayout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/FloatFaults.h"
#include "core/acoustics/DrillSet.h"
#include "core/acoustics/PositionRefinement.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

// The seven-hole design the hole calculation stops on: tone hole 1 a semitone above tone hole
// 2, both asked at 8 mm. Built from the cut end up, every hole gets a drill and a place below
// the blowing hole, each a 2 mm wall above the one below, and the refinement settles the
// layout from there.
TEST(PlaceFromTheEndUp, PlacesTheSemitoneDesignTheCalculationCannot) {
  const DesignState design = testing::SevenHoleSemitone();
  EXPECT_THROW(testing::PlacedByTheHoleCalculation(design), EMathError);
  const double blowingHole = 47.0;  // the worked whistle's: the same bore, wall and blowing hole
  const std::vector<double> drills = DrillsBetween({DrillKind::kAnyTenth, {}}, 3.0, 16.1);
  const FirstLayout first = PlaceFromTheEndUp(
      design, blowingHole, drills, std::vector<double>(7, 8.0), 2.0, AirAt({}), ModelChoices{});
  ASSERT_TRUE(first.placed) << "stopped at tone hole " << first.pageHole;
  ASSERT_EQ(first.diameters.size(), 7u);
  double above = blowingHole + 5.0;  // the blowing hole's rim
  for (int h = 1; h <= 7; ++h) {
    const double d = first.diameters[static_cast<std::size_t>(h - 1)];
    const double centre = first.layout.Position[static_cast<std::size_t>(ToneHolePosition(8 - h))];
    EXPECT_TRUE(IsDrillOf({DrillKind::kAnyTenth, {}}, d)) << d;
    EXPECT_GT(centre - 0.5 * d, above) << "tone hole " << h;
    if (h > 1) {
      EXPECT_GE(centre - 0.5 * d - above, 2.0 - 1e-9) << "tone hole " << h;
    }
    above = centre + 0.5 * d;
  }
  EXPECT_GT(first.layout.Position[kOpenEndPosition], above);
  EXPECT_EQ(first.layout.Position[kBlowingHolePosition], blowingHole);

  DesignState drilled = design;
  for (int h = 1; h <= 7; ++h) {
    drilled.HoleDiameter[static_cast<std::size_t>(8 - h)] =
        first.diameters[static_cast<std::size_t>(h - 1)];
  }
  EXPECT_TRUE(RefinePositions(drilled, first.layout, ModelChoices{}).converged);
}

TEST(PlaceFromTheEndUp, StopsAtTheHoleNoDrillPlaces) {
  // Tone hole 1 of the worked whistle asked for a note far above the rest: with its 8 mm drill,
  // the only one, it would have to sit above the blowing hole.
  DesignState design = testing::WorkedDesign();
  design.HoleFrequency[6] = 4000.0;
  const FirstLayout first = PlaceFromTheEndUp(design, 47.0, {8.0}, std::vector<double>(6, 8.0), 2.0,
                                              AirAt({}), ModelChoices{});
  EXPECT_FALSE(first.placed);
  EXPECT_EQ(first.pageHole, 1);
}

}  // namespace
}  // namespace sorvel::acoustics

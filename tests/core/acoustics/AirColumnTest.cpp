#include "core/acoustics/AirColumn.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

// The layout counts tone holes from the open end (Position[k + 1], k = 1 nearest it) in mm;
// the column lists them from the blowing end in metres, numbered as on the pages.
TEST(DescribeAirColumn, ListsTheHolesFromTheBlowingEndInMetres) {
  DesignState design = testing::WorkedDesign();
  design.HoleDiameter[6] = 7.0;  // tone hole 1 on the pages
  design.HoleDiameter[1] = 9.0;  // tone hole 6
  const HoleLayout layout = testing::PlacedByTheHoleCalculation(testing::WorkedDesign());
  const AirColumn column = DescribeAirColumn(design, layout, ModelChoices{});
  EXPECT_DOUBLE_EQ(column.boreRadius, 0.0095);
  EXPECT_DOUBLE_EQ(column.length, layout.Position[1] / 1000.0);
  ASSERT_EQ(column.holes.size(), 6u);
  for (int h = 1; h <= 6; ++h) {
    const AirColumnHole& hole = column.holes[static_cast<std::size_t>(h - 1)];
    EXPECT_EQ(hole.pageHole, h);
    EXPECT_DOUBLE_EQ(hole.position, layout.Position[static_cast<std::size_t>(8 - h)] / 1000.0);
    EXPECT_DOUBLE_EQ(hole.geometry.chimney, 0.003);
    EXPECT_DOUBLE_EQ(hole.geometry.boreRadius, 0.0095);
  }
  EXPECT_DOUBLE_EQ(column.holes.front().geometry.holeRadius, 0.0035);
  EXPECT_DOUBLE_EQ(column.holes.back().geometry.holeRadius, 0.0045);
  EXPECT_TRUE(IsInOrder(column));
}

TEST(NoteFingering, OpensTheHoleAndEveryHoleBelowIt) {
  const DesignState design = testing::WorkedDesign();
  const AirColumn column =
      DescribeAirColumn(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  EXPECT_EQ(NoteFingering(column, 1), std::vector<bool>(6, true));
  EXPECT_EQ(NoteFingering(column, 3), (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_EQ(NoteFingering(column, 6), (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_EQ(NoteFingering(column, 0), std::vector<bool>(6, false));
}

}  // namespace
}  // namespace sorvel::acoustics

#include "core/acoustics/DrillPlaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/acoustics/AirColumn.h"
#include "core/acoustics/DrillSet.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

// The worked whistle as the model refines its 8 mm holes, and tone hole 5 (E4, a semitone
// below hole 4) tried with every tenth from 3 mm to 16 mm.
class WorkedHoleFive : public ::testing::Test {
 protected:
  void SetUp() override {
    const Refinement refined =
        RefinePositions(design_, testing::PlacedByTheHoleCalculation(design_), ModelChoices{});
    ASSERT_TRUE(refined.converged);
    column_ = DescribeAirColumn(design_, refined.layout, ModelChoices{});
    blowingEdge_ = (refined.layout.Position[0] + 5.0) / 1000.0;
    places_ =
        PlacesByDrill(column_, kIndex, TargetFrequency(design_, 5), drills_, blowingEdge_, air_);
  }

  static constexpr std::size_t kIndex = 4;  // tone hole 5 in the column's order
  const DesignState design_ = testing::WorkedDesign();
  const AirProperties air_ = AirAt({});
  const std::vector<double> drills_ = DrillsBetween({DrillKind::kAnyTenth, {}}, 3.0, 16.0);
  AirColumn column_;
  double blowingEdge_ = 0.0;
  std::vector<DrillPlace> places_;
};

// Where the hole stays between its neighbours' rims, the model hears its note on target with
// that drill at that place.
TEST_F(WorkedHoleFive, PutsTheHolesNoteOnTargetBetweenItsNeighbours) {
  const double above =
      column_.holes[kIndex - 1].position + column_.holes[kIndex - 1].geometry.holeRadius;
  const double below =
      column_.holes[kIndex + 1].position - column_.holes[kIndex + 1].geometry.holeRadius;
  int checked = 0;
  for (const DrillPlace& place : places_) {
    AirColumn trial = column_;
    AirColumnHole& hole = trial.holes[kIndex];
    hole.geometry.holeRadius = 0.5 * place.diameter / 1000.0;
    hole.lengths = ToneHoleLengthsOf(hole.geometry, ModelChoices{});
    hole.position = place.position / 1000.0;
    if (hole.position - hole.geometry.holeRadius <= above ||
        hole.position + hole.geometry.holeRadius >= below) {
      continue;
    }
    const std::optional<double> cents = NoteCents(trial, 5, TargetFrequency(design_, 5), air_);
    ASSERT_TRUE(cents.has_value()) << place.diameter;
    EXPECT_LE(std::abs(*cents), 0.01) << place.diameter;
    ++checked;
  }
  EXPECT_GT(checked, 50);
  // With its own 8 mm drill it stays where the refinement put it.
  for (const DrillPlace& place : places_) {
    if (std::abs(place.diameter - 8.0) < 1e-9) {
      EXPECT_NEAR(place.position, column_.holes[kIndex].position * 1000.0, 0.01);
    }
  }
}

// A smaller hole sits higher: the places rise with the drill, and the narrow end of the curve
// goes on past the place hole 4 has now, where it would have to move up as well.
TEST_F(WorkedHoleFive, RisesWithTheDrillAndGoesOnPastTheHoleAbove) {
  ASSERT_EQ(places_.size(), drills_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    EXPECT_EQ(places_[i].diameter, drills_[i]);
    if (i > 0) {
      EXPECT_GT(places_[i].position, places_[i - 1].position) << places_[i].diameter;
    }
  }
  EXPECT_LT(places_.front().position, column_.holes[kIndex - 1].position * 1000.0);
}

}  // namespace
}  // namespace sorvel::acoustics

// Each of the model's named choices reaches the notes, in the direction and by the amount its
// physics says, and one set of choices is heard alike by the prediction, the refinement, the
// fitting and the diameter search.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/acoustics/DiameterChoice.h"
#include "core/acoustics/ModelChoices.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/ToneHole.h"
#include "core/acoustics/TuningPrediction.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

class ModelChoicesTest : public ::testing::Test {
 protected:
  TuningPrediction Heard(const ModelChoices& choices) const {
    return PredictTuning(design_, layout_, choices);
  }
  // The notes in page order, tone hole 1 first, the open end's last.
  double Hz(const TuningPrediction& prediction, std::size_t note) const {
    EXPECT_TRUE(prediction.notes[note].found) << "note " << note;
    return prediction.notes[note].predictedHz;
  }

  const DesignState design_ = testing::WorkedDesign();
  const HoleLayout layout_ = testing::PlacedByTheHoleCalculation(design_);
  const TuningPrediction own_ = PredictTuning(design_, layout_, ModelChoices{});
};

// The model's own choices are the defaults: nothing named changes the notes.
TEST_F(ModelChoicesTest, TheDefaultsAreTheModelsOwn) {
  const TuningPrediction named = Heard(ModelChoices{});
  for (std::size_t i = 0; i < own_.notes.size(); ++i) {
    EXPECT_EQ(Hz(named, i), Hz(own_, i)) << "note " << i;
  }
}

// A wall 3 mm thick around the worked whistle's 9.5 mm bore flanges its cut end: Dalmont,
// Nederveen & Joly's correction at a/b = 9.5/12.5 is 0.8216 − 0.76 · 0.2083 + 0.057 · 0.76 ·
// (1 − 0.76⁵) = 0.6956 radii against the unflanged 0.6133, 0.78 mm more. On a tube sounding
// C4 (a half wavelength of 659 mm at 345 m/s) that lowers the bottom note by 1200/ln 2 ·
// 0.78/659 = 2.05 cents. The tone-hole notes, whose open holes radiate before the end does,
// move far less.
TEST_F(ModelChoicesTest, AnEndFlangedByTheWallSoundsTheBottomNoteLower) {
  ModelChoices flanged;
  flanged.openEnd = OpenEndRadiation::kFlangedByWall;
  const TuningPrediction heard = Heard(flanged);
  const std::size_t bottom = heard.notes.size() - 1;
  EXPECT_NEAR(Cents(Hz(heard, bottom), Hz(own_, bottom)), -2.05, 0.15);
  for (std::size_t i = 0; i < bottom; ++i) {
    const double moved = Cents(Hz(heard, i), Hz(own_, i));
    EXPECT_LE(moved, 0.0) << "tone hole " << i + 1;
    EXPECT_GT(moved, -1.0) << "tone hole " << i + 1;
  }
}

// The open hole's mouth: no flange has the shortest end correction, 0.6133 radii, an infinite
// one the longest, 0.8216, and the tube's own surface one between. A longer mouth lowers the
// hole's note; the bottom note, every hole closed, does not hear the mouths at all.
TEST_F(ModelChoicesTest, TheHoleMouthsFlangeOrdersTheToneHoleNotes) {
  ModelChoices unflanged, infinite;
  unflanged.holeMouth = HoleMouthRadiation::kUnflanged;
  infinite.holeMouth = HoleMouthRadiation::kInfiniteFlange;
  const TuningPrediction high = Heard(unflanged);
  const TuningPrediction low = Heard(infinite);
  const std::size_t bottom = own_.notes.size() - 1;
  for (std::size_t i = 0; i < bottom; ++i) {
    EXPECT_GT(Hz(high, i), Hz(own_, i)) << "tone hole " << i + 1;
    EXPECT_LT(Hz(low, i), Hz(own_, i)) << "tone hole " << i + 1;
  }
  EXPECT_EQ(Hz(high, bottom), Hz(own_, bottom));
  EXPECT_EQ(Hz(low, bottom), Hz(own_, bottom));

  const ToneHoleGeometry hole{.boreRadius = 0.0095, .holeRadius = 0.004, .chimney = 0.003};
  EXPECT_NEAR(ToneHoleLengthsOf(hole, unflanged).radiation, 0.6133 * 0.004, 1e-9);
  EXPECT_NEAR(ToneHoleLengthsOf(hole, infinite).radiation, 0.8216 * 0.004, 1e-9);
}

// Without the matching volume every chimney is shorter by the wedge of air where the round
// bore meets the flat hole: open holes act shorter and raise their notes; closed holes hold
// less air and lower the bottom note less.
TEST_F(ModelChoicesTest, WithoutTheMatchingVolumeEveryNoteRises) {
  ModelChoices none;
  none.matching = MatchingVolume::kNone;
  const TuningPrediction heard = Heard(none);
  for (std::size_t i = 0; i < own_.notes.size(); ++i) {
    EXPECT_GT(Hz(heard, i), Hz(own_, i)) << "note " << i;
  }
  const ToneHoleGeometry hole{.boreRadius = 0.0095, .holeRadius = 0.004, .chimney = 0.003};
  EXPECT_EQ(ToneHoleLengthsOf(hole, none).matching, 0.0);
}

// The older shunt-only network leaves out the series lengths, which are negative (the bore is
// shortened beside a hole, Lefebvre & Scavone 2012): without them a closed hole no longer
// shortens the bore, and the bottom note falls.
TEST_F(ModelChoicesTest, TheShuntAloneLeavesTheBoreUnshortenedBesideTheHoles) {
  ModelChoices shunt;
  shunt.toneHole = ToneHoleModel::kShuntOnly;
  const TuningPrediction heard = Heard(shunt);
  EXPECT_LT(Hz(heard, own_.notes.size() - 1), Hz(own_, own_.notes.size() - 1));
  const ToneHoleGeometry hole{.boreRadius = 0.0095, .holeRadius = 0.004, .chimney = 0.003};
  const ToneHoleLengths lengths = ToneHoleLengthsOf(hole, shunt);
  EXPECT_EQ(lengths.seriesOpen, 0.0);
  EXPECT_EQ(lengths.seriesClosed, 0.0);
  EXPECT_LT(ToneHoleLengthsOf(hole, ModelChoices{}).seriesClosed, 0.0);
}

// Without the boundary layers' drag the wave runs faster and every note sounds higher.
TEST_F(ModelChoicesTest, WithoutWallLossesEveryNoteRises) {
  ModelChoices lossless;
  lossless.wallLosses = WallLosses::kNone;
  const TuningPrediction heard = Heard(lossless);
  for (std::size_t i = 0; i < own_.notes.size(); ++i) {
    EXPECT_GT(Hz(heard, i), Hz(own_, i)) << "note " << i;
  }
}

// The choices that differ most from the model's own: positions refined under them are on
// target under them, and off under the model's own; had the refinement heard the defaults, it
// would be the other way round.
ModelChoices FarFromTheOwn() {
  ModelChoices far;
  far.holeMouth = HoleMouthRadiation::kInfiniteFlange;
  far.openEnd = OpenEndRadiation::kFlangedByWall;
  return far;
}

double WorstCents(const TuningPrediction& prediction) {
  double worst = 0.0;
  for (const NotePrediction& note : prediction.notes) {
    EXPECT_TRUE(note.found);
    worst = std::fmax(worst, std::abs(note.cents));
  }
  return worst;
}

TEST_F(ModelChoicesTest, TheRefinementHearsTheChoicesItIsGiven) {
  const Refinement refined = RefinePositions(design_, layout_, FarFromTheOwn());
  ASSERT_TRUE(refined.converged);
  EXPECT_LT(WorstCents(PredictTuning(design_, refined.layout, FarFromTheOwn())), 0.5);
  EXPECT_GT(WorstCents(PredictTuning(design_, refined.layout, ModelChoices{})), 1.0);
}

TEST_F(ModelChoicesTest, TheDiameterSearchHearsTheChoicesItIsGiven) {
  const DiameterChoice chosen =
      ChooseDiameters(design_, BlowingHolePlace(design_).value_or(0.0), FarFromTheOwn());
  ASSERT_EQ(chosen.outcome, ChoiceOutcome::kWithinLimits);
  EXPECT_LT(WorstCents(PredictTuning(chosen.design, chosen.layout, FarFromTheOwn())), 1.0);
  EXPECT_GT(WorstCents(PredictTuning(chosen.design, chosen.layout, ModelChoices{})), 1.0);
}

// The same tube playing the same bottom note: a model that hears 0.78 mm more end correction at
// the cut (above) needs that much less tube above the blowing hole.
TEST(ModelChoicesFitting, TheFittedBlowingEndTakesUpTheFlangedEnd) {
  testing::PlacedTube placed = testing::TubeAsPlaced(testing::WorkedDesign());
  placed.tube.bottomMeasuredHz = 255.0;
  ModelChoices flanged;
  flanged.openEnd = OpenEndRadiation::kFlangedByWall;
  const fitting::TubeFit own =
      fitting::FitTube(placed.tube, placed.calculatedBlowingEnd, {}, ModelChoices{});
  const fitting::TubeFit heard =
      fitting::FitTube(placed.tube, placed.calculatedBlowingEnd, {}, flanged);
  ASSERT_TRUE(own.usable && heard.usable);
  EXPECT_NEAR(own.corrections.blowingEnd - heard.corrections.blowingEnd, 0.78, 0.1);
}

}  // namespace
}  // namespace sorvel::acoustics

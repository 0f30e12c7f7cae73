#include "core/acoustics/TuningPrediction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

using testing::ElevenHoleWhistle;
using testing::PlacedByTheHoleCalculation;
using testing::WorkedDesign;

class WorkedWhistlePrediction : public ::testing::Test {
 protected:
  const DesignState design_ = WorkedDesign();
  const HoleLayout layout_ = PlacedByTheHoleCalculation(design_);
  const TuningPrediction prediction_ = PredictTuning(design_, layout_, ModelChoices{});
};

TEST_F(WorkedWhistlePrediction, GivesEveryNoteInPageOrderThenTheOpenEnd) {
  ASSERT_TRUE(prediction_.inOrder);
  ASSERT_EQ(prediction_.notes.size(), 7u);
  const double targets[] = {493.88, 440, 392, 349.23, 329.63, 293.66, 261.63};
  for (int i = 0; i < 7; ++i) {
    const NotePrediction& note = prediction_.notes[static_cast<std::size_t>(i)];
    EXPECT_EQ(note.pageHole, i < 6 ? i + 1 : 0);
    EXPECT_DOUBLE_EQ(note.targetHz, targets[i]);
    ASSERT_TRUE(note.found && note.foundAfterTrim) << "note " << i;
    EXPECT_NEAR(note.cents, 1200.0 * std::log2(note.predictedHz / note.targetHz), 1e-9);
  }
}

// An independent check of the same whistle found the tone-hole notes several to twenty cents
// sharp of the bottom note, before the tube is trimmed: the hole calculation's short
// corrections against a full model of the holes. This model agrees on the whole (on average
// several cents sharp), though not for every hole: each lies within 25 cents of the bottom.
TEST_F(WorkedWhistlePrediction, PutsTheToneHoleNotesSharpOfTheBottomNote) {
  const double bottom = prediction_.notes.back().cents;
  double sum = 0.0;
  for (int i = 0; i < 6; ++i) {
    const double sharper = prediction_.notes[static_cast<std::size_t>(i)].cents - bottom;
    EXPECT_LT(std::abs(sharper), 25.0) << "tone hole " << i + 1;
    sum += sharper;
  }
  EXPECT_GT(sum / 6.0, 2.0);
  EXPECT_LT(sum / 6.0, 20.0);
}

// The trimmed end, written into the layout and predicted afresh, sounds the bottom note; the
// tone-hole notes then are the ones reported after the trim.
TEST_F(WorkedWhistlePrediction, TrimmedEndPutsTheBottomNoteOnTarget) {
  ASSERT_TRUE(prediction_.trimmed);
  EXPECT_NEAR(prediction_.notes.back().centsAfterTrim, 0.0, 0.01);
  HoleLayout trimmed = layout_;
  trimmed.Position[1] = prediction_.trimmedEndPosition;
  const TuningPrediction again = PredictTuning(design_, trimmed, ModelChoices{});
  for (std::size_t i = 0; i < again.notes.size(); ++i) {
    EXPECT_NEAR(again.notes[i].cents, prediction_.notes[i].centsAfterTrim, 0.01) << "note " << i;
  }
  // A flat bottom note is raised by a shorter tube.
  EXPECT_LT(prediction_.notes.back().cents, 0.0);
  EXPECT_LT(prediction_.trimmedEndPosition, layout_.Position[1]);
}

// A tube cut too short sounds its bottom note sharp, and the trim must lengthen it: to the
// same end as from the tube as placed, since one bore with these holes has one length that
// sounds the note, whichever side it is approached from.
TEST_F(WorkedWhistlePrediction, TrimLengthensATubeCutTooShort) {
  ASSERT_TRUE(prediction_.trimmed);
  HoleLayout short_ = layout_;
  short_.Position[kOpenEndPosition] = prediction_.trimmedEndPosition - 20.0;
  const TuningPrediction tooShort = PredictTuning(design_, short_, ModelChoices{});
  ASSERT_TRUE(tooShort.inOrder);
  EXPECT_GT(tooShort.notes.back().cents, 0.0) << "a shorter tube sounds sharp";
  ASSERT_TRUE(tooShort.trimmed);
  EXPECT_GT(tooShort.trimmedEndPosition, short_.Position[kOpenEndPosition]);
  EXPECT_NEAR(tooShort.trimmedEndPosition, prediction_.trimmedEndPosition, 0.01);
  EXPECT_NEAR(tooShort.notes.back().centsAfterTrim, 0.0, 0.01);

  const AirColumn column = DescribeAirColumn(design_, short_, ModelChoices{});
  const std::optional<double> trimmed =
      TrimmedLength(column, design_.EndFrequency, AirAt(AirConditions{}));
  ASSERT_TRUE(trimmed.has_value());
  EXPECT_NEAR(*trimmed * 1000.0, prediction_.trimmedEndPosition, 0.01);
}

// The cut end lies below every tone hole, so moving it moves the lowest tone-hole notes most.
TEST_F(WorkedWhistlePrediction, TrimMovesTheLowestHolesMost) {
  const auto moved = [&](std::size_t i) {
    return std::abs(prediction_.notes[i].centsAfterTrim - prediction_.notes[i].cents);
  };
  EXPECT_GT(moved(5), moved(0));
  EXPECT_LT(moved(0), 0.05);
}

// Sound travels faster in warmer air: 10 °C more raise every note by about 600·log2(T₂/T₁)
// cents, the ideal gas's √T.
TEST(PredictTuning, WarmerAirRaisesEveryNote) {
  const DesignState design = WorkedDesign();
  const HoleLayout layout = PlacedByTheHoleCalculation(design);
  const TuningPrediction cool = PredictTuning(design, layout, ModelChoices{}, AirConditions{20.0});
  const TuningPrediction warm = PredictTuning(design, layout, ModelChoices{}, AirConditions{30.0});
  const double expected = 600.0 * std::log2((30.0 + 273.15) / (20.0 + 273.15));
  for (std::size_t i = 0; i < cool.notes.size(); ++i) {
    EXPECT_NEAR(warm.notes[i].cents - cool.notes[i].cents, expected, 1.0) << "note " << i;
  }
}

TEST(PredictTuning, ElevenHolesGiveTwelveNotes) {
  const DesignState design = ElevenHoleWhistle();
  const TuningPrediction prediction =
      PredictTuning(design, PlacedByTheHoleCalculation(design), ModelChoices{});
  ASSERT_EQ(prediction.notes.size(), 12u);
  for (const NotePrediction& note : prediction.notes) {
    EXPECT_TRUE(note.found) << "page hole " << note.pageHole;
    EXPECT_LT(std::abs(note.cents), 50.0) << "page hole " << note.pageHole;
  }
}

// A layout whose holes are not in order inside the tube has no air column to model.
TEST(PredictTuning, RefusesALayoutOutOfOrder) {
  const DesignState design = WorkedDesign();
  HoleLayout crossed = PlacedByTheHoleCalculation(design);
  std::swap(crossed.Position[3], crossed.Position[4]);
  EXPECT_FALSE(PredictTuning(design, crossed, ModelChoices{}).inOrder);
  EXPECT_TRUE(PredictTuning(design, crossed, ModelChoices{}).notes.empty());

  HoleLayout beyondTheEnd = PlacedByTheHoleCalculation(design);
  beyondTheEnd.Position[2] = beyondTheEnd.Position[1] + 5.0;
  EXPECT_FALSE(PredictTuning(design, beyondTheEnd, ModelChoices{}).inOrder);

  HoleLayout notANumber = PlacedByTheHoleCalculation(design);
  notANumber.Position[5] = std::nan("");
  EXPECT_FALSE(PredictTuning(design, notANumber, ModelChoices{}).inOrder);

  DesignState tooManyHoles = design;
  tooManyHoles.HoleCount = kMaxHoleCount + 1;
  EXPECT_FALSE(
      PredictTuning(tooManyHoles, PlacedByTheHoleCalculation(design), ModelChoices{}).inOrder);
}

// A target of nothing has no note near it; the other notes are still heard.
TEST(PredictTuning, ReportsANoteWithoutATargetAsNotFound) {
  DesignState design = WorkedDesign();
  const HoleLayout layout = PlacedByTheHoleCalculation(design);
  design.HoleFrequency[2] = 0.0;  // tone hole 5 on the pages
  design.EndFrequency = std::nan("");
  const TuningPrediction prediction = PredictTuning(design, layout, ModelChoices{});
  ASSERT_TRUE(prediction.inOrder);
  EXPECT_FALSE(prediction.notes[4].found);
  EXPECT_EQ(prediction.notes[4].predictedHz, 0.0);
  EXPECT_TRUE(prediction.notes[3].found);
  EXPECT_FALSE(prediction.notes.back().found);
  EXPECT_FALSE(prediction.trimmed);
  EXPECT_EQ(prediction.trimmedEndPosition, layout.Position[1]);
}

}  // namespace
}  // namespace sorvel::acoustics

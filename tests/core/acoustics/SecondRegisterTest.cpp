// The second register of a fingering against what a plain tube's physics gives for it, and
// the tuning check's octave of every note of the worked whistle.
#include "core/acoustics/SecondRegister.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "core/acoustics/Radiation.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

constexpr double kBoreRadius = 0.0095;
constexpr double kPi = std::numbers::pi;

AirColumn PlainTube(double length) {
  AirColumn column;
  column.boreRadius = kBoreRadius;
  column.length = length;
  return column;
}

// The n-th resonance of a lossless tube open at both ends: n half wavelengths fit the tube and
// the end correction ℓ the radiation has at that very frequency, read off the phase of the
// wave it reflects, R = (Z_r − Z_c) / (Z_r + Z_c) = −|R| e^{−2jkℓ}; f = n c / (2 (L + ℓ(f))),
// solved by iteration. Worked from the radiation's impedance alone, not from the model's chain
// of matrices or its search. The small radiation loss moves the impedance minimum off this
// phase condition, by less than a hundredth of a cent as long as ka stays below 0.2 (the
// treble whistle's octave).
double HalfWaveResonance(int n, double length, const AirProperties& air) {
  const double zc = air.density * air.soundSpeed / (kPi * kBoreRadius * kBoreRadius);
  double f = n * air.soundSpeed / (2.0 * length);
  for (int i = 0; i < 60; ++i) {
    const double k = 2.0 * kPi * f / air.soundSpeed;
    const Complex zr = UnflangedRadiationImpedance(kBoreRadius, f, air);
    const Complex reflection = (zr - zc) / (zr + zc);
    const double endCorrection = -std::arg(-reflection) / (2.0 * k);
    f = n * air.soundSpeed / (2.0 * (length + endCorrection));
  }
  return f;
}

// Without wall losses the second register of an open tube is its second half-wave resonance:
// twice the first, but for the end correction, which the radiation shrinks a little as the
// frequency doubles. That leaves the octave wide by a fraction of a cent: a hundredth on a low
// whistle, a seventh on a treble one.
TEST(SecondRegister, OfALosslessOpenTubeIsTwiceTheFirstButForTheEndCorrection) {
  const AirProperties air = AirAt(AirConditions{});
  for (double length : {0.3, 0.45, 0.65}) {
    AirColumn tube = PlainTube(length);
    tube.choices.wallLosses = WallLosses::kNone;
    const std::optional<double> first =
        SoundingFrequency(tube, {}, 1.01 * HalfWaveResonance(1, length, air), air);
    ASSERT_TRUE(first.has_value()) << length << " m";
    const std::optional<double> second = SecondRegisterFrequency(tube, {}, *first, air);
    ASSERT_TRUE(second.has_value()) << length << " m";
    const double expected = HalfWaveResonance(2, length, air);
    EXPECT_NEAR(Cents(*second, expected), 0.0, 0.01) << length << " m";
    const double stretch = Cents(*second, 2.0 * *first);
    EXPECT_NEAR(stretch, Cents(expected, 2.0 * HalfWaveResonance(1, length, air)), 0.01)
        << length << " m";
    EXPECT_GT(stretch, 0.0) << length << " m";
    EXPECT_LT(stretch, 0.2) << length << " m";
  }
}

// Wall losses slow the wave by about 1 + 1.045/r_v, and r_v grows as √f: the first resonance
// is held back more than the second, and the octave comes out wide. Nederveen (1969,
// "Acoustical Aspects of Woodwind Instruments") and Fletcher and Rossing (1998, "The Physics of
// Musical Instruments", ch. 8) give that sign for open cylinders; the amount, +5.19 cents for
// this tube, is worked with the Bessel functions themselves by
// tests/core/acoustics/octave_stretch.py. Its radiation keeps a fixed end correction, which
// the model's does not: a few thousandths of a cent, well inside the tolerance.
TEST(SecondRegister, OfAPlainTubeWithWallLossesIsWideByTheWorkedAmount) {
  const AirProperties air = AirAt(AirConditions{26.85});  // Keefe's air at 300 K, as the script's
  const AirColumn tube = PlainTube(0.6);
  const std::optional<double> first = SoundingFrequency(tube, {}, 280.0, air);
  ASSERT_TRUE(first.has_value());
  const std::optional<double> second = SecondRegisterFrequency(tube, {}, *first, air);
  ASSERT_TRUE(second.has_value());
  EXPECT_NEAR(Cents(*second, 2.0 * *first), 5.1918, 0.05);
}

// A minimum too far from twice the fundamental is some other resonance, not the octave: twice
// a "fundamental" a tritone below the tube's own lies a tritone from both its first and its
// second resonance, and the check gives no octave rather than the wrong one.
TEST(SecondRegister, IsNothingWhereNoMinimumLiesNearTwiceTheFundamental) {
  const AirProperties air = AirAt(AirConditions{});
  const AirColumn tube = PlainTube(0.6);
  const std::optional<double> first = SoundingFrequency(tube, {}, 280.0, air);
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(SecondRegisterFrequency(tube, {}, *first, air).has_value());
  EXPECT_FALSE(SecondRegisterFrequency(tube, {}, *first / std::sqrt(2.0), air).has_value())
      << "a tritone off";
  EXPECT_FALSE(SecondRegisterFrequency(tube, {}, 0.0, air).has_value()) << "no fundamental";
  EXPECT_FALSE(SecondRegisterFrequency(tube, {}, std::nan(""), air).has_value())
      << "a fundamental that is no number";
  EXPECT_FALSE(SecondRegisterFrequency(tube, {true}, *first, air).has_value())
      << "a fingering for a hole the tube does not have";
}

class WorkedWhistleOctaves : public ::testing::Test {
 protected:
  const DesignState design_ = testing::WorkedDesign();
  const HoleLayout layout_ = testing::PlacedByTheHoleCalculation(design_);
};

// Every fingering of the worked whistle overblows to a note near twice its own, and its cents
// are measured from twice the target. The bottom note is a plain tube with closed holes: its
// octave is wide, as the plain tube's is.
TEST_F(WorkedWhistleOctaves, EveryFingeringHasASecondRegisterNearTwiceItsNote) {
  const TuningPrediction prediction = PredictTuning(design_, layout_, ModelChoices{});
  ASSERT_EQ(prediction.notes.size(), 7u);
  for (const NotePrediction& note : prediction.notes) {
    ASSERT_TRUE(note.found && note.octaveFound) << "page hole " << note.pageHole;
    EXPECT_NEAR(note.octaveCents, 1200.0 * std::log2(note.octaveHz / (2.0 * note.targetHz)), 1e-9)
        << "page hole " << note.pageHole;
    EXPECT_LT(std::abs(Cents(note.octaveHz, 2.0 * note.predictedHz)), 50.0)
        << "page hole " << note.pageHole;
  }
  const NotePrediction& bottom = prediction.notes.back();
  EXPECT_GT(bottom.octaveCents, bottom.cents) << "the bottom note's octave is wide";
}

// The model judges the calculation, so it never reads the calculation's cut-offs: a layout
// whose cut-offs say nothing gives the same notes and octaves.
TEST_F(WorkedWhistleOctaves, DoNotReadTheCalculationsCutoffs) {
  const TuningPrediction asPlaced = PredictTuning(design_, layout_, ModelChoices{});
  HoleLayout noCutoffs = layout_;
  noCutoffs.Cutoff.fill(std::numeric_limits<double>::quiet_NaN());
  const TuningPrediction without = PredictTuning(design_, noCutoffs, ModelChoices{});
  ASSERT_EQ(without.notes.size(), asPlaced.notes.size());
  for (std::size_t i = 0; i < without.notes.size(); ++i) {
    EXPECT_EQ(without.notes[i].octaveHz, asPlaced.notes[i].octaveHz) << "note " << i;
  }
}

// Eleven holes and a narrower bore: every fingering still has its octave.
TEST(SecondRegisterOfElevenHoles, IsFoundForEveryFingering) {
  const DesignState design = testing::ElevenHoleWhistle();
  const TuningPrediction prediction =
      PredictTuning(design, testing::PlacedByTheHoleCalculation(design), ModelChoices{});
  ASSERT_EQ(prediction.notes.size(), 12u);
  for (const NotePrediction& note : prediction.notes) {
    EXPECT_TRUE(note.octaveFound) << "page hole " << note.pageHole;
    EXPECT_LT(std::abs(Cents(note.octaveHz, 2.0 * note.predictedHz)), 50.0)
        << "page hole " << note.pageHole;
  }
}

// A note the model does not find has no octave either, and a layout the model refuses has
// no notes to overblow.
TEST_F(WorkedWhistleOctaves, ANoteNotFoundHasNoSecondRegister) {
  DesignState noTarget = design_;
  noTarget.HoleFrequency[2] = 0.0;  // tone hole 5 on the pages
  const TuningPrediction prediction = PredictTuning(noTarget, layout_, ModelChoices{});
  ASSERT_FALSE(prediction.notes[4].found);
  EXPECT_FALSE(prediction.notes[4].octaveFound);
  EXPECT_EQ(prediction.notes[4].octaveHz, 0.0);
  EXPECT_TRUE(prediction.notes[3].octaveFound);
}

}  // namespace
}  // namespace sorvel::acoustics

#include "core/tuning/Temperament.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/tuning/Mode.h"
#include "core/tuning/ReferencePitch.h"
#include "core/tuning/TuningScale.h"

namespace sorvel {
namespace {

// Each temperament's twelve notes above C in cents, to the thousandth, as the published
// tables give them:
// - equal and five-limit just: Barbour, J. M. (1951), "Tuning and Temperament: A Historical
//   Survey", the equal and the just chromatic scales;
// - quarter-comma meantone: the Scala format's own example file meanquar.scl ("1/4-comma
//   meantone scale. Pietro Aaron's temperament (1523)"), its ratios 5/4 and 25/16 in cents;
// - Pythagorean, Werckmeister III, Kirnberger III and Vallotti: Barbour (1951), the tables of
//   the Pythagorean scale from E♭ to G♯, of Werckmeister's "correct temperament No. 1", of
//   Kirnberger's third temperament and of Vallotti's temperament.
struct PublishedTable {
  const char* name;
  Temperament temperament;
  std::array<double, 12> cents;
};

constexpr PublishedTable kPublished[] = {
    {"Equal", Temperament::kEqual, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}},
    {"JustIntonation",
     Temperament::kJustIntonation,
     {0, 111.731, 203.910, 315.641, 386.314, 498.045, 590.224, 701.955, 813.686, 884.359, 1017.596,
      1088.269}},
    {"QuarterCommaMeantone",
     Temperament::kQuarterCommaMeantone,
     {0, 76.049, 193.157, 310.265, 386.314, 503.422, 579.471, 696.578, 772.627, 889.735, 1006.843,
      1082.892}},
    {"Pythagorean",
     Temperament::kPythagorean,
     {0, 113.685, 203.910, 294.135, 407.820, 498.045, 611.730, 701.955, 815.640, 905.865, 996.090,
      1109.775}},
    {"WerckmeisterIII",
     Temperament::kWerckmeisterIII,
     {0, 90.225, 192.180, 294.135, 390.225, 498.045, 588.270, 696.090, 792.180, 888.270, 996.090,
      1092.180}},
    {"KirnbergerIII",
     Temperament::kKirnbergerIII,
     {0, 90.225, 193.157, 294.135, 386.314, 498.045, 590.224, 696.578, 792.180, 889.735, 996.090,
      1088.269}},
    {"Vallotti",
     Temperament::kVallotti,
     {0, 94.135, 196.090, 298.045, 392.180, 501.955, 592.180, 698.045, 796.090, 894.135, 1000.000,
      1090.225}},
};

class PublishedTableTest : public testing::TestWithParam<PublishedTable> {};

TEST_P(PublishedTableTest, EveryNoteWithinHalfAThousandthOfACent) {
  const PublishedTable& table = GetParam();
  const std::array<double, 12> cents = TemperamentCents(table.temperament);
  for (std::size_t step = 0; step < 12; ++step) {
    SCOPED_TRACE(step);
    EXPECT_NEAR(cents[step], table.cents[step], 0.0005);
  }
}

INSTANTIATE_TEST_SUITE_P(Temperaments, PublishedTableTest, testing::ValuesIn(kPublished),
                         [](const testing::TestParamInfo<PublishedTable>& info) {
                           return std::string(info.param.name);
                         });

TEST(PublishedTableTest, EveryTemperamentHasItsTable) {
  EXPECT_EQ(std::size(kPublished), kTemperaments.size());
}

// Every temperament on every key, at every reference the dialog offers, sounds its A4 at the
// reference: the scale is hung from A, whatever its tonic.
TEST(TemperedScaleTest, ATheReferenceInEveryTemperamentAndKey) {
  for (Temperament temperament : kTemperaments) {
    for (int key = 0; key < 12; ++key) {
      for (double reference : {380.0, 415.0, 440.0, 466.0, 480.0}) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(temperament) << " key " << key << " at " << reference);
        const TuningScale scale = TemperedScale(temperament, key, Mode::kChromatic, reference);
        const int a4Degree = 57 - scale.tonicNote;
        EXPECT_NEAR(DegreeFrequency(scale, a4Degree), reference, reference * 1e-14);
      }
    }
  }
}

// Quarter-comma meantone on D at 415 Hz: A4 is 415 Hz and D4 a tempered fifth, 5^(1/4), below
// it: 415 / 1.4953487812212205 = 277.527… Hz; the major third D–F♯ is pure, 5/4.
TEST(TemperedScaleTest, MeantoneOnDAt415) {
  const TuningScale scale = TemperedScale(Temperament::kQuarterCommaMeantone, 2, Mode::kMajor, 415);
  EXPECT_EQ(scale.tonicNote, 50);
  EXPECT_NEAR(scale.tonicFrequency, 415.0 / 1.4953487812212205, 1e-10);
  EXPECT_NEAR(DegreeFrequency(scale, 4), 415.0, 1e-10);  // A4, the fifth degree
  EXPECT_NEAR(DegreeFrequency(scale, 2) / scale.tonicFrequency, 1.25, 1e-14);
  EXPECT_NEAR(DegreeFrequency(scale, 7), 2.0 * scale.tonicFrequency, 1e-12);
  // C♯4, a fifth and a pure third above D, an octave down.
  EXPECT_NEAR(DegreeFrequency(scale, -1), scale.tonicFrequency * 1.4953487812212205 * 1.25 / 2,
              1e-10);
}

// Keys above A put the tonic above A4: B4's scale still sounds A4 at the reference, a whole
// tone of the temperament below the tonic.
TEST(TemperedScaleTest, KeysAboveAHangTheirTonicAboveA4) {
  const TuningScale scale = TemperedScale(Temperament::kPythagorean, 11, Mode::kMajor, 440);
  EXPECT_EQ(scale.tonicNote, 59);
  EXPECT_NEAR(scale.tonicFrequency, 440.0 * 9.0 / 8.0, 1e-10);
}

// The modes' steps, read off the white keys: the modes of C major start on C, D, E, F, G and
// A, the pentatonics are C D E G A and A C D E G.
TEST(ModeTest, StepsOfEachMode) {
  struct Row {
    Mode mode;
    std::vector<int> steps;
  };
  const Row rows[] = {
      {Mode::kMajor, {0, 2, 4, 5, 7, 9, 11}},
      {Mode::kDorian, {0, 2, 3, 5, 7, 9, 10}},
      {Mode::kPhrygian, {0, 1, 3, 5, 7, 8, 10}},
      {Mode::kLydian, {0, 2, 4, 6, 7, 9, 11}},
      {Mode::kMixolydian, {0, 2, 4, 5, 7, 9, 10}},
      {Mode::kNaturalMinor, {0, 2, 3, 5, 7, 8, 10}},
      {Mode::kMajorPentatonic, {0, 2, 4, 7, 9}},
      {Mode::kMinorPentatonic, {0, 3, 5, 7, 10}},
      {Mode::kChromatic, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  ASSERT_EQ(std::size(rows), kModes.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    EXPECT_EQ(ModeSteps(row.mode), row.steps);
  }
}

TEST(ReferencePitchTest, RangeAndNames) {
  EXPECT_FALSE(IsReferencePitch(379.99));
  EXPECT_TRUE(IsReferencePitch(380.0));
  EXPECT_TRUE(IsReferencePitch(480.0));
  EXPECT_FALSE(IsReferencePitch(480.01));
  EXPECT_EQ(EqualTemperedNoteName(48), "C4");
  EXPECT_EQ(EqualTemperedNoteName(56), "G4#");
  EXPECT_EQ(EqualTemperedNoteName(45), "A3");
  EXPECT_EQ(EqualTemperedNoteName(-1), "B-1");
}

// At A4 = 415 a 415 Hz note is A4 itself; at 440 it is G♯4, 415/440 → −101.2 cents from A4,
// so 1.27 cents below G♯4 (1200·log2(415/440) + 100 = −1.2706…).
TEST(ReferencePitchTest, NearestNoteFollowsTheReference) {
  const NearestNote at415 = NearestEqualTemperedNote(415.0, 415.0);
  EXPECT_EQ(at415.note, 57);
  EXPECT_NEAR(at415.cents, 0.0, 1e-12);
  const NearestNote at440 = NearestEqualTemperedNote(415.0, 440.0);
  EXPECT_EQ(at440.note, 56);
  EXPECT_NEAR(at440.cents, -1.2706, 1e-4);
}

}  // namespace
}  // namespace sorvel

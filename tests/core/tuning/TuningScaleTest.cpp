#include "core/tuning/TuningScale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/tuning/ReferencePitch.h"
#include "tests/core/tuning/TuningFillReference.h"

namespace sorvel {
namespace {

// The notes from the open end upward for every whistle, mode and hole count of
// tests/reference/tuning_fill.py, which builds the temperaments afresh from their fifths.
TEST(NotesUpwardTest, EveryModeAndHoleCountAsWorkedApart) {
  for (const reference::TuningFill& fill : reference::kTuningFills) {
    if (fill.refused) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << fill.whistle << ", mode " << static_cast<int>(fill.mode)
                                    << ", " << fill.holes << " holes");
    const TuningScale scale = TemperedScale(fill.temperament, fill.key, fill.mode, fill.reference);
    const std::vector<TunedNote> notes =
        NotesUpward(scale, fill.bottomDegree, fill.holes + 1, fill.reference);
    ASSERT_EQ(notes.size(), static_cast<std::size_t>(fill.holes + 1));
    for (std::size_t note = 0; note < notes.size(); ++note) {
      EXPECT_NEAR(notes[note].hertz / fill.hertz[note], 1.0, 1e-13) << "note " << note;
    }
  }
}

// A D whistle in D major, equal temperament at 440: D4 E4 F♯4 G4 A4 B4 C♯5 D5, each on its
// equal-tempered note with no cents.
TEST(NotesUpwardTest, NamesAndCentsOfAnEqualDWhistle) {
  const TuningScale scale = TemperedScale(Temperament::kEqual, 2, Mode::kMajor, 440.0);
  const std::vector<TunedNote> notes = NotesUpward(scale, 0, 8, 440.0);
  const char* const names[] = {"D4", "E4", "F4#", "G4", "A4", "B4", "C5#", "D5"};
  for (std::size_t note = 0; note < notes.size(); ++note) {
    SCOPED_TRACE(names[note]);
    EXPECT_EQ(EqualTemperedNoteName(notes[note].nearestNote), names[note]);
    EXPECT_NEAR(notes[note].cents, 0.0, 1e-9);
  }
}

// Just intonation on D at 440: its A4 is 440, so D4 is 440 × 2/3 = 293.33 Hz, 1.955 cents
// (the pure fifth's excess over 700) below the equal-tempered D4; its major third F♯4 is
// 293.33 × 5/4 = 366.67 Hz, 15.641 cents flat of the equal F♯4 (386.314 − 400 + 1.955).
TEST(NotesUpwardTest, JustIntonationCentsOffTheEqualGrid) {
  const TuningScale scale = TemperedScale(Temperament::kJustIntonation, 2, Mode::kMajor, 440.0);
  const std::vector<TunedNote> notes = NotesUpward(scale, 0, 3, 440.0);
  EXPECT_NEAR(notes[0].hertz, 440.0 * 2.0 / 3.0, 1e-10);
  EXPECT_EQ(notes[0].nearestNote, 50);
  EXPECT_NEAR(notes[0].cents, -1.955, 0.0005);
  EXPECT_NEAR(notes[2].hertz, 440.0 * 2.0 / 3.0 * 5.0 / 4.0, 1e-10);
  EXPECT_EQ(notes[2].nearestNote, 54);
  EXPECT_NEAR(notes[2].cents, -15.641, 0.0005);
}

// A Scala scale with no mapping: its 1/1 on the tonic at the tonic's equal-tempered pitch,
// D4 = 415 × 2^(−7/12) = 276.979 Hz at A4 = 415, and the names in that reference.
TEST(NotesUpwardTest, ScalaScaleSitsOnTheEqualTemperedTonic) {
  const ScalaScale scale{"three", {300.0, 700.0, 1200.0}};
  const TuningScale tuning = ScalaTuningScale(scale, 2, 415.0);
  EXPECT_EQ(tuning.DegreesPerPeriod(), 3);
  const std::vector<TunedNote> notes = NotesUpward(tuning, 0, 4, 415.0);
  EXPECT_NEAR(notes[0].hertz, 276.9792697402821, 1e-9);
  const char* const names[] = {"D4", "F4", "A4", "D5"};
  for (std::size_t note = 0; note < notes.size(); ++note) {
    EXPECT_EQ(EqualTemperedNoteName(notes[note].nearestNote), names[note]);
    EXPECT_NEAR(notes[note].cents, 0.0, 1e-9);
  }
  EXPECT_NEAR(notes[2].hertz, 415.0, 1e-9);
}

// A scale whose period is not the octave repeats at its own period: the tritave 3/1 in three
// equal steps.
TEST(NotesUpwardTest, ScalaPeriodOtherThanTheOctave) {
  const double tritave = 1200.0 * std::log2(3.0);
  const ScalaScale scale{"tritave", {tritave / 3, 2 * tritave / 3, tritave}};
  const TuningScale tuning = ScalaTuningScale(scale, 9, 440.0);
  EXPECT_NEAR(DegreeFrequency(tuning, 3), 1320.0, 1e-9);
  EXPECT_NEAR(DegreeFrequency(tuning, -3), 440.0 / 3.0, 1e-9);
}

}  // namespace
}  // namespace sorvel

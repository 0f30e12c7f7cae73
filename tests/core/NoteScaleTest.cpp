#include "core/NoteScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/core/NoteScaleReference.h"

namespace sorvel {
namespace {

// The name a maker reads for a note index, built from the twelve pitch classes of an octave
// rather than taken from the table under test.
std::string NameFromPitchClass(int note) {
  static const char* const kPitchClasses[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                "F#", "G",  "G#", "A",  "A#", "B"};
  const std::string pitch = kPitchClasses[note % 12];
  std::string name = pitch.substr(0, 1) + std::to_string(note / 12);
  if (pitch.size() > 1) {
    name += "#";
  }
  return name;
}

TEST(NoteNamesTest, EveryNamedNoteReadsLetterOctaveThenSharp) {
  ASSERT_EQ(NoteNames.size(), static_cast<std::size_t>(kLastNamedNote - kFirstNamedNote + 1));
  for (int note = kFirstNamedNote; note <= kLastNamedNote; ++note) {
    SCOPED_TRACE(note);
    EXPECT_EQ(NoteName(note), NameFromPitchClass(note));
    EXPECT_EQ(NoteNames[static_cast<std::size_t>(note - kFirstNamedNote)], NoteName(note));
  }
}

TEST(NoteNamesTest, EndsOfTheNoteListAndMiddleC) {
  EXPECT_EQ(NoteName(45), "A3");
  EXPECT_EQ(NoteName(46), "A3#");
  EXPECT_EQ(NoteName(48), "C4");
  EXPECT_EQ(NoteName(57), "A4");
  EXPECT_EQ(NoteName(77), "F6");
}

TEST(NoteNamesTest, NotesOutsideTheListHaveNoName) {
  EXPECT_THROW(NoteName(44), std::out_of_range);
  EXPECT_THROW(NoteName(78), std::out_of_range);
}

TEST(PowerTest, RaisesPositiveBases) {
  EXPECT_EQ(Power(7.5, 0.0), 1.0);
  EXPECT_EQ(Power(1.0, 12.0), 1.0);
  EXPECT_DOUBLE_EQ(Power(2.0, 0.5), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(Power(10.0, 3.0), 1000.0);
  EXPECT_DOUBLE_EQ(Power(10.0, -2.0), 0.01);
  EXPECT_DOUBLE_EQ(Power(0.25, 1.5), 0.125);
}

TEST(NoteFrequencyTest, TuningAnchorsOfTheScale) {
  EXPECT_EQ(NoteFrequency(57), 440.0);
  EXPECT_NEAR(NoteFrequency(69), 880.0, 880.0 * 1e-15);
  EXPECT_NEAR(NoteFrequency(45), 220.0, 220.0 * 1e-15);
  // C4, nine semitones below A4: 440 / 2^(3/4), just over 261 Hz.
  EXPECT_NEAR(NoteFrequency(48), 440.0L / std::pow(2.0L, 0.75L), 1e-12);
}

TEST(NoteFrequencyTest, EveryNamedNoteIsEqualTempered) {
  for (int note = kFirstNamedNote; note <= kLastNamedNote; ++note) {
    SCOPED_TRACE(NoteName(note));
    const long double expected =
        440.0L * std::pow(2.0L, static_cast<long double>(note - 57) / 12.0L);
    EXPECT_NEAR(NoteFrequency(note) / expected, 1.0L, 1e-12L);
  }
}

// The semitone step is rounded to a double and then raised, so the error of that one rounding
// grows with the distance from A4: up to six units in the last place at F6. The doubles of
// tests/core/NoteScaleReference.h are worked exactly by that recipe (the step 2^(1/12) rounded
// to double, raised to n − 57, rounded, times 440, rounded) by tests/reference/note_scale.py;
// raising 2 straight to (n − 57)/12 misses most of them.
TEST(NoteFrequencyTest, RaisesTheRoundedSemitoneStep) {
  for (const reference::NoteOfTheList& c : reference::kNoteList) {
    SCOPED_TRACE(NoteName(c.note));
    // One unit in the last place of slack for the rounding of the extended intermediate.
    const double oneUlp =
        std::nextafter(c.frequency, std::numeric_limits<double>::infinity()) - c.frequency;
    EXPECT_LE(std::fabs(NoteFrequency(c.note) - c.frequency), oneUlp);
  }
}

}  // namespace
}  // namespace sorvel

#include "core/NoteScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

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
  EXPECT_NEAR(NoteFrequency(48), 261.6255653005986, 1e-12);  // C4, just over 261 Hz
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
// grows with the distance from A4: up to six units in the last place at F6. These doubles
// were worked at 300 bits by that recipe (the step 2^(1/12) rounded to double, raised to
// n − 57, rounded, times 440, rounded); raising 2 straight to (n − 57)/12 misses most of them.
TEST(NoteFrequencyTest, RaisesTheRoundedSemitoneStep) {
  struct Case {
    int note;
    double frequency;
  };
  static constexpr Case kCases[] = {
      {45, 0x1.b7ffffffffffcp+7},   // A3
      {46, 0x1.d229ec465c89fp+7},   // A3#
      {47, 0x1.ede22007f7917p+7},   // B3
      {48, 0x1.05a0250c2b954p+8},   // C4
      {49, 0x1.152ec0e758e6ep+8},   // C4#
      {50, 0x1.25aa2e3af0b1fp+8},   // D4
      {51, 0x1.3720820155762p+8},   // D4#
      {52, 0x1.49a0a791e127ap+8},   // E4
      {53, 0x1.5d3a6d600cabbp+8},   // F4
      {54, 0x1.71fe927ca0de8p+8},   // F4#
      {55, 0x1.87fed4e47adffp+8},   // G4
      {56, 0x1.9f4e00a91d08ep+8},   // G4#
      {57, 0x1.b800000000000p+8},   // A4
      {58, 0x1.d229ec465c8a2p+8},   // A4#
      {59, 0x1.ede22007f791ap+8},   // B4
      {60, 0x1.05a0250c2b957p+9},   // C5
      {61, 0x1.152ec0e758e70p+9},   // C5#
      {62, 0x1.25aa2e3af0b22p+9},   // D5
      {63, 0x1.3720820155765p+9},   // D5#
      {64, 0x1.49a0a791e127dp+9},   // E5
      {65, 0x1.5d3a6d600cabep+9},   // F5
      {66, 0x1.71fe927ca0debp+9},   // F5#
      {67, 0x1.87fed4e47ae03p+9},   // G5
      {68, 0x1.9f4e00a91d092p+9},   // G5#
      {69, 0x1.b800000000003p+9},   // A5
      {70, 0x1.d229ec465c8a6p+9},   // A5#
      {71, 0x1.ede22007f791fp+9},   // B5
      {72, 0x1.05a0250c2b959p+10},  // C6
      {73, 0x1.152ec0e758e73p+10},  // C6#
      {74, 0x1.25aa2e3af0b24p+10},  // D6
      {75, 0x1.3720820155768p+10},  // D6#
      {76, 0x1.49a0a791e1280p+10},  // E6
      {77, 0x1.5d3a6d600cac2p+10},  // F6
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(NoteName(c.note));
    // One unit in the last place of slack for the rounding of the extended intermediate.
    const double oneUlp =
        std::nextafter(c.frequency, std::numeric_limits<double>::infinity()) - c.frequency;
    EXPECT_LE(std::fabs(NoteFrequency(c.note) - c.frequency), oneUlp);
  }
}

}  // namespace
}  // namespace sorvel

#include "core/tuning/ScalaFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/tuning/TuningScale.h"

namespace sorvel {
namespace {

// The example file of the Scala format's own documentation, as it gives it.
constexpr const char* kMeanquar =
    "! meanquar.scl\n"
    "!\n"
    "1/4-comma meantone scale. Pietro Aaron's temperament (1523)\n"
    " 12\n"
    "!\n"
    " 76.04900\n"
    " 193.15686\n"
    " 310.26471\n"
    " 5/4\n"
    " 503.42157\n"
    " 579.47057\n"
    " 696.57843\n"
    " 25/16\n"
    " 889.73529\n"
    " 1006.84314\n"
    " 1082.89214\n"
    " 2/1\n";

TEST(ScalaScaleTest, TheDocumentedExampleFile) {
  const ScalaReading<ScalaScale> reading = ReadScalaScale(kMeanquar);
  ASSERT_TRUE(reading.value.has_value());
  const ScalaScale& scale = *reading.value;
  EXPECT_EQ(scale.description, "1/4-comma meantone scale. Pietro Aaron's temperament (1523)");
  ASSERT_EQ(scale.pitchCents.size(), 12u);
  EXPECT_DOUBLE_EQ(scale.pitchCents[0], 76.049);
  EXPECT_NEAR(scale.pitchCents[3], 386.3137138648348, 1e-12);  // 5/4
  EXPECT_NEAR(scale.pitchCents[7], 772.6274277296696, 1e-12);  // 25/16
  EXPECT_DOUBLE_EQ(scale.PeriodCents(), 1200.0);
  EXPECT_EQ(scale.DegreesPerPeriod(), 12);
}

// The pitch lines the documentation lists as valid, each the one pitch of a scale: a value
// with a period is cents, anything else a ratio or a whole number, and whatever follows the
// value is ignored. Two of them (−5.0 and 10/20) lie below 1/1, and a scale of holes has to
// rise: they are refused as not rising, on their own line.
TEST(ScalaScaleTest, TheDocumentedPitchLines) {
  struct Row {
    const char* line;
    double cents;  // NaN: refused as not rising
  };
  const double kRefused = std::nan("");
  const Row rows[] = {
      {"81/64", 407.8200034615497},   {"408.0", 408.0},     {"408.", 408.0},
      {"5", 2786.3137138648344},      {"-5.0", kRefused},   {"10/20", kRefused},
      {"100.0 cents", 100.0},         {" 100.0 C#", 100.0}, {" 5/4   E\\", 386.3137138648348},
      {"\t3/2\t", 701.9550008653874},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::string file = std::string("one pitch\n1\n") + row.line + "\n";
    const ScalaReading<ScalaScale> reading = ReadScalaScale(file);
    if (std::isnan(row.cents)) {
      EXPECT_FALSE(reading.value.has_value());
      EXPECT_EQ(reading.problem.kind, ScalaProblem::kNotIncreasing);
      EXPECT_EQ(reading.problem.line, 3);
      continue;
    }
    ASSERT_TRUE(reading.value.has_value());
    EXPECT_NEAR(reading.value->pitchCents.at(0), row.cents, 1e-9);
  }
}

TEST(ScalaScaleTest, NoPitchesLeavesTheOneOverOneRepeatingAtTheOctave) {
  const ScalaReading<ScalaScale> reading = ReadScalaScale("\n0\n");
  ASSERT_TRUE(reading.value.has_value());
  EXPECT_EQ(reading.value->description, "");
  EXPECT_EQ(reading.value->DegreesPerPeriod(), 1);
  EXPECT_EQ(reading.value->PeriodCents(), 1200.0);
}

TEST(ScalaScaleTest, WindowsLineEndsAndTrailingBlankLines) {
  const ScalaReading<ScalaScale> reading =
      ReadScalaScale("! a.scl\r\nfive\r\n 2\r\n 3/2\r\n 2\r\n\r\n");
  ASSERT_TRUE(reading.value.has_value());
  EXPECT_EQ(reading.value->description, "five");
  EXPECT_EQ(reading.value->pitchCents.size(), 2u);
}

// A file saved by an editor as UTF-8 with a byte-order mark: the mark is no part of the first
// line, so the opening comment stays a comment (it used to be read as the description, and
// the description refused as the number of notes, "line 2"), a description on the first line
// carries no mark, and a file of the mark alone holds nothing.
TEST(ScalaScaleTest, ByteOrderMarkIsNoPartOfTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  const ScalaReading<ScalaScale> commented = ReadScalaScale(mark + kMeanquar);
  ASSERT_TRUE(commented.value.has_value()) << commented.problem.line;
  EXPECT_EQ(commented.value->description, ReadScalaScale(kMeanquar).value->description);
  EXPECT_EQ(commented.value->pitchCents.size(), 12u);

  const ScalaReading<ScalaScale> described = ReadScalaScale(mark + "meantone\r\n1\r\n2/1\r\n");
  ASSERT_TRUE(described.value.has_value());
  EXPECT_EQ(described.value->description, "meantone");

  EXPECT_EQ(ReadScalaScale(mark).problem, (ScalaProblem{ScalaProblem::kEmptyFile, 1, ""}));
  // Only at the start: further on the same bytes are the description's Latin-1 letters.
  const ScalaReading<ScalaScale> inside = ReadScalaScale("x" + mark + "\n0\n");
  ASSERT_TRUE(inside.value.has_value());
  EXPECT_EQ(inside.value->description, "x" + mark);

  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping(mark + "! a.kbm\n0\n0\n127\n60\n69\n440.0\n0\n");
  ASSERT_TRUE(mapping.value.has_value()) << mapping.problem.line;
  EXPECT_EQ(mapping.value->referenceKey, 69);
}

// A scale kept without its comments, as a design keeps a large one: the same description and
// pitches, line for line, whatever the line ends and a byte-order mark.
TEST(ScalaScaleTest, WithoutCommentsReadsAsTheSameScale) {
  const std::string windows = "\xEF\xBB\xBF! a.scl\r\n!\r\nfive\r\n 2\r\n!x\r\n 3/2\r\n 2\r\n";
  EXPECT_EQ(WithoutComments(windows), "five\n 2\n 3/2\n 2\n");
  const ScalaReading<ScalaScale> whole = ReadScalaScale(kMeanquar);
  const ScalaReading<ScalaScale> kept = ReadScalaScale(WithoutComments(kMeanquar));
  ASSERT_TRUE(kept.value.has_value());
  EXPECT_EQ(kept.value->description, whole.value->description);
  EXPECT_EQ(kept.value->pitchCents, whole.value->pitchCents);
  EXPECT_EQ(WithoutComments("! only\n!\n"), "");
}

// Every way a file breaks the format, each refused with the line it broke on (comment lines
// counted) and what stood there.
struct Malformed {
  const char* name;
  std::string bytes;
  ScalaProblem problem;
};

std::vector<Malformed> MalformedScales() {
  return {
      {"NoBytes", "", {ScalaProblem::kEmptyFile, 1, ""}},
      {"OnlyComments", "! a.scl\n!\n", {ScalaProblem::kEmptyFile, 1, ""}},
      {"Huge", std::string(kMaxScalaFileBytes, '!') + "\n", {ScalaProblem::kFileTooLarge, 1, ""}},
      {"HugeOfManyLines",
       std::string(kMaxScalaFileBytes + 1, '\n'),
       {ScalaProblem::kFileTooLarge, 1048577, ""}},
      {"NulByte", std::string("desc\n1\n2/1\0\n", 12), {ScalaProblem::kNotText, 3, ""}},
      {"PictureHeader", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", {ScalaProblem::kNotText, 2, ""}},
      {"DescriptionOnly", "! a.scl\nscale\n", {ScalaProblem::kNoPitchCount, 3, ""}},
      {"CountInWords", "scale\ntwelve\n", {ScalaProblem::kNotAPitchCount, 2, "twelve"}},
      {"NegativeCount", "scale\n-1\n", {ScalaProblem::kNotAPitchCount, 2, "-1"}},
      {"CountBeyondTheLimit", "scale\n5000\n", {ScalaProblem::kTooManyPitches, 2, "5000"}},
      {"FewerPitchesThanCount",
       "scale\n 3\n 100.0\n 2/1\n",
       {ScalaProblem::kFewerPitchesThanCount, 2, "3"}},
      {"MorePitchesThanCount",
       "scale\n 1\n 2/1\n 3/1\n",
       {ScalaProblem::kMorePitchesThanCount, 4, "3/1"}},
      {"WordForAPitch", "scale\n 2\n abc\n 2/1\n", {ScalaProblem::kNotAPitch, 3, "abc"}},
      {"BlankForAPitch", "scale\n 2\n\n 2/1\n", {ScalaProblem::kNotAPitch, 3, ""}},
      {"SlashWithNoDenominator", "scale\n 1\n 5/\n", {ScalaProblem::kNotAPitch, 3, "5/"}},
      {"PeriodAlone", "scale\n 1\n .\n", {ScalaProblem::kNotAPitch, 3, "."}},
      {"CommentsCountedInTheLine",
       "! a\nscale\n! b\n 2\n! c\n E\n 2/1\n",
       {ScalaProblem::kNotAPitch, 6, "E"}},
      {"ZeroNumerator", "scale\n 1\n 0/1\n", {ScalaProblem::kRatioNotPositive, 3, "0/1"}},
      // Was refused as "not above zero": a zero denominator is a division by zero.
      {"ZeroDenominator", "scale\n 1\n 3/0\n", {ScalaProblem::kRatioDividesByZero, 3, "3/0"}},
      {"ZeroWholeNumber", "scale\n 1\n 0\n", {ScalaProblem::kRatioNotPositive, 3, "0"}},
      {"NegativeRatio", "scale\n 1\n -3/2\n", {ScalaProblem::kRatioNotPositive, 3, "-3/2"}},
      {"NumeratorPastTheLimit",
       "scale\n 1\n 2147483648/1\n",
       {ScalaProblem::kRatioTooLarge, 3, "2147483648/1"}},
      // Found by fuzzing: a pitch of some 22 000 octaves was taken, and its notes overflowed.
      {"CentsPastTheHighestRatio",
       "scale\n 1\n 26303504.0\n",
       {ScalaProblem::kPitchTooHigh, 3, "26303504.0"}},
      {"ZeroCents", "scale\n 2\n 0.0\n 2/1\n", {ScalaProblem::kNotIncreasing, 3, "0.0"}},
      {"Falling", "scale\n 3\n 200.0\n 100.0\n 2/1\n", {ScalaProblem::kNotIncreasing, 4, "100.0"}},
      {"Repeated", "scale\n 3\n 9/8\n 9/8\n 2/1\n", {ScalaProblem::kNotIncreasing, 4, "9/8"}},
      {"PeriodBelowTheLastPitch",
       "scale\n 2\n 1300.0\n 2/1\n",
       {ScalaProblem::kNotIncreasing, 4, "2/1"}},
  };
}

TEST(ScalaScaleTest, EveryMalformedFileIsRefusedNamingItsLine) {
  for (const Malformed& row : MalformedScales()) {
    SCOPED_TRACE(row.name);
    const ScalaReading<ScalaScale> reading = ReadScalaScale(row.bytes);
    EXPECT_FALSE(reading.value.has_value());
    EXPECT_EQ(reading.problem.kind, row.problem.kind);
    EXPECT_EQ(reading.problem.line, row.problem.line);
    EXPECT_EQ(reading.problem.text, row.problem.text);
  }
}

TEST(ScalaScaleTest, TheLargestNumeratorIsStillRead) {
  const ScalaReading<ScalaScale> reading = ReadScalaScale("scale\n 1\n 2147483647/1073741824\n");
  ASSERT_TRUE(reading.value.has_value());
  EXPECT_NEAR(reading.value->pitchCents[0], 1200.0, 1e-6);
}

// The keyboard mapping as the documentation lays it out, one entry a line under its comment.
std::string Mapping(const std::string& size, const std::string& reference,
                    const std::string& frequency, const std::string& entries) {
  return "! size of map:\n" + size +
         "\n! first and last keys:\n0\n127\n! middle key:\n60\n! reference key:\n" + reference +
         "\n! frequency:\n" + frequency + "\n! period degree:\n7\n! mapping:\n" + entries;
}

// A just diatonic scale on the white keys: 9/8, 5/4, 4/3, 3/2, 5/3, 15/8, 2/1.
constexpr const char* kJustDiatonic = "just major\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n";
constexpr const char* kWhiteKeys = "0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n";

// With A4 (key 69) tuned to 440 Hz and A the sixth degree 5/3, the tonic C4 is 440 × 3/5 =
// 264 Hz, the just C of old.
TEST(KeyboardMappingTest, WhiteKeyMapPutsTheTonicUnderItsReference) {
  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping(Mapping("12", "69", "440.0", kWhiteKeys));
  ASSERT_TRUE(mapping.value.has_value());
  EXPECT_EQ(mapping.value->degrees.size(), 12u);
  EXPECT_FALSE(mapping.value->degrees[1].has_value());
  const ScalaReading<TuningScale> tuning =
      MappedScalaTuningScale(*ReadScalaScale(kJustDiatonic).value, *mapping.value);
  ASSERT_TRUE(tuning.value.has_value());
  EXPECT_EQ(tuning.value->tonicNote, 48);
  EXPECT_NEAR(tuning.value->tonicFrequency, 264.0, 1e-10);
  EXPECT_NEAR(DegreeFrequency(*tuning.value, 4), 396.0, 1e-10);  // G4, 3/2
  // A5, the sixth degree a period up: 264 × 5/3 × 2.
  EXPECT_NEAR(DegreeFrequency(*tuning.value, 12), 880.0, 1e-10);
}

// Size 0: every key the next degree. The reference key A4 is nine degrees above C4 in a
// seven-degree scale: one period and the third degree (5/4 × 2), so C4 = 440 / 2.5 = 176 Hz.
TEST(KeyboardMappingTest, LinearMapCountsEveryKeyADegree) {
  const ScalaReading<KeyboardMapping> mapping = ReadKeyboardMapping(Mapping("0", "69", "440", ""));
  ASSERT_TRUE(mapping.value.has_value());
  const ScalaReading<TuningScale> tuning =
      MappedScalaTuningScale(*ReadScalaScale(kJustDiatonic).value, *mapping.value);
  ASSERT_TRUE(tuning.value.has_value());
  EXPECT_NEAR(tuning.value->tonicFrequency, 176.0, 1e-10);
}

// The format lets a map leave out its last keys: they have no note, as "x" would say.
TEST(KeyboardMappingTest, KeysLeftOutAtTheEndHaveNoNote) {
  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping(Mapping("12", "69", "440", "0\n1\n"));
  ASSERT_TRUE(mapping.value.has_value());
  ASSERT_EQ(mapping.value->degrees.size(), 12u);
  EXPECT_EQ(mapping.value->degrees[1], std::optional<int>(1));
  EXPECT_EQ(mapping.value->degrees[2], std::nullopt);
  EXPECT_EQ(mapping.value->degrees[11], std::nullopt);
}

// A map of one key whose formal octave is a whole scale of degrees: every key goes up by that
// many degrees, counted along the scale. In the seven-degree just diatonic scale a formal
// octave of 2 degrees is a major third (5/4): key 69 is nine rounds above key 60, so C4 lies
// nine such steps of two degrees below A4 = 440 Hz. Degrees 0, 2, 4, … 18: 18 degrees = two
// periods (2/1 each) and degree 4 (3/2), so C4 = 440 / (4 × 3/2) = 73.33 Hz.
TEST(KeyboardMappingTest, FormalOctaveCountsDegreesAlongTheScale) {
  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping("1\n0\n127\n60\n69\n440\n2\n0\n");
  ASSERT_TRUE(mapping.value.has_value());
  const ScalaReading<TuningScale> tuning =
      MappedScalaTuningScale(*ReadScalaScale(kJustDiatonic).value, *mapping.value);
  ASSERT_TRUE(tuning.value.has_value());
  EXPECT_NEAR(tuning.value->tonicFrequency, 440.0 / 6.0, 1e-9);
}

// A map that puts degree 0 where no one hears it: a formal octave of 1024 degrees pushes
// the tonic some 146 periods below its reference.
TEST(KeyboardMappingTest, TonicBeyondHearingIsRefused) {
  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping("1\n0\n127\n60\n127\n440\n1024\n0\n");
  ASSERT_TRUE(mapping.value.has_value());
  const ScalaReading<TuningScale> tuning =
      MappedScalaTuningScale(*ReadScalaScale(kJustDiatonic).value, *mapping.value);
  EXPECT_FALSE(tuning.value.has_value());
  EXPECT_EQ(tuning.problem.kind, ScalaProblem::kTonicNotHeard);
}

// The count's line may carry words after the number, as the pitches' lines may.
TEST(ScalaScaleTest, CountFollowedByWordsIsRead) {
  const ScalaReading<ScalaScale> reading = ReadScalaScale("scale\n 2 notes\n 9/8\n 2/1\n");
  ASSERT_TRUE(reading.value.has_value());
  EXPECT_EQ(reading.value->pitchCents.size(), 2u);
}

TEST(KeyboardMappingTest, ReferenceKeyWithNoNoteIsRefused) {
  const ScalaReading<KeyboardMapping> mapping =
      ReadKeyboardMapping(Mapping("12", "70", "440", kWhiteKeys));
  ASSERT_TRUE(mapping.value.has_value());
  const ScalaReading<TuningScale> tuning =
      MappedScalaTuningScale(*ReadScalaScale(kJustDiatonic).value, *mapping.value);
  EXPECT_FALSE(tuning.value.has_value());
  EXPECT_EQ(tuning.problem, (ScalaProblem{ScalaProblem::kReferenceKeyUnmapped, 9, "70"}));
}

TEST(KeyboardMappingTest, EveryMalformedMapIsRefusedNamingItsLine) {
  const Malformed rows[] = {
      {"NoBytes", "", {ScalaProblem::kEmptyFile, 1, ""}},
      {"NotText", std::string("12\n0\0\n", 6), {ScalaProblem::kNotText, 2, ""}},
      {"SizeInWords",
       Mapping("twelve", "69", "440", kWhiteKeys),
       {ScalaProblem::kNotAWholeNumber, 2, "twelve"}},
      {"KeyPastTheKeyboard",
       Mapping("12", "200", "440", kWhiteKeys),
       {ScalaProblem::kKeyOutOfRange, 9, "200"}},
      {"FrequencyInWords",
       Mapping("12", "69", "A", kWhiteKeys),
       {ScalaProblem::kNotAFrequency, 11, "A"}},
      {"ZeroFrequency",
       Mapping("12", "69", "0.0", kWhiteKeys),
       {ScalaProblem::kNotAFrequency, 11, "0.0"}},
      {"DegreeInWords",
       Mapping("2", "69", "440", "0\ny\n"),
       {ScalaProblem::kNotAWholeNumber, 16, "y"}},
      {"FrequencyPastHearing",
       Mapping("12", "69", "1e300", kWhiteKeys),
       {ScalaProblem::kNotAFrequency, 11, "1e300"}},
      {"FrequencyBelowHearing",
       Mapping("12", "69", "1e-300", kWhiteKeys),
       {ScalaProblem::kNotAFrequency, 11, "1e-300"}},
      {"MoreEntriesThanSize",
       Mapping("1", "69", "440", "0\n1\n"),
       {ScalaProblem::kMoreKeysThanMapSize, 16, "1"}},
      {"EndsInTheHeader", "12\n0\n127\n", {ScalaProblem::kMissingMappingLine, 4, ""}},
      // Whole numbers out of range were refused as "where a whole number should be": each is
      // told its range.
      {"NegativeSize",
       Mapping("-1000", "69", "440", kWhiteKeys),
       {ScalaProblem::kNumberOutOfRange, 2, "-1000"}},
      {"SizeOfTwoThousandMillion",
       Mapping("2000000000", "69", "440", kWhiteKeys),
       {ScalaProblem::kNumberOutOfRange, 2, "2000000000"}},
      {"SizeBeyondAnyInteger",
       Mapping("99999999999999999999", "69", "440", kWhiteKeys),
       {ScalaProblem::kNumberOutOfRange, 2, "99999999999999999999"}},
      {"NegativeKey",
       Mapping("12", "-5", "440", kWhiteKeys),
       {ScalaProblem::kKeyOutOfRange, 9, "-5"}},
      {"NegativeDegree",
       Mapping("2", "69", "440", "0\n-1\n"),
       {ScalaProblem::kNumberOutOfRange, 16, "-1"}},
      {"SizeWithAFraction",
       Mapping("1.5", "69", "440", kWhiteKeys),
       {ScalaProblem::kNotAWholeNumber, 2, "1.5"}},
  };
  for (const Malformed& row : rows) {
    SCOPED_TRACE(row.name);
    const ScalaReading<KeyboardMapping> reading = ReadKeyboardMapping(row.bytes);
    EXPECT_FALSE(reading.value.has_value());
    EXPECT_EQ(reading.problem, row.problem);
  }
}

}  // namespace
}  // namespace sorvel

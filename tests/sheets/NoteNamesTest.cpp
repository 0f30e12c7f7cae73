// Note names of the title block, from the frequencies the frequencies sheet holds.
#include "sheets/pages/NoteNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sorvel {
namespace {

struct NoteCase {
  const char* name;
  double frequency;
  const char* text;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
  *out << c.name;
}

class NoteNameOfTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteNameOfTest, NamesTheNearestListedNote) {
  EXPECT_EQ(NoteNameOf(GetParam().frequency, kA4Frequency, Language::kRussian), GetParam().text);
}

// 440 · 2^(n/12): A3 220, C4 261.63, A4# 466.16, F6 1396.9; 452 Hz is 46 cents above A4 and
// 430 Hz is 40 cents below it; 207.65 Hz is G3#, below the list; 1480 Hz is F6#, above it.
INSTANTIATE_TEST_SUITE_P(Frequencies, NoteNameOfTest,
                         ::testing::Values(NoteCase{"ListedA4", 440.0, "A4"},
                                           NoteCase{"ListedC4", 261.63, "C4"},
                                           NoteCase{"SharpIsWrittenAfter", 466.16, "A4#"},
                                           NoteCase{"LowestOfTheList", 220.0, "A3"},
                                           NoteCase{"HighestOfTheList", 1396.9, "F6"},
                                           NoteCase{"TypedSlightlySharp", 441.0, "A4"},
                                           NoteCase{"BetweenTwoNotesAbove", 452.0, "452 Гц"},
                                           NoteCase{"BetweenTwoNotesBelow", 430.0, "430 Гц"},
                                           NoteCase{"BelowTheList", 207.65, "207.65 Гц"},
                                           NoteCase{"AboveTheList", 1480.0, "1480 Гц"}),
                         [](const ::testing::TestParamInfo<NoteCase>& info) {
                           return info.param.name;
                         });

struct ReferenceCase {
  const char* name;
  double frequency;
  double reference;
  const char* text;
};

void PrintTo(const ReferenceCase& c, std::ostream* out) {
  *out << c.name;
}

class NoteNameAtReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(NoteNameAtReferenceTest, NamesTheNearestNoteOfThatReferenceWithItsCents) {
  EXPECT_EQ(NoteNameOf(GetParam().frequency, GetParam().reference, Language::kRussian),
            GetParam().text);
}

// Worked by hand, cents = 1200 · log2(f / (A · 2^(n/12))): at 415, C4 is 415 · 2^(−9/12) =
// 246.760 Hz; 422.25 Hz is +29.98 cents over A4 and 407.87 Hz −30.00 under it; 452 Hz is
// +147.85 cents over A4, A4# +47.9; 440 Hz is A4# +1.3 (101.26 cents). At 432, the pure third
// over C4 (256.87 · 5/4 = 321.09 Hz) lies 13.7 cents under the equal E4. 200 Hz at 415 is G3#,
// below the list's A3.
INSTANTIATE_TEST_SUITE_P(
    References, NoteNameAtReferenceTest,
    ::testing::Values(ReferenceCase{"A4At415", 415.0, 415.0, "A4"},
                      ReferenceCase{"C4At415", 246.76, 415.0, "C4"},
                      ReferenceCase{"ThirtyCentsSharpAt415", 422.25, 415.0, "A4 +30.0"},
                      ReferenceCase{"ThirtyCentsFlatAt415", 407.87, 415.0, "A4 -30.0"},
                      ReferenceCase{"BetweenTwoNotesAt415", 452.0, 415.0, "A4# +47.9"},
                      ReferenceCase{"ModernA4At415", 440.0, 415.0, "A4# +1.3"},
                      ReferenceCase{"PureThirdAt432", 321.09, 432.0, "E4 -13.7"},
                      ReferenceCase{"BelowTheListAt415", 200.0, 415.0, "200 Гц"},
                      ReferenceCase{"NoFrequencyAt415", 0.0, 415.0, "0 Гц"},
                      // The note list's own reference names as the pages always have.
                      ReferenceCase{"TypedSlightlySharpAt440", 441.0, 440.0, "A4"},
                      ReferenceCase{"BetweenTwoNotesAt440", 452.0, 440.0, "452 Гц"}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel

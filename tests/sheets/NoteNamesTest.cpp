// Note names of the title block, from the frequencies the frequencies sheet holds.
#include "sheets/NoteNames.h"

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
  EXPECT_EQ(NoteNameOf(GetParam().frequency), GetParam().text);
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

}  // namespace
}  // namespace sorvel

// Lengths in inches: every expectation worked by hand from 1 in = 25.4 mm.
#include "sheets/numbers/LengthUnits.h"

#include <gtest/gtest.h>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {
namespace {

TEST(DecimalTextTest, RoundsTheDoublesExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {2.0005, 3, "2.001"},                                             // 2.000500000000000167 …
      {1.2345, 3, "1.234"},                                             // 1.234499999999999931 …
      {-0.0004, 3, "0.000"},                                            // no minus on a zero
      {-0.0625, 3, "-0.063"}, {0.0, 3, "0.000"}, {123.45, 1, "123.5"},  // 123.450000000000003 …
      {9.9996, 3, "10.000"},  // the carry adds a digit in front
      {0.00004, 3, "0.000"},  // below the last place altogether
      {25.4, 0, "25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  }
}

TEST(DecimalTextTest, WritesTheSeparatorInForce) {
  const ScopedSeparators comma({",", " "});
  EXPECT_EQ(DecimalText(0.472, 3), "0,472");
}

TEST(LengthUnitsTest, WritesLengthsInTheUnit) {
  EXPECT_EQ(LengthNumberText(123.44, LengthUnit::kMillimetres), "123.4");
  EXPECT_EQ(LengthNumberText(25.4, LengthUnit::kInches), "1.000");
  // 123.4 mm / 25.4 = 4.85826… in.
  EXPECT_EQ(LengthNumberText(123.4, LengthUnit::kInches), "4.858");
  EXPECT_DOUBLE_EQ(ReadLength("4.5", LengthUnit::kInches), 114.3);
  EXPECT_DOUBLE_EQ(ReadLength("4.5", LengthUnit::kMillimetres), 4.5);
  EXPECT_THROW(ReadLength("4 1/2", LengthUnit::kInches), EConvertError);
}

TEST(LengthUnitsTest, FindsTheNearestSixtyFourthInLowestTerms) {
  struct Case {
    double mm;
    const char* fraction;
    double overMm;
  };
  const Case cases[] = {
      // 12 mm = 30.24/64 in: 30/64 = 15/32 in = 11.90625 mm.
      {12.0, "15/32", 11.90625 - 12.0},
      // 6 mm = 15.12/64 in: 15/64 in = 5.953125 mm.
      {6.0, "15/64", 5.953125 - 6.0},
      // 3 mm = 7.56/64 in: 8/64 = 1/8 in = 3.175 mm.
      {3.0, "1/8", 3.175 - 3.0},
      // 38.1 mm is 1 1/2 in exactly.
      {38.1, "1 1/2", 0.0},
      {25.4, "1", 0.0},
      // 0.1 mm is nearer no drill than the zero of the set.
      {0.1, "0", -0.1},
  };
  for (const Case& c : cases) {
    const SixtyFourths drill = NearestSixtyFourth(c.mm);
    EXPECT_EQ(FractionText(drill), c.fraction) << c.mm;
    EXPECT_NEAR(drill.overMm, c.overMm, 1e-12) << c.mm;
  }
}

TEST(LengthUnitsTest, WritesADiameterWithItsDrillInBothLanguages) {
  EXPECT_EQ(DiameterText(12.0, LengthUnit::kInches, Language::kEnglish), "0.472 (15/32 -0.09 mm)");
  EXPECT_EQ(DiameterText(12.0, LengthUnit::kInches, Language::kRussian), "0.472 (15/32 -0.09 мм)");
  EXPECT_EQ(DiameterText(6.0, LengthUnit::kInches, Language::kEnglish), "0.236 (15/64 -0.05 mm)");
  EXPECT_EQ(DiameterText(38.1, LengthUnit::kInches, Language::kEnglish), "1.500 (1 1/2 +0.00 mm)");
  EXPECT_EQ(DiameterText(12.0, LengthUnit::kMillimetres, Language::kEnglish), "12.0");
}

// A diameter typed as 1e18 in used to be written "1000000000000000000.000 (0
// -29060525777126739968.00 mm)": its sixty-fourths were counted past what a whole number holds
// (undefined behaviour, caught by UBSan at 1e20). No drill is wider than 200 mm (7 7/8 in is
// the set's nearest to it, 504/64 in = 200.025 mm): beyond it the widest is the nearest, and
// the diameter is written without one.
TEST(LengthUnitsTest, ADiameterBeyondTheWidestDrillHasNoDrillBesideIt) {
  for (const double mm : {25.4e18, 2.54e21, 1e300}) {
    SCOPED_TRACE(mm);
    const SixtyFourths drill = NearestSixtyFourth(mm);
    EXPECT_EQ(FractionText(drill), "7 7/8");
    EXPECT_DOUBLE_EQ(drill.overMm, 200.025 - mm);
  }
  EXPECT_EQ(DiameterText(25.4e18, LengthUnit::kInches, Language::kEnglish),
            "1000000000000000000.000");
  EXPECT_EQ(DiameterText(254.0, LengthUnit::kInches, Language::kRussian), "10.000");
  // The widest drill still has its own beside it: 199.628 mm is 503/64 in exactly.
  EXPECT_EQ(DiameterText(503.0 * 25.4 / 64.0, LengthUnit::kInches, Language::kEnglish),
            "7.859 (7 55/64 +0.00 mm)");
}

}  // namespace
}  // namespace sorvel

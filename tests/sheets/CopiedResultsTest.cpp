// The results as «Копировать результаты» puts them on the clipboard: the results table itself
// in millimetres, and with inches chosen a column in inches beside every length, the
// millimetres kept. The layout is one whose every length is a round number of inches, so that
// each inch cell is known without the program: 25.4 mm is exactly an inch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/SheetClipboard.h"
#include "testing/ScopedWording.h"

namespace sorvel {
namespace {

constexpr double kInch = 25.4;

// Six tone holes on a 3/4 inch bore, a 1/2 inch blowing hole, the holes 1/4 inch but hole 3
// (0.3 inch) and hole 6 (0.2 inch); the blowing hole an inch below the acoustic top, tone holes
// 1 to 6 at 10, 11, 12, 14, 15 and 17 inches, the open end at 20.
SolvedDesign InchLayout() {
  SolvedDesign solved;
  DesignState& design = solved.design;
  design.HoleCount = 6;
  design.BoreDiameter = 0.75 * kInch;
  design.WallThickness = 3.0;
  design.EmbouchureDiameter = 0.5 * kInch;
  const double diameters[] = {0.25, 0.25, 0.3, 0.25, 0.25, 0.2};
  const double frequencies[] = {880.0, 784.0, 698.5, 659.3, 587.3, 523.3};
  const double inches[] = {10.0, 11.0, 12.0, 14.0, 15.0, 17.0};
  HoleLayout& layout = solved.layout;
  for (int h = 1; h <= 6; ++h) {
    const int k = SolverIndexOf(design, h);
    design.HoleDiameter[k] = diameters[h - 1] * kInch;
    design.HoleFrequency[k] = frequencies[h - 1];
    layout.Position[ToneHolePosition(k)] = inches[h - 1] * kInch;
    layout.Cutoff[k] = 2000.0;
  }
  design.EndFrequency = 440.0;
  layout.Position[kBlowingHolePosition] = 1.0 * kInch;
  layout.Position[kOpenEndPosition] = 20.0 * kInch;
  return solved;
}

// The columns in inches: diameter, from the top, from the end, gap; worked by hand from the
// layout above, row by row down the tube.
const std::vector<std::vector<std::string>> kInchCells = {
    {"0.500", "1.000", "19.000", "9.000"},  // blowing hole
    {"0.250", "10.000", "10.000", "1.000"}, {"0.250", "11.000", "9.000", "1.000"},
    {"0.300", "12.000", "8.000", "2.000"},  {"0.250", "14.000", "6.000", "1.000"},
    {"0.250", "15.000", "5.000", "2.000"},  {"0.200", "17.000", "3.000", "3.000"},
    {"0.750", "20.000", "0.000", ""},  // open end: no gap below it
};
// Where they stand in the copied table.
constexpr std::size_t kInchColumns[] = {2, 5, 7, 9};

class CopiedResults : public ::testing::Test {
 protected:
  const ScopedSeparators point_{{".", ","}};
  const SolvedDesign solved_ = InchLayout();
};

TEST_F(CopiedResults, InMillimetresAreTheResultsTableItself) {
  EXPECT_EQ(CopiedResultsTable(solved_, {Language::kRussian, LengthUnit::kMillimetres}),
            ResultsTable(solved_, Language::kRussian));
}

TEST_F(CopiedResults, InInchesEveryLengthHasAColumnInEachUnit) {
  const TextTable table = CopiedResultsTable(solved_, {Language::kRussian, LengthUnit::kInches});
  ASSERT_EQ(table.size(), 9u);
  EXPECT_EQ(table[0],
            (std::vector<std::string>{"Тип отверстия", "Диаметр, мм", "Диаметр, дюйм", "Частота",
                                      "Положение от верха, мм", "Положение от верха, дюйм",
                                      "Положение от конца, мм", "Положение от конца, дюйм",
                                      "Зазор, мм", "Зазор, дюйм", "Частота отсечки"}));
  const TextTable millimetres = ResultsTable(solved_, Language::kRussian);
  for (std::size_t row = 1; row < table.size(); ++row) {
    ASSERT_EQ(table[row].size(), 11u) << "row " << row;
    std::vector<std::string> inchCells;
    std::vector<std::string> others;
    for (std::size_t column = 0; column < table[row].size(); ++column) {
      const bool inch = std::find(std::begin(kInchColumns), std::end(kInchColumns), column) !=
                        std::end(kInchColumns);
      (inch ? inchCells : others).push_back(table[row][column]);
    }
    EXPECT_EQ(inchCells, kInchCells[row - 1]) << "row " << row;
    // The millimetres and the frequencies are the table's own, in their order.
    EXPECT_EQ(others, millimetres[row]) << "row " << row;
  }
}

TEST_F(CopiedResults, InchesKeepTheLocalesSeparator) {
  const ScopedSeparators comma({",", "\u00a0"});
  const TextTable table = CopiedResultsTable(solved_, {Language::kRussian, LengthUnit::kInches});
  EXPECT_EQ(table[1][2], "0,500");
  EXPECT_EQ(table[1][5], "1,000");
}

TEST_F(CopiedResults, InEnglishTheUnitsAreEnglish) {
  const TextTable table = CopiedResultsTable(solved_, {Language::kEnglish, LengthUnit::kInches});
  const std::vector<std::string> headers = ResultsTable(solved_, Language::kEnglish).front();
  EXPECT_EQ(table[0][1], headers[1] + ", mm");
  EXPECT_EQ(table[0][2], headers[1] + ", in");
  EXPECT_EQ(table[0][9], headers[5] + ", in");
  EXPECT_EQ(table[0][10], headers[6]);
}

}  // namespace
}  // namespace sorvel

// One flute designed from the opening of the window to its results, through the handlers alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/FrequenciesPage.h"
#include "sheets/ResultsCalculation.h"
#include "sheets/SheetSetup.h"
#include "tests/FakeWindow.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// A six-hole flute on a 19 mm bore with 3 mm walls, a 10 mm blowing hole and 8 mm tone holes,
// tuned to a C major scale from C4. The results were worked independently from the hole
// formulas by a short Python run over the same entries.
TEST(WholeDesignTest, SixHoleFluteInCFromTheWindowToItsResults) {
  FakeWindow fake;
  DesignState design;
  Sheet& parameters = fake.sheets.StringGrid1;
  Sheet& frequencies = fake.sheets.StringGrid3;
  Sheet& results = fake.sheets.StringGrid4;

  // The window opens.
  design.FirstNote = 48;
  RefreshNoteList(fake, design);
  SetSheetColumnWidths(fake.sheets);
  WriteSheetHeaders(fake.sheets);

  // Parameters page: the list is moved about and back before the count is even chosen.
  SpinButton1UpClick(fake, design);
  SpinButton1UpClick(fake, design);
  fake.holeCountItem = 0;
  RadioGroup1Click(fake, design);
  ASSERT_EQ(design.HoleCount, 6);
  fake.edit1 = "19";
  fake.edit2 = "3";
  parameters.SetCell(1, 1, "10");
  for (int hole = 1; hole <= 6; ++hole) {
    parameters.SetCell(1, hole + 1, "8");
  }

  // Frequencies page: back to C4 and one press of the auto-pick button.
  fake.activePage = kFrequenciesPage;
  PageControl1Change(fake, design);
  SpinButton1DownClick(fake, design);
  SpinButton1DownClick(fake, design);
  ASSERT_EQ(fake.sheets.StringGrid2.Cell(0, 0), "C4");
  SpeedButton3Click(fake, design);
  const std::vector<std::string> picked = {"493.88", "440",    "392",   "349.23",
                                           "329.63", "293.66", "261.63"};
  for (int row = 0; row <= 6; ++row) {
    ASSERT_EQ(frequencies.Cell(1, row), picked[static_cast<std::size_t>(row)]) << "row " << row;
  }

  // Results page.
  fake.activePage = kResultsPage;
  PageControl1Change(fake, design);

  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(fake.activePage, kResultsPage);
  ASSERT_EQ(results.RowCount(), 9);
  const std::vector<std::vector<std::string>> expected = {
      {"Тип отверстия", "Диаметр", "Частота", "Положение", "Зазор", "Частота отсечки"},
      {"Входное отверстие свистка", "10.0", "  -----------", "47.0/605.7", "272.6",
       "  -----------"},
      {"Тоновое отверстие 1", "8.0", "493.9", "319.5/333.2", "42.1", "1187.6"},
      {"Тоновое отверстие 2", "8.0", "440.0", "361.6/291.1", "44.7", "1152.1"},
      {"Тоновое отверстие 3", "8.0", "392.0", "406.4/246.3", "64.3", "961.3"},
      {"Тоновое отверстие 4", "8.0", "349.2", "470.6/182.1", "18.8", "1776.9"},
      {"Тоновое отверстие 5", "8.0", "329.6", "489.5/163.2", "63.7", "965.8"},
      {"Тоновое отверстие 6", "8.0", "293.7", "553.1/99.6", "99.6", "772.3"},
      {"Выходное отверстие", "19.0", "261.6", "652.7/0.0", "  -----------", "  -----------"},
  };
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(results.Cell(column, row),
                expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          << "results cell " << column << ", " << row;
    }
  }
}

}  // namespace
}  // namespace sorvel

// One flute designed from the opening of the window to its results, through the handlers alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistle.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// A six-hole flute on a 19 mm bore with 3 mm walls, a 10 mm blowing hole and 8 mm tone holes,
// tuned to a C major scale from C4. Its results are the worked sheet of testing/WorkedWhistle.h.
TEST(WholeDesignTest, SixHoleFluteInCFromTheWindowToItsResults) {
  FakeWindow fake;
  DesignState& design = fake.design;
  Sheet& parameters = fake.sheets.diameters;
  Sheet& frequencies = fake.sheets.frequencies;
  Sheet& results = fake.sheets.results;

  // The window opens.
  design.FirstNote = 48;
  RefreshNoteList(fake.bench, fake);
  SetSheetColumnWidths(fake.sheets);
  WriteSheetHeaders(fake.sheets, fake.Speaks().language);

  // Parameters page: the list is moved about and back before the count is even chosen.
  RaiseNoteList(fake.bench, fake);
  RaiseNoteList(fake.bench, fake);
  fake.holeCountItem = 0;
  ChooseHoleCount(fake.bench, fake);
  ASSERT_EQ(design.HoleCount, 6);
  fake.boreText = testing::kWorkedBore;
  fake.wallText = testing::kWorkedWall;
  parameters.SetCell(1, 1, testing::kWorkedBlowingHole);
  for (int hole = 1; hole <= 6; ++hole) {
    parameters.SetCell(1, hole + 1, testing::kWorkedToneHole);
  }

  // Frequencies page: back to C4 and one press of the auto-pick button.
  fake.activePage = kFrequenciesPage;
  CalculateResults(fake.bench, fake);
  LowerNoteList(fake.bench, fake);
  LowerNoteList(fake.bench, fake);
  ASSERT_EQ(fake.sheets.noteList.Cell(0, 0), "C4");
  AutoPickScale(fake.bench, fake);
  for (int row = 0; row <= 6; ++row) {
    ASSERT_EQ(frequencies.Cell(1, row), testing::kWorkedFrequencies[static_cast<std::size_t>(row)])
        << "row " << row;
  }

  // Results page.
  fake.activePage = kResultsPage;
  CalculateResults(fake.bench, fake);

  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(fake.activePage, kResultsPage);
  ASSERT_EQ(results.RowCount(), 9);
  // The labels of the six-hole sheet, then the worked results beside them.
  const char* const labels[] = {
      "Тип отверстия",       "Входное отверстие свистка", "Тоновое отверстие 1",
      "Тоновое отверстие 2", "Тоновое отверстие 3",       "Тоновое отверстие 4",
      "Тоновое отверстие 5", "Тоновое отверстие 6",       "Выходное отверстие"};
  const char* const headers[] = {"Диаметр", "Частота", "Положение", "Зазор", "Частота отсечки"};
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(results.Cell(0, row), labels[row]) << "label of row " << row;
    for (int column = 1; column < 6; ++column) {
      const char* expected = row == 0
                                 ? headers[column - 1]
                                 : testing::kWorkedResults[static_cast<std::size_t>(row - 1)]
                                                          [static_cast<std::size_t>(column - 1)];
      EXPECT_EQ(results.Cell(column, row), expected) << "results cell " << column << ", " << row;
    }
  }
}

}  // namespace
}  // namespace sorvel

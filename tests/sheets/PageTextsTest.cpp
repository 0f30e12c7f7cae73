// The pages' catalogue: every text in Russian exactly as the pages have always written it,
// every one in English with the same arguments and no Russian left; the sheets relabelled in
// English with every entry and result kept, and still current.
#include "sheets/texts/PageTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/ResultsTable.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistleEntry.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;
using testing::Placeholders;

// One expected text. The arguments are filled into the pattern of the id before comparing, so the
// list stays empty for a pattern that takes none, while a row such as a tone hole's passes its
// number as text.
struct RussianCase {
  PageTextId id;
  std::vector<std::string> arguments;
  const char* text;  // as the pages show it, typed from the window
};

TEST(RussianPageTexts, AreThePagesOwnTexts) {
  const RussianCase cases[] = {
      {PageTextId::kHoleHeader, {}, "Тип отверстия"},
      {PageTextId::kDiameterHeader, {}, "Диаметр"},
      {PageTextId::kFrequencyHeader, {}, "Частота"},
      {PageTextId::kPositionHeader, {}, "Положение"},
      {PageTextId::kGapHeader, {}, "Зазор"},
      {PageTextId::kCutoffHeader, {}, "Частота отсечки"},
      {PageTextId::kFrequencyColumn, {}, "Частота"},
      {PageTextId::kFromTopHeader, {}, "Положение от верха"},
      {PageTextId::kFromEndHeader, {}, "Положение от конца"},
      {PageTextId::kBlowingHoleRow, {}, "Входное отверстие свистка"},
      {PageTextId::kToneHoleRow, {"11"}, "Тоновое отверстие 11"},
      {PageTextId::kOpenEndRow, {}, "Выходное отверстие"},
      {PageTextId::kToneHoleFrequencyRow, {"3"}, "Частота для тонового отверстия 3"},
      {PageTextId::kOpenEndFrequencyRow, {}, "Частота для выходного отверстия"},
      {PageTextId::kWrongFrequency, {}, "Неверная частота !"},
      {PageTextId::kResultsOutOfDate,
       {},
       "Результаты относятся к прежним данным: после расчёта данные изменились или новый расчёт "
       "не удался. Чтобы пересчитать, снова перейдите на страницу «Результаты»."},
      {PageTextId::kDiagnosisNote,
       {"Расчёт остановился на тоновом отверстии 1.", "Ctrl+T"},
       "Расчёт остановился на тоновом отверстии 1.\nCtrl+T — подробнее"},
      {PageTextId::kFrequencyInHertz, {"207.65"}, "207.65 Гц"},
  };
  // Ids go into a set so that a case listed twice counts once. The size reaches the count of ids
  // only when each has a case of its own, so adding an id with a raised kPageTextIdCount fails
  // here until its text is added above.
  std::set<PageTextId> seen;
  for (const RussianCase& c : cases) {
    EXPECT_EQ(FillPattern(PageTextPattern(c.id, Language::kRussian), c.arguments), c.text);
    seen.insert(c.id);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), kPageTextIdCount) << "a text without its case here";
}

TEST(EnglishPageTexts, SayEveryTextWithItsArgumentsAndNoRussian) {
  // Walking the ids as integers relies on their values running from 0 to kPageTextIdCount - 1
  // without gaps.
  for (int i = 0; i < kPageTextIdCount; ++i) {
    const auto id = static_cast<PageTextId>(i);
    const std::string english = PageTextPattern(id, Language::kEnglish);
    EXPECT_FALSE(english.empty()) << "text " << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    // The placeholders are compared between the two languages, so a translation that drops an
    // argument fails even though it reads as good English.
    EXPECT_EQ(Placeholders(english), Placeholders(PageTextPattern(id, Language::kRussian)))
        << english;
  }
}

// The worked whistle on the pages as the window opens them, with its note list, calculated.
void CalculateWorkedWhistle(testing::FakeWindow& window, DesignState& design) {
  design.FirstNote = kStartingFirstNote;
  RefreshNoteList(window.bench, window);
  SetSheetColumnWidths(window.sheets);
  WriteSheetHeaders(window.sheets, window.Speaks().language);
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  ASSERT_TRUE(window.calculation.IsCurrent());
}

// The worked whistle calculated in Russian, then worded in English.
class PagesInEnglish : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.spoken.language = Language::kRussian;
    CalculateWorkedWhistle(window_, design_);
  }

  // Every text of a sheet, row by row.
  static std::vector<std::vector<std::string>> Texts(const Sheet& sheet) {
    std::vector<std::vector<std::string>> texts;
    for (int row = 0; row < sheet.RowCount(); ++row) {
      // The reference is used only until the next row is appended, as growing the outer vector may
      // move the lines. The result is indexed by row and then column, the reverse of Cell's
      // arguments.
      std::vector<std::string>& line = texts.emplace_back();
      for (int column = 0; column < sheet.ColumnCount(); ++column) {
        line.push_back(sheet.Cell(column, row));
      }
    }
    return texts;
  }

  testing::FakeWindow window_;
  DesignState& design_ = window_.design;
};

TEST_F(PagesInEnglish, RelabellingWritesEveryLabelAndKeepsEntriesAndResults) {
  const FormSheets& sheets = window_.sheets;
  auto parameters = Texts(sheets.diameters);
  auto frequencies = Texts(sheets.frequencies);
  auto results = Texts(sheets.results);

  window_.spoken.language = Language::kEnglish;
  WriteSheetLabels(window_.sheets, design_, window_.Speaks().language);

  // What a maker reads in English, row by row down the tube.
  parameters[0][0] = "Hole";
  parameters[0][1] = "Diameter";
  parameters[1][0] = "Blowing hole";
  results[0] = {"Hole", "Diameter", "Freq.", "Position", "Gap", "Cut-off frequency"};
  results[1][0] = "Blowing hole";
  for (int hole = 1; hole <= 6; ++hole) {
    parameters[hole + 1][0] = "Tone hole " + std::to_string(hole);
    results[hole + 1][0] = "Tone hole " + std::to_string(hole);
    frequencies[hole - 1][0] = "Frequency for tone hole " + std::to_string(hole);
  }
  results[8][0] = "Open end";
  frequencies[6][0] = "Frequency for the open end";
  EXPECT_EQ(Texts(sheets.diameters), parameters);
  EXPECT_EQ(Texts(sheets.frequencies), frequencies);
  EXPECT_EQ(Texts(sheets.results), results);

  // The labels are no entries: the same design in other words keeps its results current.
  EXPECT_TRUE(window_.calculation.IsCurrent());
  EXPECT_TRUE(window_.calculation.EntriesUnchanged());
}

TEST_F(PagesInEnglish, RelabellingBackToRussianGivesThePagesAsTheyWere) {
  const auto parameters = Texts(window_.sheets.diameters);
  const auto frequencies = Texts(window_.sheets.frequencies);
  const auto results = Texts(window_.sheets.results);
  window_.spoken.language = Language::kEnglish;
  WriteSheetLabels(window_.sheets, design_, window_.Speaks().language);
  window_.spoken.language = Language::kRussian;
  WriteSheetLabels(window_.sheets, design_, window_.Speaks().language);
  EXPECT_EQ(Texts(window_.sheets.diameters), parameters);
  EXPECT_EQ(Texts(window_.sheets.frequencies), frequencies);
  EXPECT_EQ(Texts(window_.sheets.results), results);
}

// Only an entry makes the results old. The parameters sheet's header row is labels, while the
// frequency sheet has none: its row 0 is tone hole 1's frequency.
struct CellCase {
  const char* name;
  // A pointer to member names the sheet without a window, so the table can be built first and
  // applied to the new window of each case.
  Sheet FormSheets::*sheet;
  int column;
  int row;
  bool entry;
};

TEST(CalculationRecordWatch, OnlyACellOfEntriesMakesTheResultsOld) {
  const CellCase cases[] = {
      {"DiameterHeader", &FormSheets::diameters, 1, 0, false},
      {"ToneHoleLabel", &FormSheets::diameters, 0, 3, false},
      {"BlowingHoleDiameter", &FormSheets::diameters, 1, 1, true},
      {"FrequencyLabel", &FormSheets::frequencies, 0, 0, false},
      {"FirstFrequency", &FormSheets::frequencies, 1, 0, true},
  };
  for (const CellCase& c : cases) {
    testing::FakeWindow window;
    DesignState& design = window.design;
    CalculateWorkedWhistle(window, design);
    (window.sheets.*c.sheet).SetCell(c.column, c.row, "x");
    EXPECT_EQ(window.calculation.IsCurrent(), !c.entry) << c.name;
    EXPECT_EQ(window.calculation.EntriesUnchanged(), !c.entry) << c.name;
  }
}

TEST_F(PagesInEnglish, TheCopiedTableHasEnglishHeadersAndRowNames) {
  window_.spoken.language = Language::kEnglish;
  const TextTable table =
      ResultsTable(*window_.calculation.LastSolved(), window_.Speaks().language);
  ASSERT_EQ(table.size(), 9u);
  EXPECT_EQ(table[0],
            (std::vector<std::string>{"Hole", "Diameter", "Frequency", "Position from the top",
                                      "Position from the end", "Gap", "Cut-off frequency"}));
  EXPECT_EQ(table[1][0], "Blowing hole");
  EXPECT_EQ(table[4][0], "Tone hole 3");
  EXPECT_EQ(table[8][0], "Open end");
}

TEST_F(PagesInEnglish, AFrequencyThatIsNoNamedNoteIsInHertz) {
  window_.spoken.language = Language::kEnglish;
  EXPECT_EQ(NoteNameOf(452.0, kA4Frequency, window_.Speaks().language), "452 Hz");
  EXPECT_EQ(NoteNameOf(440.0, kA4Frequency, window_.Speaks().language), "A4");
}

TEST_F(PagesInEnglish, TheFrequencyPagesRefusalsAreInEnglish) {
  window_.spoken.language = Language::kEnglish;
  window_.messages.clear();
  // The open end's frequency is picked above tone hole 6's: the fall is broken.
  window_.sheets.noteList.Select(1, 15);
  window_.sheets.frequencies.Select(1, 6);
  PickNote(window_.bench, window_);
  // Then a design with no hole count chosen.
  design_.HoleCount = 0;
  AutoPickScale(window_.bench, window_);
  ASSERT_EQ(window_.messages.size(), 2u);
  EXPECT_EQ(window_.messages[0].kind, testing::FakeWindow::Message::kError);
  EXPECT_EQ(window_.messages[0].text,
            "Wrong frequency: the notes must fall from tone hole 1 to the open end!");
  EXPECT_EQ(window_.messages[1].text, "The number of tone holes is not chosen!");
}

}  // namespace
}  // namespace sorvel

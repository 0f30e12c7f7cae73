// The undo history of the entries: steps taken back and on in order, typing in one entry and one
// action of the maker each a single step, the depth kept, a design opened starting afresh, and a
// design taken back to what was saved being that design again.
#include "sheets/history/EntryHistory.h"

#include <gtest/gtest.h>

#include <string>

#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// A six-hole window, its history started on the entries as they are; each change is recorded as
// the window records it, and Act ends one action of the maker as a key or a click does.
class EntryHistoryTest : public ::testing::Test {
 protected:
  EntryHistoryTest() {
    RefreshNoteList(window_.bench, window_);
    window_.holeCountItem = 0;
    ChooseHoleCount(window_.bench, window_);
    history_.Start(Entries());
  }

  DesignEntries Entries() { return CaptureEntries(window_.bench, window_); }
  void Record() { history_.Record(Entries()); }
  void Act() { history_.Break(); }

  void TypeBore(const std::string& text) {
    Act();
    window_.boreText = text;
    Record();
  }
  void TypeCell(Sheet& sheet, int row, const std::string& text) {
    Act();
    sheet.SetCell(1, row, text);
    Record();
  }
  bool Undo() { return UndoEntries(history_, window_.bench, window_); }
  bool Redo() { return RedoEntries(history_, window_.bench, window_); }

  FakeWindow window_;
  EntryHistory history_;
};

TEST_F(EntryHistoryTest, StepsGoBackAndOnInTheirOrderAndSayWhatTheyAre) {
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(Undo()) << "nothing typed yet";
  TypeBore("19");
  TypeCell(window_.sheets.diameters, 3, "8");        // row 3: tone hole 2
  TypeCell(window_.sheets.frequencies, 6, "523.3");  // row 6 of six holes: the open end
  EXPECT_EQ(history_.NextUndo(), EntryStep{EntryStep::kEndNote});

  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.sheets.frequencies.Cell(1, 6), "");
  EXPECT_EQ(history_.NextUndo(), (EntryStep{EntryStep::kToneHole, 2}));
  EXPECT_EQ(history_.NextRedo(), EntryStep{EntryStep::kEndNote});
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.sheets.diameters.Cell(1, 3), "");
  EXPECT_EQ(window_.boreText, "19");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.boreText, "");
  EXPECT_FALSE(history_.CanUndo());

  ASSERT_TRUE(Redo());
  EXPECT_EQ(window_.boreText, "19");
  ASSERT_TRUE(Redo());
  EXPECT_EQ(window_.sheets.diameters.Cell(1, 3), "8");
  // Something new after a step back: what was undone cannot come back any more.
  TypeCell(window_.sheets.diameters, 4, "7");
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_FALSE(Redo());
  EXPECT_EQ(window_.sheets.frequencies.Cell(1, 6), "");
}

// Key by key into the bore is one step; so is a cell typed over twice running; another entry
// between them parts them.
TEST_F(EntryHistoryTest, TypingOnInOneEntryIsOneStep) {
  TypeBore("1");
  TypeBore("19");
  TypeBore("19.5");
  TypeCell(window_.sheets.diameters, 2, "8");
  TypeCell(window_.sheets.diameters, 2, "8.5");
  TypeBore("20");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.boreText, "19.5");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.sheets.diameters.Cell(1, 2), "");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.boreText, "");
  EXPECT_FALSE(history_.CanUndo());
}

// Typed back as it was (the line edit's own Ctrl+Z): nothing is left to take back.
TEST_F(EntryHistoryTest, TypingBackToTheStartLeavesNoStep) {
  TypeCell(window_.sheets.diameters, 1, "10");
  TypeBore("1");
  TypeBore("");
  EXPECT_EQ(history_.NextUndo(), EntryStep{EntryStep::kBlowingHole});
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(history_.CanUndo());
}

// «Очистить все», a paste, a fill: every cell one action changed goes back at once.
TEST_F(EntryHistoryTest, OneActionIsOneStepHoweverManyCellsItChanges) {
  for (int row = 0; row <= 6; ++row) {
    window_.sheets.frequencies.SetCell(1, row, std::to_string(300 + row));
    Record();
  }
  Act();
  ClearAllFrequencies(window_.bench, window_);
  Record();
  EXPECT_EQ(history_.NextUndo(), EntryStep{EntryStep::kFrequencies});
  ASSERT_TRUE(Undo());
  for (int row = 0; row <= 6; ++row) {
    EXPECT_EQ(window_.sheets.frequencies.Cell(1, row), std::to_string(300 + row)) << row;
  }
}

// The arrows of the note list make no step of their own: the next step carries the list's place,
// and undoing it leaves the list where the maker moved it.
TEST_F(EntryHistoryTest, MovingTheNoteListIsNoStep) {
  const int first = window_.design.FirstNote;
  Act();
  RaiseNoteList(window_.bench, window_);
  Record();
  EXPECT_FALSE(history_.CanUndo());
  TypeBore("19");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.design.FirstNote, first + 1);
}

TEST_F(EntryHistoryTest, KeepsTheLatestStepsUpToItsDepth) {
  const int steps = static_cast<int>(EntryHistory::kDepth) + 50;
  for (int i = 1; i <= steps; ++i) {
    // Bore and wall by turns, so that no two steps join.
    Act();
    (i % 2 == 1 ? window_.boreText : window_.wallText) = std::to_string(i);
    Record();
  }
  int undone = 0;
  while (Undo()) {
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(EntryHistory::kDepth));
  // Back as far as the 50th step's entries: bore 49, wall 50.
  EXPECT_EQ(window_.boreText, "49");
  EXPECT_EQ(window_.wallText, "50");
}

// Opening another design starts afresh: neither its own entries nor the design before it come
// back with Ctrl+Z.
TEST_F(EntryHistoryTest, ADesignOpenedStartsAfresh) {
  TypeBore("19");
  ASSERT_TRUE(Undo());
  TypeBore("20");
  ASSERT_TRUE(history_.CanUndo());
  DesignEntries opened;
  opened.bore = "25";
  opened.holeCount = 8;
  ApplyEntries(window_.bench, window_, opened);
  history_.Start(Entries());
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_FALSE(Undo());
  EXPECT_EQ(window_.boreText, "25");
}

// A design taken back to the entries it was saved with is those entries to the byte, so the
// window finds it unchanged; and the page the maker is on stays shown.
TEST_F(EntryHistoryTest, TakenBackToTheSavedEntriesItIsTheSavedDesign) {
  TypeBore("19");
  TypeCell(window_.sheets.diameters, 2, "8");
  const DesignEntries saved = Entries();
  history_.Start(saved);
  window_.activePage = kFrequenciesPage;
  Act();
  window_.holeCountItem = 2;
  ChooseHoleCount(window_.bench, window_);
  Record();
  TypeCell(window_.sheets.frequencies, 0, "440");
  EXPECT_NE(Entries(), saved);
  ASSERT_TRUE(Undo());
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Entries(), saved);
  EXPECT_EQ(window_.activePage, kFrequenciesPage);
  EXPECT_EQ(window_.design.HoleCount, 6);
  EXPECT_EQ(window_.sheets.frequencies.RowCount(), 7);
}

// The tuning system and the fitting bench are entries too: a tuning system chosen goes back with
// the notes filled from it, and so does the template's choice of positions.
TEST_F(EntryHistoryTest, TheTuningSystemAndTheBenchGoBackWithTheirStep) {
  Act();
  TuningSystem system = window_.tuning.Current();
  system.reference = 415.0;
  window_.tuning.Choose(system);
  window_.sheets.frequencies.SetCell(1, 0, "415");
  Record();
  EXPECT_EQ(history_.NextUndo(), EntryStep{EntryStep::kTuningSystem});
  Act();
  window_.bench.SetTemplatePositions(PositionSource::kRefined);
  Record();
  EXPECT_EQ(history_.NextUndo(), EntryStep{EntryStep::kFitting});
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.bench.TemplatePositions(), PositionSource::kCalculated);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window_.tuning.Current().reference, kDefaultReferencePitch);
  EXPECT_EQ(window_.sheets.frequencies.Cell(1, 0), "");
}

}  // namespace
}  // namespace sorvel

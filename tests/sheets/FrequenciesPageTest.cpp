/*
 * Drives the frequencies page through a fake window: moving the note list, picking a note into a
 * frequency row, clearing, and auto-picking a scale, then the same work under other number
 * separators. The page's functions take the bench and the window, and the results are read back
 * from the sheet cells and from the messages the fake collects. Frequencies travel as text, copied
 * from the note list and read as numbers again when a pick is compared with the filled rows. So
 * the list has to be refreshed after the first note or the separators change, and both sheets need
 * a selection before a pick.
 */
#include "sheets/pages/FrequenciesPage.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

struct ListedNote {
  const char* name;
  // Trailing zeros are dropped, and the point with them: 415.30 is listed as "415.3" and 392.00 as
  // "392".
  const char* text;  // the frequency rounded half away from zero to 5 significant digits
};

// Notes 45 to 77 as the note list shows them, from the exact doubles of the scale;
// tests/reference/note_scale.py works them afresh and checks this table.
constexpr std::array<ListedNote, 33> kListedNotes = {{
    {"A3", "220"},     {"A3#", "233.08"}, {"B3", "246.94"}, {"C4", "261.63"},  {"C4#", "277.18"},
    {"D4", "293.66"},  {"D4#", "311.13"}, {"E4", "329.63"}, {"F4", "349.23"},  {"F4#", "369.99"},
    {"G4", "392"},     {"G4#", "415.3"},  {"A4", "440"},    {"A4#", "466.16"}, {"B4", "493.88"},
    {"C5", "523.25"},  {"C5#", "554.37"}, {"D5", "587.33"}, {"D5#", "622.25"}, {"E5", "659.26"},
    {"F5", "698.46"},  {"F5#", "739.99"}, {"G5", "783.99"}, {"G5#", "830.61"}, {"A5", "880"},
    {"A5#", "932.33"}, {"B5", "987.77"},  {"C6", "1046.5"}, {"C6#", "1108.7"}, {"D6", "1174.7"},
    {"D6#", "1244.5"}, {"E6", "1318.5"},  {"F6", "1396.9"},
}};

// The note must lie in 45 to 77, as nothing checks the index. Note 48 gives index 3, C4; a list
// starting at 62 asks in its last row for 62 + 15 = 77, index 32, the end of the table.
const ListedNote& Listed(int note) {
  return kListedNotes[static_cast<std::size_t>(note - 45)];
}

// GoogleTest builds a new fixture for each test, so messages, selections and picked notes do not
// carry over from one test to the next.
class FrequenciesPageTest : public ::testing::Test {
 protected:
  // The page as the window opens it: the list at C4, the sheets labelled from the start.
  void SetUp() override {
    // Set before the refresh, which fills the rows from it: row 0 shows note 48 and row 15 shows
    // note 63, D5#.
    design_.FirstNote = 48;
    RefreshNoteList(fake_.bench, fake_);
    SetSheetColumnWidths(fake_.sheets);
    WriteSheetHeaders(fake_.sheets, fake_.Speaks().language);
  }

  // Puts the choice into the fake window first, because the page reads it from there. Items count
  // from zero, so 6 holes is item 0 and 11 holes is item 5.
  void Choose(int holes) {
    fake_.holeCountItem = holes - 6;
    ChooseHoleCount(fake_.bench, fake_);
  }

  // Selects the note-list row that shows the named note; the note must be in view.
  void SelectNote(const std::string& name) {
    for (int row = 0; row < NoteList().RowCount(); ++row) {
      if (NoteList().Cell(0, row) == name) {
        // Select takes the column first and then the row, the same order as Cell.
        NoteList().Select(1, row);
        return;
      }
    }
    // FAIL returns from this helper only. The caller carries on with the old selection, so later
    // failures in the same test may merely follow from this one.
    FAIL() << name << " is not in the note list";
  }

  // Makes both selections before the pick, since PickNote is told neither the note nor the row. It
  // does not check the outcome, and the frequency row stays selected afterwards.
  void Pick(const std::string& name, int frequencyRow) {
    SelectNote(name);
    Frequencies().Select(1, frequencyRow);
    PickNote(fake_.bench, fake_);
  }

  // Reads fourteen rows whatever the hole count, so a comparison also notices a write into the
  // hidden rows past the open end.
  std::vector<std::string> FrequencyTexts() {
    std::vector<std::string> texts;
    for (int row = 0; row < 14; ++row) {
      texts.push_back(Frequencies().Cell(1, row));
    }
    return texts;
  }

  Sheet& NoteList() { return fake_.sheets.noteList; }
  Sheet& Frequencies() { return fake_.sheets.frequencies; }

  FakeWindow fake_;
  // Declared after fake_ because members are initialised in that order and this one refers into
  // it. Writing FirstNote through it does not redraw the list; RefreshNoteList has to follow.
  DesignState& design_ = fake_.design;
};

const FakeWindow::Message kWrongFrequency{FakeWindow::Message::kError, "Неверная частота !"};

// --- The note list ---

TEST_F(FrequenciesPageTest, EveryPlaceOfTheListShowsSixteenNamedNotes) {
  for (int first = kLowestFirstNote; first <= kHighestFirstNote; ++first) {
    // Sets the place directly instead of pressing up or down, so this test does not depend on the
    // two buttons working.
    design_.FirstNote = first;
    RefreshNoteList(fake_.bench, fake_);
    for (int row = 0; row < kNoteListRows; ++row) {
      SCOPED_TRACE("first note " + std::to_string(first) + ", row " + std::to_string(row));
      EXPECT_EQ(NoteList().Cell(0, row), Listed(first + row).name);
      EXPECT_EQ(NoteList().Cell(1, row), Listed(first + row).text);
    }
  }
}

TEST_F(FrequenciesPageTest, AtStartTheListRunsFromC4ToD5Sharp) {
  EXPECT_EQ(NoteList().Cell(0, 0), "C4");
  EXPECT_EQ(NoteList().Cell(1, 0), "261.63");
  EXPECT_EQ(NoteList().Cell(0, 9), "A4");
  EXPECT_EQ(NoteList().Cell(1, 9), "440");
  EXPECT_EQ(NoteList().Cell(0, 15), "D5#");
  EXPECT_EQ(NoteList().Cell(1, 15), "622.25");
}

TEST_F(FrequenciesPageTest, ThreePressesDownReachA3AndAFourthChangesNothing) {
  for (int press = 0; press < 3; ++press) {
    LowerNoteList(fake_.bench, fake_);
  }
  // 48 - 3 = 45, the lowest place; the last row then shows note 45 + 15 = 60, C5.
  EXPECT_EQ(design_.FirstNote, 45);
  EXPECT_EQ(NoteList().Cell(0, 0), "A3");
  EXPECT_EQ(NoteList().Cell(1, 0), "220");
  EXPECT_EQ(NoteList().Cell(0, 15), "C5");

  LowerNoteList(fake_.bench, fake_);
  EXPECT_EQ(design_.FirstNote, 45);
  EXPECT_EQ(NoteList().Cell(0, 0), "A3");
  EXPECT_EQ(NoteList().Cell(0, 15), "C5");
}

TEST_F(FrequenciesPageTest, FourteenPressesUpReachD5ToF6AndNoFurther) {
  for (int press = 0; press < 14; ++press) {
    RaiseNoteList(fake_.bench, fake_);
  }
  // 48 + 14 = 62, the highest place; the last row then shows note 77, the last of the table.
  EXPECT_EQ(design_.FirstNote, 62);
  EXPECT_EQ(NoteList().Cell(0, 0), "D5");
  EXPECT_EQ(NoteList().Cell(0, 15), "F6");
  EXPECT_EQ(NoteList().Cell(1, 15), "1396.9");

  RaiseNoteList(fake_.bench, fake_);
  EXPECT_EQ(design_.FirstNote, 62);
  EXPECT_EQ(NoteList().Cell(0, 0), "D5");
  EXPECT_EQ(NoteList().Cell(0, 15), "F6");
}

TEST_F(FrequenciesPageTest, MovingTheListKeepsTheFrequenciesAndTheSelection) {
  Choose(6);
  Pick("A4", 1);
  // Moves both selections away from where Pick left them (note row 9, frequency row 1), so the
  // rows checked below are ones chosen here.
  NoteList().Select(1, 5);
  Frequencies().Select(1, 3);
  const std::vector<std::string> before = FrequencyTexts();

  // Two up and one down leave the first note at 49, so row 5 goes from note 53, F4, to note 54.
  // The selection belongs to the row, not to the note it showed.
  RaiseNoteList(fake_.bench, fake_);
  RaiseNoteList(fake_.bench, fake_);
  LowerNoteList(fake_.bench, fake_);

  EXPECT_EQ(FrequencyTexts(), before);
  EXPECT_EQ(NoteList().SelectedRow(), 5);
  EXPECT_EQ(Frequencies().SelectedRow(), 3);
  EXPECT_EQ(NoteList().Cell(0, 5), "F4#");  // row 5 now shows the note a semitone higher
}

// --- Picking one note ---

TEST_F(FrequenciesPageTest, PickExamplesOfTheFallingRule) {
  // With six holes, rows 0 to 5 are the tone holes and row 6 is the open end.
  Choose(6);
  Pick("A4", 1);  // tone hole 2
  Pick("C4", 6);  // open end
  ASSERT_TRUE(fake_.messages.empty());

  // 392 in row 0 would stand above 440 in row 1, but frequencies have to fall down the sheet, so
  // the pick is refused and the row stays empty.
  Pick("G4", 0);  // lower than tone hole 2 below it
  EXPECT_EQ(fake_.messages, std::vector<FakeWindow::Message>{kWrongFrequency});
  EXPECT_EQ(Frequencies().Cell(1, 0), "");

  Pick("B4", 0);
  // Messages pile up during a test, so a count still at 1 means that this pick was accepted
  // without a new one.
  EXPECT_EQ(fake_.messages.size(), 1u);
  EXPECT_EQ(Frequencies().Cell(1, 0), "493.88");

  // Equal is not enough: 261.63 in row 2 does not lie above 261.63 in row 6, even with empty rows
  // between them.
  Pick("C4", 2);  // the same note as the open end
  EXPECT_EQ(fake_.messages.size(), 2u);
  EXPECT_EQ(fake_.messages.back(), kWrongFrequency);
  EXPECT_EQ(Frequencies().Cell(1, 2), "");
  EXPECT_EQ(FrequencyTexts(), (std::vector<std::string>{"493.88", "440", "", "", "", "", "261.63",
                                                        "", "", "", "", "", "", ""}));
}

struct PickCase {
  const char* name;
  // Filled in the order given and by real picks, so these notes must themselves keep the falling
  // rule and be in the list that starts at C4.
  std::vector<std::pair<int, const char*>> filled;  // frequency row, note name
  int row;
  const char* note;
  bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class PickRuleTest : public FrequenciesPageTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickRuleTest, FilledRowsMustFallStrictlyTowardsTheOpenEnd) {
  const PickCase& c = GetParam();
  Choose(6);
  for (const auto& [row, note] : c.filled) {
    Pick(note, row);
  }
  // A refusal while filling would leave a message behind and a different sheet from the one the
  // case describes, so the test stops here.
  ASSERT_TRUE(fake_.messages.empty()) << "the filling itself was refused";
  // Taken before the pick under test: a refused pick must leave exactly these texts, and an
  // accepted one may change a single row.
  std::vector<std::string> expected = FrequencyTexts();

  Pick(c.note, c.row);

  if (c.allowed) {
    EXPECT_TRUE(fake_.messages.empty());
    SelectNote(c.note);
    // The expected text comes from the note list itself, as a pick copies the listed text
    // unchanged.
    expected[static_cast<std::size_t>(c.row)] = NoteList().Cell(1, NoteList().SelectedRow());
  } else {
    EXPECT_EQ(fake_.messages, std::vector<FakeWindow::Message>{kWrongFrequency});
  }
  EXPECT_EQ(FrequencyTexts(), expected);
}

// F4 fits row 3 between G4 and E4 because 392 > 349.23 > 329.63. E4 in the open end is refused
// under D4 in row 5, because 329.63 is higher than 293.66.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickRuleTest,
    ::testing::Values(
        PickCase{"IntoAnEmptySheet", {}, 3, "F4", true},
        PickCase{"BetweenItsNeighbours", {{2, "G4"}, {4, "E4"}}, 3, "F4", true},
        PickCase{"EqualToTheRowBelow", {{4, "F4"}}, 3, "F4", false},
        PickCase{"EqualToTheRowAbove", {{2, "F4"}}, 3, "F4", false},
        PickCase{"LowerThanTheRowBelow", {{4, "G4"}}, 3, "F4", false},
        PickCase{"HigherThanTheRowAbove", {{2, "E4"}}, 3, "F4", false},
        // Empty rows are skipped, so a row far away still counts.
        PickCase{"AcrossEmptyRowsBelow", {{6, "A4"}}, 1, "G4", false},
        PickCase{"AcrossEmptyRowsAbove", {{0, "D4"}}, 5, "E4", false},
        PickCase{"AcrossEmptyRowsBothWays", {{0, "D5"}, {6, "C4"}}, 3, "F4", true},
        // Any filled row below counts, not just the nearest: D4 three rows down refuses C4#.
        PickCase{"FarRowOutOfOrder", {{0, "D5"}, {5, "D4"}, {6, "C4"}}, 2, "C4#", false},
        // The row's own old value takes no part: the same note again, or one above it.
        PickCase{"SameNoteIntoItsOwnRow", {{2, "G4"}}, 2, "G4", true},
        PickCase{"ReplacesItsOwnRow", {{1, "B4"}, {2, "G4"}, {3, "E4"}}, 2, "A4", true},
        PickCase{"TheOpenEndAboveAToneHole", {{5, "D4"}}, 6, "E4", false}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(FrequenciesPageTest, APickIntoARowMovedByFewerHolesLandsInTheOpenEnd) {
  Choose(11);
  // Row 11 is the open end of eleven holes, and it is hidden once six are chosen.
  Frequencies().Select(1, 11);
  Choose(6);
  // The selection has to follow the shrinking sheet up to the new open end; otherwise the pick
  // below would write into a hidden row.
  ASSERT_EQ(Frequencies().SelectedRow(), 6);

  SelectNote("C4");
  PickNote(fake_.bench, fake_);
  EXPECT_EQ(Frequencies().Cell(1, 6), "261.63");
  EXPECT_EQ(Frequencies().Cell(1, 11), "");
}

// --- Clearing ---

TEST_F(FrequenciesPageTest, ClearOneEmptiesTheSelectedRowOnly) {
  Choose(6);
  AutoPickScale(fake_.bench, fake_);
  std::vector<std::string> expected = FrequencyTexts();

  Frequencies().Select(1, 4);
  ClearFrequency(fake_.bench, fake_);
  // Row 4 held E4, 329.63, between F4 at 349.23 and D4 at 293.66.
  expected[4] = "";
  EXPECT_EQ(FrequencyTexts(), expected);

  // Once cleared, the row no longer takes part in the rule: a note between its neighbours fits.
  SelectNote("E4");
  // Row 4 is still selected from the clearing, so choosing the note is enough.
  PickNote(fake_.bench, fake_);
  expected[4] = "329.63";
  EXPECT_EQ(FrequencyTexts(), expected);
  EXPECT_TRUE(fake_.messages.empty());
}

TEST_F(FrequenciesPageTest, ClearAllEmptiesTheRowsOfTheHoleCountOnly) {
  Choose(9);
  AutoPickScale(fake_.bench, fake_);
  Choose(6);  // rows 7 to 9 are hidden, with their notes

  ClearAllFrequencies(fake_.bench, fake_);
  for (int row = 0; row <= 6; ++row) {
    EXPECT_EQ(Frequencies().Cell(1, row), "") << "row " << row;
  }
  // Auto-pick for nine holes put list row 2, D4, into row 7 and list row 0, C4, into row 9.
  // Clearing stops at row 6, the open end of six holes, and leaves both.
  EXPECT_EQ(Frequencies().Cell(1, 7), "293.66");
  EXPECT_EQ(Frequencies().Cell(1, 9), "261.63");
}

TEST_F(FrequenciesPageTest, ClearAllWithNoHoleCountEmptiesRowZeroAlone) {
  Frequencies().SetCell(1, 0, "440");
  Frequencies().SetCell(1, 1, "392");

  // Clearing runs from row 0 to the row of the open end. With nothing chosen it acts as for a
  // count of zero, where row 0 is the only one.
  ClearAllFrequencies(fake_.bench, fake_);
  EXPECT_EQ(Frequencies().Cell(1, 0), "");
  EXPECT_EQ(Frequencies().Cell(1, 1), "392");
}

// --- Auto-pick ---

TEST_F(FrequenciesPageTest, AutoPickFromC4WithSixHolesGivesAMajorScale) {
  Choose(6);
  AutoPickScale(fake_.bench, fake_);

  // Tone hole 1 down: B4, A4, G4, F4, E4, D4, then C4 for the open end.
  EXPECT_EQ(FrequencyTexts(),
            (std::vector<std::string>{"493.88", "440", "392", "349.23", "329.63", "293.66",
                                      "261.63", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(fake_.messages.empty());
}

struct AutoPickCase {
  int holes;
  // Holds one entry more than there are holes, the last being for the open end.
  std::vector<int> rows;  // note-list rows for frequency rows 0..N
};

void PrintTo(const AutoPickCase& c, std::ostream* os) {
  *os << c.holes << " holes";
}

class AutoPickTest : public FrequenciesPageTest,
                     public ::testing::WithParamInterface<AutoPickCase> {};

TEST_P(AutoPickTest, PicksTheSameRowsWhereverTheListStands) {
  const AutoPickCase& c = GetParam();
  // The loop below indexes rows up to c.holes, so a list that is too short must stop the test
  // here.
  ASSERT_EQ(c.rows.size(), static_cast<std::size_t>(c.holes + 1));
  // The starting place, the lowest, one between, and the highest.
  for (int first : {48, 45, 53, 62}) {
    SCOPED_TRACE("first note " + std::to_string(first));
    design_.FirstNote = first;
    RefreshNoteList(fake_.bench, fake_);
    Choose(c.holes);
    // Whatever stood there before, out of order or not, is overwritten; the row past the open
    // end, hidden, is not touched.
    for (int row = 0; row <= 12; ++row) {
      // A "1" in every row breaks the falling rule and is lower than any listed note, so auto-pick
      // cannot succeed by comparing with the old rows. Row 12 is the one past the open end of
      // eleven holes.
      Frequencies().SetCell(1, row, "1");
    }

    AutoPickScale(fake_.bench, fake_);

    for (int row = 0; row <= c.holes; ++row) {
      // With six holes and the list at 62, row 0 takes list row 11: note 73, C6#, "1108.7".
      EXPECT_EQ(Frequencies().Cell(1, row), Listed(first + c.rows[row]).text) << "row " << row;
    }
    EXPECT_EQ(Frequencies().Cell(1, c.holes + 1), "1");
  }
  EXPECT_TRUE(fake_.messages.empty());
}

// The rows fall strictly and end at 0, so the open end gets the lowest note in view. Ten holes
// reach list row 15, the last there is.
INSTANTIATE_TEST_SUITE_P(EveryHoleCount, AutoPickTest,
                         ::testing::Values(AutoPickCase{6, {11, 9, 7, 5, 4, 2, 0}},
                                           AutoPickCase{7, {12, 11, 9, 7, 5, 4, 2, 0}},
                                           AutoPickCase{8, {13, 12, 11, 9, 7, 5, 4, 2, 0}},
                                           AutoPickCase{9, {14, 13, 11, 9, 7, 6, 4, 2, 1, 0}},
                                           AutoPickCase{10, {15, 14, 13, 11, 9, 7, 6, 4, 2, 1, 0}},
                                           AutoPickCase{11,
                                                        {14, 13, 11, 9, 7, 6, 5, 4, 3, 2, 1, 0}}),
                         [](const ::testing::TestParamInfo<AutoPickCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the text
                           // of PrintTo, with its space, would not do here.
                           return std::to_string(info.param.holes) + "Holes";
                         });

TEST_F(FrequenciesPageTest, AutoPickWithNoHoleCountOnlyTellsTheMaker) {
  Frequencies().SetCell(1, 0, "440");

  AutoPickScale(fake_.bench, fake_);

  EXPECT_EQ(fake_.messages,
            (std::vector<FakeWindow::Message>{
                {FakeWindow::Message::kPlain, "Не выбрано количество тоновых отверстий !"}}));
  EXPECT_EQ(Frequencies().Cell(1, 0), "440");
  EXPECT_EQ(Frequencies().Cell(1, 1), "");
}

// --- Separators ---

TEST_F(FrequenciesPageTest, WithACommaEveryPickedTextReadsBack) {
  ScopedSeparators comma({.decimal = ",", .thousands = " "});
  // SetUp wrote the list with a point, so it must be written again before its texts are picked and
  // read with a comma.
  RefreshNoteList(fake_.bench, fake_);
  EXPECT_EQ(NoteList().Cell(1, 0), "261,63");
  EXPECT_EQ(NoteList().Cell(1, 9), "440");
  EXPECT_EQ(NoteList().Cell(1, 15), "622,25");

  Choose(6);
  AutoPickScale(fake_.bench, fake_);
  Frequencies().Select(1, 2);
  ClearFrequency(fake_.bench, fake_);
  // G4# at 415.3 fits between A4 at 440 and F4 at 349.23.
  Pick("G4#", 2);  // compared against comma texts on both sides
  ASSERT_TRUE(fake_.messages.empty());

  // These are the rounded values as listed, not the exact ones of the scale; the tolerance below
  // only covers binary rounding.
  const std::vector<long double> expected = {493.88L, 440.0L,  415.3L, 349.23L,
                                             329.63L, 293.66L, 261.63L};
  for (int row = 0; row <= 6; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string& text = Frequencies().Cell(1, row);
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    EXPECT_NEAR(static_cast<double>(TextToNumber(text)),
                static_cast<double>(expected[static_cast<std::size_t>(row)]), 1e-9);
  }
}

TEST_F(FrequenciesPageTest, APickThatMeetsATextOfOtherSeparatorsStopsUnhandled) {
  Choose(6);
  {
    ScopedSeparators comma({.decimal = ",", .thousands = " "});
    RefreshNoteList(fake_.bench, fake_);
    Pick("C4", 6);
    // This text outlives the block: leaving it restores the separators but does not rewrite the
    // frequency sheet.
    ASSERT_EQ(Frequencies().Cell(1, 6), "261,63");
  }
  RefreshNoteList(fake_.bench, fake_);  // back to the point
  SelectNote("B4");
  Frequencies().Select(1, 0);
  const std::vector<std::string> before = FrequencyTexts();

  try {
    // B4 itself reads well, but comparing it with row 6 means reading "261,63" while the point is
    // in force, and that throws.
    PickNote(fake_.bench, fake_);
    ADD_FAILURE() << "the pick went through";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'261,63' is not a valid floating point value");
  }
  // The exception comes before anything is written, so the sheet stays as it was and no message is
  // shown.
  EXPECT_EQ(FrequencyTexts(), before);
  EXPECT_TRUE(fake_.messages.empty());
}

TEST_F(FrequenciesPageTest, APickFromAListWrittenUnderOtherSeparatorsStopsUnhandled) {
  Choose(6);
  {
    ScopedSeparators comma({.decimal = ",", .thousands = " "});
    RefreshNoteList(fake_.bench, fake_);
  }
  // The list was not refreshed after the change, so the candidate itself no longer reads.
  SelectNote("C4");
  Frequencies().Select(1, 6);

  EXPECT_THROW(
      {
        try {
          PickNote(fake_.bench, fake_);
        } catch (const EConvertError& error) {
          EXPECT_STREQ(error.what(), "'261,63' is not a valid floating point value");
          // Thrown again so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      EConvertError);
  // No other row is filled, so it is the candidate's own text that fails to read, even with
  // nothing to compare it against.
  EXPECT_EQ(Frequencies().Cell(1, 6), "");
  EXPECT_TRUE(fake_.messages.empty());
}

}  // namespace
}  // namespace sorvel

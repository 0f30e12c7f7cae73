// What the page logic needs of the screen, and nothing more; the design itself is the
// workbench's (sheets/Workbench.h).
//
// How a design flows: the maker types the bore and the wall into the edit boxes Edit1 and
// Edit2 and the diameters into the parameters sheet StringGrid1; choosing the number of tone
// holes in RadioGroup1 (SheetSetup.h) shapes and labels the sheets; the note list StringGrid2
// and its buttons (FrequenciesPage.h) give every hole its note in the frequency sheet
// StringGrid3. All of it stays text until the maker turns to the results page: the results
// calculation (ResultsCalculation.h) then reads every entry afresh into the DesignState
// (core/DesignState.h), turning the pages' tone-hole numbers (1 nearest the blowing hole)
// into the calculation's (1 nearest the open end), hands it to SolveHolePositions
// (core/HoleLayout.h), and writes the positions and cut-off frequencies into the results
// sheet StringGrid4. The sheets, the design state and the record are the workbench's; each of
// these steps is a handler of the window (ui/pages/Main.h) taking the workbench and the window
// through this interface, so every page behaviour runs in a test without a real window.
//
// The folder sheets/pages/: the logic of the four pages over text sheets. In: the maker's typing,
// through the sheets the workbench holds and the screen below; the design state. Out: the
// DesignState the hole calculation places (core/HoleLayout.h), the results sheet's texts, and the
// record of results (CalculationRecord.h) that everything beyond the pages follows.
#pragma once

#include <array>
#include <string>

#include "sheets/texts/Spoken.h"

namespace sorvel {

// Pages of the window, in tab order.
enum PageIndex : int {
  kParametersPage = 0,
  kFrequenciesPage = 1,
  kResultsPage = 2,
  kAboutPage = 3,
};

// The controls of the pages by what they are for. The window names each control with the
// objectName given here, by which the maker's scripts and the tests find it; the page logic
// and the rest of the code speak of what the control is for.
enum class PageControl {
  kPages,                // the four pages
  kBore,                 // the bore's edit box
  kWall,                 // the wall's edit box
  kHoleCount,            // the number of tone holes
  kDiameterSheet,        // the blowing hole's and tone holes' diameters
  kNoteListArrows,       // moves the note list a semitone up or down
  kPickNote,             // puts the chosen note into the chosen frequency row
  kClearFrequency,       // clears the chosen frequency row
  kAutoPickScale,        // fills every frequency row with a scale
  kClearAllFrequencies,  // clears every frequency row
  kNoteList,             // the sixteen notes to choose from
  kFrequencySheet,       // the note of every tone hole and of the open end
  kResultsSheet,         // the calculated layout
};

struct PageControlName {
  PageControl control;
  const char* objectName;
};

inline constexpr std::array<PageControlName, 13> kPageControlNames = {{
    {PageControl::kPages, "PageControl1"},
    {PageControl::kBore, "Edit1"},
    {PageControl::kWall, "Edit2"},
    {PageControl::kHoleCount, "RadioGroup1"},
    {PageControl::kDiameterSheet, "StringGrid1"},
    {PageControl::kNoteListArrows, "SpinButton1"},
    {PageControl::kPickNote, "SpeedButton1"},
    {PageControl::kClearFrequency, "SpeedButton2"},
    {PageControl::kAutoPickScale, "SpeedButton3"},
    {PageControl::kClearAllFrequencies, "SpeedButton4"},
    {PageControl::kNoteList, "StringGrid2"},
    {PageControl::kFrequencySheet, "StringGrid3"},
    {PageControl::kResultsSheet, "StringGrid4"},
}};

constexpr const char* ObjectName(PageControl control) {
  for (const PageControlName& name : kPageControlNames) {
    if (name.control == control) {
      return name.objectName;
    }
  }
  return "";
}

// Where the maker types or picks an entry: an edit box, or a cell of a sheet.
struct EntryPlace {
  enum Control { kBore, kWall, kDiameterSheet, kFrequencySheet } control = kBore;
  int column = 0;  // the cell, for a sheet
  int row = 0;
  bool operator==(const EntryPlace&) const = default;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual std::string BoreText() const = 0;  // the bore
  virtual std::string WallText() const = 0;  // the wall thickness
  // Opening a design puts its texts into the edit boxes as typing would.
  virtual void SetBoreText(const std::string& text) = 0;
  virtual void SetWallText(const std::string& text) = 0;

  // The selected item of the hole-count selector (0 for 6 holes … 5 for 11), or -1 while
  // none has been chosen.
  virtual int HoleCountItem() const = 0;
  // Chooses an item from code; ChooseHoleCount is not run by it.
  virtual void SetHoleCountItem(int item) = 0;

  virtual int ActivePageIndex() const = 0;
  // A change made from here never runs CalculateResults.
  virtual void SetActivePageIndex(int page) = 0;

  // Puts the keyboard on an entry of the page now shown, so that the maker can mend it at
  // once; a sheet's cell is selected as a click would select it.
  virtual void FocusEntry(const EntryPlace& place) = 0;

  // The plain message box: "Sorvel" as caption, the text, "OK".
  virtual void ShowMessage(const std::string& text) = 0;
  // The error dialog: "Error" as caption, an error icon, the text, "OK".
  virtual void ShowErrorDialog(const std::string& text) = 0;

  // The language and unit the window speaks, which the pages word their texts in: the maker's
  // choice in the corner menu, Russian until another is chosen.
  virtual Spoken Speaks() const = 0;
};

}  // namespace sorvel

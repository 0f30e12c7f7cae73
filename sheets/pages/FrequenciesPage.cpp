#include "sheets/pages/FrequenciesPage.h"

#include <string>

#include "core/NoteScale.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

// One scale per hole count, from tone hole 1 down to the open end, which always sounds the
// first note of the list. Six holes give the major scale up to its seventh; seven and eight
// add the octave and the semitone above it; nine to eleven add semitones low on the tube.
const std::array<std::array<int, 12>, 6> AutoPickRows = {{
    {11, 9, 7, 5, 4, 2, 0},
    {12, 11, 9, 7, 5, 4, 2, 0},
    {13, 12, 11, 9, 7, 5, 4, 2, 0},
    {14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
    {15, 14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
    {14, 13, 11, 9, 7, 6, 5, 4, 3, 2, 1, 0},
}};

void RefreshNoteList(Workbench& bench, Window& /*window*/) {
  const DesignState& design = bench.Design();
  Sheet& noteList = bench.Sheets().noteList;
  for (int row = 0; row < kNoteListRows; ++row) {
    const int note = design.FirstNote + row;
    noteList.SetCell(0, row, std::string(NoteName(note)));
    noteList.SetCell(1, row, GeneralText(NoteFrequency(note)));
  }
}

void RaiseNoteList(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  if (design.FirstNote < kHighestFirstNote) {
    ++design.FirstNote;
  }
  RefreshNoteList(bench, window);
}

void LowerNoteList(Workbench& bench, Window& window) {
  DesignState& design = bench.Design();
  if (design.FirstNote > kLowestFirstNote) {
    --design.FirstNote;
  }
  RefreshNoteList(bench, window);
}

void PickNote(Workbench& bench, Window& window) {
  const DesignState& design = bench.Design();
  FormSheets& sheets = bench.Sheets();
  const Sheet& noteList = sheets.noteList;
  Sheet& frequencies = sheets.frequencies;
  const int target = frequencies.SelectedRow();
  const std::string& pickedText = noteList.Cell(1, noteList.SelectedRow());
  const long double candidate = TextToNumber(pickedText);

  // The notes must fall strictly from tone hole 1 down to the open end. Every filled row is
  // read before anything is decided, so a text that no longer reads stops the pick whatever
  // the other rows hold.
  bool allowed = true;
  for (int row = target + 1; row <= design.HoleCount; ++row) {
    const std::string& text = frequencies.Cell(1, row);
    if (!text.empty() && !(candidate > TextToNumber(text))) {
      allowed = false;
    }
  }
  for (int row = target - 1; row >= 0; --row) {
    const std::string& text = frequencies.Cell(1, row);
    if (!text.empty() && !(candidate < TextToNumber(text))) {
      allowed = false;
    }
  }

  if (!allowed) {
    window.ShowErrorDialog(PageText(PageTextId::kWrongFrequency, window.Speaks().language));
    return;
  }
  frequencies.SetCell(1, target, pickedText);
}

void ClearFrequency(Workbench& bench, Window& /*window*/) {
  Sheet& frequencies = bench.Sheets().frequencies;
  frequencies.SetCell(1, frequencies.SelectedRow(), "");
}

void AutoPickScale(Workbench& bench, Window& window) {
  const DesignState& design = bench.Design();
  const int holes = design.HoleCount;
  const int item = holes - kMinHoleCount;
  if (item < 0 || item >= static_cast<int>(AutoPickRows.size())) {
    window.ShowMessage(Render({MessageId::kNoHoleCount, {}}, window.Speaks().language));
    return;
  }
  FormSheets& sheets = bench.Sheets();
  for (int row = 0; row <= holes; ++row) {
    sheets.frequencies.SetCell(1, row, sheets.noteList.Cell(1, AutoPickRows[item][row]));
  }
}

void ClearAllFrequencies(Workbench& bench, Window& /*window*/) {
  const DesignState& design = bench.Design();
  Sheet& frequencies = bench.Sheets().frequencies;
  for (int row = 0; row <= design.HoleCount; ++row) {
    frequencies.SetCell(1, row, "");
  }
}

}  // namespace sorvel

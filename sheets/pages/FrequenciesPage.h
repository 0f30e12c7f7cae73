// The frequencies page: the note list and the four buttons that fill the frequency sheet.
#pragma once

#include <array>

#include "core/DesignState.h"
#include "core/NoteScale.h"
#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"

namespace sorvel {

// The note list (kNoteListRows notes at a time, sheets/Workbench.h) moves no further than the
// names go: its first note runs from A3 to D5, where the list ends on F6.
inline constexpr int kLowestFirstNote = kFirstNamedNote;
inline constexpr int kHighestFirstNote = kLastNamedNote - kNoteListRows + 1;

// For each hole-count item (0 for 6 holes), the note-list rows copied into frequency rows
// 0..N: semitones above the first note of the list. Entries past N + 1 are unused.
extern const std::array<std::array<int, 12>, 6> AutoPickRows;

// Writes the kNoteListRows notes from FirstNote into the note list: name, then frequency.
void RefreshNoteList(Workbench& bench, Window& window);

void RaiseNoteList(Workbench& bench, Window& window);
void LowerNoteList(Workbench& bench, Window& window);

// Pick: copies the selected note into the selected frequency row, if the filled frequencies
// still fall strictly from tone hole 1 to the open end; otherwise «Неверная частота !».
void PickNote(Workbench& bench, Window& window);
// Clear the selected frequency row.
void ClearFrequency(Workbench& bench, Window& window);
// Auto-pick a whole scale from the first note of the list.
void AutoPickScale(Workbench& bench, Window& window);
// Clear every frequency row.
void ClearAllFrequencies(Workbench& bench, Window& window);

}  // namespace sorvel

// The frequencies page: the note list and the four buttons that fill the frequency sheet.
#pragma once

#include <array>

#include "core/DesignState.h"
#include "sheets/Window.h"

namespace sorvel {

inline constexpr int kNoteListRows = 16;
inline constexpr int kLowestFirstNote = 45;   // A3
inline constexpr int kHighestFirstNote = 62;  // D5, so the list ends at F6

// For each hole-count item (0 for 6 holes), the note-list rows copied into frequency rows
// 0..N: semitones above the first note of the list. Entries past N + 1 are unused.
extern const std::array<std::array<int, 12>, 6> AutoPickRows;

// Writes the 16 notes from FirstNote into the note list: name, then frequency.
void RefreshNoteList(Window& window, const DesignState& design);

void RaiseNoteList(Window& window, DesignState& design);
void LowerNoteList(Window& window, DesignState& design);

// Pick: copies the selected note into the selected frequency row, if the filled frequencies
// still fall strictly from tone hole 1 to the open end; otherwise "Неверная частота !".
void PickNote(Window& window, const DesignState& design);
// Clear the selected frequency row.
void ClearFrequency(Window& window, const DesignState& design);
// Auto-pick a whole scale from the first note of the list.
void AutoPickScale(Window& window, const DesignState& design);
// Clear every frequency row.
void ClearAllFrequencies(Window& window, const DesignState& design);

}  // namespace sorvel

// The undo and redo of the open design's entries: the bore, the wall, the hole count, every cell
// of the diameter and frequency sheets, the tuning system, the fitting bench and the drills
// applied from «Подбор диаметров».
//
// A step is kept as the entries before it, whole, as a design file would hold them
// (sheets/pages/DesignEntries.h): taking a step back is opening that design again, so every page,
// sheet and window beyond the pages follows as it follows an opened design, and a design undone
// to what was last saved compares equal to it and is no longer changed. The window tells the
// history of every change to the entries at the one place it already learns of them (the design
// file's watch, ui/files/DesignFileActions.h) and of where one action of the maker ends (Break:
// a key or a click); what changed in between is one step, so that «Очистить все», a paste or a
// fill from a tuning system goes back at once. Typing on in the one entry the step before
// changed alone (a bore typed key by key, a cell typed over twice) stays that step.
//
// The folder sheets/history/: what the maker can take back, with no window in it.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/Window.h"

namespace sorvel {

// What one step changed, for the menu to say what it takes back: «Отменить: диаметр
// отверстия 3».
struct EntryStep {
  enum Kind {
    kBore,
    kWall,
    kHoleCount,
    kBlowingHole,
    kToneHole,      // `hole`: the page's tone hole, 1 nearest the blowing hole
    kHoleNote,      // `hole`: the frequency row of that tone hole
    kEndNote,       // the open end's frequency row
    kFrequencies,   // several frequency rows at once: a fill, a paste, «Очистить все»
    kDiameters,     // several diameters at once: a paste
    kChosenDrills,  // «Применить» of «Подбор диаметров»
    kTuningSystem,  // a tuning system chosen, the frequency rows filled from it or not
    kFitting,  // the tube of «Подгонка по трубе», the air or the template's positions
    kSeveral,  // anything else, or several of these together
  } kind = kSeveral;
  int hole = 0;
  bool operator==(const EntryStep&) const = default;
};

// What changed from `before` to `after`, as one step. The note list's first note and the
// separator the texts are written with are not entries of their own: a step made of them alone
// is kSeveral with nothing to say (see EntryHistory::Record).
EntryStep StepBetween(const DesignEntries& before, const DesignEntries& after);

class EntryHistory {
 public:
  // How many steps are kept back. A step is the design's texts, a few kilobytes (a Scala file
  // the tuning system holds is kept once for every step that shares it), so two hundred are well
  // under a megabyte; and a session of typing a design digit by digit, a cell a step, is a few
  // dozen steps, so the oldest ones are never missed.
  static constexpr std::size_t kDepth = 200;

  // The entries as a design just opened has them, or as a new design or the window starts:
  // nothing to undo or redo.
  void Start(const DesignEntries& entries);
  // The entries after a change. Nothing when they are as they were; joined to the step being
  // made when no Break came between, or when this change and that step both changed only the
  // one entry typed; else a new step, and nothing to redo any more. A move of the note list
  // alone is no step: it goes with the next one.
  void Record(const DesignEntries& entries);
  // One action of the maker has ended: the next change is a step of its own, unless it goes on
  // typing the same entry.
  void Break();
  // The entries as they stood after the last change recorded or put back.
  const DesignEntries& Current() const;

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // What the next Undo or Redo changes back; kSeveral when there is none.
  EntryStep NextUndo() const;
  EntryStep NextRedo() const;
  // The entries one step back or on, which are Current() from then on, to be put into the
  // window (UndoEntries below); none when there is no step.
  std::optional<DesignEntries> Undo();
  std::optional<DesignEntries> Redo();
  // The entries as the window has them once a step is put back, which may differ from the
  // step's in what the window shapes itself (the separator now in force).
  void Settle(const DesignEntries& entries);

 private:
  friend bool UndoEntries(EntryHistory& history, Workbench& bench, Window& window);
  friend bool RedoEntries(EntryHistory& history, Workbench& bench, Window& window);

  // A design's entries with its tuning system apart, shared by every step that has the same
  // one, so that a large Scala file is not copied with each digit typed.
  struct Kept {
    DesignEntries entries;  // its tuning left as it is made
    std::shared_ptr<const TuningSystem> tuning;
  };
  struct Step {
    Kept entries;  // before the step for undo, after it for redo
    EntryStep what;
  };

  Kept Keep(const DesignEntries& entries) const;
  static DesignEntries Whole(const Kept& kept);

  std::deque<Step> undo_;
  std::vector<Step> redo_;
  Kept current_ = Keep(DesignEntries{});
  DesignEntries currentWhole_;
  // Set while a step is being put back into the window, whose every change on the way is no
  // step of the maker's.
  bool putting_ = false;
  // No Break since the last step was made or joined: a change now is the same action.
  bool open_ = false;
};

// The entries one step back or on put into the window as opening a design puts them, the page
// shown kept; false, and nothing done, when there is no step.
bool UndoEntries(EntryHistory& history, Workbench& bench, Window& window);
bool RedoEntries(EntryHistory& history, Workbench& bench, Window& window);

}  // namespace sorvel

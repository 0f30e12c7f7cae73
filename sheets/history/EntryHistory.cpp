#include "sheets/history/EntryHistory.h"

#include <utility>

namespace sorvel {

namespace {

// The entries with what no step is made of alone made equal to `like`'s: the note list's first
// note, which the arrows and the wheel move while the maker looks for a note, and the separator
// the texts were captured with.
DesignEntries WithoutQuietEntries(DesignEntries entries, const DesignEntries& like) {
  entries.firstNote = like.firstNote;
  entries.decimalSeparator = like.decimalSeparator;
  return entries;
}

// One entry changed alone, a text typed into: another change of it alone is more typing.
bool IsTyping(const EntryStep& step) {
  switch (step.kind) {
    case EntryStep::kBore:
    case EntryStep::kWall:
    case EntryStep::kBlowingHole:
    case EntryStep::kToneHole:
    case EntryStep::kHoleNote:
    case EntryStep::kEndNote:
      return true;
    case EntryStep::kHoleCount:
    case EntryStep::kFrequencies:
    case EntryStep::kDiameters:
    case EntryStep::kChosenDrills:
    case EntryStep::kTuningSystem:
    case EntryStep::kFitting:
    case EntryStep::kSeveral:
      break;
  }
  return false;
}

}  // namespace

EntryStep StepBetween(const DesignEntries& before, const DesignEntries& after) {
  std::vector<EntryStep> changed;
  if (before.bore != after.bore) {
    changed.push_back({EntryStep::kBore});
  }
  if (before.wall != after.wall) {
    changed.push_back({EntryStep::kWall});
  }
  if (before.holeCount != after.holeCount) {
    changed.push_back({EntryStep::kHoleCount});
  }
  int diameters = 0;
  if (before.blowingHole != after.blowingHole) {
    changed.push_back({EntryStep::kBlowingHole});
    ++diameters;
  }
  for (std::size_t i = 0; i < before.toneHoleDiameters.size(); ++i) {
    if (before.toneHoleDiameters[i] != after.toneHoleDiameters[i]) {
      changed.push_back({EntryStep::kToneHole, static_cast<int>(i) + 1});
      ++diameters;
    }
  }
  // Row h − 1 is tone hole h and row N the open end of the N holes the design has after.
  const int holes = after.holeCount.value_or(before.holeCount.value_or(0));
  int rows = 0;
  for (std::size_t i = 0; i < before.frequencyRows.size(); ++i) {
    if (before.frequencyRows[i] != after.frequencyRows[i]) {
      const int row = static_cast<int>(i);
      changed.push_back(row == holes ? EntryStep{EntryStep::kEndNote}
                                     : EntryStep{EntryStep::kHoleNote, row + 1});
      ++rows;
    }
  }
  const bool chosen = before.chosen != after.chosen;
  const bool tuning = before.tuning != after.tuning;
  const bool fitting = before.fitting != after.fitting;
  if (chosen) {
    return {EntryStep::kChosenDrills};
  }
  if (tuning) {
    return changed.size() == static_cast<std::size_t>(rows) && !fitting
               ? EntryStep{EntryStep::kTuningSystem}
               : EntryStep{};
  }
  if (fitting) {
    return changed.empty() ? EntryStep{EntryStep::kFitting} : EntryStep{};
  }
  if (changed.size() == 1) {
    return changed.front();
  }
  if (!changed.empty() && changed.size() == static_cast<std::size_t>(rows)) {
    return {EntryStep::kFrequencies};
  }
  if (!changed.empty() && changed.size() == static_cast<std::size_t>(diameters)) {
    return {EntryStep::kDiameters};
  }
  return {};
}

EntryHistory::Kept EntryHistory::Keep(const DesignEntries& entries) const {
  Kept kept{entries, nullptr};
  kept.entries.tuning = {};
  if (current_.tuning != nullptr && *current_.tuning == entries.tuning) {
    kept.tuning = current_.tuning;
  } else {
    kept.tuning = std::make_shared<const TuningSystem>(entries.tuning);
  }
  return kept;
}

DesignEntries EntryHistory::Whole(const Kept& kept) {
  DesignEntries entries = kept.entries;
  entries.tuning = *kept.tuning;
  return entries;
}

void EntryHistory::Start(const DesignEntries& entries) {
  undo_.clear();
  redo_.clear();
  current_ = Keep(entries);
  currentWhole_ = entries;
  open_ = false;
}

void EntryHistory::Record(const DesignEntries& entries) {
  if (putting_ || entries == currentWhole_) {
    return;
  }
  const DesignEntries& before = currentWhole_;
  if (WithoutQuietEntries(entries, before) == before) {
    // The note list moved: the next step takes its new place along, and undoing it leaves the
    // list where the maker had moved it.
    current_ = Keep(entries);
    currentWhole_ = entries;
    return;
  }
  const EntryStep what = StepBetween(before, entries);
  const bool typingOn =
      !undo_.empty() && redo_.empty() && IsTyping(what) && undo_.back().what == what && !open_;
  if (!undo_.empty() && (open_ || typingOn)) {
    Step& step = undo_.back();
    const DesignEntries stepBefore = Whole(step.entries);
    if (WithoutQuietEntries(entries, stepBefore) == stepBefore) {
      // Typed back as it was (a line edit's own undo, say): the step has nothing left to undo.
      undo_.pop_back();
    } else {
      step.what = StepBetween(stepBefore, entries);
    }
  } else {
    undo_.push_back({current_, what});
    if (undo_.size() > kDepth) {
      undo_.pop_front();
    }
  }
  redo_.clear();
  current_ = Keep(entries);
  currentWhole_ = entries;
  open_ = true;
}

void EntryHistory::Break() {
  open_ = false;
}

const DesignEntries& EntryHistory::Current() const {
  return currentWhole_;
}

EntryStep EntryHistory::NextUndo() const {
  return undo_.empty() ? EntryStep{} : undo_.back().what;
}

EntryStep EntryHistory::NextRedo() const {
  return redo_.empty() ? EntryStep{} : redo_.back().what;
}

std::optional<DesignEntries> EntryHistory::Undo() {
  open_ = false;
  if (undo_.empty()) {
    return std::nullopt;
  }
  Step step = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back({current_, step.what});
  current_ = std::move(step.entries);
  currentWhole_ = Whole(current_);
  return currentWhole_;
}

std::optional<DesignEntries> EntryHistory::Redo() {
  open_ = false;
  if (redo_.empty()) {
    return std::nullopt;
  }
  Step step = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back({current_, step.what});
  current_ = std::move(step.entries);
  currentWhole_ = Whole(current_);
  return currentWhole_;
}

void EntryHistory::Settle(const DesignEntries& entries) {
  current_ = Keep(entries);
  currentWhole_ = entries;
  open_ = false;
}

namespace {

bool PutBack(EntryHistory& history, std::optional<DesignEntries> entries, Workbench& bench,
             Window& window, bool& putting) {
  if (!entries) {
    return false;
  }
  putting = true;
  try {
    PutEntries(bench, window, *entries);
  } catch (...) {
    putting = false;
    throw;
  }
  putting = false;
  history.Settle(CaptureEntries(bench, window));
  return true;
}

}  // namespace

bool UndoEntries(EntryHistory& history, Workbench& bench, Window& window) {
  return PutBack(history, history.Undo(), bench, window, history.putting_);
}

bool RedoEntries(EntryHistory& history, Workbench& bench, Window& window) {
  return PutBack(history, history.Redo(), bench, window, history.putting_);
}

}  // namespace sorvel

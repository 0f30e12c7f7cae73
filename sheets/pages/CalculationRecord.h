// The last results of the calculation as numbers, and whether they still belong to the
// maker's entries.
//
// The results sheet holds texts for the eye; everything that takes the layout further (a
// copy for a spreadsheet, the drawing, the drilling template, the tuning check) reads the
// numbers kept here instead. The record follows the entries: it watches the parameter and
// frequency sheets, and the window tells it of the two edit boxes, so that the moment an
// entry changes, or a calculation stops or fails, the results it holds are marked as those
// of earlier entries. Only the next successful calculation makes them current again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/PlacementFailure.h"
#include "sheets/pages/Followers.h"
#include "sheets/pages/Sheet.h"

namespace sorvel {

// A design the calculation placed, with its layout.
struct SolvedDesign {
  DesignState design;
  HoleLayout layout;
};

// A calculation that did not place its design: what the error box or the message said, and,
// for a fault of the hole calculation or a hole that never settled, what and where.
struct CalculationFailure {
  std::string message;
  FaultKind kind = FaultKind::kInvalidOperation;
  // Where the hole calculation stopped; empty when storing an entry overflowed, before any
  // hole was placed.
  std::optional<SolveStage> stage;
  // The tone hole on the pages (1 = nearest the blowing hole), or 0 when the calculation
  // was not at a tone hole (the open end, the blowing hole, storing an entry).
  int pageHole = 0;
  // The entries the calculation was given, for a diagnosis of what to change.
  DesignState design;
};

class CalculationRecord;

// The one way to follow the record: runs its function whenever the record changes (new
// results, a failure, or results gone out of date) for as long as the follower lives; the two
// may go in either order (sheets/pages/Followers.h).
class CalculationFollower : public Follower {
 public:
  CalculationFollower(CalculationRecord& record, std::function<void()> follow);
};

class CalculationRecord {
 public:
  CalculationRecord();
  ~CalculationRecord();
  CalculationRecord(const CalculationRecord&) = delete;
  CalculationRecord& operator=(const CalculationRecord&) = delete;

  // The sheets whose texts are entries: a change of their cells or row count is a change of
  // the design. Their labels and headers are no entries: the same design relabelled in
  // another language keeps its results current. Call once, with sheets that outlive the
  // record or are unwatched first.
  void WatchEntries(Sheet& parameters, Sheet& frequencies);
  void UnwatchEntries();

  // The last successful calculation, or nullptr before the first.
  const SolvedDesign* LastSolved() const { return solved_ ? &*solved_ : nullptr; }
  // True while the last successful calculation is the latest word on the current entries.
  bool IsCurrent() const { return current_; }
  // The failure of the latest calculation, if it failed; cleared by the next calculation.
  // It stays while the maker mends the entries, so that its advice is there to follow.
  const std::optional<CalculationFailure>& LastFailure() const { return failure_; }
  // True when no entry has changed since the latest calculation, whatever its outcome.
  bool EntriesUnchanged() const { return !entriesChanged_; }

  void RecordSolved(const DesignState& design, const HoleLayout& layout);
  // A missing or malformed entry stopped the calculation before it placed anything.
  void RecordStop();
  void RecordFailure(CalculationFailure failure);
  // The maker typed into an edit box, or a sheet of entries changed.
  void EntriesChanged();

  // Counts the calculations recorded, solved, stopped or failed. What is worked out from the
  // last solved layout and the last failure is kept until the next calculation: an entry
  // typed since changes neither.
  unsigned long CalculationsRecorded() const { return calculations_; }

 private:
  friend class CalculationFollower;
  class EntryWatch;

  void Changed();

  std::optional<SolvedDesign> solved_;
  bool current_ = false;
  std::optional<CalculationFailure> failure_;
  bool entriesChanged_ = false;
  unsigned long calculations_ = 0;
  FollowerList followers_;
  std::vector<std::unique_ptr<EntryWatch>> watches_;
};

}  // namespace sorvel

#include "sheets/CalculationRecord.h"

#include <utility>

namespace sorvel {

CalculationFollower::CalculationFollower(CalculationRecord& record, std::function<void()> follow)
    : Follower(record.followers_, std::move(follow)) {}

CalculationRecord::~CalculationRecord() {
  UnwatchEntries();
}

void CalculationRecord::WatchEntries(Sheet& parameters, Sheet& frequencies) {
  UnwatchEntries();
  for (Sheet* sheet : {&parameters, &frequencies}) {
    sheet->AddObserver(this);
    watched_.push_back(sheet);
  }
}

void CalculationRecord::UnwatchEntries() {
  for (Sheet* sheet : watched_) {
    sheet->RemoveObserver(this);
  }
  watched_.clear();
}

void CalculationRecord::RecordSolved(const DesignState& design, const HoleLayout& layout) {
  ++calculations_;
  solved_ = SolvedDesign{design, layout};
  current_ = true;
  failure_.reset();
  entriesChanged_ = false;
  Changed();
}

void CalculationRecord::RecordStop() {
  ++calculations_;
  current_ = false;
  failure_.reset();
  entriesChanged_ = false;
  Changed();
}

void CalculationRecord::RecordFailure(CalculationFailure failure) {
  ++calculations_;
  current_ = false;
  failure_ = std::move(failure);
  entriesChanged_ = false;
  Changed();
}

void CalculationRecord::EntriesChanged() {
  // Typing goes on key by key; the views hear of the first key that makes the results old,
  // and of nothing after it until something new happens.
  if (entriesChanged_) {
    return;
  }
  entriesChanged_ = true;
  current_ = false;
  Changed();
}

void CalculationRecord::CellChanged(int /*column*/, int /*row*/) {
  EntriesChanged();
}

void CalculationRecord::RowCountChanged() {
  EntriesChanged();
}

void CalculationRecord::Changed() {
  followers_.TellAll();
}

}  // namespace sorvel

#include "sheets/pages/CalculationRecord.h"

#include <utility>

namespace sorvel {

CalculationFollower::CalculationFollower(CalculationRecord& record, std::function<void()> follow)
    : Follower(record.followers_, std::move(follow)) {}

// One sheet of entries: a cell outside its fixed column and row, or its row count, changed.
class CalculationRecord::EntryWatch : private SheetObserver {
 public:
  EntryWatch(Sheet& sheet, CalculationRecord& record) : sheet_(sheet), record_(record) {
    sheet_.AddObserver(this);
  }
  ~EntryWatch() override { sheet_.RemoveObserver(this); }
  EntryWatch(const EntryWatch&) = delete;
  EntryWatch& operator=(const EntryWatch&) = delete;

 private:
  void CellChanged(int column, int row) override {
    if (column >= sheet_.FixedColumns() && row >= sheet_.FixedRows()) {
      record_.EntriesChanged();
    }
  }
  void RowCountChanged() override { record_.EntriesChanged(); }
  void ColumnWidthChanged(int /*column*/) override {}
  void SelectionChanged() override {}

  Sheet& sheet_;
  CalculationRecord& record_;
};

CalculationRecord::CalculationRecord() = default;

CalculationRecord::~CalculationRecord() = default;

void CalculationRecord::WatchEntries(Sheet& parameters, Sheet& frequencies) {
  UnwatchEntries();
  for (Sheet* sheet : {&parameters, &frequencies}) {
    watches_.push_back(std::make_unique<EntryWatch>(*sheet, *this));
  }
}

void CalculationRecord::UnwatchEntries() {
  watches_.clear();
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

void CalculationRecord::Changed() {
  followers_.TellAll();
}

}  // namespace sorvel

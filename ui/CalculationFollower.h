// Runs a function of a window whenever the calculation record changes, for as long as the
// follower lives.
#pragma once

#include <functional>
#include <utility>

#include "sheets/CalculationRecord.h"

namespace sorvel {

class CalculationFollower : private CalculationObserver {
 public:
  CalculationFollower(CalculationRecord& record, std::function<void()> follow)
      : record_(record), follow_(std::move(follow)) {
    record_.AddObserver(this);
  }
  ~CalculationFollower() override { record_.RemoveObserver(this); }
  CalculationFollower(const CalculationFollower&) = delete;
  CalculationFollower& operator=(const CalculationFollower&) = delete;

 private:
  void CalculationChanged() override { follow_(); }

  CalculationRecord& record_;
  std::function<void()> follow_;
};

}  // namespace sorvel

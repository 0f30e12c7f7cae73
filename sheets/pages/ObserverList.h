// The observers of a sheet, and the followers of the record of results and of the tuning system
// (sheets/pages/Followers.h), told of a change in the order they were added.
//
// An observer may come or go while the others are being told: a window that closes when the
// results change takes its view away in the middle of the round. Each round is told from a
// copy of the list, and skips whoever has left since it began.
#pragma once

#include <algorithm>
#include <vector>

namespace sorvel {

template <typename Observer>
class ObserverList {
 public:
  // One added twice is told once; one never added is no error to remove.
  void Add(Observer* observer) {
    if (observer != nullptr && !Contains(observer)) {
      observers_.push_back(observer);
    }
  }
  void Remove(Observer* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
  }

  template <typename Tell>
  void TellEach(Tell tell) const {
    const std::vector<Observer*> round = observers_;
    for (Observer* observer : round) {
      if (Contains(observer)) {
        tell(*observer);
      }
    }
  }

 private:
  bool Contains(Observer* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
  }

  std::vector<Observer*> observers_;
};

}  // namespace sorvel

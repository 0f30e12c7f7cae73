// Following something that changes: the record of results, the window's tuning system.
//
// A follower runs its function whenever the thing it follows changes, for as long as the
// follower lives. The two may go in either order: the drawing, the tuning check and the tuning
// system's dialog are windows of their own, closed by the maker or taken down with the form at
// any moment. One that goes after what it follows leaves quietly, and a thing that goes first
// tells nobody.
#pragma once

#include <functional>
#include <memory>

#include "sheets/pages/ObserverList.h"

namespace sorvel {

class Follower;

// What a followed thing holds.
class FollowerList {
 public:
  // Runs every follower's function. The round stays whole even if a follower takes the
  // followed thing, and with it this list, down.
  void TellAll() const;

 private:
  friend class Follower;
  using List = ObserverList<Follower>;

  // Shared with the followers only so that one outliving the list knows it has gone.
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

class Follower {
 public:
  Follower(FollowerList& followed, std::function<void()> follow);
  ~Follower();
  Follower(const Follower&) = delete;
  Follower& operator=(const Follower&) = delete;

 private:
  friend class FollowerList;

  std::weak_ptr<FollowerList::List> list_;
  std::function<void()> follow_;
};

}  // namespace sorvel

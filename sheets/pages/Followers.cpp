/*
 * Followers join a shared list when constructed and leave it when destroyed.
 */
#include "sheets/pages/Followers.h"

#include <utility>

namespace sorvel {

void FollowerList::TellAll() const {
  // This copy keeps the list alive if a follower destroys its owner mid-round.
  const std::shared_ptr<List> held = list_;
  held->TellEach([](Follower& follower) { follower.follow_(); });
}

Follower::Follower(FollowerList& followed, std::function<void()> follow)
    : list_(followed.list_), follow_(std::move(follow)) {
  followed.list_->Add(this);
}

Follower::~Follower() {
  if (const std::shared_ptr<FollowerList::List> list = list_.lock()) {
    list->Remove(this);
  }
}

}  // namespace sorvel

#include "sheets/TuningSystem.h"

#include <utility>

#include "core/tuning/ScalaFile.h"

namespace sorvel {

std::optional<TuningScale> ScaleOf(const TuningSystem& system) {
  if (!system.fromScala) {
    return TemperedScale(system.temperament, system.key, system.mode, system.reference);
  }
  if (!system.scala) {
    return std::nullopt;
  }
  const ScalaReading<ScalaScale> scale = ReadScalaScale(system.scala->text);
  if (!scale.value) {
    return std::nullopt;
  }
  if (!system.keyboardMapping) {
    return ScalaTuningScale(*scale.value, system.key, system.reference);
  }
  const ScalaReading<KeyboardMapping> mapping = ReadKeyboardMapping(system.keyboardMapping->text);
  if (!mapping.value) {
    return std::nullopt;
  }
  return MappedScalaTuningScale(*scale.value, *mapping.value).value;
}

TuningSystemFollower::TuningSystemFollower(ChosenTuningSystem& chosen, std::function<void()> follow)
    : followers_(chosen.followers_), follow_(std::move(follow)) {
  chosen.followers_->Add(this);
}

TuningSystemFollower::~TuningSystemFollower() {
  if (const std::shared_ptr<Followers> followers = followers_.lock()) {
    followers->Remove(this);
  }
}

void ChosenTuningSystem::Choose(const TuningSystem& system) {
  if (system == current_) {
    return;
  }
  current_ = system;
  // Held for the round: a window told of the change may close, and take its follower with it.
  const std::shared_ptr<TuningSystemFollower::Followers> followers = followers_;
  followers->TellEach([](TuningSystemFollower& follower) { follower.follow_(); });
}

}  // namespace sorvel

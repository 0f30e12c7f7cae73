/*
 * Turns the maker's choice into a scale, from a temperament or by reading the kept Scala texts
 * anew on each call, and tells the followers when a different system is chosen.
 */
#include "sheets/tuning/TuningSystem.h"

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
  // Without a mapping the key and the reference place the scale; with one, neither is passed on.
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
    : Follower(chosen.followers_, std::move(follow)) {}

void ChosenTuningSystem::Choose(const TuningSystem& system) {
  if (system == current_) {
    return;
  }
  // Stored before the followers are told, so one that reads Current() gets the new system.
  current_ = system;
  followers_.TellAll();
}

}  // namespace sorvel

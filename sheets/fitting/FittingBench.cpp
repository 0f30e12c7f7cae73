#include "sheets/fitting/FittingBench.h"

#include <utility>

namespace sorvel {

FittingBenchFollower::FittingBenchFollower(FittingBench& bench, std::function<void()> follow)
    : Follower(bench.followers_, std::move(follow)) {}

void FittingBench::Set(const FittingEntries& entries) {
  if (entries != entries_) {
    entries_ = entries;
    followers_.TellAll();
  }
}

void FittingBench::TellFollowers() {
  followers_.TellAll();
}

void FittingBench::SetTube(const DrilledEntries& tube) {
  FittingEntries entries = entries_;
  entries.tube = tube;
  Set(entries);
}

void FittingBench::SetAirTemperature(double celsius) {
  FittingEntries entries = entries_;
  entries.airTemperature = celsius;
  Set(entries);
}

void FittingBench::SetTemplatePositions(PositionSource source) {
  FittingEntries entries = entries_;
  entries.templatePositions = source;
  // Only a template of the calculated or the refined positions is one a tube in hand can stand
  // on untyped; the fitted and the chosen positions are for the next tube.
  if (source == PositionSource::kCalculated || source == PositionSource::kRefined) {
    entries.drilledFrom = source;
  }
  Set(entries);
}

void FittingBench::SetDiameterChoice(const ChoiceEntries& choice) {
  FittingEntries entries = entries_;
  entries.diameterChoice = choice;
  Set(entries);
}

void FittingBench::SetToleranceCents(double cents) {
  FittingEntries entries = entries_;
  entries.toleranceCents = cents;
  Set(entries);
}

}  // namespace sorvel

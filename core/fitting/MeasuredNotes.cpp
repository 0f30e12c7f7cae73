#include "core/fitting/MeasuredNotes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/acoustics/TuningPrediction.h"

namespace sorvel::fitting {

CapturedNote CombineCaptures(const std::vector<Capture>& captures) {
  CapturedNote note;
  if (captures.empty()) {
    return note;
  }
  const double first = captures.front().hz;
  const auto cents = [first](double hz) { return 1200.0 * std::log2(hz / first); };
  const auto n = static_cast<double>(captures.size());
  double sum = 0.0;
  double heldSquares = 0.0;
  int held = 0;
  for (const Capture& capture : captures) {
    sum += cents(capture.hz);
    if (capture.spreadCents) {
      heldSquares += *capture.spreadCents * *capture.spreadCents;
      ++held;
    }
  }
  const double mean = sum / n;
  note.hz = first * std::exp2(mean / 1200.0);
  double squares = 0.0;
  for (const Capture& capture : captures) {
    squares += (cents(capture.hz) - mean) * (cents(capture.hz) - mean);
  }
  const double heldSpread = held > 0 ? std::sqrt(heldSquares / static_cast<double>(held)) : 0.0;
  if (captures.size() >= 2) {
    note.spreadCents = std::sqrt(squares / (n - 1.0));
    // Floored at the typical scatter rather than pooled with it: from the two to five captures a
    // maker takes, the sample deviation is itself off by half or more (its relative standard
    // error is 1/√(2(n − 1))), and two equal readings — Ctrl+Return twice on one held note —
    // show no scatter at all. Such a sample can say the player blows rougher than typical, never
    // steadier; so n captures are worth at most n typical ones.
    const double each = std::max({note.spreadCents, heldSpread, kTypicalCaptureCents});
    note.uncertainty = each / std::sqrt(n);
  } else if (held > 0) {
    // One capture says how steadily the note was held, not where the next blowing would land.
    note.uncertainty = std::max(heldSpread, kTypicalCaptureCents);
  }
  return note;
}

std::vector<MeasuredNote> MeasuredNotesOf(const DrilledTube& tube) {
  std::vector<MeasuredNote> notes;
  if (tube.bottomMeasuredHz) {
    notes.push_back({0, *tube.bottomMeasuredHz, tube.bottomUncertainty});
  }
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    const DrilledHole& hole = tube.holes[i];
    if (hole.diameter && hole.measuredHz) {
      notes.push_back({static_cast<int>(i) + 1, *hole.measuredHz, hole.measuredUncertainty});
    }
  }
  return notes;
}

std::optional<std::vector<double>> Residuals(const acoustics::AirColumn& column,
                                             const std::vector<MeasuredNote>& notes,
                                             const acoustics::AirProperties& air,
                                             std::vector<double>& start) {
  start.resize(notes.size(), 0.0);
  std::vector<double> cents(notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const std::optional<double> c =
        acoustics::NoteCents(column, notes[i].pageHole, notes[i].hz, air, start[i]);
    if (!c) {
      return std::nullopt;
    }
    cents[i] = *c;
    start[i] = *c;
  }
  return cents;
}

double RootMeanSquare(const std::vector<double>& cents) {
  if (cents.empty()) {
    return 0.0;
  }
  double sum = 0.0;
  for (double c : cents) {
    sum += c * c;
  }
  return std::sqrt(sum / static_cast<double>(cents.size()));
}

}  // namespace sorvel::fitting

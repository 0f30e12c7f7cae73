// One length found so that a note comes out on target: the cut end for the bottom note, a
// tone hole's position for its own note.
//
// The note falls as the length grows, so a secant step from the last two tries (the first
// from an estimate of the slope) closes in fast; once the target is passed, every step stays
// between the two tries that straddle it. The length never leaves its limits (a hole meeting
// its neighbour, the end meeting the last hole), and the number of tries is bounded.
#pragma once

#include <functional>
#include <optional>

namespace sorvel::acoustics {

struct ZeroSearch {
  double lowest;             // the length may not go below this
  double highest;            // nor above this
  double slopeGuess;         // cents per unit length, for the first step
  double tolerance = 0.001;  // cents
};

enum class ZeroOutcome {
  kFound,
  kNoResonance,    // the note could not be found for some length on the way
  kBelowLowest,    // the target needs a length below the lowest
  kAboveHighest,   // or above the highest
  kNoConvergence,  // the tries ran out
};

struct ZeroResult {
  ZeroOutcome outcome;
  double length;  // the last length tried
};

// A half-wave tube of `length` metres falls by about 1200 / (ln 2 · length) cents for each
// metre it grows: the slope a search starts from, for the cut end and for a tone hole alike
// (a hole's note as if the tube ended at the hole).
double HalfWaveCentsPerMetre(double length);

// `cents(length)`: how far the note lies from its target at that length, or nothing.
ZeroResult FindZeroCents(const std::function<std::optional<double>(double)>& cents, double start,
                         const ZeroSearch& search);

}  // namespace sorvel::acoustics

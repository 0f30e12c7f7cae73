// Plausible flutes chosen at random, for the acoustic model's tests and for the layouts checked
// in an independent model: 6 to 11 tone holes on the frequencies page's auto-pick scale from A3
// to A4, bore, wall and hole sizes a maker might drill, measured in tenths of a millimetre. The
// seed is fixed and every draw is taken from the generator's raw output, so that every standard
// library sees the same flutes. Needs nothing but the core.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/NoteScale.h"
#include "core/PlacementFailure.h"
#include "core/SoundSpeed.h"
#include "core/acoustics/TuningPrediction.h"

namespace sorvel::testing {

// The frequencies page's auto-pick rows (sheets/pages/FrequenciesPage.cpp): semitones above the
// first note, tone hole 1 down to the open end, for 6 to 11 holes.
inline const std::array<std::vector<int>, 6> kAutoPick = {{
    {11, 9, 7, 5, 4, 2, 0},
    {12, 11, 9, 7, 5, 4, 2, 0},
    {13, 12, 11, 9, 7, 5, 4, 2, 0},
    {14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
    {15, 14, 13, 11, 9, 7, 6, 4, 2, 1, 0},
    {14, 13, 11, 9, 7, 6, 5, 4, 3, 2, 1, 0},
}};

// A length from `low` to `high` mm in tenths, as a maker measures.
inline double Tenths(std::mt19937& random, double low, double high) {
  const auto steps = static_cast<std::uint32_t>(std::lround((high - low) * 10.0));
  return low + static_cast<double>(random() % (steps + 1)) / 10.0;
}

inline DesignState RandomDesign(std::mt19937& random) {
  DesignState design;
  design.HoleCount = kMinHoleCount + static_cast<int>(random() % 6);
  design.FirstNote = 45 + static_cast<int>(random() % 13);  // A3 to A4
  design.BoreDiameter = Tenths(random, 12.0, 22.0);
  design.WallThickness = Tenths(random, 1.5, 4.0);
  design.EmbouchureDiameter = Tenths(random, 8.0, 12.0);
  const int n = design.HoleCount;
  const std::vector<int>& rows = kAutoPick[static_cast<std::size_t>(n - kMinHoleCount)];
  for (int h = 1; h <= n; ++h) {
    design.HoleDiameter[n - h + 1] = Tenths(random, 5.0, 10.0);
    design.HoleFrequency[n - h + 1] =
        NoteFrequency(design.FirstNote + rows[static_cast<std::size_t>(h - 1)]);
  }
  design.EndFrequency = NoteFrequency(design.FirstNote);
  return design;
}

// Designs the hole calculation places with every hole inside the tube in order, the first
// `wanted` of the seeded draw.
inline std::vector<std::pair<DesignState, HoleLayout>> PlacedDesigns(int wanted) {
  std::mt19937 random(20261222);
  std::vector<std::pair<DesignState, HoleLayout>> placed;
  for (int tries = 0; tries < 50 * wanted && static_cast<int>(placed.size()) < wanted; ++tries) {
    const DesignState design = RandomDesign(random);
    HoleLayout layout;
    if (TryPlaceHoles(design, SoundSpeed, layout)) {
      continue;
    }
    if (acoustics::PredictTuning(design, layout, acoustics::ModelChoices{}).inOrder) {
      placed.emplace_back(design, layout);
    }
  }
  return placed;
}

}  // namespace sorvel::testing

// Designs the acoustic model's tests share, written as the pages give them: tone hole 1 is the
// one nearest the blowing hole.
#pragma once

#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"

namespace sorvel::testing {

inline DesignState DesignFromPages(double bore, double wall, double embouchure,
                                   const std::vector<double>& diameters,
                                   const std::vector<double>& frequencies, double end) {
  DesignState design;
  design.HoleCount = static_cast<int>(diameters.size());
  design.BoreDiameter = bore;
  design.WallThickness = wall;
  design.EmbouchureDiameter = embouchure;
  const int n = design.HoleCount;
  for (int h = 1; h <= n; ++h) {
    design.HoleDiameter[n - h + 1] = diameters[static_cast<std::size_t>(h - 1)];
    design.HoleFrequency[n - h + 1] = frequencies[static_cast<std::size_t>(h - 1)];
  }
  design.EndFrequency = end;
  return design;
}

// The worked whistle of tests/WorkedWhistle.h, as numbers.
inline DesignState SixHoleWhistle() {
  return DesignFromPages(19.0, 3.0, 10.0, std::vector<double>(6, 8.0),
                         {493.88, 440, 392, 349.23, 329.63, 293.66}, 261.63);
}

// Eleven holes on a narrower bore, the chromatic run auto-pick gives from C4.
inline DesignState ElevenHoleWhistle() {
  return DesignFromPages(
      15.0, 2.0, 10.0, std::vector<double>(11, 8.0),
      {587.33, 554.37, 493.88, 440, 392, 369.99, 349.23, 329.63, 311.13, 293.66, 277.18}, 261.63);
}

inline HoleLayout PlacedByTheHoleCalculation(const DesignState& design) {
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  return layout;
}

}  // namespace sorvel::testing

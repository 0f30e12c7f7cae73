// Designs as the pages give them, for the tests and benchmarks of the hole calculation: tone
// hole 1 is the one nearest the blowing hole, and the pages' order is turned into the solver's
// here, once. Needs nothing but the core.
#pragma once

#include <cstddef>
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

// Eleven 8 mm holes on a narrower bore (15, wall 2, blowing hole 10), the chromatic run that
// auto-pick gives from C4: D5 down to C4# over C4. Its layout is worked afresh by
// tests/reference/hole_layout.py.
inline DesignState ElevenHoleWhistle() {
  return DesignFromPages(
      15.0, 2.0, 10.0, std::vector<double>(11, 8.0),
      {587.33, 554.37, 493.88, 440, 392, 369.99, 349.23, 329.63, 311.13, 293.66, 277.18}, 261.63);
}

// Bore 19, wall 3, blowing hole 10, seven 8 mm tone holes, and the scale auto-pick gives from
// C4 for seven holes, as the note list shows it: tone hole 1 a semitone above tone hole 2,
// which no 8 mm hole can be placed for.
inline DesignState SevenHoleSemitone() {
  return DesignFromPages(19.0, 3.0, 10.0, std::vector<double>(7, 8.0),
                         {523.25, 493.88, 440, 392, 349.23, 329.63, 293.66}, 261.63);
}

inline HoleLayout PlacedByTheHoleCalculation(const DesignState& design) {
  HoleLayout layout;
  SolveHolePositions(design, SoundSpeed, layout);
  return layout;
}

}  // namespace sorvel::testing

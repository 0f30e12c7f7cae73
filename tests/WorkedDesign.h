// The worked six-hole whistle (tests/WorkedWhistle.h) as the design the results calculation
// reads from its entries, and its layout: for checks of what is drawn and printed from it.
#pragma once

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "sheets/NumberText.h"
#include "tests/WorkedWhistle.h"

namespace sorvel::testing {

inline DesignState WorkedDesign() {
  DesignState design;
  design.HoleCount = 6;
  design.BoreDiameter = static_cast<double>(TextToNumber(kWorkedBore));
  design.WallThickness = static_cast<double>(TextToNumber(kWorkedWall));
  design.EmbouchureDiameter = static_cast<double>(TextToNumber(kWorkedBlowingHole));
  for (int h = 1; h <= 6; ++h) {
    // Page hole h is solver hole 7 − h.
    design.HoleDiameter[7 - h] = static_cast<double>(TextToNumber(kWorkedToneHole));
    design.HoleFrequency[7 - h] = static_cast<double>(TextToNumber(kWorkedFrequencies[h - 1]));
  }
  design.EndFrequency = static_cast<double>(TextToNumber(kWorkedFrequencies[6]));
  return design;
}

inline HoleLayout WorkedLayout() {
  HoleLayout layout;
  SolveHolePositions(WorkedDesign(), SoundSpeed, layout);
  return layout;
}

}  // namespace sorvel::testing

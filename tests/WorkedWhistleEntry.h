// The worked six-hole whistle (tests/WorkedWhistle.h) typed into the page logic's window as a
// maker types it: six holes chosen, bore and wall, the blowing hole and every tone hole, the
// frequencies as auto-pick gives them, and the results page turned to. Nothing is calculated
// yet, so that a test can calculate it, or change an entry first.
#pragma once

#include <cstddef>

#include "core/DesignState.h"
#include "sheets/SheetSetup.h"
#include "sheets/Window.h"
#include "tests/FakeWindow.h"
#include "tests/WorkedWhistle.h"

namespace sorvel::testing {

inline void EnterWorkedWhistle(FakeWindow& window, DesignState& design) {
  window.holeCountItem = 0;
  RadioGroup1Click(window, design);
  window.edit1 = kWorkedBore;
  window.edit2 = kWorkedWall;
  window.sheets.StringGrid1.SetCell(1, 1, kWorkedBlowingHole);
  for (int h = 1; h <= 6; ++h) {
    window.sheets.StringGrid1.SetCell(1, h + 1, kWorkedToneHole);
  }
  for (int r = 0; r <= 6; ++r) {
    window.sheets.StringGrid3.SetCell(1, r, kWorkedFrequencies[static_cast<std::size_t>(r)]);
  }
  window.activePage = kResultsPage;
}

}  // namespace sorvel::testing

// The worked six-hole whistle (testing/WorkedWhistle.h) typed into the page logic's window as a
// maker types it: six holes chosen, bore and wall, the blowing hole and every tone hole, the
// frequencies as auto-pick gives them, and the results page turned to. Nothing is calculated
// yet, so that a test can calculate it, or change an entry first. And the worked whistle
// typed over into the seven-hole design that cannot be placed.
#pragma once

#include <cstddef>

#include "core/DesignState.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/pages/Window.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistle.h"

namespace sorvel::testing {

inline void EnterWorkedWhistle(FakeWindow& window) {
  window.holeCountItem = 0;
  ChooseHoleCount(window.bench, window);
  window.boreText = kWorkedBore;
  window.wallText = kWorkedWall;
  window.sheets.diameters.SetCell(1, 1, kWorkedBlowingHole);
  for (int h = 1; h <= 6; ++h) {
    window.sheets.diameters.SetCell(1, h + 1, kWorkedToneHole);
  }
  for (int r = 0; r <= 6; ++r) {
    window.sheets.frequencies.SetCell(1, r, kWorkedFrequencies[static_cast<std::size_t>(r)]);
  }
  window.activePage = kResultsPage;
}

// The worked whistle, typed, made into the seven-hole semitone design of testing/PageDesigns.h:
// seven holes chosen, the seventh 8 mm like the others, and the scale auto-pick gives from C4
// for seven holes. Tone hole 1 then stands a semitone above tone hole 2, and the calculation
// gives up at it.
inline void RetypeAsSevenHoleSemitone(FakeWindow& window) {
  window.holeCountItem = 1;
  ChooseHoleCount(window.bench, window);
  const char* scale[] = {"523.25", "493.88", "440", "392", "349.23", "329.63", "293.66", "261.63"};
  for (int r = 0; r <= 7; ++r) {
    window.sheets.frequencies.SetCell(1, r, scale[r]);
  }
  window.sheets.diameters.SetCell(1, 8, "8");
}

}  // namespace sorvel::testing

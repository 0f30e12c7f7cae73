// The worked six-hole whistle (testing/WorkedWhistle.h) as the design the results calculation
// reads from its entries, and its layout: for the hole calculation's own checks and for what is
// drawn and printed from it. Needs nothing but the core, so that the core's tests use the very
// design the pages are checked with.
#pragma once

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedWhistle.h"

namespace sorvel::testing {

// A worked text to the nearest double. The sheets read a text at extended precision and then
// keep a double; for the worked texts both come to the same bits, which
// tests/sheets/ResultsCalculationTest.cpp checks against the design the pages read.
inline double WorkedNumber(const char* text) {
  double value = 0.0;
  const char* end = text + std::strlen(text);
  const auto read = std::from_chars(text, end, value);
  if (read.ec != std::errc() || read.ptr != end) {
    throw std::invalid_argument(std::string("not a worked number: ") + text);
  }
  return value;
}

inline DesignState WorkedDesign() {
  std::vector<double> frequencies;
  for (std::size_t h = 0; h < 6; ++h) {
    frequencies.push_back(WorkedNumber(kWorkedFrequencies[h]));
  }
  return DesignFromPages(WorkedNumber(kWorkedBore), WorkedNumber(kWorkedWall),
                         WorkedNumber(kWorkedBlowingHole),
                         std::vector<double>(6, WorkedNumber(kWorkedToneHole)), frequencies,
                         WorkedNumber(kWorkedFrequencies[6]));
}

inline HoleLayout WorkedLayout() {
  return PlacedByTheHoleCalculation(WorkedDesign());
}

}  // namespace sorvel::testing

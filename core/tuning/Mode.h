// The modes a whistle or flute is made in: the chromatic steps above the tonic that its holes
// sound, within one octave.
#pragma once

#include <array>
#include <vector>

#include "core/EveryValue.h"

namespace sorvel {

enum class Mode {
  kMajor,  // Ionian
  kDorian,
  kPhrygian,
  kLydian,
  kMixolydian,
  kNaturalMinor,  // Aeolian
  kMajorPentatonic,
  kMinorPentatonic,
  kChromatic,
};

// Names every mode (core/EveryValue.h): one added above and not here fails to build.
constexpr bool IsMode(Mode mode) {
  switch (mode) {
    case Mode::kMajor:
    case Mode::kDorian:
    case Mode::kPhrygian:
    case Mode::kLydian:
    case Mode::kMixolydian:
    case Mode::kNaturalMinor:
    case Mode::kMajorPentatonic:
    case Mode::kMinorPentatonic:
    case Mode::kChromatic:
      return true;
  }
  return false;
}

// Every mode, in the order the tuning-system dialog offers them; the design file's words and
// the dialog's items are read from it.
inline constexpr std::array<Mode, 9> kModes = {
    Mode::kMajor,           Mode::kDorian,          Mode::kPhrygian,
    Mode::kLydian,          Mode::kMixolydian,      Mode::kNaturalMinor,
    Mode::kMajorPentatonic, Mode::kMinorPentatonic, Mode::kChromatic,
};
static_assert(ListsEveryValue(kModes, IsMode));

// Rising chromatic steps from 0 (the tonic), each below 12.
std::vector<int> ModeSteps(Mode mode);

}  // namespace sorvel

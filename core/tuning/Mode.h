// The modes a whistle or flute is made in: the chromatic steps above the tonic that its holes
// sound, within one octave.
#pragma once

#include <array>
#include <vector>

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

inline constexpr std::array<Mode, 9> kModes = {
    Mode::kMajor,           Mode::kDorian,          Mode::kPhrygian,
    Mode::kLydian,          Mode::kMixolydian,      Mode::kNaturalMinor,
    Mode::kMajorPentatonic, Mode::kMinorPentatonic, Mode::kChromatic,
};

// Rising chromatic steps from 0 (the tonic), each below 12.
std::vector<int> ModeSteps(Mode mode);

}  // namespace sorvel

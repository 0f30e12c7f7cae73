#include "core/tuning/Mode.h"

namespace sorvel {

std::vector<int> ModeSteps(Mode mode) {
  switch (mode) {
    case Mode::kMajor:
      return {0, 2, 4, 5, 7, 9, 11};
    case Mode::kDorian:
      return {0, 2, 3, 5, 7, 9, 10};
    case Mode::kPhrygian:
      return {0, 1, 3, 5, 7, 8, 10};
    case Mode::kLydian:
      return {0, 2, 4, 6, 7, 9, 11};
    case Mode::kMixolydian:
      return {0, 2, 4, 5, 7, 9, 10};
    case Mode::kNaturalMinor:
      return {0, 2, 3, 5, 7, 8, 10};
    case Mode::kMajorPentatonic:
      return {0, 2, 4, 7, 9};
    case Mode::kMinorPentatonic:
      return {0, 3, 5, 7, 10};
    case Mode::kChromatic:
      return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  }
  return {};
}

}  // namespace sorvel

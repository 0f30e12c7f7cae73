// The pitch of a played note as the tuner hears it: one point for each step of the detector.
//
// The detector (core/pitch/PitchDetector.h) writes a point every few milliseconds of sound,
// whether from the microphone or from a recording; the steady-note finder (SteadyNotes.h)
// reads only these points, so it knows nothing of samples, files or sound cards.
#pragma once

#include <optional>
#include <vector>

namespace sorvel {

struct PitchPoint {
  // From the start of the recording, or of listening.
  double seconds = 0.0;
  // The fundamental heard; none in silence, in breath noise, or where the detector found no
  // period it could trust.
  std::optional<double> hz;
  // How periodic the sound was, from 0 (noise) to 1 (a perfectly repeating wave).
  double confidence = 0.0;
};

using PitchTrack = std::vector<PitchPoint>;

}  // namespace sorvel

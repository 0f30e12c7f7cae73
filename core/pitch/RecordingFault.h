// Why a recording the maker chose gave no sound to tune by. The window words each for the
// maker (sheets/texts/TunerTexts.h); the reading of the file (ui/audio/RecordingFile.h) only names
// it.
#pragma once

#include <cstdint>

namespace sorvel {

enum class RecordingFault {
  // A folder, a pipe or a device: nothing with a length to read.
  kNotAFile,
  // The file is there but cannot be opened or read.
  kUnreadable,
  // No bytes, or a sound file with no samples in it.
  kEmpty,
  // Not WAV, FLAC or OGG, or broken past reading.
  kNotAudio,
  // Longer than RecordingLimits::maxSeconds.
  kTooLong,
  // Larger than RecordingLimits::maxBytes.
  kTooLarge,
};

// A tuning session is minutes of single notes; an hour-long concert or a film's soundtrack is
// not one, and would hold the window for as long as the detector takes over it (a few seconds
// a minute of sound) and a gigabyte of samples in memory.
struct RecordingLimits {
  double maxSeconds = 30.0 * 60.0;
  std::uintmax_t maxBytes = std::uintmax_t{1} << 30;
};

}  // namespace sorvel

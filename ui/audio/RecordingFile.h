// A recording the maker made of the tube, read whole for the tuner: WAV, FLAC, OGG, Opus or
// MP3 as libsndfile reads them, or a phone's M4A, 3GP, AAC, AMR or WebM as FFmpeg's libraries
// do; any number of channels mixed to one.
#pragma once

#include <filesystem>
#include <variant>
#include <vector>

#include "core/pitch/PitchTrack.h"
#include "core/pitch/RecordingFault.h"

namespace sorvel {

struct Recording {
  int sampleRate = 0;
  // One channel: the mean of the file's channels, full scale ±1; silence where a sample was
  // damaged (no number, or far past full scale).
  std::vector<float> samples;
};

// The recording at `path` (the system's name for it, ui/files/SystemText.h), or why there is none
// to tune by. A path that is no regular file (a folder, or a pipe that would wait for a writer for
// ever) is refused before it is opened, and the length and size are checked before a sample is
// read.
std::variant<Recording, RecordingFault> ReadRecording(const std::filesystem::path& path,
                                                      const RecordingLimits& limits = {});

// The pitch track of the recording at `path`, heard a chunk at a time as it is read, so that a
// half-hour recording never lies in memory whole; refused as ReadRecording refuses.
std::variant<PitchTrack, RecordingFault> HearRecording(const std::filesystem::path& path,
                                                       const RecordingLimits& limits = {});

}  // namespace sorvel

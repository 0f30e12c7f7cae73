// A recording the maker made of the tube, read whole for the tuner: WAV, FLAC, OGG, Opus or
// MP3 as libsndfile reads them, or a phone's M4A, 3GP, AAC, AMR or WebM as FFmpeg's libraries
// do; any number of channels mixed to one.
#pragma once

#include <filesystem>
#include <functional>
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

// How far the reading or the hearing of a recording has got, 0 to 1, never going back; told on
// the thread that reads, after every stretch of sound, and 1 at the end. It returns false to
// stop the reading there: the maker has opened another recording, or closed the tuner.
using RecordingProgress = std::function<bool(double done)>;

// The recording at `path` (the system's name for it, ui/files/SystemText.h), or why there is none
// to tune by. A path that is no regular file (a folder, or a pipe that would wait for a writer for
// ever) is refused before it is opened, and the length and size are checked before a sample is
// read. Stopped by `progress`, the sound read up to there.
std::variant<Recording, RecordingFault> ReadRecording(const std::filesystem::path& path,
                                                      const RecordingLimits& limits = {},
                                                      const RecordingProgress& progress = {});

// The pitch track of the recording at `path`, heard a chunk at a time as it is read, so that a
// half-hour recording never lies in memory whole; refused as ReadRecording refuses. Stopped by
// `progress`, within a tenth of a second of sound (PitchDetector::StretchSamples), the track
// heard up to there.
std::variant<PitchTrack, RecordingFault> HearRecording(const std::filesystem::path& path,
                                                       const RecordingLimits& limits = {},
                                                       const RecordingProgress& progress = {});

// The share of HearRecording's time its reading takes, the rest the detector's: a minute of WAV
// is read in a hundredth of the time it is heard in (5 ms beside 0.53 s, bench/TunerBench.cpp), a
// phone's AAC decoded in a thirtieth (18 ms, measured on a minute FFmpeg's tool coded at
// 96 kb/s), and the bar gives each its own weight, so that it moves evenly whichever the file.
inline constexpr double kReadingShareOfHearing = 0.03;

}  // namespace sorvel

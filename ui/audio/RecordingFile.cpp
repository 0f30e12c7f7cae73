#include "ui/audio/RecordingFile.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <system_error>

#include "core/pitch/PitchDetector.h"
#include "ui/audio/SoundFile.h"

namespace sorvel {

namespace {

struct CloseSoundFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

struct OpenedFile {
  SoundFile file;
  SF_INFO info{};
};

// Frames read at a time: a second or so, whatever the rate.
constexpr sf_count_t kChunkFrames = 65536;

std::variant<OpenedFile, RecordingFault> Open(const std::filesystem::path& path,
                                              const RecordingLimits& limits) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) {
    return RecordingFault::kUnreadable;
  }
  if (!std::filesystem::is_regular_file(status)) {
    return RecordingFault::kNotAFile;
  }
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error) {
    return RecordingFault::kUnreadable;
  }
  if (bytes == 0) {
    return RecordingFault::kEmpty;
  }
  if (bytes > limits.maxBytes) {
    return RecordingFault::kTooLarge;
  }
  OpenedFile opened;
  opened.file.reset(OpenSoundFile(path, SFM_READ, &opened.info));
  if (!opened.file) {
    return sf_error(nullptr) == SF_ERR_SYSTEM ? RecordingFault::kUnreadable
                                              : RecordingFault::kNotAudio;
  }
  // A phone records at 8 to 192 kHz; a header far outside what any recorder writes is a damaged
  // file, which would have the detector ask for frames of gigabytes, or put the mains hum's
  // notches above the highest frequency the file holds.
  constexpr int kLowestRate = 8000;
  constexpr int kHighestRate = 768000;
  if (opened.info.samplerate < kLowestRate || opened.info.samplerate > kHighestRate ||
      opened.info.channels <= 0) {
    return RecordingFault::kNotAudio;
  }
  if (opened.info.frames <= 0) {
    return RecordingFault::kEmpty;
  }
  if (static_cast<double>(opened.info.frames) / opened.info.samplerate > limits.maxSeconds) {
    return RecordingFault::kTooLong;
  }
  return opened;
}

// Hands the file's sound to `take` a chunk at a time, its channels mixed to one; none when not
// a sample could be read.
std::optional<RecordingFault> ReadMono(OpenedFile& opened,
                                       const std::function<void(std::span<const float>)>& take) {
  const auto channels = static_cast<std::size_t>(opened.info.channels);
  std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
  std::vector<float> mono(static_cast<std::size_t>(kChunkFrames));
  bool any = false;
  for (;;) {
    const sf_count_t read = sf_readf_float(opened.file.get(), chunk.data(), kChunkFrames);
    if (read <= 0) {
      break;
    }
    any = true;
    const auto frames = static_cast<std::size_t>(read);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      float sum = 0.0f;
      for (std::size_t channel = 0; channel < channels; ++channel) {
        // A sample that is no number (a damaged float file) would stay in the hum's filters for
        // the rest of the sound: it is heard as silence.
        const float sample = chunk[frame * channels + channel];
        sum += std::isfinite(sample) ? sample : 0.0f;
      }
      mono[frame] = sum / static_cast<float>(channels);
    }
    take(std::span<const float>(mono.data(), frames));
  }
  // A file broken before its first sample, though its header promised some.
  if (!any) {
    return sf_error(opened.file.get()) == SF_ERR_NO_ERROR ? RecordingFault::kEmpty
                                                          : RecordingFault::kNotAudio;
  }
  return std::nullopt;
}

}  // namespace

std::variant<Recording, RecordingFault> ReadRecording(const std::filesystem::path& path,
                                                      const RecordingLimits& limits) {
  auto opened = Open(path, limits);
  if (auto* fault = std::get_if<RecordingFault>(&opened)) {
    return *fault;
  }
  OpenedFile& file = std::get<OpenedFile>(opened);
  Recording recording;
  recording.sampleRate = file.info.samplerate;
  recording.samples.reserve(static_cast<std::size_t>(file.info.frames));
  if (const auto fault = ReadMono(file, [&](std::span<const float> mono) {
        recording.samples.insert(recording.samples.end(), mono.begin(), mono.end());
      })) {
    return *fault;
  }
  return recording;
}

std::variant<PitchTrack, RecordingFault> HearRecording(const std::filesystem::path& path,
                                                       const RecordingLimits& limits) {
  auto opened = Open(path, limits);
  if (auto* fault = std::get_if<RecordingFault>(&opened)) {
    return *fault;
  }
  OpenedFile& file = std::get<OpenedFile>(opened);
  PitchDetector detector(file.info.samplerate);
  PitchTrack track;
  if (const auto fault =
          ReadMono(file, [&](std::span<const float> mono) { detector.Hear(mono, track); })) {
    return *fault;
  }
  return track;
}

}  // namespace sorvel

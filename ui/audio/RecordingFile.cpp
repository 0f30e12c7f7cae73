#include "ui/audio/RecordingFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "core/pitch/PitchDetector.h"
#include "ui/audio/CodedSoundFile.h"
#include "ui/audio/SoundFile.h"
#include "ui/audio/SoundSource.h"

namespace sorvel {

namespace {

struct CloseSoundFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// A file libsndfile reads: WAV, FLAC, Ogg Vorbis and Opus, MP3 and the rest of its list.
class SndfileSource final : public SoundSource {
 public:
  SndfileSource(SNDFILE* file, const SF_INFO& info) : file_(file), info_(info) {}
  int Rate() const override { return info_.samplerate; }
  int Channels() const override { return info_.channels; }
  std::optional<std::int64_t> Frames() const override { return info_.frames; }
  std::size_t Read(std::span<float> into) override {
    const sf_count_t read = sf_readf_float(file_.get(), into.data(),
                                           static_cast<sf_count_t>(into.size()) / info_.channels);
    if (read <= 0) {
      return 0;
    }
    read_ += read;
    return static_cast<std::size_t>(read);
  }
  bool Broken() const override { return sf_error(file_.get()) != SF_ERR_NO_ERROR; }
  double ShareRead() const override {
    return info_.frames > 0 ? std::min(1.0, static_cast<double>(read_) / info_.frames) : 0.0;
  }

 private:
  std::unique_ptr<SNDFILE, CloseSoundFile> file_;
  SF_INFO info_;
  sf_count_t read_ = 0;
};

// Frames read at a time: a second or so, whatever the rate.
constexpr std::size_t kChunkFrames = 65536;

// The one place that decides which library reads a recording: libsndfile for what it knows, as
// it always has, and FFmpeg's for the coded recordings of a phone or a browser that it does not.
// By what opens rather than by the name's ending, so that a voice memo renamed .wav still opens.
std::variant<std::unique_ptr<SoundSource>, RecordingFault> OpenSource(
    const std::filesystem::path& path) {
  SF_INFO info{};
  if (SNDFILE* file = OpenSoundFile(path, SFM_READ, &info)) {
    return std::make_unique<SndfileSource>(file, info);
  }
  if (sf_error(nullptr) == SF_ERR_SYSTEM) {
    return RecordingFault::kUnreadable;
  }
  if (auto coded = OpenCodedSoundFile(path)) {
    return coded;
  }
  return RecordingFault::kNotAudio;
}

std::variant<std::unique_ptr<SoundSource>, RecordingFault> Open(const std::filesystem::path& path,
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
  auto opened = OpenSource(path);
  if (auto* fault = std::get_if<RecordingFault>(&opened)) {
    return *fault;
  }
  const SoundSource& source = *std::get<std::unique_ptr<SoundSource>>(opened);
  // A phone records at 8 to 192 kHz; a header far outside what any recorder writes is a damaged
  // file, which would have the detector ask for frames of gigabytes, or put the mains hum's
  // notches above the highest frequency the file holds.
  constexpr int kLowestRate = 8000;
  constexpr int kHighestRate = 768000;
  if (source.Rate() < kLowestRate || source.Rate() > kHighestRate || source.Channels() <= 0) {
    return RecordingFault::kNotAudio;
  }
  // A coded stream that does not give its length is measured as it is read (ReadMono).
  if (const auto frames = source.Frames()) {
    if (*frames <= 0) {
      return RecordingFault::kEmpty;
    }
    if (static_cast<double>(*frames) / source.Rate() > limits.maxSeconds) {
      return RecordingFault::kTooLong;
    }
  }
  return opened;
}

// Past this a sample is no sound a microphone gave: a float file may go a little beyond ±1
// where a loud note was saved unclipped, but not to twice full scale. A sample beyond it, as
// one that is no number, is damage (a float file written over, a header that lies about the
// samples' coding); it would ring in the hum's filters for seconds after, and pull every
// reading that follows.
constexpr double kDamagedSample = 2.0;

// One frame's sound: the mean of its channels, or silence where any of them is damaged, so that
// the detector hears past the damaged stretch as past a pause. The mean is taken in double, so
// that two channels near the float's largest do not sum to infinity.
float MixedFrame(std::span<const float> frame) {
  double sum = 0.0;
  for (const float sample : frame) {
    if (!(std::abs(sample) <= kDamagedSample)) {
      return 0.0f;
    }
    sum += sample;
  }
  return static_cast<float>(sum / static_cast<double>(frame.size()));
}

// Hands the file's sound to `take` a chunk at a time, its channels mixed to one, with the share
// of the sound read before the chunk and after it; stops where `take` says no. None when not a
// sample could be read.
std::optional<RecordingFault> ReadMono(
    SoundSource& source, const RecordingLimits& limits,
    const std::function<bool(std::span<const float>, double before, double after)>& take) {
  const auto channels = static_cast<std::size_t>(source.Channels());
  std::vector<float> chunk(kChunkFrames * channels);
  std::vector<float> mono(kChunkFrames);
  const double maxFrames = limits.maxSeconds * source.Rate();
  double heard = 0.0;
  bool any = false;
  // Never back: a coded file's bytes are read ahead of its sound, its first block before any.
  double shareRead = 0.0;
  for (;;) {
    const std::size_t frames = source.Read(chunk);
    if (frames == 0) {
      break;
    }
    any = true;
    heard += static_cast<double>(frames);
    if (heard > maxFrames) {
      return RecordingFault::kTooLong;
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
      mono[frame] = MixedFrame(std::span<const float>(chunk).subspan(frame * channels, channels));
    }
    const double before = shareRead;
    shareRead = std::max(shareRead, source.ShareRead());
    if (!take(std::span<const float>(mono.data(), frames), before, shareRead)) {
      return std::nullopt;
    }
  }
  // A file broken before its first sample, though its header promised some.
  if (!any) {
    return source.Broken() ? RecordingFault::kNotAudio : RecordingFault::kEmpty;
  }
  return std::nullopt;
}

// Tells `progress` how far the work has got, never less than it was told before: the shares a
// reading gives are each its own, and a tenth's rounding could otherwise step the bar back.
class Told {
 public:
  explicit Told(const RecordingProgress& progress) : progress_(progress) {}
  bool operator()(double done) {
    if (!progress_ || stopped_) {
      return !stopped_;
    }
    told_ = std::clamp(done, told_, 1.0);
    stopped_ = !progress_(told_);
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  const RecordingProgress& progress_;
  double told_ = 0.0;
  bool stopped_ = false;
};

}  // namespace

std::variant<Recording, RecordingFault> ReadRecording(const std::filesystem::path& path,
                                                      const RecordingLimits& limits,
                                                      const RecordingProgress& progress) {
  auto opened = Open(path, limits);
  if (auto* fault = std::get_if<RecordingFault>(&opened)) {
    return *fault;
  }
  SoundSource& source = *std::get<std::unique_ptr<SoundSource>>(opened);
  Recording recording;
  recording.sampleRate = source.Rate();
  recording.samples.reserve(static_cast<std::size_t>(source.Frames().value_or(0)));
  Told told(progress);
  if (const auto fault =
          ReadMono(source, limits, [&](std::span<const float> mono, double, double after) {
            recording.samples.insert(recording.samples.end(), mono.begin(), mono.end());
            return told(after);
          })) {
    return *fault;
  }
  told(1.0);
  return recording;
}

std::variant<PitchTrack, RecordingFault> HearRecording(const std::filesystem::path& path,
                                                       const RecordingLimits& limits,
                                                       const RecordingProgress& progress) {
  auto opened = Open(path, limits);
  if (auto* fault = std::get_if<RecordingFault>(&opened)) {
    return *fault;
  }
  SoundSource& source = *std::get<std::unique_ptr<SoundSource>>(opened);
  PitchDetector detector(source.Rate());
  PitchTrack track;
  Told told(progress);
  // Each chunk is read and then heard: the bar goes on by the reading's share of the chunk as
  // it is read, and by the detector's as each stretch of it is heard.
  const auto done = [](double read, double heard) {
    return kReadingShareOfHearing * read + (1.0 - kReadingShareOfHearing) * heard;
  };
  if (const auto fault =
          ReadMono(source, limits, [&](std::span<const float> mono, double before, double after) {
            if (!told(done(after, before))) {
              return false;
            }
            detector.Hear(mono, track, [&](std::size_t heard) {
              const double share = static_cast<double>(heard) / static_cast<double>(mono.size());
              return told(done(after, before + (after - before) * share));
            });
            return !told.Stopped();
          })) {
    return *fault;
  }
  told(1.0);
  return track;
}

}  // namespace sorvel

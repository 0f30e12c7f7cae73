// What the tuner's ear reads a recording through, whichever library opened it: libsndfile for
// the files it knows (ui/audio/SoundFile.h), FFmpeg's libraries for a phone's coded recordings
// (ui/audio/CodedSoundFile.h). ui/audio/RecordingFile.cpp decides which, and mixes and checks
// the samples either hands it in the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sorvel {

class SoundSource {
 public:
  virtual ~SoundSource() = default;

  // Frames a second, and samples a frame.
  virtual int Rate() const = 0;
  virtual int Channels() const = 0;
  // The length the file's header gives, in frames; none where the file does not say, as a bare
  // AAC stream does not.
  virtual std::optional<std::int64_t> Frames() const = 0;
  // The next frames, interleaved and full scale ±1, into `into` (whole frames of Channels()
  // samples); how many frames, 0 at the end of the sound.
  virtual std::size_t Read(std::span<float> into) = 0;
  // Whether the reading ended at damage rather than at the end of the sound.
  virtual bool Broken() const = 0;
  // How much of the sound has been read, 0 to 1, for the bar of a long recording heard: by the
  // frames handed on where the file gives its length, by its bytes where the length is only
  // known once the whole is decoded.
  virtual double ShareRead() const = 0;
};

}  // namespace sorvel

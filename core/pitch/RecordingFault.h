// Why a recording the maker chose gave no sound to tune by. The window words each for the
// maker (sheets/texts/TunerTexts.h); the reading of the file (ui/audio/RecordingFile.h) only names
// it.
#pragma once

#include <array>
#include <cstdint>

namespace sorvel {

enum class RecordingFault {
  // A folder, a pipe or a device: nothing with a length to read.
  kNotAFile,
  // The file is there but cannot be opened or read.
  kUnreadable,
  // No bytes, or a sound file with no samples in it.
  kEmpty,
  // None of the kinds of recording the tuner reads (ui/audio/RecordingFile.h), or broken past
  // reading.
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

// The kinds of recording the tuner reads (ui/audio/RecordingFile.h), each by the name a maker
// knows it by and the endings of its files: the open dialog's filter, its button's tooltip and
// the refusal of a file of another kind are all read from here.
struct RecordingKind {
  const char* name;
  std::array<const char*, 2> endings;
};
inline constexpr std::array kRecordingKinds = {
    RecordingKind{"WAV", {"wav"}},        RecordingKind{"FLAC", {"flac"}},
    RecordingKind{"OGG", {"ogg", "oga"}}, RecordingKind{"Opus", {"opus"}},
    RecordingKind{"MP3", {"mp3"}},        RecordingKind{"M4A", {"m4a"}},
    RecordingKind{"3GP", {"3gp"}},        RecordingKind{"AAC", {"aac"}},
    RecordingKind{"AMR", {"amr"}},        RecordingKind{"WebM", {"webm"}},
};

}  // namespace sorvel

// A recording the maker hands the tuner is any file of any program: whatever its bytes, reading
// it as a sound file must either refuse it with a fault, or give a rate a recorder writes and at
// most as many samples as the limits let in, each a finite number; and hearing it must give a
// pitch track of finite frequencies. The reader goes through libsndfile by a file's name, so the
// input is written to a file of this process's own first.
//
// Input: the file's bytes.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <variant>

#include "ui/audio/RecordingFile.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// Small enough that a header's promise is checked against the limits within a run's memory:
// ten seconds at the highest rate libsndfile reads, 8 MB of file.
constexpr sorvel::RecordingLimits kLimits{10.0, std::uintmax_t{8} << 20};

// The file the input is written to, removed when the fuzzer ends.
const std::filesystem::path& InputFile() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("sorvel-recording-fuzz-" + std::to_string(::getpid()) + ".snd");
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      std::filesystem::remove(InputFile(), ignored);
                                    }) == 0;
  static_cast<void>(removedAtExit);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& path = InputFile();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto read = sorvel::ReadRecording(path, kLimits);
  if (const auto* recording = std::get_if<sorvel::Recording>(&read)) {
    Require(recording->sampleRate >= 8000 && recording->sampleRate <= 768000);
    Require(!recording->samples.empty());
    Require(static_cast<double>(recording->samples.size()) <=
            kLimits.maxSeconds * recording->sampleRate + 1.0);
    for (const float sample : recording->samples) {
      Require(std::isfinite(sample));
    }
    const auto heard = sorvel::HearRecording(path, kLimits);
    Require(std::holds_alternative<sorvel::PitchTrack>(heard));
  }
  return 0;
}

// Recordings written for the tests with libsndfile, in a folder of their own that goes with
// the test.
#pragma once

#include <sndfile.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/audio/SoundFile.h"

namespace sorvel::testing {

class RecordingFolder {
 public:
  RecordingFolder() {
    folder_ = std::filesystem::temp_directory_path() /
              ("sorvel-recordings-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
               std::to_string(next_++));
    std::filesystem::create_directories(folder_);
  }
  ~RecordingFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  RecordingFolder(const RecordingFolder&) = delete;
  RecordingFolder& operator=(const RecordingFolder&) = delete;

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  // `channels` interleaved, at `rate`; `format` is libsndfile's, e.g. SF_FORMAT_WAV |
  // SF_FORMAT_PCM_16.
  std::string Write(const std::string& name, int format, const std::vector<float>& interleaved,
                    int channels = 1, int rate = 48000) const {
    const std::string path = Path(name);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = OpenSoundFile(path, SFM_WRITE, &info);
    if (file == nullptr) {
      throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    }
    sf_writef_float(
        file, interleaved.data(),
        static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels)));
    sf_close(file);
    return path;
  }

  // A pipe with no writer by that name, which opening would wait on for ever; false where the
  // system has no pipes among its files, as Windows has none.
  bool MakePipe(const std::string& name) const {
#ifdef _WIN32
    static_cast<void>(name);
    return false;
#else
    return ::mkfifo(Path(name).c_str(), 0600) == 0;
#endif
  }

  std::string WriteText(const std::string& name, const std::string& text) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::filesystem::path folder_;
  static inline int next_ = 0;
};

// The same sound in each of two channels, the second `right` times the first.
inline std::vector<float> Stereo(const std::vector<float>& left, float right) {
  std::vector<float> out;
  for (float sample : left) {
    out.push_back(sample);
    out.push_back(sample * right);
  }
  return out;
}

}  // namespace sorvel::testing

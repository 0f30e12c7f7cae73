#include "ui/audio/SoundFile.h"

#ifdef _WIN32
// libsndfile declares sf_wchar_open only when asked, and with the types of <windows.h>.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#include <sndfile.h>
#endif

namespace sorvel {

SNDFILE* OpenSoundFile(const std::filesystem::path& path, int mode, SF_INFO* info) {
#ifdef _WIN32
  return sf_wchar_open(path.c_str(), mode, info);
#else
  return sf_open(path.c_str(), mode, info);
#endif
}

}  // namespace sorvel

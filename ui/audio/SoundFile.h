// A recording opened with libsndfile by the name the system has for it: sf_open takes bytes,
// which on Windows are the ANSI code page and cannot name most files a maker saves, so there
// the UTF-16 name goes to libsndfile's sf_wchar_open (ui/audio/SoundFile.cpp).
#pragma once

#include <sndfile.h>

#include <filesystem>

namespace sorvel {

// As sf_open: `mode` SFM_READ or SFM_WRITE; null when it cannot, sf_error(nullptr) says why.
SNDFILE* OpenSoundFile(const std::filesystem::path& path, int mode, SF_INFO* info);

}  // namespace sorvel

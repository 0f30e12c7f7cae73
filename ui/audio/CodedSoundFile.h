// A recording in one of the coded forms a phone or a browser saves and libsndfile does not
// read, opened with FFmpeg's libraries: AAC or ALAC in an MP4 box (.m4a, .mp4, .3gp), AMR
// (.amr, or in a .3gp), a bare AAC stream (.aac) and Opus or Vorbis in Matroska (.webm). Only
// those containers and codecs are let through, on Linux as on Windows, where the FFmpeg built
// for Sorvel holds nothing else (tools/windows/deps.sh).
#pragma once

#include <filesystem>
#include <memory>

#include "ui/audio/SoundSource.h"

namespace sorvel {

// The sound of the file at `path`, decoded to floats at its own rate and channels; null when the
// file holds no sound in one of those forms. The first block is decoded here, so that the rate
// and channels are the decoder's own (an HE-AAC stream sounds at twice the rate its box gives).
std::unique_ptr<SoundSource> OpenCodedSoundFile(const std::filesystem::path& path);

}  // namespace sorvel

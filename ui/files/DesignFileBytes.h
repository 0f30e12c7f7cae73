// A design file's bytes on the disk, by the file's name as the system has it
// (ui/files/SystemText.h: on Linux a name need not be UTF-8).
//
// Reading takes only a plain file and never waits: a pipe or a device by that name is refused
// before anything reads from it, where opening it would wait for a writer that may never come.
// Each system's calls are in a file of their own (ui/files/DesignFileBytes.cpp for Linux,
// ui/files/DesignFileBytesWindows.cpp). Writing it is ui/files/WholeFile.h's, as for every file the
// window saves.
#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"

namespace sorvel {

// The file's bytes, one more than a design may have at most, so that the reading knows a file
// too large without taking in all of it.
std::variant<QByteArray, DesignFileProblem> ReadDesignFileBytes(
    const std::filesystem::path& fileName);

// Which file a name stands for, and as it was last written: the file's identity on its disk
// (device and inode, or volume and file index on Windows), its size and its time of writing to
// the nanosecond or the 100 ns Windows keeps. Another program that saves over the design, or
// puts another file by its name, changes one of them; none when there is no file by the name.
struct FileStamp {
  unsigned long long disk = 0;
  unsigned long long file = 0;
  long long size = 0;
  long long written = 0;  // in the system's own ticks
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::filesystem::path& fileName);

}  // namespace sorvel

// A design file's bytes on the disk, by the file's name as the system has it (a name need not
// be UTF-8: QFile::encodeName gives it for a name the window holds as text).
//
// Reading takes only a plain file and never waits: a pipe or a device by that name is refused
// before anything reads from it, where opening it would wait for a writer that may never come.
// Writing replaces the file whole or not at all: every byte goes into a new file beside it,
// which takes the old one's place only once it is all on the disk, and a write that fails at
// any step leaves the old file as it was and nothing of the new one behind.
#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>
#include <variant>

#include "sheets/DesignFile.h"

namespace sorvel {

// The file's bytes, one more than a design may have at most, so that the reading knows a file
// too large without taking in all of it.
std::variant<QByteArray, DesignFileProblem> ReadDesignFileBytes(const QByteArray& fileName);

// Puts `bytes` in place of the file, or makes it; what went wrong when it could not. A name
// that is a symbolic link replaces the file the link leads to, and the link stays.
std::optional<DesignSaveProblem> ReplaceDesignFile(const QByteArray& fileName,
                                                   std::string_view bytes);

}  // namespace sorvel

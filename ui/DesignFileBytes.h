// A design file's bytes on the disk, by the file's name as the system has it (a name need not
// be UTF-8: QFile::encodeName gives it for a name the window holds as text).
//
// Reading takes only a plain file and never waits: a pipe or a device by that name is refused
// before anything reads from it, where opening it would wait for a writer that may never come.
// Writing it is ui/WholeFile.h's, as for every file the window saves.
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

}  // namespace sorvel

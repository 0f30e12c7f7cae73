// Files written whole or not at all.
//
// A drawing or a template saved onto a full disk or a stick pulled out part way must not leave
// a cut-short file in place of the one it was to replace, nor a half-written one beside it:
// the maker would print it, or find it unreadable later, long after the message was gone.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sheets/file/DesignFile.h"

namespace sorvel {

// Every byte goes into a new file beside the old one, which takes the old one's place only
// once it is all on the disk; a write that fails at any step leaves the old file as it was and
// nothing of the new one behind. Written with the system's own calls, each system's in a file
// of its own (ui/files/WholeFilePosix.cpp, ui/files/WholeFileWindows.cpp): in Qt 6.4 a QSaveFile
// whose buffered write the disk refused still commits, and leaves an empty file in place, and its
// errors do not tell a full disk from a read-only file, which the maker is told apart.
//
// Puts `bytes` in place of the file by the name as the system has it (ui/files/SystemText.h; on
// Linux it need not be UTF-8), or makes it; what went wrong when it could not. On Linux a name
// that is a symbolic link replaces the file the link leads to, and the link stays; on Windows,
// where makers seldom have such links, the new file takes the link's own place, and the file
// it led to stays as it was. Anything but a plain file by that name (a folder, a pipe, a
// device) is left alone. On Windows a file that another program holds open without sharing it
// stays as it is too.
std::optional<DesignSaveProblem> ReplaceFileWhole(const std::filesystem::path& fileName,
                                                  std::string_view bytes);

// The hidden file a save writes beside the old one is named ".sorvel-<process>-<count>.tmp".
// One whose writing was cut short by the program's end (a kill -9, a power cut) stays behind;
// each save clears those of its folder that are stale: of this name, untouched for
// kStaleTemporaryMinutes, and written by a process that is no longer running. No other file,
// and none a running Sorvel may still be writing, is touched.
inline constexpr int kStaleTemporaryMinutes = 5;
// The process that wrote a file of that name; none for any other name.
std::optional<unsigned long> TemporaryWriterOf(std::string_view fileName);

// The same for a name the window holds as text: `path` holds `bytes` afterwards; when false, it
// holds what it held before (or is still absent), and nothing is left beside it.
bool ReplaceFileWith(const QString& path, const QByteArray& bytes);
// The same, saying what went wrong when it could not.
std::optional<DesignSaveProblem> ReplaceFileSaying(const QString& path, const QByteArray& bytes);

// What the maker is told when a file could not be written.
std::string WriteFailureText(const QString& path);
// What the maker is told once a picture or a template is on the disk, so that no save passes in
// silence: where it went.
QString WrittenText(const QString& path);

// The same with the reason, as a design that could not be saved is told of: «Не удалось
// сохранить файл «шаблон.pdf»: на диске нет места, прежний файл не изменён !».
std::string WriteFailureText(const QString& path, DesignSaveProblem problem);

}  // namespace sorvel

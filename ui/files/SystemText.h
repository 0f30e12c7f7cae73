// Text where it crosses to the system: the names of files, the program's arguments, and what
// the program prints to a terminal.
//
// Linux names a file by bytes, which need not be UTF-8, and its terminals take the local
// encoding; Windows names files in UTF-16, and the bytes of its older calls (argv, fopen) are
// in the ANSI code page, which has no letters for a Cyrillic name under a Western setting, nor
// for a Greek one under a Russian. So every file the window opens is named through here, and
// each system's form is a file of its own that CMake chooses (ui/files/SystemText.cpp on Linux,
// ui/files/SystemTextWindows.cpp on Windows); nothing else asks which system it runs on.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace sorvel {

// The name the system opens for a path the window holds as text: QFile::encodeName's bytes
// on Linux, the text's own UTF-16 on Windows.
std::filesystem::path SystemFileName(const QString& path);

// A system's name as the window shows it: on Linux a byte that is not UTF-8 shows as a
// replacement character; on Windows with forward slashes, as Qt's file dialogs give paths.
QString ShownFileName(const std::filesystem::path& name);

// One argument of the command line, as text for reading the options and as the name of a file
// as the system has it.
struct ProgramArgument {
  QString text;
  std::filesystem::path fileName;
};

// `argv`'s own arguments, read in the local encoding, the name kept as its bytes; on every
// system, for an argv made by hand.
std::vector<ProgramArgument> ArgvArguments(int argc, const char* const* argv);

// The arguments main() was given, once the application (which must exist) has taken its own
// options out: on Linux ArgvArguments; on Windows the application's Unicode ones, since argv is
// in the ANSI code page there.
std::vector<ProgramArgument> ProgramArguments(int argc, const char* const* argv);

// Prints `text` to standard output or standard error (`stream`) so that a terminal shows it:
// the local encoding on Linux; on Windows UTF-16 into a console (the parent's, since the
// program has none of its own), UTF-8 into a pipe or a file.
void PrintToTerminal(const QString& text, std::FILE* stream);

}  // namespace sorvel

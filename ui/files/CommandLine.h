// What the maker asked for on the command line:
//   sorvel            the window with nothing entered
//   sorvel FILE       the window with the design kept in FILE (*.sorvel)
//   sorvel --help     what the program takes, and nothing else
//   sorvel --version  which Sorvel this is
//   sorvel --language en|ru [FILE]   the window in English or Russian for this run only
//
// Qt takes its own options (-platform, -style, …) out of argv when the application starts;
// what is left is read here. The design's name is kept as the system gave it
// (ui/files/SystemText.h): on Linux a name that is not UTF-8 would not survive the trip through
// text.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

#include "sheets/texts/Messages.h"
#include "ui/files/SystemText.h"

namespace sorvel {

struct StartRequest {
  // Asked only for help or the version, or the options are wrong: print `output` (to standard
  // output for help and the version, to standard error for a mistake) and end with `exitCode`.
  bool exitNow = false;
  int exitCode = 0;
  QString output;
  // The design to open, as given.
  std::optional<std::filesystem::path> designFile;
  // The language asked for this run; without it, the kept choice.
  std::optional<Language> language;
};

// Help and the version are answered without a window, before a display is looked for, so that
// `sorvel --help` works in a terminal with no desktop; the rest needs the application started.
bool AsksOnlyForInformation(int argc, const char* const* argv);

// The arguments as main() has them once the application has taken its own options out
// (ProgramArguments), the program's own name first.
StartRequest ReadCommandLine(const std::vector<ProgramArgument>& arguments);
// The same for an `argv` read as ArgvArguments reads it.
StartRequest ReadCommandLine(int argc, const char* const* argv);

}  // namespace sorvel

// The command line as any terminal, desktop or script may give it: whatever the arguments,
// reading them must answer at once (help, the version, or a mistake, with something to print and
// an exit code of 0 or 2) or start the window with at most the one design named, which is one of
// the arguments as given, and a language only when one was asked for.
//
// Input: the arguments after the program's name, each ended by a zero byte.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/files/CommandLine.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The parser's help names the program by the application's name and arguments.
  static QCoreApplication application(*argc, *argv);
  QCoreApplication::setApplicationName(QStringLiteral("sorvel"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"sorvel"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) {
    arguments.push_back(current);
  }
  if (arguments.size() > 64) {
    return 0;
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  const int argc = static_cast<int>(argv.size());
  const sorvel::StartRequest request = sorvel::ReadCommandLine(argc, argv.data());
  if (request.exitNow) {
    Require(!request.output.isEmpty());
    Require(request.exitCode == 0 || request.exitCode == 2);
    return 0;
  }
  Require(request.exitCode == 0);
  // Help and the version never start a window.
  Require(!sorvel::AsksOnlyForInformation(argc, argv.data()));
  if (request.designFile) {
    bool named = false;
    for (const std::string& argument : arguments) {
      named = named || std::filesystem::path(argument) == *request.designFile;
    }
    Require(named);
  }
  if (request.language) {
    bool asked = false;
    for (const std::string& argument : arguments) {
      asked = asked || argument.find("language") != std::string::npos ||
              argument.find("-l") != std::string::npos;
    }
    Require(asked);
  }
  return 0;
}

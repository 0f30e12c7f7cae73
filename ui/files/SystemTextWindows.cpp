// Windows' form of ui/files/SystemText.h: names are UTF-16 for the wide calls, the arguments are
// Qt's Unicode ones, and a console is written in UTF-16.
#include "ui/files/SystemText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace sorvel {

std::filesystem::path SystemFileName(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

QString ShownFileName(const std::filesystem::path& name) {
  return QDir::fromNativeSeparators(QString::fromStdWString(name.native()));
}

std::vector<ProgramArgument> ArgvArguments(int argc, const char* const* argv) {
  std::vector<ProgramArgument> arguments;
  for (int i = 0; i < argc; ++i) {
    const QString text = QString::fromLocal8Bit(argv[i]);
    arguments.push_back({text, SystemFileName(text)});
  }
  return arguments;
}

std::vector<ProgramArgument> ProgramArguments(int argc, const char* const* argv) {
  // Qt reads the command line Windows keeps in UTF-16 and takes out the options it took from
  // argv, so that its list matches argv one for one.
  const QStringList texts = QCoreApplication::arguments();
  if (texts.size() != argc) {
    return ArgvArguments(argc, argv);
  }
  std::vector<ProgramArgument> arguments;
  for (const QString& text : texts) {
    arguments.push_back({text, SystemFileName(text)});
  }
  return arguments;
}

void PrintToTerminal(const QString& text, std::FILE* stream) {
  std::fflush(stream);
  const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  HANDLE handle = GetStdHandle(which);
  // A program of the window subsystem started from a console has no console of its own, and
  // no standard handles unless they were redirected: it writes into its parent's.
  if ((handle == nullptr || handle == INVALID_HANDLE_VALUE) &&
      AttachConsole(ATTACH_PARENT_PROCESS)) {
    handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  }
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return;
  }
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = text.toStdWString();
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  const QByteArray bytes = text.toUtf8();
  WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace sorvel

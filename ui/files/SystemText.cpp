// Linux's form of ui/files/SystemText.h: names are the bytes QFile makes of a text, argv is as
// given.
#include "ui/files/SystemText.h"

#include <QByteArray>
#include <QFile>

#include <string>

namespace sorvel {

std::filesystem::path SystemFileName(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString ShownFileName(const std::filesystem::path& name) {
  return QFile::decodeName(QByteArray::fromStdString(name.native()));
}

std::vector<ProgramArgument> ArgvArguments(int argc, const char* const* argv) {
  std::vector<ProgramArgument> arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.push_back({QString::fromLocal8Bit(argv[i]), std::string(argv[i])});
  }
  return arguments;
}

std::vector<ProgramArgument> ProgramArguments(int argc, const char* const* argv) {
  return ArgvArguments(argc, argv);
}

void PrintToTerminal(const QString& text, std::FILE* stream) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace sorvel

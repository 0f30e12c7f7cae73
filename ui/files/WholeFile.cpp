// What every system's ReplaceFileWhole shares: the window's names and the maker's message.
#include "ui/files/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/WindowLanguage.h"
#include "ui/files/SystemText.h"

namespace sorvel {

// Drops the reason for a failure; a caller that has to tell it uses ReplaceFileSaying.
bool ReplaceFileWith(const QString& path, const QByteArray& bytes) {
  return !ReplaceFileSaying(path, bytes).has_value();
}

// The length is passed along, so zero bytes inside the content are written too.
std::optional<DesignSaveProblem> ReplaceFileSaying(const QString& path, const QByteArray& bytes) {
  return ReplaceFileWhole(
      SystemFileName(path),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The process number in a name such as ".sorvel-4711-2.tmp", here 4711; nothing for a name of
// another form.
std::optional<unsigned long> TemporaryWriterOf(std::string_view name) {
  constexpr std::string_view kStart = ".sorvel-";
  constexpr std::string_view kEnd = ".tmp";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd) ||
      name.size() <= kStart.size() + kEnd.size()) {
    return std::nullopt;
  }
  name = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  const std::size_t dash = name.find('-');
  // Only digits, one dash, digits pass: "-2", "4711-" and "1-2-3" are refused. Ten digits are
  // enough for the largest 32-bit number, 4294967295.
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size() ||
      name.find_first_not_of("0123456789-") != std::string_view::npos ||
      name.find('-', dash + 1) != std::string_view::npos || dash > 10) {
    return std::nullopt;
  }
  unsigned long process = 0;
  for (const char digit : name.substr(0, dash)) {
    process = process * 10 + static_cast<unsigned long>(digit - '0');
  }
  return process;
}

// Names the file without its folder, in the language the window speaks now, and gives the reason.
std::string WriteFailureText(const QString& path, DesignSaveProblem problem) {
  const Language language = WindowSpoken().language;
  return SaveFailureText(NamedFile(QFileInfo(path).fileName().toStdString(), language), problem,
                         language);
}

// For a failure with no known reason: the path stands in full, as it was given.
std::string WriteFailureText(const QString& path) {
  return QCoreApplication::translate("WholeFile", "Не удалось записать файл %1 !")
      .arg(path)
      .toStdString();
}

QString WrittenText(const QString& path) {
  return QCoreApplication::translate("WholeFile", "Файл %1 сохранён.")
      .arg(QDir::toNativeSeparators(path));
}

}  // namespace sorvel

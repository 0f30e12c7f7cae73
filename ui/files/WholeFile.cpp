// What every system's ReplaceFileWhole shares: the window's names and the maker's message.
#include "ui/files/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/WindowLanguage.h"

#include "ui/files/SystemText.h"

namespace sorvel {

bool ReplaceFileWith(const QString& path, const QByteArray& bytes) {
  return !ReplaceFileSaying(path, bytes).has_value();
}

std::optional<DesignSaveProblem> ReplaceFileSaying(const QString& path, const QByteArray& bytes) {
  return ReplaceFileWhole(
      SystemFileName(path),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string WriteFailureText(const QString& path, DesignSaveProblem problem) {
  const Language language = WindowSpoken().language;
  return SaveFailureText(NamedFile(QFileInfo(path).fileName().toStdString(), language), problem,
                         language);
}

std::string WriteFailureText(const QString& path) {
  return QCoreApplication::translate("WholeFile", "Не удалось записать файл %1 !")
      .arg(path)
      .toStdString();
}

}  // namespace sorvel

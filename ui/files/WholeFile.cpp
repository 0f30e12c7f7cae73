// What every system's ReplaceFileWhole shares: the window's names and the maker's message.
#include "ui/files/WholeFile.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/files/SystemText.h"

namespace sorvel {

bool ReplaceFileWith(const QString& path, const QByteArray& bytes) {
  return !ReplaceFileWhole(
              SystemFileName(path),
              std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
              .has_value();
}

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

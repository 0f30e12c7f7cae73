#include "ui/WholeFile.h"

#include <QSaveFile>

namespace sorvel {

bool ReplaceFileWith(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes into a file of its own beside `path` and puts it in the place of `path`
  // only on commit; a failed write or a cancel takes it away again. The flush before the
  // commit makes the last buffered bytes reach the disk while a failure can still cancel.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

std::string WriteFailureText(const QString& path) {
  return "Не удалось записать файл " + path.toStdString() + " !";
}

}  // namespace sorvel

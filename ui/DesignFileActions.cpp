#include "ui/DesignFileActions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <string_view>
#include <variant>

#include "sheets/DesignEntries.h"
#include "sheets/DesignFile.h"

namespace sorvel {

namespace {

constexpr const char* kFileFilter = "Проекты Sorvel (*.sorvel)";
constexpr const char* kLastDesignFile = "last.sorvel";
constexpr const char* kSuggestedFile = "проект.sorvel";

std::string FileName(const QString& path) {
  return QFileInfo(path).fileName().toStdString();
}

// The file's bytes, one more than a design may have at most, so that the reading knows a file
// too large without taking in all of it.
std::variant<QByteArray, DesignFileProblem> ReadBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return DesignFileProblem{DesignFileProblem::kMissing, {}};
  }
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  if (file.size() > static_cast<qint64>(kMaxDesignFileBytes)) {
    return DesignFileProblem{DesignFileProblem::kTooLarge, {}};
  }
  QByteArray bytes = file.read(static_cast<qint64>(kMaxDesignFileBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    return DesignFileProblem{DesignFileProblem::kUnreadable, {}};
  }
  return bytes;
}

}  // namespace

DesignFileActions::DesignFileActions(QWidget* widget, Window& window, DesignState& design)
    : QObject(widget), widget_(widget), window_(window), design_(design) {
  setObjectName(QStringLiteral("DesignFileActions"));
  askOpenPath = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(widget_, QStringLiteral("Открыть проект"), folder,
                                        QString::fromUtf8(kFileFilter));
  };
  askSavePath = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(widget_, QStringLiteral("Сохранить проект"), suggested,
                                        QString::fromUtf8(kFileFilter));
  };
}

bool DesignFileActions::Open(const QString& path) {
  if (!OpenNamed(path, NamedDesign(FileName(path)))) {
    return false;
  }
  currentPath_ = path;
  return true;
}

bool DesignFileActions::OpenNamed(const QString& path, const std::string& designName) {
  auto bytes = ReadBytes(path);
  if (const auto* problem = std::get_if<DesignFileProblem>(&bytes)) {
    window_.ShowMessage(OpenFailureText(designName, *problem));
    return false;
  }
  const QByteArray& text = std::get<QByteArray>(bytes);
  auto read =
      ReadDesignFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
    window_.ShowMessage(OpenFailureText(designName, *problem));
    return false;
  }
  const DesignEntries& entries = std::get<DesignEntries>(read);
  ApplyEntries(window_, design_, entries);
  return true;
}

void DesignFileActions::OpenAsked() {
  const QString path = askOpenPath(DialogFolder());
  RememberFolder(path);
  if (!path.isEmpty()) {
    Open(path);
  }
}

void DesignFileActions::Save() {
  if (currentPath_.isEmpty()) {
    SaveAs();
    return;
  }
  if (!WriteEntries(currentPath_)) {
    window_.ShowMessage(SaveFailureText(NamedDesign(FileName(currentPath_))));
  }
}

void DesignFileActions::SaveAs() {
  const QString suggested =
      currentPath_.isEmpty() ? DialogFolder() + QLatin1Char('/') + QString::fromUtf8(kSuggestedFile)
                             : currentPath_;
  QString path = askSavePath(suggested);
  if (path.isEmpty()) {
    return;
  }
  RememberFolder(path);
  // A dialog that adds no suffix of its own (as a desktop's portal may) still gives a file that
  // the open dialog's filter shows.
  if (!path.endsWith(QString::fromLatin1(kDesignFileSuffix), Qt::CaseInsensitive)) {
    path += QString::fromLatin1(kDesignFileSuffix);
  }
  if (!WriteEntries(path)) {
    window_.ShowMessage(SaveFailureText(NamedDesign(FileName(path))));
    return;
  }
  currentPath_ = path;
}

void DesignFileActions::OpenLast() {
  const QString path = LastDesignPath();
  if (!QFileInfo::exists(path)) {
    window_.ShowMessage(kNoLastDesign);
    return;
  }
  // The last design is a copy kept by the program: saving it goes to a file the maker names.
  if (OpenNamed(path, kLastDesign)) {
    currentPath_.clear();
  }
}

void DesignFileActions::KeepLastDesign() {
  try {
    QDir().mkpath(QFileInfo(LastDesignPath()).path());
    WriteEntries(LastDesignPath());
  } catch (...) {
    // Nothing is kept, and the window closes all the same.
  }
}

QString DesignFileActions::LastDesignPath() const {
  const QString folder = lastDesignFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : lastDesignFolder;
  return folder + QLatin1Char('/') + QString::fromLatin1(kLastDesignFile);
}

bool DesignFileActions::WriteEntries(const QString& path) const {
  const std::string text = WriteDesignFile(CaptureEntries(window_, design_));
  // QSaveFile writes beside the file and puts the new one in its place only once every byte
  // is on the disk: a write that fails part way leaves the earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString DesignFileActions::DialogFolder() const {
  if (!currentPath_.isEmpty()) {
    return QFileInfo(currentPath_).absolutePath();
  }
  if (!lastFolder_.isEmpty()) {
    return lastFolder_;
  }
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void DesignFileActions::RememberFolder(const QString& chosenPath) {
  if (!chosenPath.isEmpty()) {
    lastFolder_ = QFileInfo(chosenPath).absolutePath();
  }
}

QString DesignFileActions::DesignBaseName() const {
  if (currentPath_.isEmpty()) {
    return QFileInfo(QString::fromUtf8(kSuggestedFile)).completeBaseName();
  }
  return QFileInfo(currentPath_).completeBaseName();
}

}  // namespace sorvel

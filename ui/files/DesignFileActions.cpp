#include "ui/files/DesignFileActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

#include <string_view>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "sheets/pages/Sheet.h"
#include "ui/WindowLanguage.h"
#include "ui/files/DesignFileBytes.h"
#include "ui/files/KeptChoices.h"
#include "ui/files/SystemText.h"
#include "ui/files/WholeFile.h"
#include "ui/pages/AboutSettings.h"

namespace sorvel {

namespace {

constexpr char kContext[] = "DesignFileActions";
constexpr const char* kLastDesignFile = "last.sorvel";

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

// The dialogs show only designs, in the language the window speaks.
QString FileFilter() {
  return Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Проекты Sorvel (*.sorvel)"));
}

// What Save As offers for a design that has no file yet; an export takes its name from it.
QString SuggestedFile() {
  return Translated(QT_TRANSLATE_NOOP("DesignFileActions", "проект.sorvel"));
}

// The name as the window shows it; a byte of a name that is not UTF-8 shows as a replacement
// character.
QString ShownName(const std::filesystem::path& fileName) {
  return QFileInfo(ShownFileName(fileName)).fileName();
}

std::string FileName(const std::filesystem::path& fileName) {
  return ShownName(fileName).toStdString();
}

enum class ChangesAnswer { kSave, kDiscard, kCancel };

// «Сохранить», «Не сохранять», «Отмена»: Return saves, Escape cancels.
ChangesAnswer AskAboutChanges(QWidget* parent, const std::string& fileName) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(about::kApplicationTitle),
                  QString::fromStdString(UnsavedChangesQuestion(fileName, WindowSpoken().language)),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Сохранить")),
                                    QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Не сохранять")),
                    QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Отмена")),
                                      QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (box.clickedButton() == save) {
    return ChangesAnswer::kSave;
  }
  return box.clickedButton() == discard ? ChangesAnswer::kDiscard : ChangesAnswer::kCancel;
}

// «Перезаписать», «Отмена»: nothing is written over another program's file unless the maker
// says so; Escape and Return both keep it.
bool AskToWriteOver(QWidget* parent, const std::string& fileName) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(about::kApplicationTitle),
                  QString::fromStdString(ReplacedOnDiskQuestion(fileName, WindowSpoken().language)),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* over = box.addButton(
      Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Перезаписать")), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Отмена")),
                                      QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return box.clickedButton() == over;
}

}  // namespace

// A sheet of entries, or the note list, whose every step of the first note shows in it.
class DesignFileActions::SheetWatch : private SheetObserver {
 public:
  SheetWatch(Sheet& sheet, DesignFileActions& actions) : sheet_(sheet), actions_(actions) {
    sheet_.AddObserver(this);
  }
  ~SheetWatch() override { sheet_.RemoveObserver(this); }
  SheetWatch(const SheetWatch&) = delete;
  SheetWatch& operator=(const SheetWatch&) = delete;

 private:
  void CellChanged(int /*column*/, int /*row*/) override { actions_.FollowEntries(); }
  void RowCountChanged() override { actions_.FollowEntries(); }
  void ColumnWidthChanged(int /*column*/) override {}
  void SelectionChanged() override {}

  Sheet& sheet_;
  DesignFileActions& actions_;
};

DesignFileActions::DesignFileActions(QWidget* widget, Workbench& bench, Window& window)
    : QObject(widget),
      widget_(widget),
      bench_(bench),
      window_(window),
      plainTitle_(widget->windowTitle()) {
  setObjectName(QStringLiteral("DesignFileActions"));
  askOpenPath = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(
        widget_, Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Открыть проект")), folder,
        FileFilter());
  };
  askSavePath = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(
        widget_, Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Сохранить проект")), suggested,
        FileFilter());
  };
  FormSheets& sheets = bench_.Sheets();
  for (Sheet* sheet : {&sheets.diameters, &sheets.noteList, &sheets.frequencies}) {
    sheetWatches_.push_back(std::make_unique<SheetWatch>(*sheet, *this));
  }
  for (PageControl box : {PageControl::kBore, PageControl::kWall}) {
    if (auto* edit = widget_->findChild<QLineEdit*>(QString::fromLatin1(ObjectName(box)))) {
      connect(edit, &QLineEdit::textChanged, this, &DesignFileActions::FollowEntries);
    }
  }
  tuningWatch_.emplace(bench_.Tuning(), [this] { FollowEntries(); });
  fittingWatch_.emplace(bench_.Fitting(), [this] { FollowEntries(); });
}

DesignFileActions::~DesignFileActions() = default;

bool DesignFileActions::Open(const QString& path) {
  return Open(SystemFileName(path));
}

bool DesignFileActions::Open(const std::filesystem::path& fileName) {
  if (!OpenNamed(fileName, NamedDesign(FileName(fileName), WindowSpoken().language))) {
    return false;
  }
  SetCurrentFile(fileName);
  KeepAsRecent();
  return true;
}

bool DesignFileActions::OpenNamed(const std::filesystem::path& fileName,
                                  const std::string& designName) {
  auto bytes = ReadDesignFileBytes(fileName);
  if (const auto* problem = std::get_if<DesignFileProblem>(&bytes)) {
    window_.ShowMessage(OpenFailureText(designName, *problem, WindowSpoken().language));
    return false;
  }
  const QByteArray& text = std::get<QByteArray>(bytes);
  auto read =
      ReadDesignFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
    window_.ShowMessage(OpenFailureText(designName, *problem, WindowSpoken().language));
    return false;
  }
  const DesignEntries& entries = std::get<DesignEntries>(read);
  ApplyEntries(bench_, window_, entries);
  emit DesignStarted();
  return true;
}

void DesignFileActions::OpenAsked() {
  if (!SettleChanges()) {
    return;
  }
  const QString path = askOpenPath(DialogFolder());
  RememberFolder(path);
  if (!path.isEmpty()) {
    Open(path);
  }
}

bool DesignFileActions::Save() {
  if (currentFile_.empty()) {
    return SaveAs();
  }
  // Another program (an editor, a copy from another computer) may have written the file since
  // it was opened or saved here: it is not written over without a word. A file gone from the
  // disk is simply made again.
  const std::optional<FileStamp> now = StampOf(currentFile_);
  if (now && now != savedStamp_ && !AskToWriteOver(widget_, FileName(currentFile_))) {
    return false;
  }
  if (!WriteEntries(currentFile_, /*quietly=*/false)) {
    return false;
  }
  MarkSaved();
  KeepAsRecent();
  return true;
}

bool DesignFileActions::SaveAs() {
  const QString suggested =
      currentFile_.empty() ? DialogFolder() + QLatin1Char('/') + SuggestedFile() : CurrentPath();
  QString path = askSavePath(suggested);
  if (path.isEmpty()) {
    return false;
  }
  RememberFolder(path);
  // A dialog that adds no suffix of its own (as a desktop's portal may) still gives a file that
  // the open dialog's filter shows.
  if (!path.endsWith(QString::fromLatin1(kDesignFileSuffix), Qt::CaseInsensitive)) {
    path += QString::fromLatin1(kDesignFileSuffix);
  }
  // A file that could not be written is not the design's file: Save goes on to the old one.
  const std::filesystem::path fileName = SystemFileName(path);
  if (!WriteEntries(fileName, /*quietly=*/false)) {
    return false;
  }
  SetCurrentFile(fileName);
  KeepAsRecent();
  return true;
}

void DesignFileActions::OpenLast() {
  if (!SettleChanges()) {
    return;
  }
  const QString path = LastDesignPath();
  if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
    window_.ShowMessage(NoLastDesignText(WindowSpoken().language));
    return;
  }
  // The last design is a copy kept by the program: saving it goes to a file the maker names.
  if (OpenNamed(SystemFileName(path), LastDesignName(WindowSpoken().language))) {
    SetCurrentFile({});
  }
}

void DesignFileActions::New() {
  if (!SettleChanges()) {
    return;
  }
  ApplyEntries(bench_, window_, DesignEntries{});
  SetCurrentFile({});
  emit DesignStarted();
}

void DesignFileActions::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
    ForgetRecentDesign(path);
    window_.ShowMessage(
        Translated(QT_TRANSLATE_NOOP("DesignFileActions",
                                     "Файла «%1» больше нет; он убран из недавних проектов."))
            .arg(QDir::toNativeSeparators(path))
            .toStdString());
    return;
  }
  if (!SettleChanges()) {
    return;
  }
  RememberFolder(path);
  Open(path);
}

void DesignFileActions::FillRecentMenu(QMenu* menu,
                                       const std::function<void(const QString& path)>& choose) {
  menu->clear();
  const QStringList paths = KeptRecentDesigns();
  if (paths.isEmpty()) {
    QAction* none = menu->addAction(
        Translated(QT_TRANSLATE_NOOP("DesignFileActions", "Недавних проектов нет")));
    none->setEnabled(false);
    return;
  }
  for (const QString& path : paths) {
    // The name first, as the maker knows the design, then where it is.
    const QFileInfo file(path);
    QAction* item = menu->addAction(file.fileName() + QStringLiteral("  (") +
                                    QDir::toNativeSeparators(file.path()) + QLatin1Char(')'));
    item->setData(path);
    connect(item, &QAction::triggered, this, [choose, path] { choose(path); });
  }
}

void DesignFileActions::KeepAsRecent() const {
  if (!currentFile_.empty()) {
    KeepRecentDesign(QFileInfo(CurrentPath()).absoluteFilePath());
  }
}

void DesignFileActions::KeepLastDesign() {
  try {
    QDir().mkpath(QFileInfo(LastDesignPath()).path());
    WriteEntries(SystemFileName(LastDesignPath()), /*quietly=*/true);
  } catch (...) {
    // Nothing is kept, and the window closes all the same.
  }
}

bool DesignFileActions::SettleChanges() {
  if (!HasUnsavedChanges()) {
    return true;
  }
  switch (AskAboutChanges(widget_, FileName(currentFile_))) {
    case ChangesAnswer::kSave:
      return Save();
    case ChangesAnswer::kDiscard:
      return true;
    case ChangesAnswer::kCancel:
      break;
  }
  return false;
}

QString DesignFileActions::CurrentPath() const {
  return ShownFileName(currentFile_);
}

bool DesignFileActions::HasUnsavedChanges() const {
  return savedEntries_ && CaptureEntries(bench_, window_) != *savedEntries_;
}

QString DesignFileActions::LastDesignPath() const {
  const QString folder = lastDesignFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : lastDesignFolder;
  return folder + QLatin1Char('/') + QString::fromLatin1(kLastDesignFile);
}

bool DesignFileActions::WriteEntries(const std::filesystem::path& fileName, bool quietly) const {
  const std::string text = WriteDesignFile(CaptureEntries(bench_, window_));
  // A design that no Sorvel would open again is not written over the one on the disk, the last
  // design kept on closing included.
  const std::optional<DesignSaveProblem> problem =
      OpensAgain(text) ? ReplaceFileWhole(fileName, text) : DesignSaveProblem::kTooLarge;
  if (problem && !quietly) {
    window_.ShowMessage(SaveFailureText(NamedDesign(FileName(fileName), WindowSpoken().language),
                                        *problem, WindowSpoken().language));
  }
  return !problem;
}

void DesignFileActions::SetCurrentFile(const std::filesystem::path& fileName) {
  currentFile_ = fileName;
  if (currentFile_.empty()) {
    savedEntries_.reset();
    savedStamp_.reset();
    widget_->setWindowModified(false);
    widget_->setWindowTitle(plainTitle_);
    return;
  }
  // Qt marks a changed design where the title has "[*]"; one in the name itself is doubled
  // so that it shows as written.
  QString name = ShownName(currentFile_);
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  widget_->setWindowTitle(name + QStringLiteral("[*] — ") + plainTitle_);
  MarkSaved();
}

void DesignFileActions::MarkSaved() {
  savedEntries_ = CaptureEntries(bench_, window_);
  savedStamp_ = StampOf(currentFile_);
  widget_->setWindowModified(false);
}

void DesignFileActions::FollowEntries() {
  if (savedEntries_) {
    widget_->setWindowModified(HasUnsavedChanges());
  }
  emit EntriesChanged();
}

QString DesignFileActions::DialogFolder() const {
  if (!currentFile_.empty()) {
    return QFileInfo(CurrentPath()).absolutePath();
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
  if (currentFile_.empty()) {
    return QFileInfo(SuggestedFile()).completeBaseName();
  }
  return QFileInfo(CurrentPath()).completeBaseName();
}

}  // namespace sorvel

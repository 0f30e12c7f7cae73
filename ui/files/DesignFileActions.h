// Keeping and opening designs from the window: the file dialogs, the messages, the window's
// title that names the open design, the question before unsaved changes are left, and the
// last design kept when the window closes.
//
// The entries themselves and the file's text are the business of sheets/pages/DesignEntries.h and
// sheets/file/DesignFile.h, the bytes on the disk of ui/files/DesignFileBytes.h; this talks to the
// maker. A design counts as changed when its entries differ from those last opened or saved. The
// sheets of entries and the two edit boxes tell of every change, the note list of every step of
// its first note, the tuning system of every new choice, the fitting bench of every cell, and each
// time the entries are compared afresh, so that typing a bore back as it was is no change.
//
// The folder ui/files/: the design and the other files on the disk, and text crossing to the
// system (file names, the command line). In: the design file's text from sheets/file/ and the
// window's names. Out: bytes written whole or not at all, and what to tell the maker when a file
// cannot be read or kept. What each system does its own way is in files of its own (…Posix.cpp,
// …Windows.cpp; SystemText.h tells why).
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sheets/Workbench.h"
#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/Window.h"
#include "ui/files/DesignFileBytes.h"

class QMenu;
class QWidget;

namespace sorvel {

class DesignFileActions : public QObject {
  Q_OBJECT

 public:
  // `widget` is the window itself, over which the dialogs come up and whose title names the
  // design; `bench` is the open design and `window` the page logic's view of the screen. Made
  // once the parameters page is; owned by the widget, which takes it down before the sheets it
  // watches.
  DesignFileActions(QWidget* widget, Workbench& bench, Window& window);
  ~DesignFileActions() override;

  // The file to open, or an empty path when the maker cancels. A file dialog unless a test
  // puts something else here.
  std::function<QString(const QString& folder)> askOpenPath;
  // The file to save to, starting from `suggested`; empty when the maker cancels.
  std::function<QString(const QString& suggested)> askSavePath;
  // Where the last design is kept: the program's data folder unless a test points elsewhere.
  QString lastDesignFolder;

  // Opens the design in the file into the window and makes it the current file; when it cannot,
  // tells the maker why and changes nothing. True when it opened. The file is named as the
  // system names it (ui/files/SystemText.h), which on Linux need not be UTF-8 (a name from the
  // command line).
  bool Open(const QString& path);
  bool Open(const std::filesystem::path& fileName);
  void OpenAsked();
  // Into the current file, or as Save As does while there is none. True when the entries are
  // on the disk.
  bool Save();
  bool SaveAs();
  void OpenLast();
  // Empty entries as the window opens with, and no current file, once the maker has said what
  // becomes of unsaved changes to the open one.
  void New();
  // One of the recent designs (ui/files/KeptChoices.h); a file no longer there is taken off
  // the list with a word, before anything is asked.
  void OpenRecent(const QString& path);
  // The recent designs as the items of `menu`, the latest first, each calling `choose` with its
  // file; one that says there are none.
  void FillRecentMenu(QMenu* menu, const std::function<void(const QString& path)>& choose);
  // The entries as they stand, kept as the last design without a word: closing the window
  // must never stop on a message, and a last design that cannot be replaced stays as it was.
  void KeepLastDesign();
  // Before the window closes or another design opens over this one: when the current file's
  // design has changed since it was opened or saved, asks whether to save it. False when the
  // maker cancels or the save fails, and the window must stay as it is.
  bool SettleChanges();

  // The file that Save writes to; empty until a design is saved or opened.
  QString CurrentPath() const;
  // True when the current file's design has changed since it was last opened or saved.
  bool HasUnsavedChanges() const;

  // Where every file dialog of the window starts: the open design's folder, else the folder
  // last chosen in any of them, else the maker's documents.
  QString DialogFolder() const;
  // A file dialog gave `chosenPath`: its folder is where the next dialog starts.
  void RememberFolder(const QString& chosenPath);
  // The open design's name without its suffix, for the names an export suggests; «проект»
  // ("design" in English) while the design has no file.
  QString DesignBaseName() const;
  QString LastDesignPath() const;

 signals:
  // Any entry changed: the one place every change of the design passes (the undo's steps,
  // ui/EntryUndoActions.h).
  void EntriesChanged();
  // A design was opened into the window, or a new one begun: its entries are all new.
  void DesignStarted();

 private:
  class SheetWatch;

  bool OpenNamed(const std::filesystem::path& fileName, const std::string& designName);
  // Writes the entries to the file; says why when it cannot, unless `quietly`.
  bool WriteEntries(const std::filesystem::path& fileName, bool quietly) const;
  // The file the window's design is now; empty for none.
  void SetCurrentFile(const std::filesystem::path& fileName);
  // The design as it stands is the current file's, unchanged.
  void MarkSaved();
  // The current file goes first among the recent designs.
  void KeepAsRecent() const;
  void FollowEntries();

  QWidget* widget_;
  Workbench& bench_;
  Window& window_;
  // The current file's name as the system has it.
  std::filesystem::path currentFile_;
  QString lastFolder_;
  // The window's title while no file is open.
  QString plainTitle_;
  // The entries as last opened from or saved to the current file; none without one.
  std::optional<DesignEntries> savedEntries_;
  // The current file as it was when it was opened or last saved here (ui/files/DesignFileBytes.h).
  std::optional<FileStamp> savedStamp_;
  std::vector<std::unique_ptr<SheetWatch>> sheetWatches_;
  // A tuning system chosen otherwise is a change to the design, as any entry is.
  std::optional<TuningSystemFollower> tuningWatch_;
  // So is a tube typed in «Подгонка по трубе», the air or the template's positions.
  std::optional<FittingBenchFollower> fittingWatch_;
};

}  // namespace sorvel

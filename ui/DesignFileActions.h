// Keeping and opening designs from the window: the file dialogs, the writing that never harms
// the file it replaces, the messages, and the last design kept when the window closes.
//
// The entries themselves and the file's text are the business of sheets/DesignEntries.h and
// sheets/DesignFile.h; this reads and writes the bytes and talks to the maker.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "core/DesignState.h"
#include "sheets/Window.h"

class QWidget;

namespace sorvel {

class DesignFileActions : public QObject {
  Q_OBJECT

 public:
  // `widget` is the window itself, over which the dialogs come up; `window` and `design` are
  // the page logic's view of it. Owned by the widget.
  DesignFileActions(QWidget* widget, Window& window, DesignState& design);

  // The file to open, or an empty path when the maker cancels. A file dialog unless a test
  // puts something else here.
  std::function<QString(const QString& folder)> askOpenPath;
  // The file to save to, starting from `suggested`; empty when the maker cancels.
  std::function<QString(const QString& suggested)> askSavePath;
  // Where the last design is kept: the program's data folder unless a test points elsewhere.
  QString lastDesignFolder;

  // Opens the design in the file into the window and makes it the current file; when it cannot,
  // tells the maker why and changes nothing. True when it opened.
  bool Open(const QString& path);
  void OpenAsked();
  // Into the current file, or as Save As does while there is none.
  void Save();
  void SaveAs();
  void OpenLast();
  // The entries as they stand, kept as the last design without a word: closing the window
  // must never stop on a message.
  void KeepLastDesign();

  // The file that Save writes to; empty until a design is saved or opened.
  const QString& CurrentPath() const { return currentPath_; }

  // Where every file dialog of the window starts: the open design's folder, else the folder
  // last chosen in any of them, else the maker's documents.
  QString DialogFolder() const;
  // A file dialog gave `chosenPath`: its folder is where the next dialog starts.
  void RememberFolder(const QString& chosenPath);
  // The open design's name without its suffix, for the names an export suggests; "проект"
  // while the design has no file.
  QString DesignBaseName() const;
  QString LastDesignPath() const;

 private:
  bool OpenNamed(const QString& path, const std::string& designName);
  // Replaces the file whole or not at all; false when it could not.
  bool WriteEntries(const QString& path) const;

  QWidget* widget_;
  Window& window_;
  DesignState& design_;
  QString currentPath_;
  QString lastFolder_;
};

}  // namespace sorvel

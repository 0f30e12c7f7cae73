// Undo and redo of the open design's entries from the keys and the corner menu: «Отменить»
// (Ctrl+Z) and «Повторить» (Ctrl+Shift+Z, Ctrl+Y), over the pages and every window beside them.
//
// The steps are the history's (sheets/history/EntryHistory.h); this tells it of every change of
// the entries where the design file learns of them (ui/files/DesignFileActions.h), of where one
// action of the maker ends (a key pressed, a click, or the event loop reached again), and of a
// design opened or begun, which starts it afresh. A line edit with typing of its own to take back
// keeps the keys, as Qt's editors do: Ctrl+Z there undoes the typing first, and the design's undo
// acts once the editor has none left, or from anywhere else.
#pragma once

#include <QObject>

#include "sheets/Workbench.h"
#include "sheets/history/EntryHistory.h"
#include "sheets/pages/Window.h"
#include "ui/pages/CornerMenu.h"

class QWidget;

namespace sorvel {

class DesignFileActions;

class EntryUndoActions : public QObject {
  Q_OBJECT

 public:
  // `widget` is the window; `file` tells of every change of the entries and of every design
  // opened; `actions` are the corner menu's, whose «Отменить» and «Повторить» this keeps on or
  // off and words (the window runs them, as it runs every handler). The
  // entries as they stand now are the start. Owned by the widget, and taken down before `file`.
  EntryUndoActions(QWidget* widget, Workbench& bench, Window& window, DesignFileActions& file,
                   const MenuActions& actions);
  ~EntryUndoActions() override;

  // One step back or on, put into the window; nothing when there is none.
  void Undo();
  void Redo();
  const EntryHistory& History() const { return history_; }

 protected:
  // A key or a click ends the action before it; Ctrl+Z goes past a line edit with nothing of
  // its own to undo.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  void Start();
  // The actions on while there is a step, and saying what it is.
  void ShowSteps();

  Workbench& bench_;
  Window& window_;
  const MenuActions actions_;
  EntryHistory history_;
  // A Break is on its way through the event loop.
  bool breakPosted_ = false;
};

}  // namespace sorvel

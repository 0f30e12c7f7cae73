#include "ui/ToolWindowKeys.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "ui/pages/CornerMenu.h"

namespace sorvel {

namespace {

// Esc as a dialog takes it: only once the control with the focus has let it pass, so that a cell
// editor reverts, or a combo box's list closes, before the window does.
class CloseOnEscape : public QObject {
 public:
  explicit CloseOnEscape(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        window_->close();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

// A menu's key takes what is being typed into a cell of the window first, as Enter would: the
// actions are the main window's, and saving, printing or opening the tuner from the fitting
// table must see the note the maker has just typed. The key reaches the action before it
// triggers; only a key pressed in `window` commits `window`'s cells, so each window keeps its
// own cells and the pages keep theirs.
class TakeCellsFirst : public QObject {
 public:
  explicit TakeCellsFirst(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      if (QWidget* focus = QApplication::focusWidget();
          focus != nullptr && focus->window() == window_) {
        CommitCellTypedInto(focus);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The cell being typed into is the one whose editor has the focus: an editor the focus has
  // left has written its text already, as Qt's delegates do on leaving.
  static void CommitCellTypedInto(QWidget* focus) {
    for (QWidget* above = focus->parentWidget(); above != nullptr; above = above->parentWidget()) {
      auto* view = qobject_cast<QAbstractItemView*>(above);
      if (view == nullptr) {
        continue;
      }
      const QModelIndex cell = view->currentIndex();
      QWidget* editor = view->indexWidget(cell);
      QAbstractItemDelegate* delegate = view->itemDelegateForIndex(cell);
      if (editor != nullptr && delegate != nullptr &&
          (editor == focus || editor->isAncestorOf(focus))) {
        // The view writes the editor's text into the model on commitData and closes it on
        // closeEditor; with no hint the cursor stays on the cell, as a click elsewhere leaves it.
        // The model may lay its rows out anew on the text taken, and close the editor itself.
        const QPointer<QWidget> typedInto = editor;
        emit delegate->commitData(editor);
        if (typedInto != nullptr && view->indexWidget(view->currentIndex()) == typedInto) {
          emit delegate->closeEditor(typedInto, QAbstractItemDelegate::NoHint);
        }
      }
      return;
    }
  }

  QWidget* window_;
};

}  // namespace

void ShareToolWindowKeys(QWidget* window, const MenuActions& actions) {
  // An action's window shortcut works in every window it is added to; the menu keeps it.
  auto* takeCells = new TakeCellsFirst(window);
  for (QAction* action : ActionsWithKeys(actions)) {
    window->addAction(action);
    action->installEventFilter(takeCells);
  }
  window->installEventFilter(new CloseOnEscape(window));
  // Ctrl+W everywhere, and the system's own key for closing a window where it has another
  // (Ctrl+F4 on Windows).
  QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
  if (!closeKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_W))) {
    closeKeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_W));
  }
  auto* close = new QShortcut(window);
  close->setObjectName(QStringLiteral("CloseToolWindow"));
  close->setKeys(closeKeys);
  QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace sorvel

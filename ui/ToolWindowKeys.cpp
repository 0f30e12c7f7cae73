#include "ui/ToolWindowKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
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

}  // namespace

void ShareToolWindowKeys(QWidget* window, const MenuActions& actions) {
  // An action's window shortcut works in every window it is added to; the menu keeps it.
  for (QAction* action : ActionsWithKeys(actions)) {
    window->addAction(action);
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

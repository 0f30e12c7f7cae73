#include "tests/ui/MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

namespace sorvel::testing {

MessageRecorder::MessageRecorder(std::function<int()> currentPage)
    : currentPage_(std::move(currentPage)) {
  qApp->installEventFilter(this);
}

MessageRecorder::~MessageRecorder() {
  qApp->removeEventFilter(this);
}

bool MessageRecorder::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box != nullptr && event->type() == QEvent::Show) {
    ShownMessage shown;
    shown.caption = box->windowTitle();
    shown.icon = box->icon();
    shown.text = box->text();
    for (QAbstractButton* button : box->buttons()) {
      shown.buttons << button->text();
    }
    shown.modality = box->windowModality();
    shown.pageWhenShown = currentPage_ ? currentPage_() : -1;
    messages_.push_back(shown);
    QString answer;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.erase(answers_.begin());
    }
    // The box is shown before its event loop starts; a button pressed now would close it
    // with nothing left to end that loop.
    QMetaObject::invokeMethod(
        box,
        [guard = QPointer<QMessageBox>(box), answer] {
          if (!guard || guard->buttons().isEmpty()) {
            return;
          }
          QAbstractButton* pressed = guard->buttons().constFirst();
          for (QAbstractButton* button : guard->buttons()) {
            if (button->text() == answer) {
              pressed = button;
            }
          }
          pressed->click();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorvel::testing

// Answers every message box the window raises and keeps what it said.
//
// Installed on the application, it notes the caption, icon, text and buttons of each box as
// the box is shown, then presses its one button once the box's own event loop is running; a
// box that asks a question gets the answer the test gave for it, else its first button.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace sorvel::testing {

struct ShownMessage {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QStringList buttons;
  Qt::WindowModality modality = Qt::NonModal;
  int pageWhenShown = -1;
};

class MessageRecorder : public QObject {
  Q_OBJECT

 public:
  // `currentPage` tells which page of the window was showing when a box came up.
  explicit MessageRecorder(std::function<int()> currentPage = {});
  ~MessageRecorder() override;

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }
  // The next box is answered with the button of this text.
  void AnswerNextWith(const QString& button) { answers_.push_back(button); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<int()> currentPage_;
  std::vector<ShownMessage> messages_;
  std::vector<QString> answers_;
};

}  // namespace sorvel::testing

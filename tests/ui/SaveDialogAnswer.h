// Answers the next save dialog the window opens, as a maker would: a file name, then "Save".
//
// The dialog shows the folder it last saw and moves to the one named only as its file list
// loads; "Save" pressed before the dialog has taken the whole name in would save somewhere
// else. So the answer waits, a turn of the event loop at a time, until the dialog says the
// chosen file is the one named.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <QTimer>

namespace sorvel::testing {

class SaveDialogAnswer {
 public:
  // `expected`: what the dialog reports once it has taken `name` in; the name itself unless
  // the dialog adds to it.
  explicit SaveDialogAnswer(const QString& name, const QString& expected = {})
      : name_(name), expected_(expected.isEmpty() ? name : expected) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  bool Answered() const { return answered_; }

 private:
  void Answer() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      return;
    }
    if (dialog->selectedFiles().value(0) != expected_) {
      dialog->selectFile(name_);
      return;
    }
    timer_.stop();
    answered_ = true;
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, through QDialog
  }

  QString name_;
  QString expected_;
  QTimer timer_;
  bool answered_ = false;
};

}  // namespace sorvel::testing

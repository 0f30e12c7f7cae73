#include "ui/MessageBoxes.h"

#include <QMessageBox>
#include <QString>

#include "ui/pages/AboutSettings.h"

namespace sorvel {

namespace {

void ShowBox(QWidget* parent, const char* caption, QMessageBox::Icon icon,
             const std::string& text) {
  QMessageBox box(icon, QString::fromUtf8(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void ShowPlainMessage(QWidget* parent, const std::string& text) {
  ShowBox(parent, about::kApplicationTitle, QMessageBox::NoIcon, text);
}

void ShowErrorDialog(QWidget* parent, const std::string& text) {
  ShowBox(parent, "Error", QMessageBox::Critical, text);
}

void ShowApplicationError(QWidget* parent, const std::string& message) {
  ShowBox(parent, about::kApplicationTitle, QMessageBox::Critical, ApplicationErrorText(message));
}

std::string ApplicationErrorText(const std::string& message) {
  if (!message.empty() && message.back() == '.') {
    return message;
  }
  return message + '.';
}

}  // namespace sorvel

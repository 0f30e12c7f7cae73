// The corner menu's actions that keep and open designs, the design named on the command line,
// and the last design kept as the window closes.
#include <QCloseEvent>

#include "ui/DesignFileActions.h"
#include "ui/Main.h"

namespace sorvel {

void TMainForm::OpenDesign() {
  designFile_->OpenAsked();
}

void TMainForm::SaveDesign() {
  designFile_->Save();
}

void TMainForm::SaveDesignAs() {
  designFile_->SaveAs();
}

void TMainForm::OpenLastDesign() {
  designFile_->OpenLast();
}

void TMainForm::OpenDesignAtStart(const QString& path) {
  RunHandler([this, &path] { designFile_->Open(path); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  designFile_->KeepLastDesign();
  QWidget::closeEvent(event);
}

}  // namespace sorvel

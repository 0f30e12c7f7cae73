// The corner menu's actions that keep and open designs, the design named on the command line,
// and the last design kept as the window closes, once the maker has said what becomes of
// unsaved changes to their file.
#include <QCloseEvent>
#include <QLineEdit>

#include "ui/files/DesignFileActions.h"
#include "ui/pages/Main.h"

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

void TMainForm::NewDesign() {
  designFile_->New();
  // The maker's first keys go into the bore, as when the window opened.
  if (ActivePageIndex() == kParametersPage) {
    parameters_.Edit1->setFocus(Qt::OtherFocusReason);
  }
}

void TMainForm::OpenRecentDesign(const QString& path) {
  designFile_->OpenRecent(path);
}

void TMainForm::OpenDesignAtStart(const QString& path) {
  RunHandler([this, &path] { designFile_->Open(path); });
}

void TMainForm::OpenDesignAtStart(const std::filesystem::path& fileName) {
  RunHandler([this, &fileName] { designFile_->Open(fileName); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Changes to the maker's own file are theirs to keep or leave; cancelled, or not saved, the
  // window stays open and keeps nothing.
  if (!designFile_->SettleChanges()) {
    event->ignore();
    return;
  }
  designFile_->KeepLastDesign();
  QWidget::closeEvent(event);
}

}  // namespace sorvel

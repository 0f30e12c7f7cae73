// The corner menu's actions that take the layout to the tube: the drawing and the template.
#include <QString>

#include "sheets/LayoutAvailability.h"
#include "sheets/TubeMeasures.h"
#include "ui/DrawingWindow.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"
#include "ui/TemplatePrinting.h"

namespace sorvel {

void TMainForm::ShowDrawing() {
  if (!drawingWindow_) {
    // A window of its own, but the form's: it closes with the form and never keeps the
    // program running alone.
    drawingWindow_ = std::make_shared<DrawingWindow>(calculation_, this);
  }
  drawingWindow_->show();
  drawingWindow_->raise();
  drawingWindow_->activateWindow();
}

void TMainForm::PrintTemplate() {
  if (const auto reason = LayoutUnavailableReason(calculation_)) {
    sorvel::ShowPlainMessage(this, *reason);
    return;
  }
  const SolvedDesign& solved = *calculation_.LastSolved();
  if (!PrintTemplateWithDialog(this, MeasureTube(solved.design, solved.layout))) {
    sorvel::ShowPlainMessage(this, "Не удалось начать печать !");
  }
}

void TMainForm::ExportTemplatePdf() {
  if (const auto reason = LayoutUnavailableReason(calculation_)) {
    sorvel::ShowPlainMessage(this, *reason);
    return;
  }
  const SolvedDesign& solved = *calculation_.LastSolved();
  QString path;
  if (!ExportTemplatePdfWithDialog(this, MeasureTube(solved.design, solved.layout), &path)) {
    sorvel::ShowPlainMessage(this, "Не удалось записать файл " + path.toStdString() + " !");
  }
}

}  // namespace sorvel

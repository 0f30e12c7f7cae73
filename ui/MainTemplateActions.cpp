// The corner menu's actions that take the layout to the tube: the drawing and the template.
#include <QAction>
#include <QString>

#include "sheets/LayoutAvailability.h"
#include "sheets/TubeMeasures.h"
#include "sheets/TuningReport.h"
#include "ui/DrawingWindow.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"
#include "ui/TemplatePrinting.h"

namespace sorvel {

void TMainForm::ShowDrawing() {
  if (drawingWindow_ == nullptr) {
    // A window of its own, but the form's: it closes with the form and never keeps the
    // program running alone.
    drawingWindow_ = new DrawingWindow(calculation_, this);
  }
  drawingWindow_->show();
  drawingWindow_->raise();
  drawingWindow_->activateWindow();
}

std::optional<TubeMeasures> TMainForm::TubeForTemplate() {
  if (const auto reason = LayoutUnavailableReason(calculation_)) {
    ShowMessage(*reason);
    return std::nullopt;
  }
  const SolvedDesign& solved = *calculation_.LastSolved();
  if (!actions_.TemplateRefined->isChecked()) {
    return MeasureTube(solved.design, solved.layout, PositionSource::kCalculated);
  }
  // The refined positions in the air the tuning check was last run in.
  const RefinedPositions refined = RefinePositionsOf(solved, airTemperature_);
  if (!refined.layout) {
    ShowMessage("Уточнённых положений для этого расчёта нет: " + refined.text +
                " Выберите положения по расчёту !");
    return std::nullopt;
  }
  return MeasureTube(solved.design, *refined.layout, PositionSource::kRefined);
}

void TMainForm::PrintTemplate() {
  if (const auto tube = TubeForTemplate()) {
    if (const auto problem = TemplatePrinting::Of(this).Print(*tube)) {
      ShowMessage(*problem);
    }
  }
}

void TMainForm::ExportTemplatePdf() {
  if (const auto tube = TubeForTemplate()) {
    if (const auto problem = TemplatePrinting::Of(this).ExportPdf(*tube, *designFile_)) {
      ShowMessage(*problem);
    }
  }
}

}  // namespace sorvel

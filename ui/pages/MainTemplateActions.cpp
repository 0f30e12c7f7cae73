// The corner menu's actions that print the template; the positions it prints are the
// workbench's (sheets/Workbench.h), chosen in the corner menu.
#include <QString>

#include <utility>

#include "sheets/Workbench.h"
#include "sheets/drawing/TubeMeasures.h"
#include "ui/MessageBoxes.h"
#include "ui/WindowLanguage.h"
#include "ui/pages/Main.h"
#include "ui/printing/TemplatePrinting.h"

namespace sorvel {

std::optional<TubeMeasures> TMainForm::TubeForTemplate() {
  TemplateTube outcome = workbench_.TubeForTemplate();
  if (!outcome.tube) {
    ShowMessage(TemplateTubeText(outcome, WindowSpoken().language));
  }
  return std::move(outcome.tube);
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

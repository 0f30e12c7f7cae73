// The corner menu's actions that print the template; the positions it prints are chosen in
// ui/LayoutActions.h.
#include <QString>

#include "sheets/TubeMeasures.h"
#include "ui/LayoutActions.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"
#include "ui/TemplatePrinting.h"

namespace sorvel {

std::optional<TubeMeasures> TMainForm::TubeForTemplate() {
  return layout_->TubeForTemplate();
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

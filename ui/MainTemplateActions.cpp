// The corner menu's actions that take the layout to the tube: the drawing and the template.
#include "ui/Main.h"

namespace sorvel {

void TMainForm::ShowDrawing() {}
void TMainForm::PrintTemplate() {}
void TMainForm::ExportTemplatePdf() {}

}  // namespace sorvel

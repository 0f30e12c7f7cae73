// The corner menu's actions that keep and open designs.
#include "ui/Main.h"

namespace sorvel {

void TMainForm::OpenDesign() {}
void TMainForm::SaveDesign() {}
void TMainForm::SaveDesignAs() {}
void TMainForm::OpenLastDesign() {}

}  // namespace sorvel

// The corner menu's acoustic check.
#include "ui/Main.h"

namespace sorvel {

void TMainForm::ShowTuningCheck() {}

}  // namespace sorvel

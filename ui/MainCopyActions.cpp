// The corner menu's copy of the results.
#include "ui/Main.h"

namespace sorvel {

void TMainForm::CopyResults() {}

}  // namespace sorvel

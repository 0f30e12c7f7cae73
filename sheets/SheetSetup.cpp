#include "sheets/SheetSetup.h"

#include "sheets/NumberSeparators.h"

#include "sheets/NumberText.h"

#include "sheets/FrequenciesPage.h"

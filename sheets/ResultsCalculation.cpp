#include "sheets/ResultsCalculation.h"

#include "core/NoteScale.h"

// What the maker reads when a Scala file is refused: the file, the line, and what stood there,
// in the window's words (the reader says only which problem it met, core/tuning/ScalaFile.h).
#pragma once

#include <string>

#include "core/tuning/ScalaFile.h"

namespace sorvel {

enum class ScalaFileKind {
  kScale,            // .scl
  kKeyboardMapping,  // .kbm
};

// "Не удалось открыть шкалу «a.scl», строка 3: вместо высоты ноты «abc» !"
std::string ScalaProblemText(ScalaFileKind kind, const std::string& fileName,
                             const ScalaProblem& problem);

// The file could not be read from the disk at all.
std::string ScalaUnreadableText(ScalaFileKind kind, const std::string& fileName);

}  // namespace sorvel

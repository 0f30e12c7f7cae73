// The decimal and thousands separators the maker's own system names for numbers, before
// sheets/numbers/NumberSeparators.h fills in what it leaves out.
//
// Each system keeps them in its own place, so each has its file, and CMake builds the one of
// the system it builds for: on Linux the C++ locale that LC_ALL, LC_NUMERIC or LANG names
// (LocalePunctuation.cpp); on Windows the regional settings of the user
// (LocalePunctuationWindows.cpp), where no environment variable takes part and the C++
// library knows no locale but "C".
#pragma once

#include <string>

namespace sorvel {

struct LocalePunctuation {
  // UTF-8; empty where the system names none, or names one that is no character.
  std::string decimal;
  // Empty too where the locale does not group digits at all.
  std::string thousands;
};

LocalePunctuation UserLocalePunctuation();

}  // namespace sorvel

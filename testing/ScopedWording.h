// The language and the unit the sheets word their texts in, chosen for as long as a test
// needs them and put back to Russian and millimetres, as the window starts, however it ends.
#pragma once

#include <string>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"

namespace sorvel::testing {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) { SetCurrentLanguage(language); }
  ~ScopedLanguage() { SetCurrentLanguage(Language::kRussian); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

class ScopedLengthUnit {
 public:
  explicit ScopedLengthUnit(LengthUnit unit) { SetCurrentLengthUnit(unit); }
  ~ScopedLengthUnit() { SetCurrentLengthUnit(LengthUnit::kMillimetres); }
  ScopedLengthUnit(const ScopedLengthUnit&) = delete;
  ScopedLengthUnit& operator=(const ScopedLengthUnit&) = delete;
};

// A Cyrillic letter, U+0400 to U+04FF, is a lead byte 0xD0 to 0xD3 in UTF-8; no other
// character of an English text starts so.
inline bool HasCyrillicLetter(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) {
      return true;
    }
  }
  return false;
}

}  // namespace sorvel::testing

// The language the pages word their texts in, chosen for as long as a test needs it and put
// back to Russian, as the window starts, however it ends. Every other length and text is
// worded in the Spoken a test hands it.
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

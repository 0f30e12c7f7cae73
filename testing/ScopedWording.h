// What a test of wording needs beside the Spoken it hands the code under test (the pages take
// theirs from the fake window's Speaks, testing/FakeWindow.h): whether a text has any
// Russian left in it.
#pragma once

#include <string>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"

namespace sorvel::testing {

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

#include "sheets/numbers/LocalePunctuation.h"

#include <locale>
#include <stdexcept>

namespace sorvel {

namespace {

// A wide character of the locale as UTF-8; empty for the null character and for anything
// that is not a Unicode scalar value, so that the caller falls back to its own choice.
std::string Utf8(wchar_t wide) {
  const auto code = static_cast<unsigned long>(wide);
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {};
  }
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

}  // namespace

LocalePunctuation UserLocalePunctuation() {
  std::locale locale;
  try {
    locale = std::locale("");
  } catch (const std::runtime_error&) {
    return {};
  }
  // The wide facet, because the separators of many locales are not single bytes: the
  // Russian and French ones group thousands with a narrow no-break space.
  const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(locale);
  LocalePunctuation found;
  found.decimal = Utf8(punctuation.decimal_point());
  if (!punctuation.grouping().empty()) {
    found.thousands = Utf8(punctuation.thousands_sep());
  }
  return found;
}

}  // namespace sorvel

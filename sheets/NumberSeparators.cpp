#include "sheets/NumberSeparators.h"

#include <locale>
#include <stdexcept>
#include <utility>

namespace sorvel {

namespace {

NumberSeparators& Current() {
  static NumberSeparators current;
  return current;
}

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

const NumberSeparators& CurrentSeparators() {
  return Current();
}

void SetCurrentSeparators(NumberSeparators separators) {
  Current() = std::move(separators);
}

NumberSeparators SeparatorsFromEnvironment() {
  NumberSeparators separators;
  std::locale locale;
  try {
    locale = std::locale("");
  } catch (const std::runtime_error&) {
    return separators;
  }
  // The wide facet, because the separators of many locales are not single bytes: the
  // Russian and French ones group thousands with a narrow no-break space.
  const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(locale);
  if (std::string decimal = Utf8(punctuation.decimal_point()); !decimal.empty()) {
    separators.decimal = std::move(decimal);
  }
  // Only the memory figures on the about page group their digits, and a locale such as
  // "C" groups none. Such a locale still gets a separator a maker reads as grouping: the
  // comma, unless the comma is already the decimal separator, where "16,303,968 KB" would
  // read as sixteen kilobytes; then a no-break space, the grouping of the comma locales
  // that use a space, which also keeps the figure on one line of its label.
  std::string thousands;
  if (!punctuation.grouping().empty()) {
    thousands = Utf8(punctuation.thousands_sep());
  }
  if (thousands.empty() || thousands == separators.decimal) {
    thousands = separators.decimal == "," ? "\u00a0" : ",";
  }
  separators.thousands = std::move(thousands);
  return separators;
}

ScopedSeparators::ScopedSeparators(NumberSeparators separators) : saved_(CurrentSeparators()) {
  SetCurrentSeparators(std::move(separators));
}

ScopedSeparators::~ScopedSeparators() {
  SetCurrentSeparators(std::move(saved_));
}

}  // namespace sorvel

// The separators of the user's regional settings on Windows, where the C++ library's locales
// are "C" alone (std::locale("") throws under MinGW) and LC_ALL or LANG mean nothing: Windows
// itself says what the maker chose, overrides in the settings included.
#include "sheets/numbers/LocalePunctuation.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace sorvel {

namespace {

// One of the user locale's texts as UTF-8; empty when Windows will not give it.
std::string LocaleText(LCTYPE what) {
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, nullptr, 0);
  if (length <= 1) {
    return {};
  }
  std::vector<wchar_t> wide(static_cast<std::size_t>(length));
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, wide.data(), length) != length) {
    return {};
  }
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length - 1,
                                        nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) {
    return {};
  }
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length - 1, text.data(), bytes,
                      nullptr, nullptr);
  return text;
}

}  // namespace

LocalePunctuation UserLocalePunctuation() {
  LocalePunctuation found;
  found.decimal = LocaleText(LOCALE_SDECIMAL);
  // The sizes of the groups, "3;0" for thousands; a locale that groups no digits says "0".
  const std::string grouping = LocaleText(LOCALE_SGROUPING);
  if (!grouping.empty() && grouping.front() != '0') {
    found.thousands = LocaleText(LOCALE_STHOUSAND);
  }
  return found;
}

}  // namespace sorvel

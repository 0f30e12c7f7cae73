// A second reading of number texts, written apart from sheets/numbers/NumberText.cpp, for the
// fuzzers to hold TextToNumber against.
//
// The grammar is walked here by hand; the value is then left to the C library's strtold on the
// text with its separator turned into a point. The fuzzers never set a locale, so strtold
// reads in the "C" locale.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sorvel::fuzz {

// The separators a maker's locale may have: a point, a comma, and a two-byte one, so that no
// part of the reading may count on one byte.
inline constexpr std::string_view kDecimalSeparators[] = {".", ",", "\u066b"};
inline constexpr std::string_view kThousandsSeparators[] = {",", ".", "\u066c"};

struct ReferenceReading {
  bool accepted = false;
  long double value = 0.0L;
};

inline bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

inline ReferenceReading ReadByGrammar(std::string_view text, std::string_view decimal) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') {
    ++begin;
  }
  while (end > begin && text[end - 1] == ' ') {
    --end;
  }
  const std::string_view body = text.substr(begin, end - begin);

  // What the C library is given: the body with its separator as a point.
  std::string rewritten;
  std::size_t at = 0;
  const auto take = [&](std::size_t count) {
    rewritten.append(body.substr(at, count));
    at += count;
  };
  if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
    take(1);
  }
  bool mantissaDigits = false;
  while (at < body.size() && IsDecimalDigit(body[at])) {
    take(1);
    mantissaDigits = true;
  }
  bool separator = false;
  if (body.substr(at).starts_with(decimal)) {
    at += decimal.size();
    rewritten += '.';
    separator = true;
    while (at < body.size() && IsDecimalDigit(body[at])) {
      take(1);
      mantissaDigits = true;
    }
  }
  if (!mantissaDigits && !separator) {
    return {};
  }
  const std::size_t mantissaEnd = rewritten.size();
  if (at < body.size() && (body[at] == 'E' || body[at] == 'e')) {
    take(1);
    if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
      take(1);
    }
    while (at < body.size() && IsDecimalDigit(body[at])) {
      take(1);
    }
  }
  if (at != body.size()) {
    return {};
  }

  // A separator with no digit is zero whatever the exponent; strtold would refuse it.
  if (!mantissaDigits) {
    return {true, rewritten[0] == '-' ? -0.0L : 0.0L};
  }
  char* stop = nullptr;
  const long double value = std::strtold(rewritten.c_str(), &stop);
  // strtold leaves an exponent letter (and its sign) with no digits unread: exponent 0.
  const std::size_t read = static_cast<std::size_t>(stop - rewritten.c_str());
  if (read != rewritten.size() && read != mantissaEnd) {
    std::abort();  // the grammar and strtold disagree on a text this file let through
  }
  if (std::isinf(value)) {
    return {};
  }
  return {true, value};
}

}  // namespace sorvel::fuzz

#include "sheets/numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "sheets/numbers/NumberSeparators.h"

namespace sorvel {

namespace {

// Significant digits of the first look at a value: enough to settle the rounding of every
// value but the few that lie on, or within 10^-20 of, a half, which are looked at in full.
constexpr int kQuickPrecision = 20;
// Digits after the first of a double's exact decimal expansion: no double needs more
// than 767 significant digits, so this one is the value itself.
constexpr int kExactPrecision = 800;
// More digits than any double has before its point, for rounding to whole numbers.
constexpr int kAllDigits = kExactPrecision;

// A positive finite double written out as d0.d1d2… × 10^exponent with d0 ≠ 0, either to
// kQuickPrecision digits after the first (rounded) or to kExactPrecision (exact).
class Expansion {
 public:
  Expansion(double magnitude, int precision) {
    const auto result = std::to_chars(text_.data(), text_.data() + text_.size(), magnitude,
                                      std::chars_format::scientific, precision);
    // The text is "d.ddd…e±xx": the digits sit at 0 and from 2 on, the exponent after 'e'.
    count_ = precision + 1;
    const char* exponent = text_.data() + count_ + 2;
    if (*exponent == '+') {
      ++exponent;
    }
    std::from_chars(exponent, result.ptr, exponent_);
  }

  int Exponent() const { return exponent_; }
  int Count() const { return count_; }

  // Digit `index` counted from the first; the digits beyond the written ones are zeros.
  char Digit(int index) const {
    if (index >= count_) {
      return '0';
    }
    return index == 0 ? text_[0] : text_[static_cast<std::size_t>(index) + 1];
  }

 private:
  std::array<char, kExactPrecision + 16> text_;
  int count_ = 0;
  int exponent_ = 0;
};

// A rounded magnitude: `digits` end at the place of the rounding grid, the first of them
// stands at 10^exponent; no digits is zero.
struct RoundedDecimal {
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }

  // The digit at 10^place, zeros all round the written digits.
  char DigitAt(int place) const {
    const long index = static_cast<long>(exponent) - place;
    if (index < 0 || index >= static_cast<long>(digits.size())) {
      return '0';
    }
    return digits[static_cast<std::size_t>(index)];
  }

  // The place of the last digit that is not zero.
  int LastPlace() const {
    const auto last = digits.find_last_not_of('0');
    return exponent - static_cast<int>(last);
  }
};

enum class Rounding { kDown, kUp, kUnsure };

// Which way the digits from `kept` on carry the value: a half and more goes up. When the
// expansion is not exact, a written half followed by zeros may hide a value a hair on
// either side of it.
Rounding Decide(const Expansion& expansion, int kept, bool exact) {
  if (kept < 0) {
    return Rounding::kDown;  // the value is below a tenth of the grid step
  }
  if (!exact && kept >= expansion.Count()) {
    return Rounding::kUnsure;
  }
  const char first = expansion.Digit(kept);
  if (first != '5') {
    return first > '5' ? Rounding::kUp : Rounding::kDown;
  }
  for (int index = kept + 1; index < expansion.Count(); ++index) {
    if (expansion.Digit(index) != '0') {
      return Rounding::kUp;
    }
  }
  return exact ? Rounding::kUp : Rounding::kUnsure;
}

// The first `kept` digits of the expansion, raised by one at their last place when the
// rest of the value is a half of it or more.
RoundedDecimal Build(const Expansion& expansion, int kept, int place, Rounding rounding) {
  RoundedDecimal rounded;
  if (kept <= 0) {
    // Nothing of the value reaches the grid; only a half or more of its step is left.
    if (rounding == Rounding::kUp) {
      rounded.digits.push_back('1');
      rounded.exponent = place;
    }
    return rounded;
  }
  rounded.exponent = expansion.Exponent();
  rounded.digits.resize(static_cast<std::size_t>(kept));
  for (int index = 0; index < kept; ++index) {
    rounded.digits[static_cast<std::size_t>(index)] = expansion.Digit(index);
  }
  if (rounding == Rounding::kUp) {
    auto digit = rounded.digits.rbegin();
    while (digit != rounded.digits.rend() && *digit == '9') {
      *digit++ = '0';
    }
    if (digit == rounded.digits.rend()) {
      // 9.99… became 10.00…: one more digit in front, the grid stays where it was.
      rounded.digits.insert(rounded.digits.begin(), '1');
      ++rounded.exponent;
    } else {
      ++*digit;
    }
  }
  return rounded;
}

// The magnitude rounded, a half away from zero, on the grid of its `significant`-th digit,
// but never finer than 10^lowest_place.
RoundedDecimal RoundMagnitude(double magnitude, int significant, int lowest_place) {
  if (magnitude == 0.0) {
    return {};
  }
  int kept = 0;
  int place = 0;
  const auto try_expansion = [&](const Expansion& expansion, bool exact) {
    place = std::max(expansion.Exponent() - significant + 1, lowest_place);
    kept = expansion.Exponent() - place + 1;
    return Decide(expansion, kept, exact);
  };
  const Expansion quick(magnitude, kQuickPrecision);
  Rounding rounding = try_expansion(quick, false);
  if (rounding != Rounding::kUnsure) {
    return Build(quick, kept, place, rounding);
  }
  const Expansion exact(magnitude, kExactPrecision);
  rounding = try_expansion(exact, true);
  return Build(exact, kept, place, rounding);
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NAN";
  }
  return value < 0 ? "-INF" : "INF";
}

void AppendExponent(std::string& text, int exponent) {
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    exponent < 0 ? -exponent : exponent);
  text.append(digits.data(), result.ptr);
}

[[noreturn]] void Reject(std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' is not a valid floating point value";
  throw EConvertError(message);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Beyond this an exponent's own size no longer matters: 10^±1000000000 is far outside the
// extended range whatever the digits before it, short of a text of a hundred million digits.
constexpr long long kExponentBound = 1000000000;

// The exponent's digits as a number, held at ±kExponentBound when they say more.
long long BoundedExponent(std::string_view digits, bool negative) {
  long long value = 0;
  for (const char digit : digits) {
    value = std::min(value * 10 + (digit - '0'), kExponentBound);
  }
  return negative ? -value : value;
}

}  // namespace

std::string FixedText(double value, int precision) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  precision = std::clamp(precision, 1, kAllDigits);
  const RoundedDecimal rounded = RoundMagnitude(std::fabs(value), precision, -1);
  const std::string& decimal = CurrentSeparators().decimal;
  std::string text;
  if (value < 0 && !rounded.IsZero()) {
    text += '-';
  }
  const int integer_digits = rounded.exponent < 0 ? 1 : rounded.exponent + 1;
  if (rounded.IsZero() || integer_digits <= precision) {
    for (int place = std::max(rounded.exponent, 0); place >= 0; --place) {
      text += rounded.DigitAt(place);
    }
    text += decimal;
    text += rounded.DigitAt(-1);
    return text;
  }
  // Too long for the column: the first digit, the rest without its trailing zeros.
  text += rounded.digits[0];
  const int last = rounded.LastPlace();
  if (last < rounded.exponent) {
    text += decimal;
    for (int place = rounded.exponent - 1; place >= last; --place) {
      text += rounded.DigitAt(place);
    }
  }
  AppendExponent(text, rounded.exponent);
  return text;
}

std::string GeneralText(double value) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  const RoundedDecimal rounded =
      RoundMagnitude(std::fabs(value), 5, std::numeric_limits<int>::min());
  if (rounded.IsZero()) {
    return "0";
  }
  std::string text;
  if (value < 0) {
    text += '-';
  }
  for (int place = std::max(rounded.exponent, 0); place >= 0; --place) {
    text += rounded.DigitAt(place);
  }
  const int last = rounded.LastPlace();
  if (last < 0) {
    text += CurrentSeparators().decimal;
    for (int place = -1; place >= last; --place) {
      text += rounded.DigitAt(place);
    }
  }
  return text;
}

std::string DecimalText(double value, int decimals) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value);
  }
  decimals = std::clamp(decimals, 0, 6);
  const RoundedDecimal rounded = RoundMagnitude(std::fabs(value), kAllDigits, -decimals);
  std::string text;
  if (value < 0 && !rounded.IsZero()) {
    text += '-';
  }
  for (int place = std::max(rounded.exponent, 0); place >= 0; --place) {
    text += rounded.DigitAt(place);
  }
  if (decimals > 0) {
    text += CurrentSeparators().decimal;
    for (int place = -1; place >= -decimals; --place) {
      text += rounded.DigitAt(place);
    }
  }
  return text;
}

std::string KilobyteText(double value) {
  if (!std::isfinite(value)) {
    return NonFiniteText(value) + " KB";
  }
  const RoundedDecimal rounded = RoundMagnitude(std::fabs(value), kAllDigits, 0);
  std::string text;
  if (rounded.IsZero()) {
    text = "0";
  } else {
    const std::string& thousands = CurrentSeparators().thousands;
    if (value < 0) {
      text += '-';
    }
    for (int place = rounded.exponent; place >= 0; --place) {
      text += rounded.DigitAt(place);
      if (place > 0 && place % 3 == 0) {
        text += thousands;
      }
    }
  }
  text += " KB";
  return text;
}

long double TextToNumber(std::string_view text) {
  const std::string& decimal = CurrentSeparators().decimal;
  const std::size_t size = text.size();
  std::size_t at = 0;
  const auto take_digits = [&](std::string& into) {
    const std::size_t start = at;
    while (at < size && IsDigit(text[at])) {
      into += text[at++];
    }
    return at > start;
  };

  // The number is handed to the library as whole digits and a power of ten, with no decimal
  // separator: strtold reads the point of the process locale, which Qt sets to the maker's on
  // Linux, and MinGW's C library has no reading in a locale of one's choosing (strtold_l);
  // digits and an exponent read alike in every locale, on every system.
  std::string normal;
  normal.reserve(size + 24);
  while (at < size && text[at] == ' ') {
    ++at;
  }
  if (at < size && (text[at] == '+' || text[at] == '-')) {
    normal += text[at++];
  }
  normal += '0';  // a number may start at its separator, or be the separator alone
  bool found = take_digits(normal);
  long long fraction_digits = 0;
  if (!decimal.empty() && text.substr(at).starts_with(decimal)) {
    at += decimal.size();
    const std::size_t before = normal.size();
    take_digits(normal);
    fraction_digits = static_cast<long long>(normal.size() - before);
    found = true;
  }
  if (!found) {
    Reject(text);
  }
  long long exponent = 0;
  if (at < size && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negative = false;
    if (at < size && (text[at] == '+' || text[at] == '-')) {
      negative = text[at++] == '-';
    }
    std::string digits;
    take_digits(digits);
    exponent = BoundedExponent(digits, negative);
  }
  while (at < size && text[at] == ' ') {
    ++at;
  }
  if (at != size) {
    Reject(text);
  }
  normal += 'e';
  normal += std::to_string(exponent - fraction_digits);

  char* end = nullptr;
  const long double number = std::strtold(normal.c_str(), &end);
  // A value too small for the extended format reads as zero or a subnormal; one too
  // large reads as infinity, and no entry of a flute is that.
  if (end != normal.c_str() + normal.size() || std::isinf(number)) {
    Reject(text);
  }
  return number;
}

}  // namespace sorvel

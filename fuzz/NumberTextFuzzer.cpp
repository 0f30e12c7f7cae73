// The written forms of a number on any finite double, under each decimal separator:
// FixedText with 4 and 5 digits (the results sheet), GeneralText (the note list) and
// KilobyteText (the memory figures).
//
// A written number must read back through TextToNumber to the value rounded on its grid (the
// P-th significant digit, and never finer than tenths for FixedText), a half away from zero,
// and be laid out as the sheets show numbers. Where the value lies is worked from the C
// library's exact decimal printing, not from the code under test.
//
// Input: the first byte picks the separators, the next eight are the double.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzSeparators.h"
#include "fuzz/ReferenceReading.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace {

using sorvel::fuzz::IsDecimalDigit;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The place of the leading digit of |value| (value ≠ 0): 2 for 440, -1 for 0.96.
int LeadingPlace(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.40e", std::fabs(value));
  return std::atoi(std::strchr(text, 'e') + 1);
}

// Whether |value| lies exactly half way between two multiples of 10^place. With
// |value| = M × 2^E and M odd, 2|value| / 10^place = M × 2^(E+1-place) / 5^place is an odd
// integer exactly when E + 1 = place and 5^place divides M.
bool IsHalfway(double value, int place) {
  if (value == 0) {
    return false;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64 - 11));
  exponent -= 64 - 11;
  while (mantissa % 2 == 0) {
    mantissa /= 2;
    ++exponent;
  }
  if (exponent + 1 != place) {
    return false;
  }
  std::uint64_t power = 1;
  for (int i = 0; i < place; ++i) {
    if (power > mantissa) {
      return false;
    }
    power *= 5;
  }
  return mantissa % power == 0;
}

long double PowerOfTen(int place) {
  return place >= 0 ? std::pow(10.0L, place) : 1.0L / std::pow(10.0L, -place);
}

// A number text taken apart: [-] digits [separator digits] [E sign digits].
struct Layout {
  bool negative = false;
  std::string integer;
  bool separator = false;
  std::string fraction;
  bool scientific = false;
  char exponentSign = 0;
  std::string exponent;

  // The place of the last digit that is not zero, or of the lead digit for zero.
  int LastPlace() const {
    const int exponentValue = scientific ? std::atoi(exponent.c_str()) : 0;
    const std::string digits = integer + fraction;
    const auto last = digits.find_last_not_of('0');
    const int lead = exponentValue + static_cast<int>(integer.size()) - 1;
    return last == std::string::npos ? lead : lead - static_cast<int>(last);
  }
};

Layout TakeApart(std::string_view text, std::string_view decimal) {
  Layout layout;
  std::size_t at = 0;
  const auto digits = [&](std::string& into) {
    while (at < text.size() && IsDecimalDigit(text[at])) {
      into += text[at++];
    }
  };
  if (at < text.size() && text[at] == '-') {
    layout.negative = true;
    ++at;
  }
  digits(layout.integer);
  Require(!layout.integer.empty());
  if (text.substr(at).starts_with(decimal)) {
    layout.separator = true;
    at += decimal.size();
    digits(layout.fraction);
    Require(!layout.fraction.empty());
  }
  if (at < text.size() && text[at] == 'E') {
    layout.scientific = true;
    ++at;
    Require(at < text.size() && (text[at] == '+' || text[at] == '-'));
    layout.exponentSign = text[at++];
    digits(layout.exponent);
    Require(!layout.exponent.empty() && layout.exponent[0] != '0');
  }
  Require(at == text.size());
  // No leading zeros, but for a lone zero before the separator.
  Require(layout.integer == "0" || layout.integer[0] != '0');
  return layout;
}

// The text reads back to `value` rounded on the grid of 10^place, a half away from zero.
void RequireRoundedOnGrid(double value, const std::string& text, const Layout& layout, int place) {
  const long double read = sorvel::TextToNumber(text);
  const long double half = PowerOfTen(place) / 2;
  // Reading the text at extended precision errs by a few parts in 2^64.
  const long double slack = std::fabs(read) * 0x1p-61L + half * 0x1p-60L;
  Require(std::fabs(read - value) <= half + slack);
  if (IsHalfway(value, place)) {
    Require(std::fabs(read) > std::fabs(value));
  }
  Require(read == 0 || layout.LastPlace() >= place);
  Require(std::signbit(read) == layout.negative);
  Require(!layout.negative || read != 0);  // no "-0.0"
}

void CheckFixedText(double value, int precision, std::string_view decimal) {
  const std::string text = sorvel::FixedText(value, precision);
  const Layout layout = TakeApart(text, decimal);
  if (layout.scientific) {
    // Only a value with more integer digits than the column holds.
    Require(layout.integer.size() == 1 && layout.integer != "0");
    Require(!layout.separator || layout.fraction.back() != '0');
    Require(1 + static_cast<int>(layout.fraction.size()) <= precision);
    Require(layout.exponentSign == '+' && std::atoi(layout.exponent.c_str()) >= precision);
  } else {
    Require(layout.separator && layout.fraction.size() == 1);
    Require(static_cast<int>(layout.integer.size()) <= precision);
  }
  if (value == 0) {
    Require(text == "0" + std::string(decimal) + "0");
    return;
  }
  const int place = std::max(LeadingPlace(value) - precision + 1, -1);
  RequireRoundedOnGrid(value, text, layout, place);
}

void CheckGeneralText(double value, std::string_view decimal) {
  const std::string text = sorvel::GeneralText(value);
  const Layout layout = TakeApart(text, decimal);
  Require(!layout.scientific);
  Require(!layout.separator || layout.fraction.back() != '0');
  if (value == 0) {
    Require(text == "0");
    return;
  }
  RequireRoundedOnGrid(value, text, layout, LeadingPlace(value) - 4);
}

void CheckKilobyteText(double value, std::string_view thousands) {
  // The whole number nearest to the value, a half away from zero: llround's own rule below
  // 2^63, and above 2^53 every double is already whole and prints exactly.
  std::string digits;
  if (std::fabs(value) < 0x1p63) {
    digits = std::to_string(std::llabs(std::llround(value)));
  } else {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(value));
    digits = text;
  }
  std::string expected = value < 0 && digits != "0" ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      expected += thousands;
    }
    expected += digits[i];
  }
  Require(sorvel::KilobyteText(value) == expected + " KB");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const sorvel::NumberSeparators separators = sorvel::fuzz::UseSeparators(data[0]);
  const std::string_view decimal = separators.decimal;
  const std::string_view thousands = separators.thousands;

  std::uint64_t bits = 0;
  std::memcpy(&bits, data + 1, std::min<std::size_t>(size - 1, sizeof bits));
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value)) {
    return 0;
  }
  CheckFixedText(value, 4, decimal);
  CheckFixedText(value, 5, decimal);
  CheckGeneralText(value, decimal);
  CheckKilobyteText(value, thousands);
  return 0;
}

// Numbers as the maker types and reads them.
//
// Every result is rounded on the exact value of its double, half away from zero, so the
// same position always prints the same digits; the separators are those in force
// (sheets/numbers/NumberSeparators.h).
//
// The folder sheets/numbers/: numbers and lengths as text, and nothing of the pages. In: a text
// typed in any sheet or box; the separators of the maker's locale, as the system keeps them
// (LocalePunctuation.h, one file for each system). Out: the number, or a refusal; a number rounded
// into its digits; a length in millimetres or inches (LengthUnits.h).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvel {

// A text that is not a number; its message names the text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most `precision` significant digits (4 or 5 on the results sheet) and exactly one digit
// after the separator: 440 → "440.0", 0.96 (4) → "1.0", −0.04 → "0.0". A value with more
// integer digits than `precision` is written in scientific form: 123456 (5) → "1.2346E+5".
std::string FixedText(double value, int precision);

// At most 5 significant digits, no trailing zeros and no separator when nothing follows it:
// 440 → "440", 261.6255… → "261.63". The note list's frequencies.
std::string GeneralText(double value);

// Exactly `decimals` digits after the separator (0 to 6), rounded as every result is, on the
// double's exact value: 2.0005 (3) → "2.001" (the double lies just above), 1.2345 (3) →
// "1.234" (just below), −0.0004 (3) → "0.000". Inches to the thousandth.
std::string DecimalText(double value, int decimals);

// A whole number with its digits grouped in threes, then " KB": "16,303,968 KB".
std::string KilobyteText(double value);

// Reads a number: spaces around it, an optional sign, digits with an optional separator and
// more digits (at least a digit or the separator), an optional exponent ("E", an optional
// sign, digits; none means 0). Read at extended precision; a text that breaks this or whose
// value lies beyond extended range raises EConvertError.
long double TextToNumber(std::string_view text);

}  // namespace sorvel

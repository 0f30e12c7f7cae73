// TextToNumber on any bytes a maker could paste into a cell, under each decimal separator:
// every text it reads is read to the same value by the grammar walked in
// fuzz/ReferenceReading.h, and every text it refuses is one that grammar refuses.
//
// Input: the first byte picks the separators, the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSeparators.h"
#include "fuzz/ReferenceReading.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace {

using sorvel::fuzz::ReferenceReading;

bool SameValue(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const sorvel::NumberSeparators separators = sorvel::fuzz::UseSeparators(data[0]);
  const std::string_view decimal = separators.decimal;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const ReferenceReading expected = sorvel::fuzz::ReadByGrammar(text, decimal);
  try {
    const long double value = sorvel::TextToNumber(text);
    if (!expected.accepted || !SameValue(value, expected.value)) {
      std::abort();
    }
  } catch (const sorvel::EConvertError& error) {
    if (expected.accepted) {
      std::abort();
    }
    // The application-wide error box shows this message when a pick meets such a text. The
    // message travels as a C string, so a text with a null byte in it is cut short there.
    const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    if (error.what() != message.substr(0, message.find('\0'))) {
      std::abort();
    }
  }
  return 0;
}

#include "sheets/pages/SeparatorRewrite.h"

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

bool ReadsAsNumberWith(std::string_view text, const std::string& decimal) {
  const ScopedSeparators typedWith({decimal, CurrentSeparators().thousands});
  try {
    TextToNumber(text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

std::string RewriteSeparator(std::string text, const std::string& from, const std::string& to) {
  if (!ReadsAsNumberWith(text, from)) {
    return text;
  }
  // A text that reads as a number has at most one separator, so the first is the one.
  if (const std::size_t at = text.find(from); at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace sorvel

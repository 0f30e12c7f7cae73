/*
 * Turns a message's identifier and arguments into a sentence: Render has MessagePattern pick the
 * language's pattern, then FillPattern puts the arguments in; nothing is kept between calls.
 */
#include "sheets/texts/Messages.h"

#include <cstddef>

namespace sorvel {

const char* MessagePattern(MessageId id, Language language) {
  // Every language other than English falls to the Russian catalogue.
  return language == Language::kEnglish ? EnglishMessagePattern(id) : RussianMessagePattern(id);
}

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(pattern.size() + 16);
  // One pass over the pattern alone: text put in from an argument is not scanned again, so an
  // argument holding "{2}" shows it as written.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
      // The digit counts from 1 and the vector from 0: "{1}" gives '1' - '1' = 0, the first
      // argument.
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < arguments.size()) {
        text += arguments[index];
        // Two steps here and the loop's own one pass the three characters of "{n}".
        i += 2;
        continue;
      }
    }
    // A "{n}" with no argument comes here too: its brace is copied now, its digit and closing
    // brace on the next two rounds.
    text += pattern[i];
  }
  return text;
}

std::string Render(const Message& message, Language language) {
  return FillPattern(MessagePattern(message.id, language), message.arguments);
}

}  // namespace sorvel

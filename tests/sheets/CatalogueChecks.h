// What every catalogue of the sheets is checked for: each identifier's Russian text exactly as
// the windows have shown it, and an English text for each, without a Cyrillic letter and with
// the arguments the Russian one takes.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sheets/texts/Messages.h"
#include "testing/ScopedWording.h"

namespace sorvel::testing {

// The arguments a pattern takes, {1}, {2}, …, each as often as it stands in the pattern: an
// English text that drops a number, or says one twice, differs from its Russian.
inline std::multiset<std::string> Placeholders(const std::string& pattern) {
  std::multiset<std::string> found;
  for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
    if (pattern[i] == '{' && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      found.insert(pattern.substr(i, 3));
    }
  }
  return found;
}

// Every identifier of a catalogue up to `count`: an English text, without a Cyrillic letter,
// taking the arguments the Russian one takes.
template <typename Id, typename Pattern>
void ExpectEveryEnglishText(int count, Pattern pattern) {
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<Id>(i);
    const std::string english = pattern(id, Language::kEnglish);
    const std::string russian = pattern(id, Language::kRussian);
    EXPECT_FALSE(english.empty()) << "text " << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    EXPECT_FALSE(russian.empty()) << "text " << i;
    EXPECT_EQ(Placeholders(english), Placeholders(russian)) << english << " / " << russian;
  }
}

template <typename Id>
struct RussianText {
  Id id;
  std::vector<std::string> arguments;
  const char* text;  // as the windows have shown it
};

template <typename Id, typename Pattern>
void ExpectRussianTexts(int count, Pattern pattern, const std::vector<RussianText<Id>>& texts) {
  std::set<int> seen;
  for (const RussianText<Id>& c : texts) {
    EXPECT_EQ(FillPattern(pattern(c.id, Language::kRussian), c.arguments), c.text);
    seen.insert(static_cast<int>(c.id));
  }
  EXPECT_EQ(static_cast<int>(seen.size()), count) << "a text without its Russian here";
}

}  // namespace sorvel::testing

#include "sheets/texts/PageTexts.h"

namespace sorvel {

const char* PageTextPattern(PageTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPagePattern(id) : RussianPagePattern(id);
}

std::string PageText(PageTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(PageTextPattern(id, CurrentLanguage()), arguments);
}

}  // namespace sorvel

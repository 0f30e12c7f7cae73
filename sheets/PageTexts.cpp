#include "sheets/PageTexts.h"

namespace sorvel {

const char* RussianPageText(PageTextId id);
const char* EnglishPageText(PageTextId id);

const char* PageTextPattern(PageTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPageText(id) : RussianPageText(id);
}

std::string PageText(PageTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(PageTextPattern(id, CurrentLanguage()), arguments);
}

}  // namespace sorvel

#include "sheets/texts/PageTexts.h"

namespace sorvel {

const char* PageTextPattern(PageTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPagePattern(id) : RussianPagePattern(id);
}

Spoken PagesSpoken() {
  return {CurrentLanguage(), LengthUnit::kMillimetres};
}

std::string PageText(PageTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(PageTextPattern(id, PagesSpoken().language), arguments);
}

}  // namespace sorvel

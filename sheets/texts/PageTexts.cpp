/*
 * Picks a page's pattern from one of two catalogues and fills in its arguments; a language other
 * than English gets the Russian wording.
 */
#include "sheets/texts/PageTexts.h"

namespace sorvel {

const char* PageTextPattern(PageTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPagePattern(id) : RussianPagePattern(id);
}

Spoken PagesSpoken(Language language) {
  return {language, LengthUnit::kMillimetres};
}

std::string PageText(PageTextId id, Language language, const std::vector<std::string>& arguments) {
  return FillPattern(PageTextPattern(id, language), arguments);
}

}  // namespace sorvel

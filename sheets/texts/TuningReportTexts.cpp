/*
 * Finds a report sentence in the catalogue of the language and fills it; TuningReportPattern()
 * alone gives the raw pattern, with the placeholders still in place.
 */
#include "sheets/texts/TuningReportTexts.h"

namespace sorvel {

const char* TuningReportPattern(TuningReportTextId id, Language language) {
  return language == Language::kEnglish ? EnglishTuningReportPattern(id)
                                        : RussianTuningReportPattern(id);
}

std::string TuningReportText(TuningReportTextId id, Language language,
                             const std::vector<std::string>& arguments) {
  return FillPattern(TuningReportPattern(id, language), arguments);
}

}  // namespace sorvel

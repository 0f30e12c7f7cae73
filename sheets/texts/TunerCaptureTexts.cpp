/*
 * Chooses the catalogue by language and returns its pattern unfilled, placeholders still in it.
 */
#include "sheets/texts/TunerCaptureTexts.h"

namespace sorvel {

const char* TunerCapturePattern(TunerCaptureTextId id, Language language) {
  return language == Language::kEnglish ? EnglishTunerCapturePattern(id)
                                        : RussianTunerCapturePattern(id);
}

}  // namespace sorvel

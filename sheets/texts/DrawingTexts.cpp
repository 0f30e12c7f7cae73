/*
 * Picks the catalogue for a language, fills its patterns and writes the figures' lengths and
 * diameters in the unit chosen, keeping nothing between calls.
 */
#include "sheets/texts/DrawingTexts.h"

#include "sheets/numbers/NumberText.h"

namespace sorvel {

const char* DrawingPattern(DrawingTextId id, Language language) {
  return language == Language::kEnglish ? EnglishDrawingPattern(id) : RussianDrawingPattern(id);
}

std::string DrawingText(DrawingTextId id, Language language,
                        const std::vector<std::string>& arguments) {
  return FillPattern(DrawingPattern(id, language), arguments);
}

std::string FigureLength(double mm, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
}

// Only inches need the language here; in mm the diameter goes through FigureLength and so matches
// the distances beside it.
std::string FigureDiameter(double mm, const Spoken& spoken) {
  return spoken.unit == LengthUnit::kInches ? DiameterText(mm, spoken.unit, spoken.language)
                                            : FigureLength(mm, spoken.unit);
}

std::string FigureLengthWithUnit(double mm, const Spoken& spoken) {
  return FigureLength(mm, spoken.unit) + " " + UnitSymbol(spoken.unit, spoken.language);
}

}  // namespace sorvel

// The words of the tube drawing and of the drilling template, in each language.
//
// Both figures are laid out in sheets/ and only painted by the window, so their words are
// chosen here: a pattern for each text, its numbers put in as {1}, {2}, … (FillPattern), and
// the lengths in the unit the maker chose. The figures take the language and the unit as one
// value (Spoken), so that a test can lay out an English page in inches while the window speaks
// Russian.
#pragma once

#include <string>
#include <vector>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// Every text of the two figures. A catalogue that leaves one out does not build.
enum class DrawingTextId {
  // The tube drawing.
  kTubeTitle,         // {1} bore, {2} wall, {3} outside diameter, each with its unit; {4} whose
                      // positions (PositionSourceText)
  kFromBlowingTitle,  // {1}: the unit's symbol
  kFromCutTitle,      // {1}
  kCutAbove,          // {1}: the distance from the blowing hole to the cut
  kBlowingToCut,      // {1}
  // The drilling template.
  kPageHeading,          // {1}: the sheet's number, {2}: how many there are
  kPageDirection,        // {1}: the unit's symbol
  kToneHoleAbove,        // {1} the hole's label, {2} its diameter, {3} from the blowing hole
  kHoleFromBlowing,      // {1}: the distance, on a line of its own
  kHoleFromCut,          // {1}
  kCutFromBlowing,       // {1}
  kCutLine,              //
  kAlignWithSheet,       // {1}: the other sheet's number
  kRulerEndMillimetres,  //
  kRulerEndInches,       //
  kRulerCheckMillimetres,
  kRulerCheckInches,
  kPrintAtFullScale,
  kTitleProgram,
  kTitleTube,       // {1} bore, {2} wall, {3} outside diameter, each with its unit
  kNotes,           // {1}: the holes' notes, or the first line of them
  kAllClosed,       // {1}: the note of the open end
  kTitlePositions,  // {1} whose positions, {2} the date
  // What the figures call the positions and the holes.
  kCalculated,
  kRefined,
  kFitted,
  kChosen,
  kBlowingHoleLabel,
  kToneHoleLabel,  // {1}: the hole's page number
};
inline constexpr int kDrawingTextCount = static_cast<int>(DrawingTextId::kToneHoleLabel) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/DrawingRussian.cpp and
// DrawingEnglish.cpp, so that a text left out of either does not build.
const char* RussianDrawingPattern(DrawingTextId id);
const char* EnglishDrawingPattern(DrawingTextId id);

const char* DrawingPattern(DrawingTextId id, Language language);

std::string DrawingText(DrawingTextId id, Language language,
                        const std::vector<std::string>& arguments = {});

// A distance along the tube as the figures write it, without the unit: in mm to a tenth, as
// the results sheet gives it (five figures at most), in inches to the thousandth.
std::string FigureLength(double mm, LengthUnit unit);

// A hole's diameter: in mm as a distance, in inches with the nearest 1/64 drill
// (DiameterText).
std::string FigureDiameter(double mm, const Spoken& spoken);

// A length with its unit's symbol: "19.0 мм", "0.748 in".
std::string FigureLengthWithUnit(double mm, const Spoken& spoken);

}  // namespace sorvel

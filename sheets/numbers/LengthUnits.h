// Millimetres or inches for what Sorvel shows and prints beyond the four pages.
//
// The pages and the calculation work in millimetres and always will; a maker whose rule and
// drills are in inches chooses inches for the drawing, the template, the copied table, the
// tuning check and the fitting window. Lengths are kept in millimetres everywhere and turned
// into the chosen unit only where they are written or typed.
#pragma once

#include <string>
#include <string_view>

#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

inline constexpr double kMillimetresPerInch = 25.4;  // exact, by the 1959 agreement

// The unit's short name after a number or in a column's header: "мм" / "mm", "дюйм" / "in".
const char* UnitSymbol(LengthUnit unit, Language language);

// A length given in mm, as a number in the unit: mm to a tenth, as the pages write positions
// (123.4), inches to the thousandth (4.858). Without the unit's name.
std::string LengthNumberText(double mm, LengthUnit unit);

// A length typed in the unit, back in mm; EConvertError when it is not a number.
double ReadLength(std::string_view text, LengthUnit unit);

// The nearest drill of the 1/64-inch set to a diameter in mm: the inches as a whole number
// and a fraction in lowest terms, and what that drill is wider (+) or narrower (−) than the
// diameter, in mm. The set ends at the widest drill (acoustics::kWidestDrill): beyond it,
// that drill and how far short it falls.
struct SixtyFourths {
  int whole = 0;        // whole inches
  int numerator = 0;    // 0 when the drill is a whole number of inches
  int denominator = 1;  // 2, 4, 8, 16, 32 or 64
  double overMm = 0.0;  // drill − diameter
};
SixtyFourths NearestSixtyFourth(double mm);

// "15/32", "1 1/4", "1", "0" — the drill's size as it is stamped, without the unit.
std::string FractionText(const SixtyFourths& drill);

// A diameter as inches show it: the thousandths and the nearest 1/64 drill with what it is
// over or under, e.g. "0.472 (15/32 +0.10 мм)" / "0.472 (15/32 +0.10 mm)"; wider than the
// widest drill, the thousandths alone, as no drill is near. In mm, the tenths alone.
std::string DiameterText(double mm, LengthUnit unit, Language language);

}  // namespace sorvel

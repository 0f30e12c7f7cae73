#include "sheets/numbers/LengthUnits.h"

#include <algorithm>
#include <cmath>

#include "core/acoustics/DrillSet.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

namespace {
int GreatestCommonDivisor(int a, int b) {
  while (b != 0) {
    const int rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}
}  // namespace

const char* UnitSymbol(LengthUnit unit, Language language) {
  if (unit == LengthUnit::kInches) {
    return language == Language::kEnglish ? "in" : "дюйм";
  }
  return language == Language::kEnglish ? "mm" : "мм";
}

std::string LengthNumberText(double mm, LengthUnit unit) {
  if (unit == LengthUnit::kInches) {
    return DecimalText(mm / kMillimetresPerInch, 3);
  }
  return DecimalText(mm, 1);
}

double ReadLength(std::string_view text, LengthUnit unit) {
  const auto value = static_cast<double>(TextToNumber(text));
  return unit == LengthUnit::kInches ? value * kMillimetresPerInch : value;
}

SixtyFourths NearestSixtyFourth(double mm) {
  SixtyFourths drill;
  if (!std::isfinite(mm) || mm <= 0.0) {
    drill.overMm = std::isfinite(mm) ? -mm : 0.0;
    return drill;
  }
  // Half a sixty-fourth goes up, as a maker reading a drill gauge would take the larger. The
  // count is taken within the set, which ends at the widest drill: a diameter typed as 1e18 in
  // has more sixty-fourths than a whole number holds.
  const double inSet = std::min(mm, acoustics::kWidestDrill);
  const auto sixtyFourths =
      static_cast<long long>(std::floor(inSet / kMillimetresPerInch * 64.0 + 0.5));
  drill.whole = static_cast<int>(sixtyFourths / 64);
  const int rest = static_cast<int>(sixtyFourths % 64);
  if (rest != 0) {
    const int divisor = GreatestCommonDivisor(rest, 64);
    drill.numerator = rest / divisor;
    drill.denominator = 64 / divisor;
  }
  drill.overMm = static_cast<double>(sixtyFourths) * kMillimetresPerInch / 64.0 - mm;
  return drill;
}

std::string FractionText(const SixtyFourths& drill) {
  std::string text;
  if (drill.whole != 0 || drill.numerator == 0) {
    text += std::to_string(drill.whole);
  }
  if (drill.numerator != 0) {
    if (!text.empty()) {
      text += ' ';
    }
    text += std::to_string(drill.numerator) + "/" + std::to_string(drill.denominator);
  }
  return text;
}

std::string DiameterText(double mm, LengthUnit unit, Language language) {
  if (unit == LengthUnit::kMillimetres) {
    return LengthNumberText(mm, unit);
  }
  if (!(mm <= acoustics::kWidestDrill)) {
    return LengthNumberText(mm, unit);
  }
  const SixtyFourths drill = NearestSixtyFourth(mm);
  // The difference to the hundredth of a mm, always signed: the maker sees at once whether
  // the stamped drill cuts wider or narrower than the hole asks.
  std::string over = DecimalText(drill.overMm, 2);
  if (over.front() != '-') {
    over.insert(over.begin(), '+');
  }
  return LengthNumberText(mm, unit) + " (" + FractionText(drill) + " " + over + " " +
         UnitSymbol(LengthUnit::kMillimetres, language) + ")";
}

}  // namespace sorvel

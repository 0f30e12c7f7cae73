// A length or a diameter as the fitting window, the drawing and the tuning check write and read
// it, in millimetres or in inches: whatever the maker types, reading it back in mm and writing it
// in the unit must either refuse the text or give a finite length, written with its digits, and
// an inch diameter within the drills' bound with its nearest 1/64 drill beside it. A cast of a
// diameter's sixty-fourths past a whole number (1e20 in) is what the sanitizers look for here.
//
// The first byte chooses the separators (its low bits, counted round the list), the unit (bit 5)
// and the language (bit 6); the rest is the typed text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/acoustics/DrillSet.h"
#include "fuzz/FuzzSeparators.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/texts/FittingTexts.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  sorvel::fuzz::UseSeparators(data[0] & 0x1f);
  const sorvel::Spoken spoken{
      (data[0] & 0x40) != 0 ? sorvel::Language::kEnglish : sorvel::Language::kRussian,
      (data[0] & 0x20) != 0 ? sorvel::LengthUnit::kInches : sorvel::LengthUnit::kMillimetres};
  const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);

  // What the fitting window keeps of a typed cell: the text itself, or the mm it stands for.
  const std::string kept = sorvel::TypedLengthInMillimetres(typed, spoken.unit);
  Require(spoken.unit == sorvel::LengthUnit::kInches || kept == typed);

  double mm = 0.0;
  try {
    mm = sorvel::ReadLength(typed, spoken.unit);
  } catch (const sorvel::EConvertError&) {
    return 0;
  }
  if (!std::isfinite(mm)) {
    return 0;
  }
  for (const std::string& text :
       {sorvel::LengthNumberText(mm, spoken.unit), sorvel::FittingLength(mm, spoken),
        sorvel::FittingDiameter(mm, spoken),
        sorvel::DiameterText(mm, spoken.unit, spoken.language)}) {
    Require(!text.empty() && text.find("NAN") == std::string::npos &&
            text.find("INF") == std::string::npos);
  }
  const sorvel::SixtyFourths drill = sorvel::NearestSixtyFourth(mm);
  Require(drill.whole >= 0 && drill.numerator >= 0 && drill.numerator < drill.denominator &&
          64 % drill.denominator == 0);
  Require(static_cast<double>(drill.whole) * sorvel::kMillimetresPerInch <=
          sorvel::acoustics::kWidestDrill + sorvel::kMillimetresPerInch);
  if (spoken.unit == sorvel::LengthUnit::kInches && mm > 0.0 &&
      mm <= sorvel::acoustics::kWidestDrill) {
    // The drill is within half a sixty-fourth of the diameter, and the text names it.
    Require(std::fabs(drill.overMm) <= sorvel::kMillimetresPerInch / 128.0 + 1e-9);
    Require(sorvel::DiameterText(mm, spoken.unit, spoken.language).find(" (") != std::string::npos);
  }
  return 0;
}

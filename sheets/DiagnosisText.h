// The diagnosis of a design that cannot be placed, as lines the maker reads beside the error
// box: where the calculation stopped, why, and the diameters that would let it through.
//
// Each line is worded by the catalogue of the language the window speaks; the numbers are
// millimetres with the decimal separator in force, whatever the language.
#pragma once

#include <string>
#include <vector>

#include "core/DiameterRanges.h"
#include "core/PlacementDiagnosis.h"
#include "sheets/LengthUnits.h"
#include "sheets/Messages.h"

namespace sorvel {

// Every text of the diagnosis. {1} is the hole the calculation stopped at, {2} the hole it
// would have to be drilled below or on, where a pattern names one.
enum class DiagnosisTextId {
  // Where it stopped.
  kStopAtOpenEnd,
  kStopAtToneHole,  // {1}
  kStopAtBlowingHole,
  kStopAtCutoff,  // {1}
  // Why.
  kZeroBore,
  kZeroBlowingHole,
  kZeroToneHole,       // {1}
  kZeroHoleFrequency,  // {1}
  kZeroEndFrequency,
  kNoteNotAboveHole,     // {1}, {2}
  kNoteNotAboveOpenEnd,  // {1}
  kHoleOnNextHole,       // {1}, {2}
  kHoleOnCutEnd,         // {1}
  kHoleBelowNextHole,    // {1}, {2}
  kHoleBelowCutEnd,      // {1}
  kOverflow,
  kDoesNotSettle,  // {1}
  kUnexplained,
  // The heading over the diameters.
  kOneDiameterHelps,
  kNoDiameterHelps,
  // One tone hole's line: {1} the hole, {2} its ranges, one after another.
  kHoleRanges,
  kHoleNoRange,  // {1}
  // One range of a line; {1} and {2} are millimetres.
  kAnyDiameter,
  kUpTo,     // {1}
  kFrom,     // {1}
  kExactly,  // {1}
  kBetween,  // {1}, {2}
};
inline constexpr int kDiagnosisTextIdCount = static_cast<int>(DiagnosisTextId::kBetween) + 1;

// The pattern of a text in a language, its arguments written {1}, {2}, …
const char* DiagnosisPattern(DiagnosisTextId id, Language language);

// "Расчёт остановился на тоновом отверстии 1." and the like.
std::string StopPlaceText(const PlacementDiagnosis& diagnosis);

// The cause in the maker's terms: "При таких диаметрах отверстие 1 пришлось бы сверлить ниже
// отверстия 2."
std::string CauseText(const PlacementDiagnosis& diagnosis);

// One tone hole's ranges: "Отверстие 3: от 5,3 до 6,9 мм", "Отверстие 4: ни при каком
// диаметре". Millimetres with the decimal separator in force.
// The diameters in `unit`: the pages write mm; the tuning check the unit the maker chose.
std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid,
                               LengthUnit unit = LengthUnit::kMillimetres);

// The whole diagnosis: the stop, the cause, a heading and one line per tone hole.
std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis,
                                        LengthUnit unit = LengthUnit::kMillimetres);

}  // namespace sorvel

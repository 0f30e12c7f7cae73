// The diagnosis of a design that cannot be placed, as lines the maker reads beside the error
// box: where the calculation stopped, why, and the diameters that would let it through.
//
// Each line is worded by the catalogue of the language handed in (sheets/texts/Spoken.h); the
// numbers are millimetres with the decimal separator in force, whatever the language.
#pragma once

#include <string>
#include <vector>

#include "core/DiameterRanges.h"
#include "core/PlacementDiagnosis.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/DiagnosisTexts.h"

namespace sorvel {

// "Расчёт остановился на тоновом отверстии 1." and the like.
std::string StopPlaceText(const PlacementDiagnosis& diagnosis,
                          Language language = Language::kRussian);

// The cause in the maker's terms: "При таких диаметрах отверстие 1 пришлось бы сверлить ниже
// отверстия 2."
std::string CauseText(const PlacementDiagnosis& diagnosis, Language language = Language::kRussian);

// One tone hole's ranges: "Отверстие 3: от 5,3 до 6,9 мм", "Отверстие 4: ни при каком
// диаметре". Millimetres with the decimal separator in force.
// In what `spoken` says: the pages write mm; the tuning check the unit the maker chose.
std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid,
                               const Spoken& spoken = {});

// The whole diagnosis: the stop, the cause, a heading and one line per tone hole.
std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis,
                                        const Spoken& spoken = {});

}  // namespace sorvel

// The separator setting that a fuzzer's input chooses, put in force for one run.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "fuzz/ReferenceReading.h"
#include "sheets/numbers/NumberSeparators.h"

namespace sorvel::fuzz {

// Puts the setting that `choice` names (counted round the list) in force, and returns it.
inline NumberSeparators UseSeparators(std::size_t choice) {
  const std::size_t setting = choice % std::size(kDecimalSeparators);
  NumberSeparators separators{std::string(kDecimalSeparators[setting]),
                              std::string(kThousandsSeparators[setting])};
  SetCurrentSeparators(separators);
  return separators;
}

}  // namespace sorvel::fuzz

// The decimal and thousands separators that every number text of Sorvel uses.
//
// Writing and reading share the one setting, so a frequency copied from the note list reads
// back as the number it was. The window takes it from the maker's locale at start and again
// when the locale changes; texts written before a change keep the old separators.
#pragma once

#include <string>

namespace sorvel {

struct NumberSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
};

// The setting in force.
const NumberSeparators& CurrentSeparators();
void SetCurrentSeparators(NumberSeparators separators);

// The separators of the locale that LC_NUMERIC (or LC_ALL, or LANG) names; the point and the
// comma when the environment names no usable locale.
NumberSeparators SeparatorsFromEnvironment();

// Puts the separators in force for as long as it lives, then brings back the earlier ones.
class ScopedSeparators {
 public:
  explicit ScopedSeparators(NumberSeparators separators);
  ~ScopedSeparators();
  ScopedSeparators(const ScopedSeparators&) = delete;
  ScopedSeparators& operator=(const ScopedSeparators&) = delete;

 private:
  NumberSeparators saved_;
};

}  // namespace sorvel

// A list of an enumeration's values held to the enumeration by the compiler, for the lists a
// design file is written from and a window offers its items from: a temperament, a mode or a
// set of drills added to its enumeration and left out of its list would be neither saved nor
// offered, and nothing but the maker would notice.
//
// Each enumeration beside its list has a function `IsX(X)` whose switch names every value and
// has no default, so that a value added to the enumeration and not named there fails to build
// (-Wswitch, an error with warnings as errors); ListsEveryValue then holds the list to the
// values that function names.
#pragma once

#include <array>
#include <cstddef>

namespace sorvel {

// True when `list` holds the enumeration's values 0, 1, 2… in their order, each once, and
// every value `isValue` names: the first value past the list is not one. The values follow one
// another from 0, as an enumeration without given numbers has them.
template <typename Enum, std::size_t N, typename IsValue>
constexpr bool ListsEveryValue(const std::array<Enum, N>& list, IsValue isValue) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] != static_cast<Enum>(i) || !isValue(list[i])) {
      return false;
    }
  }
  return !isValue(static_cast<Enum>(N));
}

}  // namespace sorvel

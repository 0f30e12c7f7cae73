#include "core/FloatFaults.h"

#include <cmath>

namespace sorvel {

double StoreAsDouble(long double value) {
  if (std::isnan(value)) {
    throw EInvalidOp();
  }
  // Halfway between the largest double and the next power of two, and beyond, rounds to
  // infinity; the conversion of such a value is not one the language defines, so it is never
  // made.
  constexpr long double kFirstOverflowing = 0x1.fffffffffffff8p1023L;
  if (std::fabs(value) >= kFirstOverflowing) {
    throw EOverflow();
  }
  return static_cast<double>(value);
}

}  // namespace sorvel

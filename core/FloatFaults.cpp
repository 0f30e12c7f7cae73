#include "core/FloatFaults.h"

#include <cmath>

namespace sorvel {

double StoreAsDouble(long double value) {
  if (std::isnan(value)) {
    throw EInvalidOp();
  }
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) {
    throw EOverflow();
  }
  return stored;
}

}  // namespace sorvel

// Floating-point faults of the hole calculation.
//
// The arithmetic of this machine turns 0/0, 1/0 and too large a result into NaN and
// infinity without a word. A hole placed from such a value would be a number on a sheet
// that a maker drills from, so every operation of the calculation goes through
// `CheckedReal`, which raises the fault at the operation that produces it, before the
// value can reach a comparison or a results cell. The messages are the platform's own words
// for these faults; the window adds the full stop.
#pragma once

#include <stdexcept>

namespace sorvel {

// Base of the three faults, so that callers that care about any of them catch one class.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 0/0, the square root of a negative number, NaN from any other operation.
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A finite non-zero number divided by zero.
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A finite result too large for a double.
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Stores a value read at extended precision into a double: a value beyond the range of
// a double is an overflow; one too small becomes zero or a subnormal, with no fault.
double StoreAsDouble(long double value);

}  // namespace sorvel

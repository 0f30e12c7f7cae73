// A double whose every operation is checked for the faults of FloatFaults.h.
//
// Values entering the calculation are finite (they come from StoreAsDouble), and every
// operation below keeps them so or throws; so an infinite result of +, - or * can only
// be an overflow, and a NaN only an invalid operation.
#pragma once

#include <cmath>

#include "core/FloatFaults.h"

namespace sorvel {

class CheckedReal {
 public:
  constexpr CheckedReal() = default;
  // Implicit on purpose: formulas mix measured values with plain constants (0.75 × d + w).
  constexpr CheckedReal(double value) : value_(value) {}  // NOLINT(google-explicit-constructor)

  constexpr double Value() const { return value_; }

  friend CheckedReal operator+(CheckedReal a, CheckedReal b) {
    return Checked(a.value_ + b.value_);
  }
  friend CheckedReal operator-(CheckedReal a, CheckedReal b) {
    return Checked(a.value_ - b.value_);
  }
  friend CheckedReal operator*(CheckedReal a, CheckedReal b) {
    return Checked(a.value_ * b.value_);
  }
  friend CheckedReal operator/(CheckedReal a, CheckedReal b) {
    if (b.value_ == 0.0) {
      if (a.value_ == 0.0 || std::isnan(a.value_)) {
        throw EInvalidOp();
      }
      throw EZeroDivide();
    }
    return Checked(a.value_ / b.value_);
  }
  CheckedReal& operator-=(CheckedReal b) { return *this = *this - b; }
  CheckedReal operator-() const { return CheckedReal(-value_); }

  friend bool operator<(CheckedReal a, CheckedReal b) { return a.value_ < b.value_; }

  friend CheckedReal Sqrt(CheckedReal a) {
    if (a.value_ < 0.0) {
      throw EInvalidOp();
    }
    return CheckedReal(std::sqrt(a.value_));
  }
  friend CheckedReal Abs(CheckedReal a) { return CheckedReal(std::fabs(a.value_)); }

 private:
  static CheckedReal Checked(double result) {
    if (std::isnan(result)) {
      throw EInvalidOp();
    }
    if (std::isinf(result)) {
      throw EOverflow();
    }
    return CheckedReal(result);
  }

  double value_ = 0.0;
};

}  // namespace sorvel

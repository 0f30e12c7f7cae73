#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

#include "core/CheckedReal.h"
#include "core/FloatFaults.h"

namespace sorvel {
namespace {

enum class Outcome { kValue, kInvalid, kZeroDivide, kOverflow };

struct FaultCase {
  const char* name;
  std::function<double()> operation;
  Outcome expected;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

Outcome Evaluate(const std::function<double()>& operation, std::string& message) {
  try {
    operation();
    return Outcome::kValue;
  } catch (const EInvalidOp& e) {
    message = e.what();
    return Outcome::kInvalid;
  } catch (const EZeroDivide& e) {
    message = e.what();
    return Outcome::kZeroDivide;
  } catch (const EOverflow& e) {
    message = e.what();
    return Outcome::kOverflow;
  }
}

class CheckedArithmetic : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedArithmetic, RaisesTheFaultOfTheFirstBadOperation) {
  std::string message;
  EXPECT_EQ(Evaluate(GetParam().operation, message), GetParam().expected);
}

const FaultCase kFaultCases[] = {
    {"ZeroOverZeroIsInvalid", [] { return (CheckedReal(0.0) / 0.0).Value(); }, Outcome::kInvalid},
    {"NegativeZeroOverZeroIsInvalid", [] { return (CheckedReal(-0.0) / 0.0).Value(); },
     Outcome::kInvalid},
    {"NumberOverZeroIsZeroDivide", [] { return (CheckedReal(8.0) / 0.0).Value(); },
     Outcome::kZeroDivide},
    {"NegativeOverNegativeZeroIsZeroDivide", [] { return (CheckedReal(-1e-300) / -0.0).Value(); },
     Outcome::kZeroDivide},
    {"RootOfNegativeIsInvalid", [] { return Sqrt(CheckedReal(-1e-12)).Value(); },
     Outcome::kInvalid},
    {"RootOfNegativeZeroIsFine", [] { return Sqrt(CheckedReal(-0.0)).Value(); }, Outcome::kValue},
    {"ProductBeyondRangeIsOverflow", [] { return (CheckedReal(DBL_MAX) * 2.0).Value(); },
     Outcome::kOverflow},
    {"SumBeyondRangeIsOverflow", [] { return (CheckedReal(DBL_MAX) + DBL_MAX).Value(); },
     Outcome::kOverflow},
    {"DifferenceBeyondRangeIsOverflow", [] { return (CheckedReal(-DBL_MAX) - DBL_MAX).Value(); },
     Outcome::kOverflow},
    {"QuotientBeyondRangeIsOverflow", [] { return (CheckedReal(1e300) / 1e-300).Value(); },
     Outcome::kOverflow},
    {"UnderflowIsNoFault", [] { return (CheckedReal(DBL_MIN) * DBL_MIN).Value(); },
     Outcome::kValue},
    {"SubnormalQuotientIsNoFault", [] { return (CheckedReal(DBL_MIN) / 1e10).Value(); },
     Outcome::kValue},
    {"InexactIsNoFault", [] { return (CheckedReal(1.0) / 3.0).Value(); }, Outcome::kValue},
    // The first bad operation decides: 1/0 comes before the root of the negative result.
    {"FirstFaultDecides", [] { return Sqrt(CheckedReal(-1.0) / 0.0).Value(); },
     Outcome::kZeroDivide},
    {"StoringBeyondDoubleIsOverflow", [] { return StoreAsDouble(1e4000L); }, Outcome::kOverflow},
    {"StoringNegativeBeyondDoubleIsOverflow", [] { return StoreAsDouble(-1e309L); },
     Outcome::kOverflow},
    {"StoringTooSmallIsNoFault", [] { return StoreAsDouble(1e-4000L); }, Outcome::kValue},
    {"StoringLargestDoubleIsNoFault", [] { return StoreAsDouble(DBL_MAX); }, Outcome::kValue},
    // Halfway between the largest double and 2^1024 rounds up, out of range; a hair below it
    // rounds down to the largest double.
    {"StoringHalfwayPastLargestDoubleIsOverflow",
     [] { return StoreAsDouble(0x1.fffffffffffff8p1023L); }, Outcome::kOverflow},
    {"StoringJustBelowHalfwayIsNoFault", [] { return StoreAsDouble(0x1.fffffffffffff7fep1023L); },
     Outcome::kValue},
};

INSTANTIATE_TEST_SUITE_P(Faults, CheckedArithmetic, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatFaults, CarryThePlatformMessages) {
  struct {
    std::function<double()> operation;
    const char* message;
  } const cases[] = {
      {[] { return (CheckedReal(0.0) / 0.0).Value(); }, "Invalid floating point operation"},
      {[] { return (CheckedReal(1.0) / 0.0).Value(); }, "Floating point division by zero"},
      {[] { return StoreAsDouble(1e4000L); }, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    std::string message;
    Evaluate(c.operation, message);
    EXPECT_EQ(message, c.message);
  }
}

TEST(FloatFaults, StoringKeepsTheNearestDouble) {
  EXPECT_EQ(StoreAsDouble(0.1L), 0.1);
  EXPECT_EQ(StoreAsDouble(1e-4000L), 0.0);
  EXPECT_EQ(StoreAsDouble(-19.0L), -19.0);
  EXPECT_EQ(StoreAsDouble(0x1.fffffffffffff7fep1023L), DBL_MAX);
}

}  // namespace
}  // namespace sorvel

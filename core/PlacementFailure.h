// What stopped the hole calculation, and where.
//
// The error box shows a fault in the platform's words and nothing more; the maker who wants
// to mend the design needs to know which hole the calculation was placing when it gave up,
// and whether it divided by zero, took the root of a negative spacing, overflowed or never
// settled. This is that record, kept beside the message.
#pragma once

#include <optional>

#include "core/DesignState.h"
#include "core/FloatFaults.h"
#include "core/HoleLayout.h"

namespace sorvel {

enum class FaultKind {
  kInvalidOperation,  // 0/0 or the root of a negative number
  kDivisionByZero,
  kOverflow,
  kDoesNotSettle,  // a tone hole's position kept moving
};

struct PlacementFailure {
  FaultKind kind = FaultKind::kInvalidOperation;
  SolveStage stage;
  bool operator==(const PlacementFailure&) const = default;
};

FaultKind KindOf(const EMathError& fault);

// Runs the whole calculation. A fault or a hole that does not settle is returned rather than
// thrown; the layout is left as the stopping pass made it.
std::optional<PlacementFailure> TryPlaceHoles(const DesignState& design, double soundSpeed,
                                              HoleLayout& layout);

}  // namespace sorvel

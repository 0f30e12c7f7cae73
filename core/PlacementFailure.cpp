#include "core/PlacementFailure.h"

namespace sorvel {

FaultKind KindOf(const EMathError& fault) {
  if (dynamic_cast<const EZeroDivide*>(&fault) != nullptr) {
    return FaultKind::kDivisionByZero;
  }
  if (dynamic_cast<const EOverflow*>(&fault) != nullptr) {
    return FaultKind::kOverflow;
  }
  return FaultKind::kInvalidOperation;
}

std::optional<PlacementFailure> TryPlaceHoles(const DesignState& design, double soundSpeed,
                                              HoleLayout& layout) {
  HoleLayoutSolver solver(design, soundSpeed, layout);
  try {
    solver.SolveHolePositions();
  } catch (const HoleDoesNotSettle&) {
    return PlacementFailure{FaultKind::kDoesNotSettle, solver.Stage()};
  } catch (const EMathError& fault) {
    return PlacementFailure{KindOf(fault), solver.Stage()};
  }
  return std::nullopt;
}

}  // namespace sorvel

// A piece of the fitting's advice made by hand, as the advice's words and the fitting sheet
// are tested from: what to do and the figures it names.
#pragma once

#include "core/fitting/FittingResults.h"

namespace sorvel::testing {

inline fitting::Advice MadeAdvice(fitting::AdviceKind kind, double diameter, double gained,
                                  double remaining, double position, double fill, double length) {
  fitting::Advice advice;
  advice.kind = kind;
  advice.diameter = diameter;
  advice.centsGained = gained;
  advice.remainingCents = remaining;
  advice.newPosition = position;
  advice.fill = fill;
  advice.length = length;
  return advice;
}

}  // namespace sorvel::testing

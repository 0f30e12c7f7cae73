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

// A hole out of reach of its note, with what would play it where it is.
inline fitting::Advice Needing(fitting::Advice advice, double diameter, double share,
                               double rimWall) {
  advice.neededDiameter = diameter;
  advice.neededShare = share;
  advice.neededRimWall = rimWall;
  return advice;
}

// A cut to be made once the holes' steps of the round are done.
inline fitting::Advice AfterHoles(fitting::Advice advice) {
  advice.afterHoles = true;
  return advice;
}

// The advice on a hole `mm` filled before, as «Заделано» holds it.
inline fitting::Advice FilledBefore(fitting::Advice advice, double mm) {
  advice.filledBefore = mm;
  return advice;
}

}  // namespace sorvel::testing

// Whole notches of a mouse wheel, for controls that step once a notch.
//
// One notch is 120 eighths of a degree; a touchpad sends it in pieces, which are kept until
// they make a whole notch, so a slow stroke steps as often as a quick one.
#pragma once

#include <QWheelEvent>

namespace sorvel {

class WheelNotches {
 public:
  // The whole notches this turn completes: above zero turned away from the maker, below
  // zero towards.
  int Take(const QWheelEvent& event) {
    remainder_ += event.angleDelta().y();
    const int notches = remainder_ / QWheelEvent::DefaultDeltasPerStep;
    remainder_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    return notches;
  }

 private:
  int remainder_ = 0;
};

}  // namespace sorvel

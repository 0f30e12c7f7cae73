// The tube in the maker's hands: where its holes were really drilled and how wide, and the
// notes it really plays. Everything in millimetres from the blowing hole's centre, as the
// drilling template measures, so that a maker types what the rule says.
#pragma once

#include <optional>
#include <vector>

namespace sorvel::fitting {

struct DrilledHole {
  double position = 0.0;             // mm from the blowing hole's centre to the hole's centre
  std::optional<double> diameter;    // mm; nothing while the hole is not drilled yet
  std::optional<double> measuredHz;  // the note with this hole and every hole below it open
  double targetHz = 0.0;             // the note the design asks of this fingering
  // ± cents the measured note is known to (MeasuredNotes.h, NoteUncertainty); nothing for a
  // single note typed with no spread, which the fit weighs as a typical capture and the advice
  // takes as it stands.
  std::optional<double> measuredUncertainty;
};

struct DrilledTube {
  double bore = 0.0;        // mm
  double wall = 0.0;        // mm
  double embouchure = 0.0;  // mm, the blowing hole's diameter: no tone hole may meet it
  double length = 0.0;      // mm from the blowing hole's centre to the cut
  double bottomTargetHz = 0.0;
  std::optional<double> bottomMeasuredHz;   // every drilled hole closed
  std::optional<double> bottomUncertainty;  // ± cents, as a hole's measuredUncertainty
  std::vector<DrilledHole> holes;  // page order: [0] is tone hole 1, nearest the blowing hole
};

}  // namespace sorvel::fitting

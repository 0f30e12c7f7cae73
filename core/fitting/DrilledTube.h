// The tube in the maker's hands: where its holes were really drilled and how wide, and the
// notes it really plays. Everything in millimetres from the blowing hole's centre, as the
// drilling template measures, so that a maker types what the rule says.
#pragma once

#include <cstddef>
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

// How far what the maker typed may be from the tube, one standard deviation each: a hole's centre
// along the tube (mm), its diameter (mm), and a captured note (cents). Zero: the tube is exactly
// as typed, and every measured hole's own correction is what the hole is.
struct DrillingSpread {
  double positionMm = 0.0;
  double diameterMm = 0.0;
  double captureCents = 0.0;
};

// A tube marked with a steel rule and drilled by hand. The rule is read to half a millimetre (a
// reading error spread evenly over ±0.5 mm has a standard deviation of 0.29 mm) and the drill's
// point wanders about a quarter of a millimetre as it enters the curved wall, together 0.4 mm.
// A twist drill cuts a few hundredths of a millimetre over its size, more in soft wood: 0.05.
// A held note, the median of its last second, is steady to about a cent.
inline constexpr DrillingSpread kHandDrilling{
    .positionMm = 0.4, .diameterMm = 0.05, .captureCents = 1.0};

struct DrilledRound {
  double position = 0.0;  // mm from the blowing hole's centre
  double diameter = 0.0;  // mm
};

struct DrilledTube {
  double bore = 0.0;        // mm
  double wall = 0.0;        // mm
  double embouchure = 0.0;  // mm, the blowing hole's diameter: no tone hole may meet it
  double length = 0.0;      // mm from the blowing hole's centre to the cut
  double bottomTargetHz = 0.0;
  std::optional<double> bottomMeasuredHz;   // every drilled hole closed
  std::optional<double> bottomUncertainty;  // ± cents, as a hole's measuredUncertainty
  bool bottomMeasuredOnce = false;          // as a hole's, in measuredOnce
  std::vector<DrilledHole> holes;  // page order: [0] is tone hole 1, nearest the blowing hole
  DrillingSpread spread;           // how sure the maker is of what was typed
  // Per hole, page order as `holes`; shorter, or empty, where nothing more is known of a hole.
  // Whether its note's ± is one capture's, taken from the typical player's scatter and not seen
  // in the captures' own: it weighs the fit, yet cannot say the note is in tune within its
  // spread.
  std::vector<bool> measuredOnce;
  // A hole filled on the blowing-hole side is heard as the round hole of the oval's area at the
  // oval's centre (the hole's position and diameter); this is the round hole drilled under the
  // fill. A drill at least that wide, at its centre, takes the plug out.
  std::vector<std::optional<DrilledRound>> underFill;
};

inline bool MeasuredOnce(const DrilledTube& tube, std::size_t hole) {
  return hole < tube.measuredOnce.size() && tube.measuredOnce[hole];
}

inline std::optional<DrilledRound> UnderFill(const DrilledTube& tube, std::size_t hole) {
  return hole < tube.underFill.size() ? tube.underFill[hole] : std::nullopt;
}

}  // namespace sorvel::fitting

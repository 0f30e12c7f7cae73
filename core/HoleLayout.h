// Where the holes of a flute go.
//
// Each tone hole is placed so that the tube, with that hole as the first open one, sounds
// the hole's note: half the note's wavelength, shortened by the hole's own open-hole
// correction and by the closed-hole corrections of every tone hole between it and the
// blowing hole. The open end is placed the same way for the note with all holes closed,
// and the blowing hole lies its own correction below the acoustic top of the air column.
// Every position is found by fixed-point iteration from 0.
//
// All arithmetic is checked (core/CheckedReal.h): a design that would divide by zero, take
// the root of a negative spacing or overflow ends with the matching EMathError, and a hole
// whose iteration never settles ends with HoleDoesNotSettle.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "core/CheckedReal.h"
#include "core/DesignState.h"
#include "core/SoundSpeed.h"

namespace sorvel {

inline constexpr double SoundSpeed = kPlacementSoundSpeed * 1000.0;  // mm/s
inline constexpr double Tolerance = 0.0001;  // mm, the change at which a position has settled
// A design that settles at all does so in a few dozen passes; this bound only keeps a design
// that never does (a zero-width hole next to the open end, say) from hanging the window.
inline constexpr int kMaxPasses = 10000;

// The solver's output for one run, in solver order.
// Where Position keeps each place: [0] the blowing hole, [1] the acoustic open end, and
// [k + 1] tone hole k in solver order, as if the open end were tone hole 0.
inline constexpr int kBlowingHolePosition = 0;
inline constexpr int kOpenEndPosition = 1;
inline constexpr int ToneHolePosition(int solverIndex) {
  return solverIndex + 1;
}

struct HoleLayout {
  // mm from the acoustic top, indexed as above.
  std::array<double, kMaxHoleCount + 2> Position{};
  // [k] cut-off frequency of tone hole k, Hz. [0] is unused.
  std::array<double, kMaxHoleCount + 1> Cutoff{};

  bool operator==(const HoleLayout&) const = default;
};

// A tone hole whose position kept changing by Tolerance or more for kMaxPasses passes.
class HoleDoesNotSettle : public std::runtime_error {
 public:
  explicit HoleDoesNotSettle(int solverIndex);
  int SolverIndex() const { return solverIndex_; }

 private:
  int solverIndex_;
};

// The step of the calculation that is running, or that was running when it stopped.
enum class SolveStep {
  kOpenEnd,      // placing the open end
  kToneHole,     // settling a tone hole's position
  kBlowingHole,  // placing the blowing hole
  kCutoff,       // a tone hole's cut-off frequency
};

struct SolveStage {
  SolveStep step = SolveStep::kOpenEnd;
  int solverIndex = 0;  // the tone hole, in solver order, for kToneHole and kCutoff; else 0
  bool operator==(const SolveStage&) const = default;
};

// The steps of the calculation and its auxiliary quantities, over one design and one
// layout. Each quantity is computed from the current positions when it is asked for.
class HoleLayoutSolver {
 public:
  HoleLayoutSolver(const DesignState& design, double soundSpeed, HoleLayout& layout);

  void SolveHolePositions();

  // Where the calculation is; after a fault or a hole that does not settle, where it stopped.
  // The layout then holds the positions of the pass that stopped it.
  SolveStage Stage() const { return stage_; }

  CheckedReal EffectiveHoleHeight(int k) const;
  CheckedReal ClosedHoleCorrection(int k) const;
  CheckedReal EndCorrection() const;
  CheckedReal EmbouchureCorrection() const;
  CheckedReal FirstHoleOpenCorrection() const;
  CheckedReal OpenHoleCorrection(int k) const;
  CheckedReal CutoffFrequency(int k) const;

 private:
  CheckedReal HalfWavelength(double frequency) const;
  void PlaceOpenEnd();
  template <typename OpenCorrection>
  void Settle(int k, OpenCorrection openCorrection);

  const DesignState& design_;
  const CheckedReal soundSpeed_;
  HoleLayout& layout_;
  SolveStage stage_;
};

// The distance from one point of the tube to another, mm, checked like every other operation
// of the calculation: a design wild enough to overflow here ends in the fault, not in a cell.
inline double DistanceAlongTube(double from, double to) {
  return (CheckedReal(to) - from).Value();
}

// Places every hole of the design; the layout's earlier contents do not matter.
void SolveHolePositions(const DesignState& design, double soundSpeed, HoleLayout& layout);

// Where the calculation puts the blowing hole, mm below the acoustic top: its embouchure
// correction, which reads the bore, the wall and the blowing hole and no tone hole, so that it
// can be worked out for a design whose holes the calculation cannot place. Nothing when it
// cannot be worked out or is not positive.
std::optional<double> BlowingHolePlace(const DesignState& design);

}  // namespace sorvel

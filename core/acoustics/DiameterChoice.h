// Hole diameters chosen for the maker's hands and drills, and the places the model gives them.
//
// The hole calculation and the refinement take the diameters as typed and put each hole where
// its note falls; with the worked whistle's 8 mm holes that leaves gaps of over 60 mm between
// fingers, and a refined layout may want a drill the maker does not own. A smaller hole sits
// higher up the tube for the same note, a larger one lower, so the diameters are the maker's
// way of bringing the holes under the fingers. The search here chooses a drill for every tone
// hole from the maker's set and the positions that put every note on target in the model,
// keeping every gap between neighbouring tone holes within its reach, every hole between the
// smallest and largest allowed, and a wall of tube between neighbouring rims (the top hole's
// and the blowing hole's too). Where no such layout exists it says which limit binds, by how
// much, and hands back the nearest layout that does exist.
//
// It works from the model alone, never from the hole calculation's tone-hole corrections, so
// it also serves designs the calculation cannot place:
//  - the model's top is the acoustic top, an ideal open end (docs/acoustic-model.md, "The
//    blowing end"); the blowing hole sits below it where the caller says, as a layout's
//    Position[0] says it to the prediction: the search itself never runs the calculation;
//  - the first layout is built by the model from the cut end up: the end for the bottom note,
//    then each hole for its own note above the one below it, with the drill nearest the
//    maker's that fits (FirstLayout.h), and refined as a whole (PositionRefinement.h);
//  - then, round after round: for every hole and every drill, the place where the hole's own
//    note is on target with the other holes where they are (a cheap model of how a hole moves
//    with its diameter), the best drills along the chain of gaps (DrillChain.h), and the whole
//    layout refined again with them; until the drills chosen stop changing.
// The rounds are few and deterministic. For eleven holes and the finest drill set the search
// takes about a tenth of a second on one core and a few hundredths with the holes of a round
// worked side by side (bench/DiameterChoiceBench.cpp): longer than a frame, so the progress
// callback is told after every round and may stop it there.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/DrillSet.h"
#include "core/acoustics/PositionRefinement.h"

namespace sorvel::acoustics {

inline constexpr double kDefaultLargestGap = 30.0;  // mm, centre to centre: a hand's reach
// mm: a smaller hole speaks weakly, and the model's wall losses (BoreSection.h) need a hole
// wide beside its boundary layer.
inline constexpr double kDefaultSmallestHole = 3.0;
inline constexpr double kLargestHoleShareOfBore = 0.85;
inline constexpr double kDefaultRimWall = 2.0;  // mm: thinner, the tube between holes cracks
// The model puts every note within half a cent; a layout farther off than a cent is not one.
inline constexpr double kChosenWithinCents = 1.0;

// A wider reach at one place, between the hands say: the gap from tone hole `upperHole` to
// tone hole `upperHole` + 1 (page order) may be as long as `largest` mm.
struct GapAllowance {
  int upperHole = 0;
  double largest = 0.0;
};

struct ReachLimits {
  double largestGap = kDefaultLargestGap;      // mm, between neighbouring tone holes' centres
  std::vector<GapAllowance> wideGaps;          // the last one given for a gap counts
  double smallestHole = kDefaultSmallestHole;  // mm
  std::optional<double> largestHole;           // mm; nothing: 85 % of the bore
  double rimWall = kDefaultRimWall;            // mm of tube between neighbouring rims
  DrillSet drills;
};

// The longest gap allowed below tone hole `upperHole`, mm.
double LargestGapBelow(const ReachLimits& limits, int upperHole);
// The largest hole allowed in this design's bore, mm.
double LargestHoleOf(const ReachLimits& limits, const DesignState& design);

enum class ChoiceOutcome {
  kWithinLimits,  // every note on target in the model and every limit kept
  kLimitBinds,    // no layout keeps every limit: `binding` says which; the layout is the nearest
  kNoDrill,       // no drill of the set lies between the smallest and the largest hole
  kNotPlaced,     // the model puts no layout's notes on target: `modelStop` says why
  kNotADesign,    // no hole count, or a bore, wall, blowing hole or note that is not positive
  kBadLimits,     // a reach or a hole size that is not positive, a wall that is negative, or a
                  // largest hole wider than the bore
  kStopped,       // the progress callback asked to stop; the best layout so far, if any
};

enum class BindingLimit {
  kNone,
  kLargestGap,  // a gap between neighbouring tone holes is longer than its limit
  kRimWall,     // a wall between rims is thinner than its limit
};

struct ChosenHole {
  int pageHole = 0;              // 1 = nearest the blowing hole
  double diameter = 0.0;         // mm, one of the drills
  double fromTop = 0.0;          // mm from the acoustic top to the centre
  double fromBlowingHole = 0.0;  // mm from the blowing hole's centre to this one's
  double cents = 0.0;            // the model's note against its target
  bool smallestDrill = false;    // the smallest drill allowed: the hole can rise no further
  bool largestDrill = false;     // the largest: it can sink no further
};

struct DiameterChoice {
  ChoiceOutcome outcome = ChoiceOutcome::kNotADesign;
  // The maker's design with the chosen diameters, and the model's positions for it:
  // Position[0] the blowing hole, [1] the cut end, the tone holes as the calculation keeps
  // them (HoleLayout.h); the cut-off frequencies are the calculation's and are left at zero.
  DesignState design;
  HoleLayout layout;
  std::vector<ChosenHole> holes;    // page order
  double endFromBlowingHole = 0.0;  // mm, the cut end from the blowing hole's centre
  double worstCents = 0.0;          // the note farthest from target, in cents
  double largestGap = 0.0;          // mm, the longest gap between neighbouring tone holes
  double thinnestRimWall = 0.0;     // mm, the thinnest wall between rims, the blowing hole's too
  // For kLimitBinds: which limit, at which place (the upper of the two holes, 0 the blowing
  // hole), and by how much (mm the gap is longer than allowed, or the wall thinner). For a gap,
  // every gap limit raised by `bindingBy` is the least raise the search finds that lets every
  // hole be placed: with a single limit, largestGap is then the smallest largest gap that works.
  BindingLimit binding = BindingLimit::kNone;
  int bindingHole = 0;
  double bindingBy = 0.0;
  // For kNotPlaced: why the refinement stopped, and where (as in Refinement).
  RefinementStop modelStop = RefinementStop::kConverged;
  int modelHole = 0;
  int rounds = 0;  // how many times the drills were chosen afresh
};

// Told how far the search has come, 0 to 1; returning false stops it.
using ChoiceProgress = std::function<bool(double done)>;

// `blowingHole`: the blowing hole's centre, mm below the acoustic top, where the model's top
// stands above it; the caller takes it from the calculation (BlowingHolePlace in
// core/HoleLayout.h) or from a fit, as the prediction takes it from a layout. No layout is then
// placed where a tone hole's rim would meet the blowing hole's. Heard with the model's
// `choices`, as the prediction and the refinement are.
DiameterChoice ChooseDiameters(const DesignState& design, double blowingHole,
                               const ModelChoices& choices, const ReachLimits& limits = {},
                               const AirConditions& conditions = {},
                               const ChoiceProgress& progress = {});

}  // namespace sorvel::acoustics

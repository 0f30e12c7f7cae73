// A first layout from the model alone, for designs the hole calculation cannot place as well
// as for those it can: the cut end for the bottom note with no hole in the tube, then each
// tone hole in turn from the lowest up, placed where its own note is on target above the
// hole below it. The hole takes the drill nearest the maker's own that leaves the rim wall to
// the hole below (the lower of a semitone pair often cannot sit below the upper one with the
// same drill, and a narrower upper hole rises above it) and lies below the blowing hole's rim.
//
// The holes added later are closed for the notes of those below them and move those notes a
// little; the refinement that follows (PositionRefinement.h) settles that.
#pragma once

#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"

namespace sorvel::acoustics {

struct FirstLayout {
  bool placed = false;
  // Where it stopped: the tone hole (page order) no drill could place, 0 the cut end.
  int pageHole = 0;
  std::vector<double> diameters;  // mm, page order, each one of the drills
  HoleLayout layout;              // Position[0] the blowing hole, as given
};

// `blowingHole`: the blowing hole's centre, mm below the acoustic top. `drills` (mm, rising)
// are the ones allowed, `wanted` (page order) the maker's diameters, `rimWall` the wall to keep
// between neighbouring rims, mm.
FirstLayout PlaceFromTheEndUp(const DesignState& design, double blowingHole,
                              const std::vector<double>& drills, const std::vector<double>& wanted,
                              double rimWall, const AirProperties& air,
                              const ModelChoices& choices);

}  // namespace sorvel::acoustics

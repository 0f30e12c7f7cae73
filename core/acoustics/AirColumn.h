// The flute's air column as the model sees it: one cylinder from the acoustic top (where the
// hole calculation puts its ideal open end) down to the cut end, with the tone holes along it.
//
// The blowing end is taken as a perfect pressure release at position 0: the lip coverage, the
// jet, the cork cavity and the blowing hole's own radiation are left out, exactly as the hole
// calculation leaves them out once it has put the blowing hole its correction below the top.
// Everything here is in metres from position 0; the hole calculation's millimetres are only
// read, never its corrections.
#pragma once

#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/ModelChoices.h"
#include "core/acoustics/ToneHole.h"

namespace sorvel::acoustics {

struct AirColumnHole {
  int pageHole;     // 1 = nearest the blowing hole
  double position;  // m from the acoustic top
  ToneHoleGeometry geometry;
  ToneHoleLengths lengths;
};

struct AirColumn {
  double boreRadius = 0.0;           // m
  double length = 0.0;               // m, the cut end
  std::vector<AirColumnHole> holes;  // from the blowing end down to the open end
  // The physics the column is heard with; its holes' lengths were worked out with them.
  ModelChoices choices = {};
  double wall = 0.0;  // m, the tube's wall at the cut end, which may flange it
};

// Reads the design's bore, wall and tone holes and the layout's positions. A hole count
// outside 0..kMaxHoleCount gives a column that is not in order.
AirColumn DescribeAirColumn(const DesignState& design, const HoleLayout& layout,
                            const ModelChoices& choices);

// Every hole strictly inside the tube, below the top and above the cut end, each below the
// one before it; and every dimension positive and finite. A column that is not in order has
// no meaning for the model.
bool IsInOrder(const AirColumn& column);

// Which holes are open, in the column's order. The note of tone hole h: h and every hole
// below it open, those above closed. pageHole 0: every hole closed, the open end's note.
std::vector<bool> NoteFingering(const AirColumn& column, int pageHole);

}  // namespace sorvel::acoustics

// Tubes for the fitting's tests and benchmarks: a design placed by the hole calculation and
// drilled as placed, and the notes such a tube plays in a model whose blowing end and hole
// corrections are known, built here straight from the acoustic model's pieces rather than
// through the fit.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/ToneHole.h"
#include "core/fitting/DrilledTube.h"
#include "testing/PageDesigns.h"

namespace sorvel::testing {

using fitting::DrilledHole;
using fitting::DrilledTube;

struct PlacedTube {
  DrilledTube tube;
  double calculatedBlowingEnd = 0.0;  // mm, the calculation's acoustic top above the blowing hole
};

// Every hole drilled where the calculation put it and as wide as the design asks; nothing
// measured yet.
inline PlacedTube TubeAsPlaced(const DesignState& design) {
  const HoleLayout layout = PlacedByTheHoleCalculation(design);
  const double top = layout.Position[kBlowingHolePosition];
  PlacedTube placed;
  DrilledTube& tube = placed.tube;
  tube.bore = design.BoreDiameter;
  tube.wall = design.WallThickness;
  tube.embouchure = design.EmbouchureDiameter;
  tube.length = layout.Position[kOpenEndPosition] - top;
  tube.bottomTargetHz = design.EndFrequency;
  for (int h = 1; h <= design.HoleCount; ++h) {
    const int k = SolverIndexOf(design, h);
    tube.holes.push_back(DrilledHole{.position = layout.Position[ToneHolePosition(k)] - top,
                                     .diameter = design.HoleDiameter[k],
                                     .measuredHz = std::nullopt,
                                     .targetHz = design.HoleFrequency[k],
                                     .measuredUncertainty = std::nullopt});
  }
  placed.calculatedBlowingEnd = top;
  return placed;
}

// The model a tube is heard by in these tests: its top `blowingEnd` mm above the blowing
// hole, every open hole `common` mm longer at its mouth and hole i `own[i]` mm more.
struct HeardBy {
  double blowingEnd = 0.0;
  double common = 0.0;
  std::vector<double> own;  // empty: none
};

inline acoustics::AirColumn HearingColumn(const DrilledTube& tube, const HeardBy& model) {
  acoustics::AirColumn column;
  column.boreRadius = tube.bore / 2000.0;
  column.length = (model.blowingEnd + tube.length) / 1000.0;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    if (!tube.holes[i].diameter) {
      continue;
    }
    const acoustics::ToneHoleGeometry g{column.boreRadius, *tube.holes[i].diameter / 2000.0,
                                        tube.wall / 1000.0};
    acoustics::ToneHoleLengths lengths = acoustics::ToneHoleLengthsOf(g, acoustics::ModelChoices{});
    const double own = i < model.own.size() ? model.own[i] : 0.0;
    lengths.radiation += (model.common + own) / 1000.0;
    column.holes.push_back({static_cast<int>(i) + 1,
                            (model.blowingEnd + tube.holes[i].position) / 1000.0, g, lengths});
  }
  return column;
}

// The note of one fingering (0 the bottom) as that model plays it.
inline std::optional<double> HeardHz(const DrilledTube& tube, const HeardBy& model, int pageHole,
                                     const acoustics::AirConditions& conditions = {}) {
  const acoustics::AirColumn column = HearingColumn(tube, model);
  const double target = pageHole == 0 ? tube.bottomTargetHz
                                      : tube.holes[static_cast<std::size_t>(pageHole - 1)].targetHz;
  return acoustics::SoundingFrequency(column, acoustics::NoteFingering(column, pageHole), target,
                                      acoustics::AirAt(conditions));
}

// Types in the notes the model plays: the bottom note if `bottom`, and the holes listed.
inline void Measure(DrilledTube& tube, const HeardBy& model, bool bottom,
                    const std::vector<int>& pageHoles) {
  if (bottom) {
    tube.bottomMeasuredHz = HeardHz(tube, model, 0);
  }
  for (int h : pageHoles) {
    tube.holes[static_cast<std::size_t>(h - 1)].measuredHz = HeardHz(tube, model, h);
  }
}

inline std::vector<int> AllHoles(const DrilledTube& tube) {
  std::vector<int> holes;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    holes.push_back(static_cast<int>(i) + 1);
  }
  return holes;
}

}  // namespace sorvel::testing

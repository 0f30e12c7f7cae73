#include "sheets/TubeMeasures.h"

namespace sorvel {

TubeMeasures MeasureTube(const DesignState& design, const HoleLayout& layout,
                         PositionSource source) {
  const auto& p = layout.Position;
  const int n = design.HoleCount;
  TubeMeasures tube;
  tube.bore = design.BoreDiameter;
  tube.wall = design.WallThickness;
  tube.outer = design.BoreDiameter + 2.0 * design.WallThickness;
  tube.length = p[1] - p[0];
  tube.endFrequency = design.EndFrequency;
  tube.source = source;
  tube.holes.push_back({0, design.EmbouchureDiameter, 0.0, 0.0, p[1] - p[0]});
  for (int h = 1; h <= n; ++h) {
    const int k = SolverIndexOf(design, h);
    tube.holes.push_back(
        {h, design.HoleDiameter[k], design.HoleFrequency[k], p[k + 1] - p[0], p[1] - p[k + 1]});
  }
  return tube;
}

std::string PositionSourceText(PositionSource source) {
  return source == PositionSource::kRefined ? "уточнённые" : "по расчёту";
}

std::string HoleLabel(const MeasuredHole& hole) {
  return hole.pageHole == 0 ? "свисток" : "№" + std::to_string(hole.pageHole);
}

}  // namespace sorvel

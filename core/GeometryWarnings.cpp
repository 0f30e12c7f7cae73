#include "core/GeometryWarnings.h"

#include <cstddef>

namespace sorvel {

namespace {

// A hole's centre and width along the tube, by its page number.
struct HoleSpan {
  double centre;
  double diameter;
  double Top() const { return centre - diameter / 2.0; }
  double Bottom() const { return centre + diameter / 2.0; }
};

HoleSpan SpanOf(const DesignState& design, const HoleLayout& layout, int hole) {
  if (hole == kBlowingHoleNumber) {
    return {layout.Position[kBlowingHolePosition], design.EmbouchureDiameter};
  }
  const int k = SolverIndexOf(design, hole);
  return {layout.Position[static_cast<std::size_t>(ToneHolePosition(k))],
          design.HoleDiameter[static_cast<std::size_t>(k)]};
}

}  // namespace

std::vector<GeometryWarning> FindGeometryWarnings(const DesignState& design,
                                                  const HoleLayout& layout) {
  std::vector<GeometryWarning> warnings;
  const int n = design.HoleCount;
  const HoleSpan blowing = SpanOf(design, layout, kBlowingHoleNumber);
  const double cutEnd = layout.Position[kOpenEndPosition];

  const auto pastCutEnd = [&](int hole, const HoleSpan& span) {
    if (span.Bottom() > cutEnd) {
      warnings.push_back({GeometryWarningKind::kRunsPastCutEnd, hole, OpenEndNumber(design),
                          span.Bottom() - cutEnd, 0.0});
    }
  };
  pastCutEnd(kBlowingHoleNumber, blowing);

  for (int h = 1; h <= n; ++h) {
    const HoleSpan span = SpanOf(design, layout, h);
    const auto k = static_cast<std::size_t>(SolverIndexOf(design, h));
    if (span.diameter > design.BoreDiameter) {
      warnings.push_back({GeometryWarningKind::kWiderThanBore, h, std::nullopt, span.diameter,
                          design.BoreDiameter});
    }
    // The wall above the hole: to the blowing hole for tone hole 1, to tone hole h − 1 else.
    // A placed layout has its tone holes in order down the tube, so the wall is measured
    // downwards; the blowing hole is not bound by that order, and a tone hole reaching above
    // its rim has run into it, however far.
    const double intoBlowing = blowing.Bottom() - span.Top();
    if (intoBlowing > 0.0) {
      warnings.push_back(
          {GeometryWarningKind::kRunsIntoBlowingHole, h, kBlowingHoleNumber, intoBlowing, 0.0});
    }
    const int above = h - 1;
    const double wall = span.Top() - SpanOf(design, layout, above).Bottom();
    if (above != kBlowingHoleNumber && wall < 0.0) {
      warnings.push_back({GeometryWarningKind::kRimsOverlap, above, h, wall, 0.0});
    } else if (wall >= 0.0 && wall < kMinWallBetweenHoles) {
      warnings.push_back({GeometryWarningKind::kThinWall, above, h, wall, kMinWallBetweenHoles});
    }
    pastCutEnd(h, span);
    const double octave = 2.0 * design.HoleFrequency[k];
    if (layout.Cutoff[k] < octave) {
      warnings.push_back(
          {GeometryWarningKind::kWeakUpperRegister, h, std::nullopt, layout.Cutoff[k], octave});
    }
  }
  return warnings;
}

}  // namespace sorvel

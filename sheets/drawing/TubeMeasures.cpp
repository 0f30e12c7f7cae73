/*
 * Turns a layout's positions into distances along the tube from the blowing hole's centre and from
 * the cut, and words the labels that go with them. The blowing hole is put into the list first, so
 * tone hole h ends up at holes[h].
 */
#include "sheets/drawing/TubeMeasures.h"

#include "sheets/texts/DrawingTexts.h"

namespace sorvel {

TubeMeasures MeasureTube(const DesignState& design, const HoleLayout& layout,
                         PositionSource source) {
  const auto& p = layout.Position;
  const int n = design.HoleCount;
  const double blowing = p[kBlowingHolePosition];
  const double cut = p[kOpenEndPosition];
  TubeMeasures tube;
  tube.bore = design.BoreDiameter;
  tube.wall = design.WallThickness;
  // The wall is crossed twice: a bore of 19 with walls of 2 gives 23 mm.
  tube.outer = design.BoreDiameter + 2.0 * design.WallThickness;
  tube.length = DistanceAlongTube(blowing, cut);
  tube.endFrequency = design.EndFrequency;
  tube.source = source;
  tube.holes.push_back({kBlowingHoleNumber, design.EmbouchureDiameter, 0.0, 0.0, tube.length});
  for (int h = 1; h <= n; ++h) {
    // The pages and the solver number holes separately: diameter, frequency and position are read
    // by k, while the entry keeps the page's h. Mixing them would give a hole another's drill.
    const int k = SolverIndexOf(design, h);
    const double at = p[ToneHolePosition(k)];
    tube.holes.push_back({h, design.HoleDiameter[k], design.HoleFrequency[k],
                          DistanceAlongTube(blowing, at), DistanceAlongTube(at, cut)});
  }
  return tube;
}

// The calculated source leaves the switch for the last return, which also answers for a value
// outside the enum, so there is text for whatever comes in.
std::string PositionSourceText(PositionSource source, Language language) {
  switch (source) {
    case PositionSource::kCalculated:
      break;
    case PositionSource::kRefined:
      return DrawingText(DrawingTextId::kRefined, language);
    case PositionSource::kFitted:
      return DrawingText(DrawingTextId::kFitted, language);
    case PositionSource::kChosen:
      return DrawingText(DrawingTextId::kChosen, language);
  }
  return DrawingText(DrawingTextId::kCalculated, language);
}

std::string HoleLabel(const MeasuredHole& hole, Language language) {
  return hole.pageHole == 0 ? DrawingText(DrawingTextId::kBlowingHoleLabel, language)
                            : DrawingText(DrawingTextId::kToneHoleLabel, language,
                                          {std::to_string(hole.pageHole)});
}

}  // namespace sorvel

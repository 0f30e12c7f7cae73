#include "sheets/pages/ResultsRows.h"

namespace sorvel {

std::vector<ResultsRow> ResultsRows(const DesignState& design, const HoleLayout& layout) {
  const auto& p = layout.Position;
  const int n = design.HoleCount;
  const double top = p[kBlowingHolePosition];
  const double end = p[kOpenEndPosition];

  std::vector<ResultsRow> rows;
  // The blowing hole's gap runs down to tone hole 1 of the page, solver index N.
  rows.push_back({kBlowingHoleNumber, design.EmbouchureDiameter, std::nullopt, top,
                  DistanceAlongTube(top, end), DistanceAlongTube(top, p[ToneHolePosition(n)]),
                  std::nullopt});
  for (int h = 1; h <= n; ++h) {
    const int k = SolverIndexOf(design, h);
    const double at = p[ToneHolePosition(k)];
    // Down to the next hole towards the open end: solver index k − 1, the open end for k = 1.
    rows.push_back({h, design.HoleDiameter[k], design.HoleFrequency[k], at,
                    DistanceAlongTube(at, end), DistanceAlongTube(at, p[ToneHolePosition(k - 1)]),
                    layout.Cutoff[k]});
  }
  rows.push_back({OpenEndNumber(design), design.BoreDiameter, design.EndFrequency, end, 0.0,
                  std::nullopt, std::nullopt});
  return rows;
}

}  // namespace sorvel

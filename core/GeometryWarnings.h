// What a placed layout asks of the drill that the tube may not give.
//
// The calculation places holes where the notes want them, whatever their width: a hole wider
// than the bore, two holes whose rims meet, a hole cut through by the tube's end. Such a
// layout is still the calculation's answer, and the maker may choose to drill it, so these
// are warnings beside the results and never a stop.
#pragma once

#include <optional>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"

namespace sorvel {

// Holes are named by their number down the tube (core/DesignState.h).

// Less wall than this between two rims is easily split by the drill or the reamer.
inline constexpr double kMinWallBetweenHoles = 1.0;  // mm

enum class GeometryWarningKind {
  // A tone hole wider than the bore cannot be drilled into the tube at all.
  // value: the hole's diameter; limit: the bore. other: none.
  kWiderThanBore,
  // Two neighbouring tone holes whose rims overlap: they would be one opening.
  // value: the wall between the rims, mm, below zero; limit: 0. other: the hole below.
  kRimsOverlap,
  // Two neighbouring holes (tone holes, or the blowing hole and tone hole 1) with less than
  // kMinWallBetweenHoles of wall between their rims, touching rims included.
  // value: the wall, mm; limit: kMinWallBetweenHoles. other: the hole below.
  kThinWall,
  // A tone hole whose upper rim lies above the blowing hole's lower rim: it runs into the
  // blowing hole, or lies above it.
  // value: how far, mm, above zero; limit: 0. other: the blowing hole.
  kRunsIntoBlowingHole,
  // A hole whose lower rim lies beyond the cut end: the tube ends inside it.
  // value: how far, mm, above zero; limit: 0. other: the open end.
  kRunsPastCutEnd,
  // A tone hole whose cut-off frequency lies below the octave of its note: the holes below it
  // no longer act as an open end for the second register, and its upper notes come weak and
  // unstable (Benade 1960, "On the mathematical theory of woodwind finger holes").
  // value: the cut-off, Hz; limit: twice the hole's frequency. other: none.
  kWeakUpperRegister,
};

struct GeometryWarning {
  GeometryWarningKind kind = GeometryWarningKind::kWiderThanBore;
  int hole = 0;
  std::optional<int> other;
  double value = 0.0;
  double limit = 0.0;
  bool operator==(const GeometryWarning&) const = default;
};

// Every warning of a placed layout (positions are hole centres), down the tube: first the
// blowing hole's cut end, then for each tone hole from 1 to N its width, its rim against the
// blowing hole, the wall to the hole above it, the cut end and its cut-off.
std::vector<GeometryWarning> FindGeometryWarnings(const DesignState& design,
                                                  const HoleLayout& layout);

}  // namespace sorvel

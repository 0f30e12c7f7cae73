#include "sheets/pages/GeometryWarningText.h"

#include <cmath>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"

namespace sorvel {

namespace {

using Id = GeometryWarningTextId;

std::string Number(double value) {
  return FixedText(value, 5);
}

// The pattern of a warning: a line that names a hole as its subject has one wording for a tone
// hole and another for the blowing hole.
Id TextOf(const GeometryWarning& warning) {
  const bool blowing = warning.hole == kBlowingHoleNumber;
  switch (warning.kind) {
    case GeometryWarningKind::kWiderThanBore:
      return blowing ? Id::kBlowingHoleWiderThanBore : Id::kToneHoleWiderThanBore;
    case GeometryWarningKind::kRimsOverlap:
      return Id::kRimsOverlap;
    case GeometryWarningKind::kThinWall:
      return blowing ? Id::kThinWallBelowBlowingHole : Id::kThinWallBetweenToneHoles;
    case GeometryWarningKind::kRunsIntoBlowingHole:
      return Id::kToneHoleRunsIntoBlowingHole;  // only a tone hole runs into it
    case GeometryWarningKind::kRunsPastCutEnd:
      return blowing ? Id::kBlowingHoleRunsPastCutEnd : Id::kToneHoleRunsPastCutEnd;
    case GeometryWarningKind::kWeakUpperRegister:
      return Id::kWeakUpperRegister;
  }
  return Id::kToneHoleWiderThanBore;
}

}  // namespace

std::string GeometryWarningText(const GeometryWarning& warning, const Spoken& spoken) {
  const LengthUnit unit = spoken.unit;
  // Overlapping rims leave a wall below nought: the line says by how much they overlap.
  const double value =
      warning.kind == GeometryWarningKind::kRimsOverlap ? std::fabs(warning.value) : warning.value;
  // Every value is a length but a cut-off's, which is in hertz whatever the unit.
  const bool length = warning.kind != GeometryWarningKind::kWeakUpperRegister;
  const auto written = [&](double number) {
    return length && unit == LengthUnit::kInches ? LengthNumberText(number, unit) : Number(number);
  };
  return FillPattern(GeometryWarningPattern(TextOf(warning), spoken.language),
                     {std::to_string(warning.hole), std::to_string(warning.other.value_or(0)),
                      written(value), written(warning.limit), UnitSymbol(unit, spoken.language)});
}

std::vector<std::string> GeometryWarningLines(const std::vector<GeometryWarning>& warnings,
                                              const Spoken& spoken) {
  std::vector<std::string> lines;
  lines.reserve(warnings.size());
  for (const GeometryWarning& warning : warnings) {
    lines.push_back(GeometryWarningText(warning, spoken));
  }
  return lines;
}

}  // namespace sorvel

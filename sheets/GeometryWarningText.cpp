#include "sheets/GeometryWarningText.h"

#include <cmath>

#include "sheets/NumberText.h"

namespace sorvel {

namespace {

std::string Number(double value) {
  return FixedText(value, 5);
}

// "Отверстие 3", "Отверстие свистка": a hole as the subject of a line.
std::string HoleSubject(int hole) {
  if (hole == kBlowingHoleNumber) {
    return "Отверстие свистка";
  }
  return "Отверстие " + std::to_string(hole);
}

// The wall between two neighbours, the upper one named first.
std::string BetweenText(const GeometryWarning& warning) {
  const std::string lower = std::to_string(warning.other.value_or(0));
  if (warning.hole == kBlowingHoleNumber) {
    return "отверстием свистка и отверстием " + lower;
  }
  return "отверстиями " + std::to_string(warning.hole) + " и " + lower;
}

}  // namespace

std::string GeometryWarningText(const GeometryWarning& warning) {
  switch (warning.kind) {
    case GeometryWarningKind::kWiderThanBore:
      return HoleSubject(warning.hole) + " шире трубы: " + Number(warning.value) +
             " мм при внутреннем диаметре " + Number(warning.limit) + " мм.";
    case GeometryWarningKind::kRimsOverlap:
      return "Отверстия " + std::to_string(warning.hole) + " и " +
             std::to_string(warning.other.value_or(0)) + " заходят друг на друга на " +
             Number(std::fabs(warning.value)) + " мм.";
    case GeometryWarningKind::kThinWall:
      return "Между " + BetweenText(warning) + " остаётся " + Number(warning.value) +
             " мм стенки, нужно не меньше " + Number(warning.limit) + " мм.";
    case GeometryWarningKind::kRunsIntoBlowingHole:
      return HoleSubject(warning.hole) + " заходит на отверстие свистка на " +
             Number(warning.value) + " мм.";
    case GeometryWarningKind::kRunsPastCutEnd:
      return HoleSubject(warning.hole) + " выходит за срез трубы на " + Number(warning.value) +
             " мм.";
    case GeometryWarningKind::kWeakUpperRegister:
      return "Частота отсечки отверстия " + std::to_string(warning.hole) + " (" +
             Number(warning.value) + " Гц) ниже октавы его ноты (" + Number(warning.limit) +
             " Гц): верхний регистр будет слабым.";
  }
  return {};
}

std::vector<std::string> GeometryWarningLines(const std::vector<GeometryWarning>& warnings) {
  std::vector<std::string> lines;
  lines.reserve(warnings.size());
  for (const GeometryWarning& warning : warnings) {
    lines.push_back(GeometryWarningText(warning));
  }
  return lines;
}

}  // namespace sorvel

#include "sheets/DiagnosisText.h"

#include "sheets/NumberText.h"

namespace sorvel {

namespace {

std::string Millimetres(int tenths) {
  return FixedText(GridDiameter(tenths), 5);
}

// The hole a tone hole would have to sit below: the next tone hole, or the cut end.
std::string NextHoleText(const PlacementDiagnosis& diagnosis) {
  if (diagnosis.nextHole > diagnosis.holeCount) {
    return "среза трубы";
  }
  return "отверстия " + std::to_string(diagnosis.nextHole);
}

std::string RangeText(const DiameterRange& range, const DiameterGrid& grid) {
  const bool fromSmallest = range.fromTenths == kFirstGridTenths;
  const bool toBore = range.toTenths == grid.lastTenths && grid.reachesBore;
  if (fromSmallest && toBore) {
    return "при любом диаметре";
  }
  if (fromSmallest) {
    return "до " + Millimetres(range.toTenths) + " мм";
  }
  if (toBore) {
    return "от " + Millimetres(range.fromTenths) + " мм";
  }
  if (range.fromTenths == range.toTenths) {
    return Millimetres(range.fromTenths) + " мм";
  }
  return "от " + Millimetres(range.fromTenths) + " до " + Millimetres(range.toTenths) + " мм";
}

}  // namespace

std::string StopPlaceText(const PlacementDiagnosis& diagnosis) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  switch (diagnosis.failure.stage.step) {
    case SolveStep::kOpenEnd:
      return "Расчёт остановился на выходном отверстии.";
    case SolveStep::kToneHole:
      return "Расчёт остановился на тоновом отверстии " + hole + ".";
    case SolveStep::kBlowingHole:
      return "Расчёт остановился на отверстии свистка.";
    case SolveStep::kCutoff:
      return "Расчёт остановился на частоте отсечки отверстия " + hole + ".";
  }
  return {};
}

std::string CauseText(const PlacementDiagnosis& diagnosis) {
  const std::string hole = std::to_string(diagnosis.pageHole);
  switch (diagnosis.cause) {
    case PlacementCause::kZeroBore:
      return "Внутренний диаметр трубы равен нулю.";
    case PlacementCause::kZeroBlowingHole:
      return "Диаметр отверстия свистка равен нулю.";
    case PlacementCause::kZeroToneHole:
      return "Диаметр отверстия " + hole + " равен нулю.";
    case PlacementCause::kZeroHoleFrequency:
      return "Частота для отверстия " + hole + " равна нулю.";
    case PlacementCause::kZeroEndFrequency:
      return "Частота для выходного отверстия равна нулю.";
    case PlacementCause::kNoteNotAboveNextHole:
      if (diagnosis.nextHole > diagnosis.holeCount) {
        return "Нота отверстия " + hole + " не выше ноты выходного отверстия.";
      }
      return "Нота отверстия " + hole + " не выше ноты отверстия " +
             std::to_string(diagnosis.nextHole) + ".";
    case PlacementCause::kHoleNotAboveNextHole:
      if (diagnosis.spacing == 0.0) {
        return "При таких диаметрах отверстие " + hole + " пришлось бы сверлить на месте " +
               NextHoleText(diagnosis) + ".";
      }
      return "При таких диаметрах отверстие " + hole + " пришлось бы сверлить ниже " +
             NextHoleText(diagnosis) + ".";
    case PlacementCause::kOverflow:
      return "Числа расчёта вышли за допустимые пределы: нет ли слишком большого размера или "
             "слишком малой частоты?";
    case PlacementCause::kDoesNotSettle:
      return "Положение отверстия " + hole +
             " не устанавливается: каждый проход расчёта сдвигает его снова.";
    case PlacementCause::kUnexplained:
      return "Причину остановки установить не удалось.";
  }
  return {};
}

std::string DiameterRangesText(const HoleDiameterRanges& hole, const DiameterGrid& grid) {
  std::string text = "Отверстие " + std::to_string(hole.pageHole) + ": ";
  if (hole.ranges.empty()) {
    return text + "ни при каком диаметре";
  }
  for (std::size_t i = 0; i < hole.ranges.size(); ++i) {
    if (i > 0) {
      text += ", ";
    }
    text += RangeText(hole.ranges[i], grid);
  }
  return text;
}

std::vector<std::string> DiagnosisLines(const PlacementDiagnosis& diagnosis) {
  std::vector<std::string> lines = {StopPlaceText(diagnosis), CauseText(diagnosis)};
  bool anyRange = false;
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    anyRange = anyRange || !hole.ranges.empty();
  }
  lines.emplace_back(
      anyRange ? "Расчёт пройдёт, если изменить диаметр одного отверстия, оставив остальное:"
               : "Изменением диаметра одного отверстия расчёт не поправить:");
  for (const HoleDiameterRanges& hole : diagnosis.diameters.holes) {
    lines.push_back(DiameterRangesText(hole, diagnosis.diameters.grid));
  }
  return lines;
}

}  // namespace sorvel

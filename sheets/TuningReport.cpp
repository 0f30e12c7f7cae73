#include "sheets/TuningReport.h"

namespace sorvel {

TuningReport MakeTuningReport(const CalculationRecord& record, double /*temperatureCelsius*/) {
  TuningReport report;
  if (record.LastSolved() == nullptr) {
    report.status = "Нет результатов расчёта: откройте страницу «Результаты».";
    return report;
  }
  report.state =
      record.IsCurrent() ? TuningReport::State::kCurrent : TuningReport::State::kOutOfDate;
  return report;
}

}  // namespace sorvel

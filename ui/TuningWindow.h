// The tuning check: the acoustic model's second opinion on the last solved design.
//
// A separate window beside the pages. It follows every calculation, greys what belongs to
// earlier entries, and lets the maker set the air's temperature for the model alone; the hole
// calculation keeps its own speed of sound. Everything it shows comes from the report that
// sheets/TuningReport.h makes; the window only lays it out.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "sheets/TuningReport.h"

class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace sorvel {

class CalculationFollower;
class CentsChart;

class TuningWindow : public QWidget {
  Q_OBJECT

 public:
  // `temperature` is the air the maker last chose, kept by the main window so that the
  // drilling template's refined positions use the same.
  TuningWindow(CalculationRecord& record, LayoutReviewCache& review, double temperatureCelsius,
               QWidget* parent = nullptr);
  ~TuningWindow() override;

  const TuningReport& Report() const { return report_; }
  double TemperatureCelsius() const;

 signals:
  void TemperatureChanged(double celsius);

 private:
  void Follow();
  void ShowReport();

  CalculationRecord& record_;
  LayoutReviewCache& review_;
  TuningReport report_;
  QLabel* status_ = nullptr;
  QDoubleSpinBox* temperature_ = nullptr;
  QLabel* air_ = nullptr;
  QTableWidget* table_ = nullptr;
  CentsChart* chart_ = nullptr;
  QLabel* refinement_ = nullptr;
  QLabel* warnings_ = nullptr;
  QLabel* diagnosis_ = nullptr;
  std::unique_ptr<CalculationFollower> follower_;
};

}  // namespace sorvel

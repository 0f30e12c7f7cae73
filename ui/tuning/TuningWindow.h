// The tuning check: the acoustic model's second opinion on the last solved design.
//
// A separate window beside the pages. It follows every calculation, greys what belongs to
// earlier entries, and lets the maker set the air's temperature for the model alone; the hole
// calculation keeps its own speed of sound. Everything it shows comes from the report that
// sheets/tuning/TuningReport.h makes; the window only lays it out. The model's work is done only
// for a window the maker can see, and only once the temperature is typed in whole: a hidden window
// catches up when it is shown again. On a second tab beside the table and the chart the maker can
// have the model choose the holes' drills (ui/tuning/DiameterChoicePanel.h).
//
// The folder ui/tuning/: the tuning check, the choice of diameters and the tuning-system dialog.
// In: the workbench and the sheets of sheets/tuning/. Out: the air, the tuning system and the
// drills the maker chooses, back onto the workbench.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

#include "sheets/fitting/FittingBench.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/tuning/TuningReport.h"
#include "sheets/tuning/TuningSystem.h"
#include "ui/ScreenPlace.h"
#include "ui/WorkWhileShown.h"

class QDoubleSpinBox;
class QLabel;
class QSplitter;
class QTabWidget;
class QTableView;

namespace sorvel {

class CellTableModel;
class CentsChart;
class DiameterChoicePanel;
class Workbench;

class TuningWindow : public QWidget {
  Q_OBJECT

 public:
  // The size it opens at where the screen has room: the table and the chart side by side.
  static constexpr QSize kWishedSize{1180, 440};

  // `bench` is the open design, which keeps the air, the review and the refinements it shows;
  // it outlives the window.
  explicit TuningWindow(Workbench& bench, QWidget* parent = nullptr);
  ~TuningWindow() override;

  // Wide enough for every column of the table beside the chart, and no narrower than
  // kWishedSize.
  QSize WishedSize() const;
  // Takes `size` about `centre`, within the free part of the screen.
  void FitScreen(const QRect& available, QPoint centre, QSize size = kWishedSize);

  // The report shown; it is made again when the window is next shown if a calculation came
  // while it was hidden.
  const TuningReport& Report() const { return report_; }
  // The choice of drills on the tab beside the table; ShowDiameters brings that tab forward.
  DiameterChoicePanel& Diameters() const { return *diameters_; }
  void ShowDiameters();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The report made afresh and shown; through work_, which knows when it is due.
  void Refresh();
  void ShowReport();
  void ShowTemplatePositions();
  // The table's headers in the language spoken, the lengths' in the unit chosen.
  void SetHeaders();
  // What the table needs to show every column, and what the window's margins and the splitter's
  // handle take beside the table and the chart.
  int TableWidth() const;
  int SideRoom() const;

  Workbench& bench_;
  TuningReport report_;
  WorkWhileShown work_{*this, [this] { Refresh(); }};
  // The air the model hears the tube in, and what it makes of it.
  struct AirRow {
    QLabel* temperatureLabel = nullptr;
    QDoubleSpinBox* temperature = nullptr;
    QLabel* air = nullptr;
  };
  // The first tab: the table of notes and positions beside the chart of cents.
  struct TuningTab {
    CellTableModel* rows = nullptr;
    QTableView* table = nullptr;
    CentsChart* chart = nullptr;
    QSplitter* splitter = nullptr;
  };
  // The lines under the tabs: the legend, the template's positions and the report's notes.
  struct ReportLines {
    QLabel* legend = nullptr;
    QLabel* templatePositions = nullptr;
    QLabel* refinement = nullptr;
    QLabel* warnings = nullptr;
    QLabel* diagnosis = nullptr;
  };

  // The window's parts, top to bottom, in the order the tab key walks them.
  void CreateAirRow();
  void CreateTuningTable();
  void CreateReportLines();
  // The table and the chart side by side on one tab, the choice of drills on the other.
  void CreateTabs();
  void LayOut();
  // The air typed goes to the bench, and the bench's air and template's positions are shown.
  void ConnectAir();
  void FollowLanguageAndUnit();
  // A new calculation, or a new reference for the notes' names, makes the report due.
  void FollowDesign();

  QLabel* status_ = nullptr;
  AirRow airRow_;
  QTabWidget* views_ = nullptr;
  TuningTab tuning_;
  DiameterChoicePanel* diameters_ = nullptr;
  ReportLines lines_;
  std::optional<CalculationFollower> follower_;
  std::optional<TuningSystemFollower> tuningFollower_;
  std::optional<FittingBenchFollower> benchFollower_;
  // The bench's air when last followed.
  double airFollowed_ = 0.0;
  // The reference the report's notes are named from; a new key or mode changes no name.
  double namedAt_ = 0.0;
};

}  // namespace sorvel

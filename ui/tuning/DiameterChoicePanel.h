// «Подбор диаметров»: drills chosen for the holes so that they fall under the fingers.
//
// A section of the tuning check, under its table: the choice is the model's, as the check is.
// The maker sets the reach between neighbouring holes, the smallest and the largest hole, the
// wall to keep between rims and the drills they own, and presses «Подобрать диаметры»: the search
// (core/acoustics/DiameterChoice.h) runs off the window's thread, on the entries of the latest
// calculation whether the hole calculation placed them or not, and can be stopped. The table
// shows the drill and the model's place of every hole, which are what the maker drills by;
// «Применить» writes the drills into the parameters page as typing would, so that the design
// file keeps them, and gives the drilling template the places of this table (the hole
// calculation places holes of those sizes by its own corrections, and may not place small ones
// at all). Every text and row comes from sheets/tuning/DiameterChoiceSheet.h.
#pragma once

#include <QWidget>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "core/acoustics/DiameterChoice.h"
#include "sheets/fitting/FittingBench.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/tuning/DiameterChoiceSheet.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QPushButton;
class QTableView;
class QThread;

namespace sorvel {

class CellTableModel;
class Workbench;

class DiameterChoicePanel : public QWidget {
  Q_OBJECT

 public:
  // `bench` is the open design, which keeps the air and the record followed and takes the
  // drills applied; it outlives the section.
  explicit DiameterChoicePanel(Workbench& bench, QWidget* parent = nullptr);
  // Stops a search still running and waits for it.
  ~DiameterChoicePanel() override;

  // The latest search's answer, once one has ended.
  const std::optional<acoustics::DiameterChoice>& Choice() const { return choice_; }
  const DiameterChoiceSheet& Sheet() const { return sheet_; }
  bool Searching() const { return worker_ != nullptr; }

 signals:
  // A search ended, on target, bound by a limit, stopped or refused.
  void ChoiceFinished();

 private:
  ChoiceEntries Entries() const;
  void Start();
  void Stop();
  void Finish();
  void ShowSheet();
  void Follow();
  // The controls show the bench's settings, as a design opened brings them.
  void ShowEntries(const ChoiceEntries& entries);
  void KeepEntries();
  void Apply();
  void ShowProgress();
  // Every text set again in the language spoken, from the panel's state: nothing typed or
  // chosen changes.
  void SetTexts();
  // The lengths' boxes and the table in the unit chosen; the kept settings stay in mm.
  void ShowUnit();
  // The table's headers, its rows and the lines over and under it, in the language and unit
  // now.
  void ShowWorded();
  // The rows and their lines made again from the last answer, in the language and unit now.
  void RenderSheet();
  // A length box's value in mm: the kept length itself while the box shows it rounded to the
  // unit, so that switching to inches and back changes no setting.
  double BoxMillimetres(const QDoubleSpinBox* box, double keptMm) const;
  void ShowLength(QDoubleSpinBox* box, double mm);

  Workbench& bench_;
  std::optional<acoustics::DiameterChoice> choice_;
  acoustics::ReachLimits limits_;
  acoustics::ReachLimits sheetLimits_;  // the limits the answer shown was found within
  DiameterChoiceSheet sheet_;
  std::string brokeShown_;  // what stopped the search shown short, if anything did
  // The line over the table as it is now, worded afresh after every switch of language.
  std::function<std::string()> outcomeText_;
  // The status of the design the shown choice was made for: the drills may go to the
  // parameters page only while it is still the current entries'.
  bool designCurrent_ = false;

  QThread* worker_ = nullptr;
  std::atomic<bool> stop_ = false;
  std::atomic<double> done_ = 0.0;
  // The search's answer, written by the worker and read once it has ended.
  std::optional<acoustics::DiameterChoice> answer_;
  std::string broke_;  // what stopped the search short, if anything did

  // The row of the reach between holes: the gap everywhere, and the one wider gap allowed.
  struct ReachRow {
    QLabel* largestGapLabel = nullptr;
    QDoubleSpinBox* largestGap = nullptr;
    QLabel* wideGapLabel = nullptr;
    QSpinBox* wideGapHole = nullptr;
    QLabel* wideGapUpTo = nullptr;
    QDoubleSpinBox* wideGap = nullptr;
  };
  // The row of the holes' sizes and the wall kept between their rims.
  struct HoleSizesRow {
    QLabel* smallestHoleLabel = nullptr;
    QDoubleSpinBox* smallestHole = nullptr;
    QLabel* largestHoleLabel = nullptr;
    QDoubleSpinBox* largestHole = nullptr;
    QLabel* rimWallLabel = nullptr;
    QDoubleSpinBox* rimWall = nullptr;
  };
  // The drills owned, and the buttons and bar of the search run with them.
  struct SearchRow {
    QLabel* drillsLabel = nullptr;
    QComboBox* drills = nullptr;
    QLineEdit* ownDrills = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* stop = nullptr;
    QProgressBar* progress = nullptr;
  };
  // The answer: the line over the table, the table, the line under it and «Применить».
  struct ResultsPart {
    QLabel* outcome = nullptr;
    CellTableModel* rows = nullptr;
    QTableView* table = nullptr;
    QLabel* summary = nullptr;
    QPushButton* apply = nullptr;
  };

  // The panel's parts, built in the order the tab key walks them; the labels are made as the
  // rows are laid out.
  void CreateReachAndSizes();
  void CreateSearch();
  void CreateResults();
  void LayOut();
  // The settings shown from the bench and kept there as they are changed.
  void ConnectEntries();
  void ConnectButtons();
  // The record, the language and the unit followed.
  void FollowChanges();

  QLabel* status_ = nullptr;
  ReachRow reach_;
  HoleSizesRow sizes_;
  SearchRow search_;
  ResultsPart results_;
  std::optional<CalculationFollower> follower_;
  std::optional<FittingBenchFollower> benchFollower_;
};

}  // namespace sorvel

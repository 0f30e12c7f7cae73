// «Подгонка по трубе»: the tube the maker drilled and played, against the model fitted to it.
//
// A separate window beside the pages, as the tuning check is. The maker types, over the
// template's positions and the parameters page's diameters, where each hole was really drilled
// and how wide, and the notes the tube really plays (or a tuner writes them, WriteMeasured);
// each cell is kept on the workbench's fitting bench as typed (sheets/fitting/FittingBench.h), so
// the design file keeps it and the window can be closed and opened again. Everything shown comes
// from the sheet that sheets/fitting/FittingSheet.h makes, laid out as a table by
// sheets/tables/FeatureTables.h (a cell that cannot be taken marked, with the reason in its
// tooltip); the window only shows it. It follows every calculation, and works the model only while
// it can be seen: a hidden window catches up when it is shown again.
//
// A change of language or unit makes the sheet again from the bench: the typed cells are kept
// there in mm, so a position typed as 300 mm shows 11.811 in inches and 300 again in mm, and
// one typed as 11.811 in is kept as 299.9994 mm, every figure of it.
//
// The folder ui/fitting/: the fitting window. In: the workbench's record and bench, and the
// tuner's readings. Out: every cell the maker types, onto the bench.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

#include "sheets/fitting/FittingBench.h"
#include "sheets/fitting/FittingSheet.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/tuning/TuningSystem.h"
#include "ui/WorkWhileShown.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableView;

namespace sorvel {

class CellTableModel;
class Workbench;

class FittingWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kWishedSize{1480, 480};

  // `bench` is the open design: the air, the template's positions and the tube on the fitting
  // bench; it outlives the window.
  explicit FittingWindow(Workbench& bench, QWidget* parent = nullptr);
  ~FittingWindow() override;

  // The size it opens at where the screen has room: every column at the width of its contents.
  QSize WishedSize() const;
  // Takes `size` about `centre`, within the free part of the screen.
  void FitScreen(const QRect& available, QPoint centre, QSize size = kWishedSize);

  // The target of the selected row; nothing when no row is selected.
  std::optional<double> SelectedTargetHz();
  // Adds a capture to the selected row's measured note, with the spread the tuner heard in it;
  // the first is written as if the maker had typed it.
  void WriteMeasured(double hz, std::optional<double> spreadCents = std::nullopt);

  const FittingSheet& Sheet() const { return sheet_; }

 signals:
  // Another row is selected, or none.
  void SelectedRowChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The sheet made afresh and shown; through work_, which knows when it is due.
  void Refresh();
  void ShowSheet();
  // The columns' headers in the language and unit shown.
  void ShowHeaders();
  // What the maker typed into a cell, or the tuner wrote there, taken onto the bench.
  void CellTyped(int row, int column, const QString& text);
  void StartNextTube();
  // The selected row's last capture taken away, or every one of them.
  void RemoveLastCapture();
  void ClearCaptures();
  int SelectedRow() const;

  Workbench& bench_;
  FittingSheet sheet_;
  WorkWhileShown work_{*this, [this] { Refresh(); }};
  // The row over the table: the air the notes were played in, the tolerance, «Новая труба».
  struct ControlsRow {
    QLabel* temperatureLabel = nullptr;
    QDoubleSpinBox* temperature = nullptr;
    QLabel* toleranceLabel = nullptr;
    QDoubleSpinBox* tolerance = nullptr;
    QPushButton* nextTube = nullptr;
  };
  // The table of the tube as drilled and played, over the sheet's cells.
  struct TubeTable {
    CellTableModel* rows = nullptr;
    QTableView* table = nullptr;
    // The table's context menu and keys: a capture of the selected row taken away, or all.
    QAction* removeCapture = nullptr;
    QAction* clearCaptures = nullptr;
  };
  // The lines under the table: the blowing end, the fit's summary, the warning of divergence.
  struct SheetLines {
    QLabel* blowingEnd = nullptr;
    QLabel* summary = nullptr;
    QLabel* divergence = nullptr;
  };

  // The window's parts, top to bottom, in the order the tab key walks them.
  void CreateControls();
  void CreateTable();
  void FollowLanguageAndUnit();
  void CreateLines();
  void LayOut();
  void ConnectSignals();
  // A calculation, the bench or the tuning system changed makes the sheet due.
  void FollowDesign();

  QLabel* status_ = nullptr;
  ControlsRow controls_;
  TubeTable tube_;
  SheetLines lines_;
  std::optional<CalculationFollower> follower_;
  std::optional<FittingBenchFollower> benchFollower_;
  std::optional<TuningSystemFollower> tuningFollower_;
};

}  // namespace sorvel

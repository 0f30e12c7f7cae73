// The windows that take the layout beyond the results sheet: the drawing, the tuning check, the
// fitting to a tube played (with the choice of drills beside the pages) and the tuner.
//
// The form builds the pages and connects the corner menu here. What these windows keep between
// one calculation and the next is the workbench's (sheets/Workbench.h): the review of the
// layout, the refinements, the air, the template's positions and the drills applied; each window
// takes the workbench and follows it. Here are only the windows' lifetimes, the corner menu's
// choice of positions kept in step with the bench, and the link from the tuner to the fitting
// table.
#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "sheets/Workbench.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/fitting/FittingBench.h"
#include "ui/pages/CornerMenu.h"

class QWidget;

namespace sorvel {

class DrawingWindow;
class FittingWindow;
class TunerWindow;
class TuningWindow;

class LayoutActions : public QObject {
  Q_OBJECT

 public:
  // `widget` is the window: the drawing and the tuning check are windows of its own, and the
  // messages come up over it. `bench` is the open design, whose record of results they follow;
  // `actions` are the corner menu's, whose choice of positions for the template is the bench's.
  // Owned by the widget.
  LayoutActions(QWidget* widget, Workbench& bench, const MenuActions& actions);
  // Takes the drawing and the tuning check down with it, whatever has gone before.
  ~LayoutActions() override;

  // Opened the first time they are asked for, and brought to the front after. Each shares the
  // corner menu's keys and closes on Esc or Ctrl+W (ui/ToolWindowKeys.h).
  void ShowDrawing();
  void ShowTuningCheck();
  void ShowFitting();
  void ShowTuner();
  // The tuner once it has been opened, else none.
  TunerWindow* Tuner() const;

 protected:
  // The fitting window shown or closed: the tuner's «Записать» follows it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseTemplatePositions(PositionSource source);
  // The bench changed: a design opened, drills applied, or a window set the choice.
  void FollowBench();

  // The tuner hears against the row chosen in the fitting table, and «Записать» writes that
  // row's measured note. Each window is made once, so the two are joined when the second is.
  void JoinTunerToFitting();
  // «Записать» is on only while the fitting table can take the note: its window open, a
  // calculation behind it and a row chosen. The tuner is told which, whenever one changes.
  void TellTunerWhereNotesGo();

  QWidget* widget_;
  Workbench& bench_;
  const MenuActions actions_;
  std::optional<FittingBenchFollower> benchFollower_;
  // Windows of the form, so that they close with it and never keep the program running alone;
  // a window the form has taken down already leaves its pointer empty.
  QPointer<DrawingWindow> drawing_;
  QPointer<TuningWindow> tuning_;
  QPointer<FittingWindow> fitting_;
  QPointer<TunerWindow> tuner_;
};

}  // namespace sorvel

#include "ui/LayoutActions.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

#include "ui/ScreenPlace.h"
#include "ui/ToolWindowKeys.h"
#include "ui/fitting/FittingWindow.h"
#include "ui/help/Manual.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/tuner/TunerWindow.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {

namespace {

// A window beside the pages opened for the first time in a run, shown first so that its frame
// is known and its tables are filled: within the free part of the main window's screen, at the
// size and place kept from the last run or at its own wished size about the main window's centre.
template <typename Window>
ScreenChoice OpenBeside(Window& window, const QWidget& main) {
  window.show();
  const ScreenChoice choice =
      WhereToOpen(window, window.WishedSize(), main.screen(), main.geometry().center());
  KeepPlaceOf(window);
  return choice;
}

}  // namespace

LayoutActions::LayoutActions(QWidget* widget, Workbench& bench, const MenuActions& actions)
    : QObject(widget), widget_(widget), bench_(bench), actions_(actions) {
  setObjectName(QStringLiteral("LayoutActions"));
  for (const PositionSource source : kPositionSources) {
    connect(TemplatePositionsAction(actions, source), &QAction::toggled, this,
            [this, source](bool checked) {
              if (checked) {
                ChooseTemplatePositions(source);
              }
            });
  }
  benchFollower_.emplace(bench_.Fitting(), [this] { FollowBench(); });
  FollowBench();
}

LayoutActions::~LayoutActions() {
  // The fitting window hidden as it goes would have the tuner told, from a bench that may be gone.
  if (fitting_ != nullptr) {
    fitting_->removeEventFilter(this);
  }
  delete fitting_;
  delete tuner_;
  delete tuning_;
  delete drawing_;
}

void LayoutActions::ShowDrawing() {
  if (drawing_ == nullptr) {
    drawing_ = new DrawingWindow(bench_.Calculation(), widget_);
    ShareToolWindowKeys(drawing_, actions_);
    AddManualKey(drawing_, ManualSection::kTemplate);
    const ScreenChoice place = OpenBeside(*drawing_, *widget_);
    FitOnScreen(*drawing_, place.size, place.available, place.centre);
  }
  drawing_->show();
  drawing_->raise();
  drawing_->activateWindow();
}

void LayoutActions::ShowTuningCheck() {
  if (tuning_ == nullptr) {
    tuning_ = new TuningWindow(bench_, widget_);
    ShareToolWindowKeys(tuning_, actions_);
    // The second tab chooses the drills, which the manual tells of apart.
    auto* views = tuning_->findChild<QTabWidget*>(QStringLiteral("TuningViews"));
    AddManualKey(tuning_, [views] {
      return views != nullptr && views->currentIndex() == 1 ? ManualSection::kDiameters
                                                            : ManualSection::kTuningCheck;
    });
    // A wide window: on a small or magnified screen it takes what there is, frame and all.
    const ScreenChoice place = OpenBeside(*tuning_, *widget_);
    tuning_->FitScreen(place.available, place.centre, place.size);
  }
  tuning_->show();
  tuning_->raise();
  tuning_->activateWindow();
}

void LayoutActions::ShowFitting() {
  if (fitting_ == nullptr) {
    fitting_ = new FittingWindow(bench_, widget_);
    ShareToolWindowKeys(fitting_, actions_);
    AddManualKey(fitting_, ManualSection::kFitting);
    const ScreenChoice place = OpenBeside(*fitting_, *widget_);
    fitting_->FitScreen(place.available, place.centre, place.size);
    JoinTunerToFitting();
  }
  fitting_->show();
  fitting_->raise();
  fitting_->activateWindow();
}

void LayoutActions::ShowTuner() {
  if (tuner_ == nullptr) {
    tuner_ = new TunerWindow([this] { return bench_.ReferencePitch(); }, widget_);
    ShareToolWindowKeys(tuner_, actions_);
    AddManualKey(tuner_, ManualSection::kTuner);
    JoinTunerToFitting();
    TellTunerWhereNotesGo();
    // Taller than wide: on a screen of 1080 or a magnified one it would stand past the bottom.
    const ScreenChoice place = OpenBeside(*tuner_, *widget_);
    FitOnScreen(*tuner_, place.size, place.available, place.centre);
  }
  tuner_->show();
  tuner_->raise();
  tuner_->activateWindow();
}

void LayoutActions::JoinTunerToFitting() {
  if (tuner_ == nullptr || fitting_ == nullptr) {
    return;
  }
  connect(tuner_, &TunerWindow::Captured, fitting_,
          [this](double hz, double spreadCents) { fitting_->WriteMeasured(hz, spreadCents); });
  connect(fitting_, &FittingWindow::SelectedRowChanged, tuner_, [this] {
    tuner_->SetTarget(fitting_->SelectedTargetHz());
    TellTunerWhereNotesGo();
  });
  tuner_->SetTarget(fitting_->SelectedTargetHz());
  fitting_->installEventFilter(this);
  TellTunerWhereNotesGo();
}

void LayoutActions::TellTunerWhereNotesGo() {
  if (tuner_ == nullptr) {
    return;
  }
  const bool open = fitting_ != nullptr && fitting_->isVisible();
  tuner_->SetReceiver(CaptureReceiverOf(open, bench_.Calculation().LastSolved() != nullptr,
                                        open && fitting_->SelectedTargetHz().has_value()));
}

bool LayoutActions::eventFilter(QObject* watched, QEvent* event) {
  // Asked of the object itself, not through fitting_: a window hidden as it is taken down is no
  // longer a FittingWindow, and says so, and the tuner is then not told.
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
      qobject_cast<FittingWindow*>(watched) != nullptr) {
    TellTunerWhereNotesGo();
  }
  return QObject::eventFilter(watched, event);
}

TunerWindow* LayoutActions::Tuner() const {
  return tuner_;
}

void LayoutActions::ChooseTemplatePositions(PositionSource source) {
  bench_.SetTemplatePositions(source);
}

void LayoutActions::FollowBench() {
  const FittingEntries& entries = bench_.Fitting().Entries();
  // The menu shows the choice of a design opened too, and of drills applied.
  QAction* chosen = TemplatePositionsAction(actions_, entries.templatePositions);
  if (!chosen->isChecked()) {
    chosen->setChecked(true);
  }
}

}  // namespace sorvel

#include "ui/LayoutActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <utility>

#include "sheets/DesignModel.h"
#include "sheets/DiameterChoiceSheet.h"
#include "sheets/FittingTexts.h"
#include "sheets/LayoutAvailability.h"
#include "ui/DrawingWindow.h"
#include "ui/FittingWindow.h"
#include "ui/TunerWindow.h"
#include "ui/TuningWindow.h"

namespace sorvel {

LayoutActions::LayoutActions(QWidget* widget, Window& window, const MenuActions& actions)
    : QObject(widget), widget_(widget), window_(window), actions_(actions) {
  setObjectName(QStringLiteral("LayoutActions"));
  const std::array<std::pair<QAction*, PositionSource>, 4> choices = {{
      {actions.TemplateCalculated, PositionSource::kCalculated},
      {actions.TemplateRefined, PositionSource::kRefined},
      {actions.TemplateFitted, PositionSource::kFitted},
      {actions.TemplateChosen, PositionSource::kChosen},
  }};
  // Ctrl+Z takes the applied drills back from the main window too, while the tuning check they
  // were applied from is open; elsewhere the key is the pages' own.
  auto* undo = new QShortcut(QKeySequence::Undo, widget_);
  undo->setObjectName(QStringLiteral("UndoChosenDiameters"));
  connect(undo, &QShortcut::activated, this, [this] {
    if (tuning_ != nullptr && tuning_->isVisible()) {
      UndoChosenDiameters();
    }
  });
  for (const auto& choice : choices) {
    const PositionSource source = choice.second;
    connect(choice.first, &QAction::toggled, this, [this, source](bool checked) {
      if (checked) {
        ChooseTemplatePositions(source);
      }
    });
  }
  airTemperature_ = AirTemperature();
  templatePositions_ = Bench().Entries().templatePositions;
  benchFollower_.emplace(Bench(), [this] { FollowBench(); });
  FollowBench();
}

LayoutActions::~LayoutActions() {
  delete fitting_;
  delete tuner_;
  delete tuning_;
  delete drawing_;
}

void LayoutActions::ShowDrawing() {
  if (drawing_ == nullptr) {
    drawing_ = new DrawingWindow(Record(), widget_);
  }
  drawing_->show();
  drawing_->raise();
  drawing_->activateWindow();
}

void LayoutActions::ShowTuningCheck() {
  if (tuning_ == nullptr) {
    tuning_ = new TuningWindow(*this, widget_);
    tuning_->show();
    // A wide window: on a small or magnified screen it takes what there is, frame and all.
    tuning_->FitScreen(widget_->screen()->availableGeometry(), widget_->geometry().center());
  }
  tuning_->show();
  tuning_->raise();
  tuning_->activateWindow();
}

void LayoutActions::ShowFitting() {
  if (fitting_ == nullptr) {
    fitting_ = new FittingWindow(*this, widget_);
    fitting_->show();
    fitting_->FitScreen(widget_->screen()->availableGeometry(), widget_->geometry().center());
    JoinTunerToFitting();
  }
  fitting_->show();
  fitting_->raise();
  fitting_->activateWindow();
}

TubeMeasures LayoutActions::DrilledFromTemplate() {
  const SolvedDesign& solved = *Record().LastSolved();
  if (Bench().Entries().drilledFrom == PositionSource::kRefined) {
    const RefinedPositions& refined = refinements_.Refined(Record(), AirTemperature());
    if (refined.layout) {
      return MeasureTube(solved.design, *refined.layout, PositionSource::kRefined);
    }
  }
  return MeasureTube(solved.design, solved.layout, PositionSource::kCalculated);
}

FittingSheet LayoutActions::FittingSheetOfTube() {
  if (Record().LastSolved() == nullptr) {
    return ReadFittingSheet(Record(), {}, {}, ReferencePitch());
  }
  return MakeFittingSheet(Record(), DrilledFromTemplate(), Bench().Entries(), kDesignModelChoices,
                          ReferencePitch());
}

void LayoutActions::ShowTuner() {
  if (tuner_ == nullptr) {
    tuner_ = new TunerWindow([this] { return ReferencePitch(); }, widget_);
    JoinTunerToFitting();
  }
  tuner_->show();
  tuner_->raise();
  tuner_->activateWindow();
}

void LayoutActions::JoinTunerToFitting() {
  if (tuner_ == nullptr || fitting_ == nullptr) {
    return;
  }
  connect(tuner_, &TunerWindow::Captured, fitting_, &FittingWindow::WriteMeasured);
  connect(fitting_, &FittingWindow::SelectedRowChanged, tuner_,
          [this] { tuner_->SetTarget(fitting_->SelectedTargetHz()); });
  tuner_->SetTarget(fitting_->SelectedTargetHz());
}

void LayoutActions::ApplyChosenDiameters(const acoustics::DiameterChoice& choice) {
  Sheet& parameters = window_.Sheets().StringGrid1;
  beforeChosen_ = KeepDiameterCells(parameters, choice);
  WriteChosenDiameters(parameters, choice);
  chosen_ = choice;
  actions_.TemplateChosen->setChecked(true);
}

void LayoutActions::UndoChosenDiameters() {
  if (!beforeChosen_) {
    return;
  }
  RestoreDiameterCells(window_.Sheets().StringGrid1, *beforeChosen_);
  beforeChosen_.reset();
}

TunerWindow* LayoutActions::Tuner() const {
  return tuner_;
}

std::optional<TubeMeasures> LayoutActions::TubeForTemplate() {
  const CalculationRecord& record = Record();
  if (templatePositions_ == PositionSource::kChosen) {
    return ChosenTemplateTube();
  }
  if (const auto reason = LayoutUnavailableReason(record)) {
    window_.ShowMessage(*reason);
    return std::nullopt;
  }
  const SolvedDesign& solved = *record.LastSolved();
  if (templatePositions_ == PositionSource::kCalculated) {
    return NamedInTheDesignsPitch(
        MeasureTube(solved.design, solved.layout, PositionSource::kCalculated));
  }
  if (templatePositions_ == PositionSource::kFitted) {
    std::optional<TubeMeasures> fitted =
        FittedTemplateTube(FittingSheetOfTube(),
                           MeasureTube(solved.design, solved.layout, PositionSource::kCalculated));
    if (!fitted) {
      window_.ShowMessage(FittingText(FittingTextId::kNoFittedPositions));
      return std::nullopt;
    }
    return NamedInTheDesignsPitch(*fitted);
  }
  // The refined positions in the air the tuning check was last run in.
  const RefinedPositions& refined = refinements_.Refined(record, AirTemperature());
  if (!refined.layout) {
    window_.ShowMessage(
        QCoreApplication::translate(
            "LayoutActions",
            "Уточнённых положений для этого расчёта нет: %1 Выберите положения по расчёту !")
            .arg(QString::fromStdString(RefinementText(refined)))
            .toStdString());
    return std::nullopt;
  }
  return NamedInTheDesignsPitch(
      MeasureTube(solved.design, *refined.layout, PositionSource::kRefined));
}

// The chosen places need no layout of the calculation's: a design it cannot place has them too.
std::optional<TubeMeasures> LayoutActions::ChosenTemplateTube() {
  const ChoiceStart start = DesignForChoice(Record());
  if (!start.design || !start.status.empty()) {
    const auto reason = LayoutUnavailableReason(Record());
    window_.ShowMessage(reason ? *reason : NoChosenPositionsText());
    return std::nullopt;
  }
  if (!chosen_ || !ChoiceIsForDesign(*chosen_, *start.design)) {
    window_.ShowMessage(NoChosenPositionsText());
    return std::nullopt;
  }
  return NamedInTheDesignsPitch(ChosenTube(*chosen_));
}

TubeMeasures LayoutActions::NamedInTheDesignsPitch(TubeMeasures tube) const {
  tube.noteReference = ReferencePitch();
  return tube;
}

void LayoutActions::ChooseTemplatePositions(PositionSource source) {
  Bench().SetTemplatePositions(source);
}

void LayoutActions::FollowBench() {
  const FittingEntries& entries = Bench().Entries();
  // The menu shows the choice of a design opened too.
  QAction* chosen = entries.templatePositions == PositionSource::kRefined ? actions_.TemplateRefined
                    : entries.templatePositions == PositionSource::kFitted ? actions_.TemplateFitted
                    : entries.templatePositions == PositionSource::kChosen
                        ? actions_.TemplateChosen
                        : actions_.TemplateCalculated;
  if (!chosen->isChecked()) {
    chosen->setChecked(true);
  }
  if (entries.templatePositions != templatePositions_) {
    templatePositions_ = entries.templatePositions;
    emit TemplatePositionsChanged(templatePositions_);
  }
  if (entries.airTemperature != airTemperature_) {
    airTemperature_ = entries.airTemperature;
    emit AirTemperatureChanged(airTemperature_);
  }
}

}  // namespace sorvel

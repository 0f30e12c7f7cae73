#include "ui/DiameterChoicePanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "core/HoleLayout.h"
#include "core/acoustics/DrillSet.h"
#include "sheets/DesignModel.h"
#include "sheets/FeatureTables.h"
#include "sheets/LengthUnits.h"
#include "sheets/Workbench.h"
#include "ui/CellTableModel.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLines.h"

namespace sorvel {

namespace {

QString Worded(ChoiceTextId id) {
  return QString::fromStdString(ChoiceText(id, {}, WindowSpoken()));
}

// The box's range in mm, kept with it: in inches the same lengths are shown.
constexpr char kLowMm[] = "lowMm";
constexpr char kHighMm[] = "highMm";

QDoubleSpinBox* LengthBox(const char* name, double lowMm, double highMm, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setProperty(kLowMm, lowMm);
  box->setProperty(kHighMm, highMm);
  return box;
}

// A box shows lengths as the unit is read: mm to the tenth in steps of half a millimetre,
// inches to the thousandth in steps of a fiftieth.
void SetBoxUnit(QDoubleSpinBox* box) {
  const bool inches = WindowSpoken().unit == LengthUnit::kInches;
  const double scale = inches ? 1.0 / kMillimetresPerInch : 1.0;
  box->setDecimals(inches ? 3 : 1);
  box->setRange(box->property(kLowMm).toDouble() * scale,
                box->property(kHighMm).toDouble() * scale);
  box->setSingleStep(inches ? 0.02 : 0.5);
  box->setSuffix(QString::fromStdString(LengthSuffix(WindowSpoken())));
}

QLabel* LabelFor(QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

DiameterChoicePanel::DiameterChoicePanel(Workbench& bench, QWidget* parent)
    : QWidget(parent), bench_(bench) {
  setObjectName(QStringLiteral("DiameterChoicePanel"));

  status_ = StatusLine("DiameterStatus", this);

  largestGap_ = LengthBox("MaxGapEdit", 1.0, 200.0, this);
  wideGapHole_ = new QSpinBox(this);
  wideGapHole_->setObjectName(QStringLiteral("WideGapHole"));
  wideGapHole_->setRange(0, kMaxHoleCount - 1);
  wideGap_ = LengthBox("WideGap", 1.0, 300.0, this);
  wideGap_->setEnabled(false);
  smallestHole_ = LengthBox("SmallestHole", 0.5, 30.0, this);
  // The least value is the box's empty state: 85 % of the bore, whatever the bore.
  largestHole_ = LengthBox("LargestHole", 0.0, 100.0, this);
  rimWall_ = LengthBox("RimWall", 0.0, 20.0, this);
  for (QDoubleSpinBox* box : {largestGap_, wideGap_, smallestHole_, largestHole_, rimWall_}) {
    SetBoxUnit(box);
  }
  drills_ = new QComboBox(this);
  drills_->setObjectName(QStringLiteral("DrillSetCombo"));
  for (std::size_t kind = 0; kind < acoustics::kDrillKinds.size(); ++kind) {
    drills_->addItem(QString());
  }
  ownDrills_ = new QLineEdit(this);
  ownDrills_->setObjectName(QStringLiteral("OwnDrills"));
  ownDrills_->setEnabled(false);

  choose_ = new QPushButton(this);
  choose_->setObjectName(QStringLiteral("FitDiametersButton"));
  stopButton_ = new QPushButton(this);
  stopButton_->setObjectName(QStringLiteral("StopChoice"));
  stopButton_->setEnabled(false);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ChoiceProgress"));
  progress_->setRange(0, 100);
  progress_->setValue(0);

  outcome_ = WrappedLabel("ChoiceOutcome", this);
  rows_ = new CellTableModel(std::vector<TableHeader>(kChoiceColumnCount), this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("DiameterFitTable"));
  table_->setModel(rows_);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  summary_ = WrappedLabel("ChoiceSummary", this);
  apply_ = new QPushButton(this);
  apply_->setObjectName(QStringLiteral("ApplyFittedDiameters"));
  apply_->setEnabled(false);

  auto* limits = new QHBoxLayout;
  limits->addWidget(largestGapLabel_ = LabelFor(largestGap_, this));
  limits->addWidget(largestGap_);
  limits->addSpacing(12);
  limits->addWidget(wideGapLabel_ = LabelFor(wideGapHole_, this));
  limits->addWidget(wideGapHole_);
  limits->addWidget(wideGapUpTo_ = LabelFor(wideGap_, this));
  limits->addWidget(wideGap_);
  limits->addStretch(1);
  // The sizes of the holes on a row of their own, so that the tab is no wider than the table.
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(smallestHoleLabel_ = LabelFor(smallestHole_, this));
  sizes->addWidget(smallestHole_);
  sizes->addSpacing(12);
  sizes->addWidget(largestHoleLabel_ = LabelFor(largestHole_, this));
  sizes->addWidget(largestHole_);
  sizes->addSpacing(12);
  sizes->addWidget(rimWallLabel_ = LabelFor(rimWall_, this));
  sizes->addWidget(rimWall_);
  sizes->addStretch(1);
  auto* drills = new QHBoxLayout;
  drills->addWidget(drillsLabel_ = LabelFor(drills_, this));
  drills->addWidget(drills_);
  drills->addWidget(ownDrills_, 1);
  drills->addWidget(choose_);
  drills->addWidget(stopButton_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(summary_, 1);
  bottom->addWidget(apply_);

  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(status_);
  box->addLayout(limits);
  box->addLayout(sizes);
  box->addLayout(drills);
  box->addWidget(progress_);
  box->addWidget(outcome_);
  box->addWidget(table_, 1);
  box->addLayout(bottom);

  connect(drills_, &QComboBox::currentIndexChanged, this, [this](int item) {
    ownDrills_->setEnabled(item >= 0 && acoustics::kDrillKinds[static_cast<std::size_t>(item)] ==
                                            acoustics::DrillKind::kOwnList);
  });
  connect(wideGapHole_, &QSpinBox::valueChanged, this,
          [this](int hole) { wideGap_->setEnabled(hole > 0); });
  ShowEntries(bench_.Fitting().Entries().diameterChoice);
  // Every setting goes to the bench as it is changed, so that the design file keeps it.
  for (QDoubleSpinBox* box : {largestGap_, wideGap_, smallestHole_, largestHole_, rimWall_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &DiameterChoicePanel::KeepEntries);
  }
  connect(wideGapHole_, &QSpinBox::valueChanged, this, &DiameterChoicePanel::KeepEntries);
  connect(drills_, &QComboBox::currentIndexChanged, this, &DiameterChoicePanel::KeepEntries);
  connect(ownDrills_, &QLineEdit::textEdited, this, &DiameterChoicePanel::KeepEntries);
  benchFollower_.emplace(bench_.Fitting(), [this] {
    if (bench_.Fitting().Entries().diameterChoice != Entries()) {
      ShowEntries(bench_.Fitting().Entries().diameterChoice);
    }
  });
  connect(choose_, &QPushButton::clicked, this, &DiameterChoicePanel::Start);
  connect(stopButton_, &QPushButton::clicked, this, &DiameterChoicePanel::Stop);
  connect(apply_, &QPushButton::clicked, this, &DiameterChoicePanel::Apply);

  outcomeText_ = [] { return ChoiceText(ChoiceTextId::kNotStarted, {}, WindowSpoken()); };
  ShowLine(summary_, {});
  follower_.emplace(bench_.Calculation(), [this] { Follow(); });
  FollowLanguage(this, [this] { SetTexts(); });
  FollowUnit(this, [this] { ShowUnit(); });
}

void DiameterChoicePanel::SetTexts() {
  largestGapLabel_->setText(Worded(ChoiceTextId::kLargestGapLabel));
  largestGap_->setToolTip(Worded(ChoiceTextId::kLargestGapTip));
  wideGapLabel_->setText(Worded(ChoiceTextId::kWideGapLabel));
  wideGapHole_->setSpecialValueText(Worded(ChoiceTextId::kWideGapNowhere));
  wideGapHole_->setToolTip(Worded(ChoiceTextId::kWideGapTip));
  wideGapUpTo_->setText(Worded(ChoiceTextId::kWideGapUpTo));
  wideGap_->setToolTip(Worded(ChoiceTextId::kWideGapTip));
  smallestHoleLabel_->setText(Worded(ChoiceTextId::kSmallestHoleLabel));
  largestHoleLabel_->setText(Worded(ChoiceTextId::kLargestHoleLabel));
  largestHole_->setSpecialValueText(Worded(ChoiceTextId::kLargestHoleAuto));
  largestHole_->setToolTip(Worded(ChoiceTextId::kLargestHoleTip));
  rimWallLabel_->setText(Worded(ChoiceTextId::kRimWallLabel));
  rimWall_->setToolTip(Worded(ChoiceTextId::kRimWallTip));
  drillsLabel_->setText(Worded(ChoiceTextId::kDrillsLabel));
  // The items are worded over in place: the set chosen stays chosen.
  for (std::size_t kind = 0; kind < acoustics::kDrillKinds.size(); ++kind) {
    drills_->setItemText(
        static_cast<int>(kind),
        QString::fromStdString(DrillKindText(acoustics::kDrillKinds[kind], WindowSpoken())));
  }
  ownDrills_->setToolTip(QString::fromStdString(OwnDrillsTip(WindowSpoken())));
  choose_->setText(Worded(ChoiceTextId::kChooseButton));
  stopButton_->setText(Worded(ChoiceTextId::kStopButton));
  apply_->setText(Worded(ChoiceTextId::kApplyButton));
  apply_->setToolTip(Worded(ChoiceTextId::kApplyButtonTip));
  // The unit's name after each length; the lengths themselves stay as they are shown.
  for (QDoubleSpinBox* box : {largestGap_, wideGap_, smallestHole_, largestHole_, rimWall_}) {
    box->setSuffix(QString::fromStdString(LengthSuffix(WindowSpoken())));
  }
  ShowWorded();
}

void DiameterChoicePanel::ShowUnit() {
  // The boxes' units, and their values from the kept settings, which are in mm.
  for (QDoubleSpinBox* box : {largestGap_, wideGap_, smallestHole_, largestHole_, rimWall_}) {
    const QSignalBlocker quiet(box);
    SetBoxUnit(box);
  }
  ShowEntries(bench_.Fitting().Entries().diameterChoice);
  ShowWorded();
}

void DiameterChoicePanel::ShowWorded() {
  rows_->SetHeaders(ChoiceTableHeaders(WindowSpoken()));
  RenderSheet();
  ShowSheet();
  ShowLine(outcome_, outcomeText_());
  Follow();
}

void DiameterChoicePanel::RenderSheet() {
  if (!choice_ && brokeShown_.empty()) {
    return;
  }
  sheet_ = choice_
               ? MakeChoiceSheet(*choice_, sheetLimits_, bench_.ReferencePitch(), WindowSpoken())
               : DiameterChoiceSheet{};
  if (!brokeShown_.empty()) {
    sheet_.outcome = ChoiceBrokeText(brokeShown_, WindowSpoken());
  }
}

double DiameterChoicePanel::BoxMillimetres(const QDoubleSpinBox* box, double keptMm) const {
  if (WindowSpoken().unit == LengthUnit::kMillimetres) {
    return box->value();
  }
  const double shown = std::round(keptMm / kMillimetresPerInch * 1000.0) / 1000.0;
  if (std::abs(box->value() - shown) < 1e-9) {
    return keptMm;
  }
  return box->value() * kMillimetresPerInch;
}

void DiameterChoicePanel::ShowLength(QDoubleSpinBox* box, double mm) {
  box->setValue(WindowSpoken().unit == LengthUnit::kInches ? mm / kMillimetresPerInch : mm);
}

DiameterChoicePanel::~DiameterChoicePanel() {
  if (worker_ != nullptr) {
    stop_ = true;
    worker_->wait();
    delete worker_;
  }
}

ChoiceEntries DiameterChoicePanel::Entries() const {
  const int item = std::max(drills_->currentIndex(), 0);
  const ChoiceEntries& kept = bench_.Fitting().Entries().diameterChoice;
  return {.largestGap = BoxMillimetres(largestGap_, kept.largestGap),
          .wideGapHole = wideGapHole_->value(),
          .wideGap = BoxMillimetres(wideGap_, kept.wideGap),
          .smallestHole = BoxMillimetres(smallestHole_, kept.smallestHole),
          .largestHole = largestHole_->value() > largestHole_->minimum()
                             ? std::optional<double>(
                                   BoxMillimetres(largestHole_, kept.largestHole.value_or(0.0)))
                             : std::nullopt,
          .rimWall = BoxMillimetres(rimWall_, kept.rimWall),
          .drills = acoustics::kDrillKinds[static_cast<std::size_t>(item)],
          .ownDrills = ownDrills_->text().toStdString()};
}

void DiameterChoicePanel::ShowEntries(const ChoiceEntries& entries) {
  const std::array<QWidget*, 8> boxes = {largestGap_,  wideGapHole_, wideGap_, smallestHole_,
                                         largestHole_, rimWall_,     drills_,  ownDrills_};
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QWidget* box : boxes) {
    quiet.push_back(std::make_unique<QSignalBlocker>(box));
  }
  ShowLength(largestGap_, entries.largestGap);
  wideGapHole_->setValue(entries.wideGapHole);
  ShowLength(wideGap_, entries.wideGap);
  wideGap_->setEnabled(entries.wideGapHole > 0);
  ShowLength(smallestHole_, entries.smallestHole);
  ShowLength(largestHole_, entries.largestHole.value_or(0.0));
  ShowLength(rimWall_, entries.rimWall);
  const auto kind =
      std::find(acoustics::kDrillKinds.begin(), acoustics::kDrillKinds.end(), entries.drills);
  drills_->setCurrentIndex(static_cast<int>(kind - acoustics::kDrillKinds.begin()));
  ownDrills_->setEnabled(entries.drills == acoustics::DrillKind::kOwnList);
  ownDrills_->setText(QString::fromStdString(entries.ownDrills));
}

void DiameterChoicePanel::KeepEntries() {
  bench_.Fitting().SetDiameterChoice(Entries());
}

void DiameterChoicePanel::Start() {
  if (worker_ != nullptr) {
    return;
  }
  const ChoiceStart start = DesignForChoice(bench_.Calculation(), WindowSpoken());
  const ChoiceLimits limits = LimitsOf(Entries(), WindowSpoken());
  if (!start.design || !limits.limits) {
    // Worded again from the same entries and record after a switch of language.
    const ChoiceEntries refused = Entries();
    const bool noDesign = !start.design;
    outcomeText_ = [refused, noDesign] {
      return noDesign ? ChoiceText(ChoiceTextId::kNoDesign, {}, WindowSpoken())
                      : LimitsOf(refused, WindowSpoken()).reason;
    };
    ShowLine(outcome_, outcomeText_());
    emit ChoiceFinished();
    return;
  }
  limits_ = *limits.limits;
  designCurrent_ = start.status.empty();
  stop_ = false;
  done_ = 0.0;
  const DesignState design = *start.design;
  const acoustics::ReachLimits reach = limits_;
  const acoustics::AirConditions air{bench_.AirTemperature()};
  // The blowing hole stands where the calculation puts it: its place reads the bore, the wall
  // and the blowing hole alone, so a design whose holes it cannot place has one too.
  const double blowingHole = BlowingHolePlace(design).value_or(0.0);
  worker_ = QThread::create([this, design, blowingHole, reach, air] {
    // Nothing may leave the thread: a fault there would end the program.
    try {
      answer_ = acoustics::ChooseDiameters(
          design, blowingHole, kDesignModelChoices, reach, air, [this](double done) {
            done_ = done;
            QMetaObject::invokeMethod(this, &DiameterChoicePanel::ShowProgress,
                                      Qt::QueuedConnection);
            return !stop_;
          });
    } catch (const std::exception& error) {
      broke_ = error.what();
    }
  });
  connect(worker_, &QThread::finished, this, &DiameterChoicePanel::Finish);
  choose_->setEnabled(false);
  stopButton_->setEnabled(true);
  apply_->setEnabled(false);
  progress_->setValue(0);
  outcomeText_ = [] { return ChoiceText(ChoiceTextId::kRunning, {}, WindowSpoken()); };
  ShowLine(outcome_, outcomeText_());
  worker_->start();
}

void DiameterChoicePanel::Stop() {
  stop_ = true;
}

void DiameterChoicePanel::ShowProgress() {
  progress_->setValue(static_cast<int>(std::lround(100.0 * done_)));
}

void DiameterChoicePanel::Finish() {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  choice_ = std::move(answer_);
  answer_.reset();
  brokeShown_ = std::move(broke_);
  broke_.clear();
  choose_->setEnabled(true);
  stopButton_->setEnabled(false);
  sheetLimits_ = limits_;
  sheet_ = DiameterChoiceSheet{};
  RenderSheet();
  outcomeText_ = [this] { return sheet_.outcome; };
  ShowSheet();
  ShowLine(outcome_, outcomeText_());
  Follow();
  emit ChoiceFinished();
}

void DiameterChoicePanel::ShowSheet() {
  ShowLine(summary_, sheet_.summary);
  rows_->SetRows(ChoiceTableRows(sheet_));
}

void DiameterChoicePanel::Follow() {
  const ChoiceStart start = DesignForChoice(bench_.Calculation(), WindowSpoken());
  ShowLine(status_, start.status);
  // The wider gap lies between two tone holes of the design.
  if (start.design && start.design->HoleCount > 1) {
    wideGapHole_->setMaximum(start.design->HoleCount - 1);
  }
  if (!start.status.empty()) {
    designCurrent_ = false;
  }
  apply_->setEnabled(worker_ == nullptr && designCurrent_ && choice_ && !choice_->holes.empty());
}

void DiameterChoicePanel::Apply() {
  if (!choice_) {
    return;
  }
  bench_.ApplyChosenDiameters(*choice_);
}

}  // namespace sorvel

/*
 * Offers a form of reach, hole sizes and drills, runs a search for hole diameters with them, and
 * shows the answer as a table that can be applied to the design. The boxes hold lengths in the
 * unit shown while the bench keeps mm: KeepEntries carries a change to the bench, ShowEntries
 * brings its settings back. Start gives a worker thread its own copy of the design and limits; the
 * worker leaves its result in answer_ or broke_, and Finish, back on the window's thread, moves
 * them to choice_ and brokeShown_ for rendering. Follow decides whether that answer may still be
 * applied.
 */
#include "ui/tuning/DiameterChoicePanel.h"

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
#include "sheets/Workbench.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/tables/FeatureTables.h"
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

// The box comes back without its range, decimals and suffix. Its limits are stored in mm as
// properties, from which SetBoxUnit works out the range, at the start and again after a switch of
// unit.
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
  // The decimals are set before the range because the box rounds its bounds to them: a lowest
  // length of 1 mm becomes 0.039 in with three decimals.
  box->setDecimals(inches ? 3 : 1);
  box->setRange(box->property(kLowMm).toDouble() * scale,
                box->property(kHighMm).toDouble() * scale);
  box->setSingleStep(inches ? 0.02 : 0.5);
  box->setSuffix(QString::fromStdString(LengthSuffix(WindowSpoken())));
}

// The label is made without a text, which SetTexts supplies in the language spoken. Being its
// buddy, the control takes the focus when a shortcut letter in that text is pressed.
QLabel* LabelFor(QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The order matters. LayOut and the connections use controls that the Create methods make, and
// FollowChanges stands last because the callbacks it hands over reach the labels, the table's
// model and the status line.
DiameterChoicePanel::DiameterChoicePanel(Workbench& bench, QWidget* parent)
    : QWidget(parent), bench_(bench) {
  setObjectName(QStringLiteral("DiameterChoicePanel"));

  status_ = StatusLine("DiameterStatus", this);
  CreateReachAndSizes();
  CreateSearch();
  CreateResults();
  LayOut();
  ConnectEntries();
  ConnectButtons();
  FollowChanges();
}

void DiameterChoicePanel::CreateReachAndSizes() {
  reach_.largestGap = LengthBox("MaxGapEdit", 1.0, 200.0, this);
  reach_.wideGapHole = new QSpinBox(this);
  reach_.wideGapHole->setObjectName(QStringLiteral("WideGapHole"));
  // 0 stands for no wider gap and gets a wording of its own in SetTexts. The top is one less than
  // the holes, since eleven holes have ten gaps between them; Follow lowers it to the design's own
  // count.
  reach_.wideGapHole->setRange(0, kMaxHoleCount - 1);
  reach_.wideGap = LengthBox("WideGap", 1.0, 300.0, this);
  reach_.wideGap->setEnabled(false);
  sizes_.smallestHole = LengthBox("SmallestHole", 0.5, 30.0, this);
  // The least value is the box's empty state: 85 % of the bore, whatever the bore.
  sizes_.largestHole = LengthBox("LargestHole", 0.0, 100.0, this);
  sizes_.rimWall = LengthBox("RimWall", 0.0, 20.0, this);
  for (QDoubleSpinBox* box : {reach_.largestGap, reach_.wideGap, sizes_.smallestHole,
                              sizes_.largestHole, sizes_.rimWall}) {
    SetBoxUnit(box);
  }
}

void DiameterChoicePanel::CreateSearch() {
  search_.drills = new QComboBox(this);
  search_.drills->setObjectName(QStringLiteral("DrillSetCombo"));
  for (std::size_t kind = 0; kind < acoustics::kDrillKinds.size(); ++kind) {
    // Items are added blank and worded in SetTexts. What counts is their position: item n is
    // kDrillKinds[n], and Entries and ShowEntries translate between the two by it.
    search_.drills->addItem(QString());
  }
  search_.ownDrills = new QLineEdit(this);
  search_.ownDrills->setObjectName(QStringLiteral("OwnDrills"));
  search_.ownDrills->setEnabled(false);

  search_.choose = new QPushButton(this);
  search_.choose->setObjectName(QStringLiteral("FitDiametersButton"));
  search_.stop = new QPushButton(this);
  search_.stop->setObjectName(QStringLiteral("StopChoice"));
  search_.stop->setEnabled(false);
  search_.progress = new QProgressBar(this);
  search_.progress->setObjectName(QStringLiteral("ChoiceProgress"));
  search_.progress->setRange(0, 100);
  search_.progress->setValue(0);
}

void DiameterChoicePanel::CreateResults() {
  results_.outcome = WrappedLabel("ChoiceOutcome", this);
  // The headers are blank here and fix just the number of columns; ShowWorded puts the words in.
  results_.rows = new CellTableModel(std::vector<TableHeader>(kChoiceColumnCount), this);
  results_.table = new QTableView(this);
  results_.table->setObjectName(QStringLiteral("DiameterFitTable"));
  results_.table->setModel(results_.rows);
  results_.table->verticalHeader()->hide();
  results_.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_.table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab goes on to «Применить», as it leaves every table beside the pages.
  results_.table->setTabKeyNavigation(false);
  results_.table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  results_.summary = WrappedLabel("ChoiceSummary", this);
  results_.apply = new QPushButton(this);
  results_.apply->setObjectName(QStringLiteral("ApplyFittedDiameters"));
  results_.apply->setEnabled(false);
}

void DiameterChoicePanel::LayOut() {
  auto* limits = new QHBoxLayout;
  limits->addWidget(reach_.largestGapLabel = LabelFor(reach_.largestGap, this));
  limits->addWidget(reach_.largestGap);
  limits->addSpacing(12);
  limits->addWidget(reach_.wideGapLabel = LabelFor(reach_.wideGapHole, this));
  limits->addWidget(reach_.wideGapHole);
  limits->addWidget(reach_.wideGapUpTo = LabelFor(reach_.wideGap, this));
  limits->addWidget(reach_.wideGap);
  limits->addStretch(1);
  // The sizes of the holes on a row of their own, so that the tab is no wider than the table.
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(sizes_.smallestHoleLabel = LabelFor(sizes_.smallestHole, this));
  sizes->addWidget(sizes_.smallestHole);
  sizes->addSpacing(12);
  sizes->addWidget(sizes_.largestHoleLabel = LabelFor(sizes_.largestHole, this));
  sizes->addWidget(sizes_.largestHole);
  sizes->addSpacing(12);
  sizes->addWidget(sizes_.rimWallLabel = LabelFor(sizes_.rimWall, this));
  sizes->addWidget(sizes_.rimWall);
  sizes->addStretch(1);
  auto* drills = new QHBoxLayout;
  drills->addWidget(search_.drillsLabel = LabelFor(search_.drills, this));
  drills->addWidget(search_.drills);
  drills->addWidget(search_.ownDrills, 1);
  drills->addWidget(search_.choose);
  drills->addWidget(search_.stop);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(results_.summary, 1);
  bottom->addWidget(results_.apply);

  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(status_);
  box->addLayout(limits);
  box->addLayout(sizes);
  box->addLayout(drills);
  box->addWidget(search_.progress);
  box->addWidget(results_.outcome);
  box->addWidget(results_.table, 1);
  box->addLayout(bottom);
}

// Settings from the bench are shown before KeepEntries is connected, so opening the panel writes
// nothing back. The two connections made first handle enabling alone: the drill list opens for
// kOwnList, the wider gap for a hole above 0.
void DiameterChoicePanel::ConnectEntries() {
  connect(search_.drills, &QComboBox::currentIndexChanged, this, [this](int item) {
    // The index is -1 when the list has no current item, and must not reach the array.
    search_.ownDrills->setEnabled(item >= 0 &&
                                  acoustics::kDrillKinds[static_cast<std::size_t>(item)] ==
                                      acoustics::DrillKind::kOwnList);
  });
  connect(reach_.wideGapHole, &QSpinBox::valueChanged, this,
          [this](int hole) { reach_.wideGap->setEnabled(hole > 0); });
  ShowEntries(bench_.Fitting().Entries().diameterChoice);
  // Every setting goes to the bench as it is changed, so that the design file keeps it.
  for (QDoubleSpinBox* box : {reach_.largestGap, reach_.wideGap, sizes_.smallestHole,
                              sizes_.largestHole, sizes_.rimWall}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &DiameterChoicePanel::KeepEntries);
  }
  connect(reach_.wideGapHole, &QSpinBox::valueChanged, this, &DiameterChoicePanel::KeepEntries);
  connect(search_.drills, &QComboBox::currentIndexChanged, this, &DiameterChoicePanel::KeepEntries);
  // textEdited reports typing but not setText, so filling the line from the bench does not count
  // as a change by the maker.
  connect(search_.ownDrills, &QLineEdit::textEdited, this, &DiameterChoicePanel::KeepEntries);
  benchFollower_.emplace(bench_.Fitting(), [this] {
    // A change that came from this panel finds both sides equal and is not shown again, which
    // leaves the box being typed in alone.
    if (bench_.Fitting().Entries().diameterChoice != Entries()) {
      ShowEntries(bench_.Fitting().Entries().diameterChoice);
    }
  });
}

void DiameterChoicePanel::ConnectButtons() {
  connect(search_.choose, &QPushButton::clicked, this, &DiameterChoicePanel::Start);
  connect(search_.stop, &QPushButton::clicked, this, &DiameterChoicePanel::Stop);
  connect(results_.apply, &QPushButton::clicked, this, &DiameterChoicePanel::Apply);
}

void DiameterChoicePanel::FollowChanges() {
  // outcomeText_ needs a function before ShowWorded can run: calling an empty std::function
  // throws.
  outcomeText_ = [] { return ChoiceText(ChoiceTextId::kNotStarted, {}, WindowSpoken()); };
  ShowLine(results_.summary, {});
  follower_.emplace(bench_.Calculation(), [this] { Follow(); });
  FollowLanguage(this, [this] { SetTexts(); });
  FollowUnit(this, [this] { ShowUnit(); });
}

void DiameterChoicePanel::SetTexts() {
  reach_.largestGapLabel->setText(Worded(ChoiceTextId::kLargestGapLabel));
  reach_.largestGap->setToolTip(Worded(ChoiceTextId::kLargestGapTip));
  reach_.wideGapLabel->setText(Worded(ChoiceTextId::kWideGapLabel));
  reach_.wideGapHole->setSpecialValueText(Worded(ChoiceTextId::kWideGapNowhere));
  reach_.wideGapHole->setToolTip(Worded(ChoiceTextId::kWideGapTip));
  reach_.wideGapUpTo->setText(Worded(ChoiceTextId::kWideGapUpTo));
  reach_.wideGap->setToolTip(Worded(ChoiceTextId::kWideGapTip));
  sizes_.smallestHoleLabel->setText(Worded(ChoiceTextId::kSmallestHoleLabel));
  sizes_.largestHoleLabel->setText(Worded(ChoiceTextId::kLargestHoleLabel));
  sizes_.largestHole->setSpecialValueText(Worded(ChoiceTextId::kLargestHoleAuto));
  sizes_.largestHole->setToolTip(Worded(ChoiceTextId::kLargestHoleTip));
  sizes_.rimWallLabel->setText(Worded(ChoiceTextId::kRimWallLabel));
  sizes_.rimWall->setToolTip(Worded(ChoiceTextId::kRimWallTip));
  search_.drillsLabel->setText(Worded(ChoiceTextId::kDrillsLabel));
  // The items are worded over in place: the set chosen stays chosen.
  for (std::size_t kind = 0; kind < acoustics::kDrillKinds.size(); ++kind) {
    search_.drills->setItemText(
        static_cast<int>(kind),
        QString::fromStdString(DrillKindText(acoustics::kDrillKinds[kind], WindowSpoken())));
  }
  search_.ownDrills->setToolTip(QString::fromStdString(OwnDrillsTip(WindowSpoken())));
  search_.choose->setText(Worded(ChoiceTextId::kChooseButton));
  search_.stop->setText(Worded(ChoiceTextId::kStopButton));
  results_.apply->setText(Worded(ChoiceTextId::kApplyButton));
  results_.apply->setToolTip(Worded(ChoiceTextId::kApplyButtonTip));
  // The unit's name after each length; the lengths themselves stay as they are shown.
  for (QDoubleSpinBox* box : {reach_.largestGap, reach_.wideGap, sizes_.smallestHole,
                              sizes_.largestHole, sizes_.rimWall}) {
    box->setSuffix(QString::fromStdString(LengthSuffix(WindowSpoken())));
  }
  ShowWorded();
}

void DiameterChoicePanel::ShowUnit() {
  // The boxes' units, and their values from the kept settings, which are in mm.
  for (QDoubleSpinBox* box : {reach_.largestGap, reach_.wideGap, sizes_.smallestHole,
                              sizes_.largestHole, sizes_.rimWall}) {
    // The new range clamps the old figure before ShowEntries replaces it. A gap of 30 mm going
    // over to inches is cut to the top of 7.874, and with signals on KeepEntries would store that
    // as about 200 mm.
    const QSignalBlocker quiet(box);
    SetBoxUnit(box);
  }
  ShowEntries(bench_.Fitting().Entries().diameterChoice);
  ShowWorded();
}

// RenderSheet runs before the outcome line is shown, because after a search outcomeText_ reads the
// text out of sheet_, which would otherwise still be in the former language or unit.
void DiameterChoicePanel::ShowWorded() {
  results_.rows->SetHeaders(ChoiceTableHeaders(WindowSpoken()));
  RenderSheet();
  ShowSheet();
  ShowLine(results_.outcome, outcomeText_());
  Follow();
}

void DiameterChoicePanel::RenderSheet() {
  // Before the first search has ended there is nothing to word again, and sheet_ stays empty.
  if (!choice_ && brokeShown_.empty()) {
    return;
  }
  // The sheet is made with sheetLimits_ and not limits_: a switch of language during a new search
  // redraws the earlier answer, while limits_ already belongs to the search running. A search that
  // broke has no choice, so its sheet is empty but for the outcome set below.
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
  // The same rounding as the box's three decimals tells whether the maker has changed the figure.
  // A kept 30 mm is shown as 1.181 in; while the box says so, 30 is returned and not 29.9974. One
  // step up, 1.201 in, is a new setting and gives 30.5054 mm.
  const double shown = std::round(keptMm / kMillimetresPerInch * 1000.0) / 1000.0;
  if (std::abs(box->value() - shown) < 1e-9) {
    return keptMm;
  }
  return box->value() * kMillimetresPerInch;
}

void DiameterChoicePanel::ShowLength(QDoubleSpinBox* box, double mm) {
  box->setValue(WindowSpoken().unit == LengthUnit::kInches ? mm / kMillimetresPerInch : mm);
}

// The worker writes to members of this object, so they must not go before it has ended. The wait
// lasts until the search next reports progress and is told to stop, or ends by itself. The thread
// object has no parent and is deleted here, since Finish will not run any more.
DiameterChoicePanel::~DiameterChoicePanel() {
  if (worker_ != nullptr) {
    stop_ = true;
    worker_->wait();
    delete worker_;
  }
}

ChoiceEntries DiameterChoicePanel::Entries() const {
  const int item = std::max(search_.drills->currentIndex(), 0);
  const ChoiceEntries& kept = bench_.Fitting().Entries().diameterChoice;
  // A largest hole at the box's minimum is passed on as no value, which means the automatic size.
  // When nothing was kept, 0.0 serves for the comparison: 0.500 in differs from it and becomes
  // 12.7 mm.
  return {.largestGap = BoxMillimetres(reach_.largestGap, kept.largestGap),
          .wideGapHole = reach_.wideGapHole->value(),
          .wideGap = BoxMillimetres(reach_.wideGap, kept.wideGap),
          .smallestHole = BoxMillimetres(sizes_.smallestHole, kept.smallestHole),
          .largestHole = sizes_.largestHole->value() > sizes_.largestHole->minimum()
                             ? std::optional<double>(BoxMillimetres(sizes_.largestHole,
                                                                    kept.largestHole.value_or(0.0)))
                             : std::nullopt,
          .rimWall = BoxMillimetres(sizes_.rimWall, kept.rimWall),
          .drills = acoustics::kDrillKinds[static_cast<std::size_t>(item)],
          .ownDrills = search_.ownDrills->text().toStdString()};
}

void DiameterChoicePanel::ShowEntries(const ChoiceEntries& entries) {
  const std::array<QWidget*, 8> boxes = {reach_.largestGap,   reach_.wideGapHole, reach_.wideGap,
                                         sizes_.smallestHole, sizes_.largestHole, sizes_.rimWall,
                                         search_.drills,      search_.ownDrills};
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QWidget* box : boxes) {
    // The signals stay blocked until the vector goes at the end of the method. Otherwise the first
    // box set would send KeepEntries a mixture of new and old settings. The connections that
    // enable the wider gap and the drill list are silent too, so both are enabled by hand below.
    quiet.push_back(std::make_unique<QSignalBlocker>(box));
  }
  ShowLength(reach_.largestGap, entries.largestGap);
  reach_.wideGapHole->setValue(entries.wideGapHole);
  ShowLength(reach_.wideGap, entries.wideGap);
  reach_.wideGap->setEnabled(entries.wideGapHole > 0);
  ShowLength(sizes_.smallestHole, entries.smallestHole);
  ShowLength(sizes_.largestHole, entries.largestHole.value_or(0.0));
  ShowLength(sizes_.rimWall, entries.rimWall);
  const auto kind =
      std::find(acoustics::kDrillKinds.begin(), acoustics::kDrillKinds.end(), entries.drills);
  search_.drills->setCurrentIndex(static_cast<int>(kind - acoustics::kDrillKinds.begin()));
  search_.ownDrills->setEnabled(entries.drills == acoustics::DrillKind::kOwnList);
  search_.ownDrills->setText(QString::fromStdString(entries.ownDrills));
}

void DiameterChoicePanel::KeepEntries() {
  bench_.Fitting().SetDiameterChoice(Entries());
}

// A refused start and a finished search both end in ChoiceFinished, so a listener hears of either.
// When the design and the limits are both missing, the missing design is the reason given.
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
    ShowLine(results_.outcome, outcomeText_());
    emit ChoiceFinished();
    return;
  }
  // These are set before the thread exists, so nothing else is using them yet. An empty status
  // means the calculation matches the present entries; Follow takes designCurrent_ back as soon as
  // that ends.
  limits_ = *limits.limits;
  designCurrent_ = start.status.empty();
  stop_ = false;
  done_ = 0.0;
  // Copies for the thread to capture: the design may be edited while the search runs, and the
  // worker reads nothing from the bench.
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
            // Widgets may be touched on the window's thread alone, so the call is queued there.
            // ShowProgress reads done_ when it runs, so calls that have piled up show the newest
            // value.
            QMetaObject::invokeMethod(this, &DiameterChoicePanel::ShowProgress,
                                      Qt::QueuedConnection);
            return !stop_;
          });
    } catch (const std::exception& error) {
      broke_ = error.what();
    }
  });
  // Connected before the start, so that even a very short search is not missed. The panel lives on
  // the window's thread, and Finish runs there.
  connect(worker_, &QThread::finished, this, &DiameterChoicePanel::Finish);
  search_.choose->setEnabled(false);
  search_.stop->setEnabled(true);
  results_.apply->setEnabled(false);
  search_.progress->setValue(0);
  outcomeText_ = [] { return ChoiceText(ChoiceTextId::kRunning, {}, WindowSpoken()); };
  ShowLine(results_.outcome, outcomeText_());
  worker_->start();
}

// Just raises the flag, which the worker reads at its next progress report. The buttons change
// back in Finish, once the thread has really ended.
void DiameterChoicePanel::Stop() {
  stop_ = true;
}

void DiameterChoicePanel::ShowProgress() {
  search_.progress->setValue(static_cast<int>(std::lround(100.0 * done_)));
}

void DiameterChoicePanel::Finish() {
  // The finished signal is sent from the thread while it is still closing down, and a QThread must
  // not be deleted before it has ended. After the wait, answer_ and broke_ can be read without a
  // lock.
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  choice_ = std::move(answer_);
  // A moved-from optional still holds a value. Without the reset, a next search that throws would
  // bring this leftover along as its answer.
  answer_.reset();
  brokeShown_ = std::move(broke_);
  broke_.clear();
  search_.choose->setEnabled(true);
  search_.stop->setEnabled(false);
  sheetLimits_ = limits_;
  sheet_ = DiameterChoiceSheet{};
  RenderSheet();
  // Reads sheet_ afresh at every call, so the line follows whatever RenderSheet last made of it.
  outcomeText_ = [this] { return sheet_.outcome; };
  ShowSheet();
  ShowLine(results_.outcome, outcomeText_());
  Follow();
  // Sent last, so that a listener finds the choice, the sheet and the buttons in their final
  // state.
  emit ChoiceFinished();
}

void DiameterChoicePanel::ShowSheet() {
  ShowLine(results_.summary, sheet_.summary);
  results_.rows->SetRows(ChoiceTableRows(sheet_));
}

void DiameterChoicePanel::Follow() {
  const ChoiceStart start = DesignForChoice(bench_.Calculation(), WindowSpoken());
  ShowLine(status_, start.status);
  // The wider gap lies between two tone holes of the design.
  if (start.design && start.design->HoleCount > 1) {
    // Six holes have five gaps. If the box stood at 8, lowering the maximum moves it to 5, and
    // that change goes to the bench through KeepEntries like one made by hand.
    reach_.wideGapHole->setMaximum(start.design->HoleCount - 1);
  }
  if (!start.status.empty()) {
    // Stays false until the next Start: putting the old entries back does not make the shown
    // answer applicable again.
    designCurrent_ = false;
  }
  results_.apply->setEnabled(worker_ == nullptr && designCurrent_ && choice_ &&
                             !choice_->holes.empty());
}

void DiameterChoicePanel::Apply() {
  if (!choice_) {
    return;
  }
  bench_.ApplyChosenDiameters(*choice_);
}

}  // namespace sorvel

#include "ui/FittingWindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

#include "sheets/FeatureTables.h"
#include "sheets/NumberText.h"
#include "sheets/Workbench.h"
#include "ui/CellTableModel.h"
#include "ui/ScreenPlace.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLines.h"

namespace sorvel {

namespace {

constexpr int Column(FittingColumn column) {
  return static_cast<int>(column);
}

}  // namespace

FittingWindow::FittingWindow(Workbench& bench, QWidget* parent)
    : QWidget(parent, Qt::Window), bench_(bench) {
  setObjectName(QStringLiteral("FittingWindow"));
  setLayoutDirection(Qt::LeftToRight);

  status_ = StatusLine("FittingStatus", this);

  // The same air as the tuning check's: the notes were played in it.
  auto* temperatureLabel = new QLabel(this);
  temperature_ = AirTemperatureBox(bench_.AirTemperature(), this);
  temperatureLabel->setBuddy(temperature_);

  auto* toleranceLabel = new QLabel(this);
  tolerance_ = new QDoubleSpinBox(this);
  tolerance_->setObjectName(QStringLiteral("FittingTolerance"));
  tolerance_->setRange(kLeastToleranceCents, kMostToleranceCents);
  tolerance_->setDecimals(1);
  tolerance_->setSingleStep(0.5);
  tolerance_->setPrefix(QStringLiteral("± "));
  tolerance_->setValue(bench_.Fitting().Entries().toleranceCents);
  tolerance_->setKeyboardTracking(false);
  toleranceLabel->setBuddy(tolerance_);

  nextTube_ = new QPushButton(this);
  nextTube_->setObjectName(QStringLiteral("NewTube"));

  rows_ = new CellTableModel(std::vector<TableHeader>(kFittingColumnCount), this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("FittingTable"));
  table_->setModel(rows_);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  FollowLanguage(this, [this, temperatureLabel, toleranceLabel] {
    setWindowTitle(QCoreApplication::translate("FittingWindow", "Подгонка по трубе"));
    temperatureLabel->setText(QCoreApplication::translate("FittingWindow", "Температура воздуха:"));
    temperature_->setToolTip(QCoreApplication::translate(
        "FittingWindow", "Воздух, в котором играли ноты; тот же, что в «Проверке строя»"));
    toleranceLabel->setText(QCoreApplication::translate("FittingWindow", "Допуск строя:"));
    // A tolerance has a decimal, and a decimal number of cents is always «цента».
    tolerance_->setSuffix(QCoreApplication::translate("FittingWindow", " цента"));
    tolerance_->setToolTip(QCoreApplication::translate(
        "FittingWindow", "Нота в строю, если отстоит от цели не больше допуска"));
    nextTube_->setText(QCoreApplication::translate("FittingWindow", "Новая труба"));
    nextTube_->setToolTip(QCoreApplication::translate(
        "FittingWindow",
        "Следующая труба той же работы: то, чему научила эта труба, остаётся, измеренные "
        "ноты стираются, отверстия и срез — по столбцу «для новой трубы»"));
    ShowHeaders();
    // The table, its tooltips and the lines under it are the sheet's words: made again.
    work_.Changed();
  });
  // The lengths are written in the unit, and the headers name it.
  FollowUnit(this, [this] {
    ShowHeaders();
    work_.Changed();
  });

  blowingEnd_ = WrappedLabel("FittingBlowingEnd", this);
  summary_ = WrappedLabel("FittingSummary", this);
  divergence_ = WrappedLabel("FittingDivergence", this);
  QFont warning = divergence_->font();
  warning.setBold(true);
  divergence_->setFont(warning);

  auto* controls = new QHBoxLayout;
  controls->addWidget(temperatureLabel);
  controls->addWidget(temperature_);
  controls->addSpacing(16);
  controls->addWidget(toleranceLabel);
  controls->addWidget(tolerance_);
  controls->addStretch(1);
  controls->addWidget(nextTube_);

  auto* box = new QVBoxLayout(this);
  box->addWidget(status_);
  box->addLayout(controls);
  box->addWidget(table_, 1);
  box->addWidget(blowingEnd_);
  box->addWidget(summary_);
  box->addWidget(divergence_);
  resize(kWishedSize);

  connect(temperature_, &QDoubleSpinBox::valueChanged, this,
          [this](double celsius) { bench_.SetAirTemperature(celsius); });
  connect(tolerance_, &QDoubleSpinBox::valueChanged, this,
          [this](double cents) { bench_.Fitting().SetToleranceCents(cents); });
  connect(nextTube_, &QPushButton::clicked, this, &FittingWindow::StartNextTube);
  connect(rows_, &CellTableModel::CellTyped, this, &FittingWindow::CellTyped);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &FittingWindow::SelectedRowChanged);

  follower_.emplace(bench_.Calculation(), [this] { work_.Changed(); });
  // The template's positions are what an untyped cell shows; the air is the tuning check's too,
  // and a design opened brings its own.
  benchFollower_.emplace(bench_.Fitting(), [this] {
    if (temperature_->value() != bench_.AirTemperature()) {
      const QSignalBlocker quiet(temperature_);
      temperature_->setValue(bench_.AirTemperature());
    }
    work_.Changed();
  });
  tuningFollower_.emplace(bench_.Tuning(), [this] { work_.Changed(); });
}

FittingWindow::~FittingWindow() = default;

void FittingWindow::FitScreen(const QRect& available, QPoint centre) {
  FitOnScreen(*this, kWishedSize, available, centre);
}

std::optional<double> FittingWindow::SelectedTargetHz() {
  // A hidden window may not have caught up with the last calculation: its rows would be the
  // old design's.
  work_.CatchUp();
  const int row = SelectedRow();
  if (row < 0 || row >= static_cast<int>(sheet_.rows.size())) {
    return std::nullopt;
  }
  return sheet_.rows[static_cast<std::size_t>(row)].target;
}

void FittingWindow::WriteMeasured(double hz) {
  work_.CatchUp();
  const int row = SelectedRow();
  if (row < 0 || row >= rows_->rowCount()) {
    return;
  }
  // Written as the maker would type it, with the separator in force, to five figures (a
  // hundredth of a hertz below 1 kHz, a tenth above: under a tenth of a cent), so that
  // the tuner's reading is not rounded away.
  rows_->setData(rows_->index(row, Column(FittingColumn::kMeasured)),
                 QString::fromStdString(GeneralText(hz)));
}

int FittingWindow::SelectedRow() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void FittingWindow::showEvent(QShowEvent* event) {
  work_.CatchUp();
  QWidget::showEvent(event);
}

void FittingWindow::Refresh() {
  sheet_ = bench_.FittingSheetOfTube(WindowSpoken());
  ShowSheet();
}

void FittingWindow::CellTyped(int row, int column, const QString& text) {
  if (bench_.Calculation().LastSolved() == nullptr) {
    return;
  }
  const int holeCount = static_cast<int>(sheet_.rows.size()) - 1;
  bench_.Fitting().SetTube(WithTypedCell(bench_.Fitting().Entries().tube, holeCount, row,
                                         static_cast<FittingColumn>(column), text.toStdString(),
                                         WindowSpoken().unit));
}

void FittingWindow::StartNextTube() {
  bench_.Fitting().Set(NextTubeEntries(bench_.Fitting().Entries(), sheet_));
}

void FittingWindow::ShowHeaders() {
  rows_->SetHeaders(FittingTableHeaders(WindowSpoken()));
}

void FittingWindow::ShowSheet() {
  const QSignalBlocker quietTolerance(tolerance_);
  tolerance_->setValue(bench_.Fitting().Entries().toleranceCents);
  ShowLine(status_, sheet_.status);
  rows_->SetRows(FittingTableRows(sheet_, bench_.Calculation().IsCurrent()));
  ShowLine(blowingEnd_, sheet_.blowingEnd);
  ShowLine(summary_, sheet_.fitSummary);
  ShowLine(divergence_, sheet_.divergence);
  // A next tube is only started from positions the model has found: otherwise the button would
  // clear the notes measured and leave nothing in their place.
  nextTube_->setEnabled(sheet_.newTube.found);
  // The rows may have changed under the selection: the tuner hears against the row now there.
  emit SelectedRowChanged();
}

}  // namespace sorvel

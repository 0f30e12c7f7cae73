#include "ui/fitting/FittingWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "sheets/Workbench.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/tables/FeatureTables.h"
#include "ui/CellTableModel.h"
#include "ui/CompactColumns.h"
#include "ui/CurrentCellFrame.h"
#include "ui/ScreenPlace.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLines.h"

namespace sorvel {

namespace {

constexpr int Column(FittingColumn column) {
  return static_cast<int>(column);
}

// The cell below in the same column, as the diameter sheet goes down: a column of positions or
// of notes is typed one hole after the next. The last row is the last stop.
void MoveDown(QTableView& table) {
  const QModelIndex current = table.currentIndex();
  const QModelIndex below = current.sibling(current.row() + 1, current.column());
  if (below.isValid()) {
    table.setCurrentIndex(below);
  }
}

// Enter on a cell not being typed into goes down too; the view would only report it activated.
// While a cell is typed into, its editor has the focus and the delegate takes Enter.
class EnterGoesDown : public QObject {
 public:
  explicit EnterGoesDown(QTableView* table) : QObject(table), table_(table) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_ && event->type() == QEvent::KeyPress && table_->hasFocus()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        MoveDown(*table_);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableView* table_;
};

}  // namespace

FittingWindow::FittingWindow(Workbench& bench, QWidget* parent)
    : QWidget(parent, Qt::Window), bench_(bench) {
  setObjectName(QStringLiteral("FittingWindow"));
  setLayoutDirection(Qt::LeftToRight);

  status_ = StatusLine("FittingStatus", this);
  CreateControls();
  CreateTable();
  FollowLanguageAndUnit();
  CreateLines();
  LayOut();
  ConnectSignals();
  FollowDesign();
}

void FittingWindow::CreateControls() {
  // The same air as the tuning check's: the notes were played in it.
  controls_.temperatureLabel = new QLabel(this);
  controls_.temperature = AirTemperatureBox(bench_.AirTemperature(), this);
  controls_.temperatureLabel->setBuddy(controls_.temperature);

  controls_.toleranceLabel = new QLabel(this);
  controls_.tolerance = new QDoubleSpinBox(this);
  controls_.tolerance->setObjectName(QStringLiteral("FittingTolerance"));
  controls_.tolerance->setRange(kLeastToleranceCents, kMostToleranceCents);
  controls_.tolerance->setDecimals(1);
  controls_.tolerance->setSingleStep(0.5);
  controls_.tolerance->setPrefix(QStringLiteral("± "));
  controls_.tolerance->setValue(bench_.Fitting().Entries().toleranceCents);
  controls_.tolerance->setKeyboardTracking(false);
  controls_.toleranceLabel->setBuddy(controls_.tolerance);

  controls_.nextTube = new QPushButton(this);
  controls_.nextTube->setObjectName(QStringLiteral("NewTube"));
}

void FittingWindow::CreateTable() {
  tube_.rows = new CellTableModel(std::vector<TableHeader>(kFittingColumnCount), this);
  tube_.table = new QTableView(this);
  tube_.table->setObjectName(QStringLiteral("FittingTable"));
  tube_.table->setModel(tube_.rows);
  // A whole row is selected, and the cell typed into is framed within it.
  tube_.table->setItemDelegate(new CurrentCellFrame(tube_.table));
  tube_.table->verticalHeader()->hide();
  tube_.table->setSelectionBehavior(QAbstractItemView::SelectRows);
  tube_.table->setSelectionMode(QAbstractItemView::SingleSelection);
  tube_.table->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  // Every column as wide as its figures; the advice, a sentence, takes what is left, and a
  // sentence cut short is read whole in its tooltip.
  KeepColumnsCompact(*tube_.table, Column(FittingColumn::kAdvice));
  // «Записать» in the tuner adds a capture to the row; these take them away again.
  tube_.removeCapture = new QAction(this);
  tube_.removeCapture->setObjectName(QStringLiteral("FittingRemoveCapture"));
  tube_.removeCapture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
  tube_.clearCaptures = new QAction(this);
  tube_.clearCaptures->setObjectName(QStringLiteral("FittingClearCaptures"));
  tube_.clearCaptures->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace));
  for (QAction* action : {tube_.removeCapture, tube_.clearCaptures}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tube_.table->addAction(action);
  }
  tube_.table->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Tab leaves the table for the next control, as it leaves the pages' sheets; the arrows move
  // within it.
  tube_.table->setTabKeyNavigation(false);
  // Enter takes what was typed and goes down to the next hole, as in the diameter sheet; Esc
  // takes the cell back where it is. The delegate closes its editor with SubmitModelCache on
  // Enter alone.
  connect(tube_.table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache) {
              MoveDown(*tube_.table);
            }
          });
  tube_.table->installEventFilter(new EnterGoesDown(tube_.table));
}

void FittingWindow::FollowLanguageAndUnit() {
  FollowLanguage(this, [this] {
    setWindowTitle(QCoreApplication::translate("FittingWindow", "Подгонка по трубе"));
    controls_.temperatureLabel->setText(
        QCoreApplication::translate("FittingWindow", "Температура воздуха:"));
    controls_.temperature->setToolTip(QCoreApplication::translate(
        "FittingWindow", "Воздух, в котором играли ноты; тот же, что в «Проверке строя»"));
    controls_.toleranceLabel->setText(
        QCoreApplication::translate("FittingWindow", "Допуск строя:"));
    // A tolerance has a decimal, and a decimal number of cents is always «цента».
    controls_.tolerance->setSuffix(QCoreApplication::translate("FittingWindow", " цента"));
    controls_.tolerance->setToolTip(QCoreApplication::translate(
        "FittingWindow", "Нота в строю, если отстоит от цели не больше допуска"));
    controls_.nextTube->setText(QCoreApplication::translate("FittingWindow", "Новая труба"));
    controls_.nextTube->setToolTip(QCoreApplication::translate(
        "FittingWindow",
        "Следующая труба той же работы: то, чему научила эта труба, остаётся, измеренные "
        "ноты стираются, отверстия и срез — по столбцу «для новой трубы»"));
    tube_.removeCapture->setText(
        QCoreApplication::translate("FittingWindow", "Стереть последний замер"));
    tube_.clearCaptures->setText(
        QCoreApplication::translate("FittingWindow", "Стереть все замеры ноты"));
    ShowHeaders();
    // The table, its tooltips and the lines under it are the sheet's words: made again.
    work_.Changed();
  });
  // The lengths are written in the unit, and the headers name it.
  FollowUnit(this, [this] {
    ShowHeaders();
    work_.Changed();
  });
}

void FittingWindow::CreateLines() {
  lines_.blowingEnd = WrappedLabel("FittingBlowingEnd", this);
  lines_.summary = WrappedLabel("FittingSummary", this);
  lines_.divergence = WrappedLabel("FittingDivergence", this);
  QFont warning = lines_.divergence->font();
  warning.setBold(true);
  lines_.divergence->setFont(warning);
}

void FittingWindow::LayOut() {
  auto* controls = new QHBoxLayout;
  controls->addWidget(controls_.temperatureLabel);
  controls->addWidget(controls_.temperature);
  controls->addSpacing(16);
  controls->addWidget(controls_.toleranceLabel);
  controls->addWidget(controls_.tolerance);
  controls->addStretch(1);
  controls->addWidget(controls_.nextTube);

  auto* box = new QVBoxLayout(this);
  box->addWidget(status_);
  box->addLayout(controls);
  box->addWidget(tube_.table, 1);
  box->addWidget(lines_.blowingEnd);
  box->addWidget(lines_.summary);
  box->addWidget(lines_.divergence);
  resize(kWishedSize);
}

void FittingWindow::ConnectSignals() {
  connect(controls_.temperature, &QDoubleSpinBox::valueChanged, this,
          [this](double celsius) { bench_.SetAirTemperature(celsius); });
  connect(controls_.tolerance, &QDoubleSpinBox::valueChanged, this,
          [this](double cents) { bench_.Fitting().SetToleranceCents(cents); });
  connect(controls_.nextTube, &QPushButton::clicked, this, &FittingWindow::StartNextTube);
  connect(tube_.removeCapture, &QAction::triggered, this, &FittingWindow::RemoveLastCapture);
  connect(tube_.clearCaptures, &QAction::triggered, this, &FittingWindow::ClearCaptures);
  connect(tube_.rows, &CellTableModel::CellTyped, this, &FittingWindow::CellTyped);
  connect(tube_.table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &FittingWindow::SelectedRowChanged);
}

void FittingWindow::FollowDesign() {
  follower_.emplace(bench_.Calculation(), [this] { work_.Changed(); });
  // The template's positions are what an untyped cell shows; the air is the tuning check's too,
  // and a design opened brings its own.
  benchFollower_.emplace(bench_.Fitting(), [this] {
    if (controls_.temperature->value() != bench_.AirTemperature()) {
      const QSignalBlocker quiet(controls_.temperature);
      controls_.temperature->setValue(bench_.AirTemperature());
    }
    work_.Changed();
  });
  tuningFollower_.emplace(bench_.Tuning(), [this] { work_.Changed(); });
}

FittingWindow::~FittingWindow() = default;

QSize FittingWindow::WishedSize() const {
  const QMargins margins = layout()->contentsMargins();
  const int wide = CompactWidth(*tube_.table) + margins.left() + margins.right();
  return {std::max(wide, kWishedSize.width()), kWishedSize.height()};
}

void FittingWindow::FitScreen(const QRect& available, QPoint centre, QSize size) {
  FitOnScreen(*this, size, available, centre);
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

void FittingWindow::WriteMeasured(double hz, std::optional<double> spreadCents) {
  work_.CatchUp();
  const int row = SelectedRow();
  if (row < 0 || row >= tube_.rows->rowCount() || bench_.Calculation().LastSolved() == nullptr) {
    return;
  }
  // Written as the maker would type it, with the separator in force, to five figures (a
  // hundredth of a hertz below 1 kHz, a tenth above: under a tenth of a cent), so that
  // the tuner's reading is not rounded away; after the captures the row holds already.
  const int holeCount = static_cast<int>(sheet_.rows.size()) - 1;
  bench_.Fitting().SetTube(
      WithCapture(bench_.Fitting().Entries().tube, holeCount, row, CaptureText(hz, spreadCents)));
}

void FittingWindow::RemoveLastCapture() {
  const int row = SelectedRow();
  if (row < 0 || bench_.Calculation().LastSolved() == nullptr) {
    return;
  }
  const int holeCount = static_cast<int>(sheet_.rows.size()) - 1;
  bench_.Fitting().SetTube(WithoutLastCapture(bench_.Fitting().Entries().tube, holeCount, row));
}

void FittingWindow::ClearCaptures() {
  const int row = SelectedRow();
  if (row < 0 || row >= tube_.rows->rowCount()) {
    return;
  }
  CellTyped(row, Column(FittingColumn::kMeasured), QString());
}

int FittingWindow::SelectedRow() const {
  const QModelIndexList rows = tube_.table->selectionModel()->selectedRows();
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
  tube_.rows->SetHeaders(FittingTableHeaders(WindowSpoken()));
}

void FittingWindow::ShowSheet() {
  const QSignalBlocker quietTolerance(controls_.tolerance);
  controls_.tolerance->setValue(bench_.Fitting().Entries().toleranceCents);
  ShowLine(status_, sheet_.status);
  tube_.rows->SetRows(FittingTableRows(sheet_, bench_.Calculation().IsCurrent()));
  ShowLine(lines_.blowingEnd, sheet_.blowingEnd);
  ShowLine(lines_.summary, sheet_.fitSummary);
  ShowLine(lines_.divergence, sheet_.divergence);
  // A next tube is only started from positions the model has found: otherwise the button would
  // clear the notes measured and leave nothing in their place.
  controls_.nextTube->setEnabled(sheet_.newTube.found);
  // The rows may have changed under the selection: the tuner hears against the row now there.
  emit SelectedRowChanged();
}

}  // namespace sorvel

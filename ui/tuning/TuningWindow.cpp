#include "ui/tuning/TuningWindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "sheets/Workbench.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/tables/FeatureTables.h"
#include "sheets/texts/DiameterChoiceTexts.h"
#include "ui/CellTableModel.h"
#include "ui/CompactColumns.h"
#include "ui/ScreenPlace.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLines.h"
#include "ui/pages/CornerMenu.h"
#include "ui/tuning/CentsChart.h"
#include "ui/tuning/DiameterChoicePanel.h"

namespace sorvel {

namespace {

struct Column {
  const char* header;  // a length's header holds %1 for the unit
  const char* toolTip;
  bool length = false;
};

// In the report's order; the table shows the positions first (kShownOrder).
constexpr std::array<Column, kTuningColumnCount> kColumns = {{
    {QT_TRANSLATE_NOOP("TuningWindow", "Отверстие"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Тоновое отверстие, считая от свистка; последняя строка — выходное "
                       "отверстие")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Нота"),
     QT_TRANSLATE_NOOP("TuningWindow", "Ближайшая к цели нота равномерного строя")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Цель, Гц"),
     QT_TRANSLATE_NOOP("TuningWindow", "Частота, заданная для отверстия на странице «Частоты»")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Модель, Гц"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Частота, которую акустическая модель даёт при положениях по расчёту")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Центы"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Нота модели против цели: минус — нота ниже цели, плюс — выше")},
    {QT_TRANSLATE_NOOP("TuningWindow", "После подрезки, центы"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Центы после того, как длиной трубы самая низкая нота доведена до цели")},
    // The positions are measured as the drawing and the template measure them, from the
    // blowing hole's centre, and the header says so: the results page measures from the
    // acoustic top, 47 mm higher on the worked whistle. The origin goes on a line of its own,
    // so that the positions stay as narrow as their numbers and a small screen keeps them.
    {QT_TRANSLATE_NOOP("TuningWindow", "По расчёту, %1\nот центра свистка"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "От центра отверстия свистка до центра отверстия, как меряют чертёж и "
                       "шаблон; в последней строке — до среза"),
     true},
    {QT_TRANSLATE_NOOP("TuningWindow", "Уточнённое, %1\nот центра свистка"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Положения от центра отверстия свистка, при которых модель даёт каждую "
                       "ноту точно"),
     true},
    {QT_TRANSLATE_NOOP("TuningWindow", "Сдвиг, %1"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Уточнённое положение минус положение по расчёту: плюс — отверстие "
                       "дальше от верха трубы, к выходному отверстию; минус — ближе к верху"),
     true},
    {QT_TRANSLATE_NOOP("TuningWindow", "Вторая октава, центы"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Нота модели при передувании (второй регистр) против удвоенной цели: "
                       "минус — ниже, плюс — выше")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Вторая октава, Гц"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Второй регистр: минимум входного импеданса около удвоенной частоты "
                       "ноты модели, при положениях по расчёту")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Частота отсечки, Гц"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Частота отсечки первого открытого отверстия, как на странице "
                       "«Результаты»; у ноты выходного отверстия все отверстия закрыты")},
    {QT_TRANSLATE_NOOP("TuningWindow", "Выше отсечки"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "«да» — вторая октава выше частоты отсечки: открытые отверстия плохо "
                       "отражают её, и верхний регистр будет слабым")},
}};

// The hole and the positions a maker drills from come first, so that a narrow window scrolls
// the model's figures out of view and never the positions; the overblown notes come last.
constexpr std::array<int, kTuningColumnCount> kShownOrder = {0, 6, 7, 8,  1,  2, 3,
                                                             4, 5, 9, 10, 11, 12};

QString Translated(const char* text) {
  return QCoreApplication::translate("TuningWindow", text);
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) {
    out << QString::fromStdString(line);
  }
  return out.join('\n');
}

// The line under the table naming the positions the template prints, for each source of
// sheets/drawing/TubeMeasures.h: no default, so that a source added there and given no line here
// fails to build.
const char* TemplatePositionsText(PositionSource source) {
  switch (source) {
    case PositionSource::kCalculated:
      return QT_TRANSLATE_NOOP("TuningWindow",
                               "Шаблон сверловки печатает положения по расчёту (меню, «%1»).");
    case PositionSource::kRefined:
      return QT_TRANSLATE_NOOP("TuningWindow",
                               "Шаблон сверловки печатает уточнённые положения (меню, «%1»).");
    case PositionSource::kFitted:
      return QT_TRANSLATE_NOOP("TuningWindow",
                               "Шаблон сверловки печатает положения по подгонке (меню, «%1»).");
    case PositionSource::kChosen:
      return QT_TRANSLATE_NOOP("TuningWindow",
                               "Шаблон сверловки печатает подобранные положения (меню, «%1»).");
  }
  return "";
}

}  // namespace

TuningWindow::TuningWindow(Workbench& bench, QWidget* parent)
    : QWidget(parent, Qt::Window), bench_(bench) {
  setObjectName(QStringLiteral("TuningWindow"));
  // Laid out left to right, as the main window is, whatever the language says.
  setLayoutDirection(Qt::LeftToRight);

  status_ = StatusLine("TuningStatus", this);
  CreateAirRow();
  CreateTuningTable();
  CreateReportLines();
  diameters_ = new DiameterChoicePanel(bench_, this);
  CreateTabs();
  LayOut();
  ConnectAir();
  FollowLanguageAndUnit();
  FollowDesign();
}

void TuningWindow::CreateAirRow() {
  airRow_.temperatureLabel = new QLabel(this);
  // The model runs only on a temperature typed whole (ui/WindowLines.h).
  airRow_.temperature = AirTemperatureBox(bench_.AirTemperature(), this);
  airRow_.temperatureLabel->setBuddy(airRow_.temperature);
  airRow_.air = WrappedLabel("TuningAir", this);
}

void TuningWindow::CreateTuningTable() {
  tuning_.rows = new CellTableModel(std::vector<TableHeader>(kColumns.size()), this);
  tuning_.table = new QTableView(this);
  tuning_.table->setObjectName(QStringLiteral("TuningTable"));
  tuning_.table->setModel(tuning_.rows);
  QHeaderView* header = tuning_.table->horizontalHeader();
  for (int shown = 0; shown < static_cast<int>(kShownOrder.size()); ++shown) {
    header->moveSection(header->visualIndex(kShownOrder[shown]), shown);
  }
  tuning_.table->verticalHeader()->hide();
  tuning_.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tuning_.table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table for the next control, as it leaves the pages' sheets.
  tuning_.table->setTabKeyNavigation(false);
  KeepColumnsCompact(*tuning_.table);

  tuning_.chart = new CentsChart(this);
  tuning_.chart->setObjectName(QStringLiteral("TuningChart"));
}

void TuningWindow::CreateReportLines() {
  lines_.legend = WrappedLabel("TuningLegend", this);
  lines_.templatePositions = WrappedLabel("TuningTemplatePositions", this);
  lines_.refinement = WrappedLabel("TuningRefinement", this);
  lines_.warnings = WrappedLabel("GeometryWarnings", this);
  lines_.diagnosis = WrappedLabel("PlacementDiagnosis", this);
}

void TuningWindow::CreateTabs() {
  tuning_.splitter = new QSplitter(Qt::Horizontal, this);
  tuning_.splitter->addWidget(tuning_.table);
  tuning_.splitter->addWidget(tuning_.chart);
  tuning_.splitter->setStretchFactor(0, 3);
  tuning_.splitter->setStretchFactor(1, 1);
  // Neither the positions nor the chart can be dragged away to nothing.
  tuning_.splitter->setChildrenCollapsible(false);

  // The legend tells of the first tab's columns, and goes with them; the choice of drills has
  // the tab's whole height, its table the one part that scrolls and «Применить» always in view.
  auto* tuningTab = new QWidget(this);
  auto* tuningBox = new QVBoxLayout(tuningTab);
  tuningBox->setContentsMargins(0, 0, 0, 0);
  tuningBox->addWidget(tuning_.splitter, 1);
  tuningBox->addWidget(lines_.legend);
  views_ = new QTabWidget(this);
  views_->setObjectName(QStringLiteral("TuningViews"));
  views_->setDocumentMode(true);
  views_->addTab(tuningTab, QString());
  views_->addTab(diameters_, QString());
}

void TuningWindow::LayOut() {
  auto* airRow = new QHBoxLayout;
  airRow->addWidget(airRow_.temperatureLabel);
  airRow->addWidget(airRow_.temperature);
  airRow->addWidget(airRow_.air, 1);

  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addWidget(status_);
  layoutBox->addLayout(airRow);
  layoutBox->addWidget(views_, 1);
  layoutBox->addWidget(lines_.templatePositions);
  layoutBox->addWidget(lines_.refinement);
  layoutBox->addWidget(lines_.warnings);
  layoutBox->addWidget(lines_.diagnosis);
  resize(kWishedSize);
  tuning_.splitter->setSizes({860, 300});
}

void TuningWindow::ConnectAir() {
  connect(airRow_.temperature, &QDoubleSpinBox::valueChanged, this, [this](double celsius) {
    bench_.SetAirTemperature(celsius);
    work_.Work();
  });
  // The fitting window and a design opened set the same air, and the corner menu the
  // template's positions.
  // Only a new air is followed: the box shows it to a tenth, and an air of more digits would
  // otherwise look new at every change of the bench.
  airFollowed_ = bench_.AirTemperature();
  benchFollower_.emplace(bench_.Fitting(), [this] {
    const double celsius = bench_.AirTemperature();
    if (celsius != airFollowed_) {
      airFollowed_ = celsius;
      if (airRow_.temperature->value() != celsius) {
        const QSignalBlocker quiet(airRow_.temperature);
        airRow_.temperature->setValue(celsius);
        work_.Changed();
      }
    }
    ShowTemplatePositions();
  });
}

void TuningWindow::FollowLanguageAndUnit() {
  FollowLanguage(this, [this] {
    setWindowTitle(QCoreApplication::translate("TuningWindow", "Проверка строя"));
    airRow_.temperatureLabel->setText(
        QCoreApplication::translate("TuningWindow", "Температура воздуха:"));
    airRow_.temperature->setToolTip(QCoreApplication::translate(
        "TuningWindow",
        "Модель пересчитывает ноты, когда ввод закончен: по Enter, при переходе к другому "
        "полю или по стрелкам"));
    tuning_.chart->setToolTip(QCoreApplication::translate(
        "TuningWindow",
        "Столбик: отклонение ноты от цели в центах; черта: после подрезки трубы по нижней "
        "ноте; ромб: вторая октава против удвоенной цели"));
    lines_.legend->setText(QCoreApplication::translate(
        "TuningWindow",
        "Отрицательные центы — нота ниже цели, положительные — выше. «Сдвиг» — уточнённое "
        "положение минус положение по расчёту: плюс — отверстие дальше от верха трубы, "
        "минус — ближе к нему. «Вторая октава» — нота при передувании против удвоенной "
        "цели."));
    views_->setTabText(0, QCoreApplication::translate("TuningWindow", "Строй"));
    views_->setTabText(
        1, QString::fromStdString(ChoiceText(ChoiceTextId::kTitle, {}, WindowSpoken())));
    ShowTemplatePositions();
    SetHeaders();
    tuning_.chart->updateGeometry();
    tuning_.chart->update();
    // The report's sentences and cells are worded again from the same calculation.
    work_.Changed();
  });
  FollowUnit(this, [this] {
    SetHeaders();
    work_.Changed();
  });
}

void TuningWindow::FollowDesign() {
  follower_.emplace(bench_.Calculation(), [this] { work_.Changed(); });
  // The notes' names follow the design's reference as it is chosen or opened.
  tuningFollower_.emplace(bench_.Tuning(), [this] {
    if (bench_.ReferencePitch() != namedAt_) {
      work_.Changed();
    }
  });
}

TuningWindow::~TuningWindow() = default;

void TuningWindow::ShowDiameters() {
  views_->setCurrentIndex(1);
}

int TuningWindow::TableWidth() const {
  return CompactWidth(*tuning_.table);
}

int TuningWindow::SideRoom() const {
  const QMargins margins = layout()->contentsMargins();
  return margins.left() + margins.right() + tuning_.splitter->handleWidth();
}

QSize TuningWindow::WishedSize() const {
  // Every column of the table, the second register and the cut-off last, beside the chart at
  // the share it has in the least wished size.
  const int chart = kWishedSize.width() * 300 / 1180;
  return {std::max(kWishedSize.width(), TableWidth() + chart + SideRoom()), kWishedSize.height()};
}

void TuningWindow::FitScreen(const QRect& available, QPoint centre, QSize size) {
  FitOnScreen(*this, size, available, centre);
  // The table has what its columns need while the chart keeps its share of the window, never
  // less than its bars' labels need; the chart has the rest.
  const int chartLeast = std::max(tuning_.chart->minimumSizeHint().width(), 240);
  const int room = width() - SideRoom();
  const int table = std::max(0, std::min(TableWidth(), room - chartLeast));
  tuning_.splitter->setSizes({table, room - table});
}

void TuningWindow::showEvent(QShowEvent* event) {
  work_.CatchUp();
  QWidget::showEvent(event);
}

void TuningWindow::Refresh() {
  namedAt_ = bench_.ReferencePitch();
  report_ = MakeTuningReport(bench_.Calculation(), bench_.Review(), bench_.Refinements(),
                             bench_.AirTemperature(), namedAt_, WindowSpoken());
  ShowReport();
}

void TuningWindow::SetHeaders() {
  const QString unit = QString::fromUtf8(UnitSymbol(WindowSpoken().unit, WindowSpoken().language));
  std::vector<TableHeader> headers;
  for (const Column& texts : kColumns) {
    const QString header =
        texts.length ? Translated(texts.header).arg(unit) : Translated(texts.header);
    headers.push_back({header.toStdString(), Translated(texts.toolTip).toStdString()});
  }
  tuning_.rows->SetHeaders(std::move(headers));
}

void TuningWindow::ShowTemplatePositions() {
  const PositionSource source = bench_.TemplatePositions();
  // The submenu is named as the corner menu names it, in the language spoken.
  const QString menu = QCoreApplication::translate("CornerMenu", kTemplatePositionsMenu);
  lines_.templatePositions->setText(
      QCoreApplication::translate("TuningWindow", TemplatePositionsText(source)).arg(menu));
}

void TuningWindow::ShowReport() {
  const bool outOfDate = report_.state != TuningReport::State::kCurrent;
  status_->setText(QString::fromStdString(report_.status));
  status_->setVisible(!report_.status.empty());
  airRow_.air->setText(QString::fromStdString(report_.air));

  tuning_.rows->SetRows(TuningTableRows(report_));
  std::vector<CentsChart::Bar> bars;
  for (int row = 0; row < static_cast<int>(report_.rows.size()); ++row) {
    const TuningRow& tuning = report_.rows[static_cast<std::size_t>(row)];
    // Under a bar there is room for a hole's number; the open end goes by a short name.
    const bool toneHole = row + 1 < static_cast<int>(report_.rows.size());
    bars.push_back({toneHole ? QString::fromStdString(tuning.hole)
                             : QCoreApplication::translate("TuningWindow", "конец"),
                    tuning.centsValue, tuning.centsAfterTrimValue, tuning.octaveCentsValue});
  }
  tuning_.chart->SetBars(std::move(bars));
  tuning_.chart->SetOutOfDate(outOfDate);

  lines_.refinement->setText(QString::fromStdString(report_.refinement));
  lines_.refinement->setVisible(!report_.refinement.empty());
  lines_.warnings->setText(Lines(report_.warnings));
  lines_.warnings->setVisible(!report_.warnings.empty());
  lines_.diagnosis->setText(Lines(report_.diagnosis));
  lines_.diagnosis->setVisible(!report_.diagnosis.empty());
}

}  // namespace sorvel

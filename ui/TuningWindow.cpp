#include "ui/TuningWindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "sheets/FeatureTables.h"
#include "sheets/LengthUnits.h"
#include "sheets/Workbench.h"
#include "sheets/texts/DiameterChoiceTexts.h"
#include "ui/CellTableModel.h"
#include "ui/CentsChart.h"
#include "ui/CornerMenu.h"
#include "ui/DiameterChoicePanel.h"
#include "ui/ScreenPlace.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLines.h"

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
    {QT_TRANSLATE_NOOP("TuningWindow", "После подрезки"),
     QT_TRANSLATE_NOOP("TuningWindow",
                       "Центы после того, как длиной трубы самая низкая нота доведена до цели")},
    {QT_TRANSLATE_NOOP("TuningWindow", "По расчёту, %1"),
     QT_TRANSLATE_NOOP("TuningWindow", "От акустического верха трубы"), true},
    {QT_TRANSLATE_NOOP("TuningWindow", "Уточнённое, %1"),
     QT_TRANSLATE_NOOP("TuningWindow", "Положения, при которых модель даёт каждую ноту точно"),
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
// sheets/TubeMeasures.h: no default, so that a source added there and given no line here fails
// to build.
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

  auto* temperatureLabel = new QLabel(this);
  // The model runs only on a temperature typed whole (ui/WindowLines.h).
  temperature_ = AirTemperatureBox(bench_.AirTemperature(), this);
  temperatureLabel->setBuddy(temperature_);
  air_ = WrappedLabel("TuningAir", this);

  rows_ = new CellTableModel(std::vector<TableHeader>(kColumns.size()), this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("TuningTable"));
  table_->setModel(rows_);
  QHeaderView* header = table_->horizontalHeader();
  for (int shown = 0; shown < static_cast<int>(kShownOrder.size()); ++shown) {
    header->moveSection(header->visualIndex(kShownOrder[shown]), shown);
  }
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);

  chart_ = new CentsChart(this);
  chart_->setObjectName(QStringLiteral("TuningChart"));

  legend_ = WrappedLabel("TuningLegend", this);
  templatePositions_ = WrappedLabel("TuningTemplatePositions", this);
  refinement_ = WrappedLabel("TuningRefinement", this);
  warnings_ = WrappedLabel("GeometryWarnings", this);
  diagnosis_ = WrappedLabel("PlacementDiagnosis", this);
  diameters_ = new DiameterChoicePanel(bench_, this);

  auto* airRow = new QHBoxLayout;
  airRow->addWidget(temperatureLabel);
  airRow->addWidget(temperature_);
  airRow->addWidget(air_, 1);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->addWidget(table_);
  splitter_->addWidget(chart_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 1);
  // Neither the positions nor the chart can be dragged away to nothing.
  splitter_->setChildrenCollapsible(false);

  // The limits of the choice make a wide row: on a narrow screen it scrolls, and the window
  // keeps the size the table and the chart need.
  auto* diametersView = new QScrollArea(this);
  diametersView->setObjectName(QStringLiteral("DiameterChoiceView"));
  diametersView->setWidgetResizable(true);
  diametersView->setFrameShape(QFrame::NoFrame);
  diametersView->setWidget(diameters_);
  views_ = new QTabWidget(this);
  views_->setObjectName(QStringLiteral("TuningViews"));
  views_->setDocumentMode(true);
  views_->addTab(splitter_, QString());
  views_->addTab(diametersView, QString());

  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addWidget(status_);
  layoutBox->addLayout(airRow);
  layoutBox->addWidget(views_, 1);
  layoutBox->addWidget(legend_);
  layoutBox->addWidget(templatePositions_);
  layoutBox->addWidget(refinement_);
  layoutBox->addWidget(warnings_);
  layoutBox->addWidget(diagnosis_);
  resize(kWishedSize);
  splitter_->setSizes({860, 300});

  connect(temperature_, &QDoubleSpinBox::valueChanged, this, [this](double celsius) {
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
      if (temperature_->value() != celsius) {
        const QSignalBlocker quiet(temperature_);
        temperature_->setValue(celsius);
        work_.Changed();
      }
    }
    ShowTemplatePositions();
  });
  FollowLanguage(this, [this, temperatureLabel] {
    setWindowTitle(QCoreApplication::translate("TuningWindow", "Проверка строя"));
    temperatureLabel->setText(QCoreApplication::translate("TuningWindow", "Температура воздуха:"));
    temperature_->setToolTip(QCoreApplication::translate(
        "TuningWindow",
        "Модель пересчитывает ноты, когда ввод закончен: по Enter, при переходе к другому "
        "полю или по стрелкам"));
    chart_->setToolTip(QCoreApplication::translate(
        "TuningWindow",
        "Столбик: отклонение ноты от цели в центах; черта: после подрезки трубы по нижней "
        "ноте; ромб: вторая октава против удвоенной цели"));
    legend_->setText(QCoreApplication::translate(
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
    chart_->updateGeometry();
    chart_->update();
    // The report's sentences and cells are worded again from the same calculation.
    work_.Changed();
  });
  FollowUnit(this, [this] {
    SetHeaders();
    work_.Changed();
  });
  // The drills applied from here are taken back with the key every editor takes back with.
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  undo->setObjectName(QStringLiteral("UndoChosenDiameters"));
  connect(undo, &QShortcut::activated, this, [this] { bench_.UndoChosenDiameters(); });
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

void TuningWindow::FitScreen(const QRect& available, QPoint centre) {
  FitOnScreen(*this, kWishedSize, available, centre);
  // The chart keeps its share of a narrower window, but never less than its bars' labels need.
  const int chartWidth = std::max(chart_->minimumSizeHint().width(), width() * 300 / 1180);
  splitter_->setSizes({width() - chartWidth, chartWidth});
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
  rows_->SetHeaders(std::move(headers));
}

void TuningWindow::ShowTemplatePositions() {
  const PositionSource source = bench_.TemplatePositions();
  // The submenu is named as the corner menu names it, in the language spoken.
  const QString menu = QCoreApplication::translate("CornerMenu", kTemplatePositionsMenu);
  templatePositions_->setText(
      QCoreApplication::translate("TuningWindow", TemplatePositionsText(source)).arg(menu));
}

void TuningWindow::ShowReport() {
  const bool outOfDate = report_.state != TuningReport::State::kCurrent;
  status_->setText(QString::fromStdString(report_.status));
  status_->setVisible(!report_.status.empty());
  air_->setText(QString::fromStdString(report_.air));

  rows_->SetRows(TuningTableRows(report_));
  std::vector<CentsChart::Bar> bars;
  for (int row = 0; row < static_cast<int>(report_.rows.size()); ++row) {
    const TuningRow& tuning = report_.rows[static_cast<std::size_t>(row)];
    // Under a bar there is room for a hole's number; the open end goes by a short name.
    const bool toneHole = row + 1 < static_cast<int>(report_.rows.size());
    bars.push_back({toneHole ? QString::fromStdString(tuning.hole)
                             : QCoreApplication::translate("TuningWindow", "конец"),
                    tuning.centsValue, tuning.centsAfterTrimValue, tuning.octaveCentsValue});
  }
  chart_->SetBars(std::move(bars));
  chart_->SetOutOfDate(outOfDate);

  refinement_->setText(QString::fromStdString(report_.refinement));
  refinement_->setVisible(!report_.refinement.empty());
  warnings_->setText(Lines(report_.warnings));
  warnings_->setVisible(!report_.warnings.empty());
  diagnosis_->setText(Lines(report_.diagnosis));
  diagnosis_->setVisible(!report_.diagnosis.empty());
}

}  // namespace sorvel

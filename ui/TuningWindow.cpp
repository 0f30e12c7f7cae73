#include "ui/TuningWindow.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

#include "ui/CalculationFollower.h"
#include "ui/CentsChart.h"

namespace sorvel {

namespace {

constexpr std::array<const char*, 9> kColumns = {
    "Отверстие",      "Нота",           "Цель, Гц",       "Модель, Гц", "Центы",
    "После подрезки", "По расчёту, мм", "Уточнённое, мм", "Сдвиг, мм",
};

QLabel* WrappedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) {
    out << QString::fromStdString(line);
  }
  return out.join('\n');
}

}  // namespace

TuningWindow::TuningWindow(CalculationRecord& record, LayoutReviewCache& review,
                           double temperatureCelsius, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), review_(review) {
  setObjectName(QStringLiteral("TuningWindow"));
  setWindowTitle(QStringLiteral("Проверка строя"));
  // Laid out left to right, as the main window is, whatever the language says.
  setLayoutDirection(Qt::LeftToRight);

  status_ = WrappedLabel("TuningStatus", this);
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);

  auto* temperatureLabel = new QLabel(QStringLiteral("Температура воздуха:"), this);
  temperature_ = new QDoubleSpinBox(this);
  temperature_->setObjectName(QStringLiteral("AirTemperature"));
  temperature_->setRange(-20.0, 45.0);
  temperature_->setDecimals(1);
  temperature_->setSingleStep(0.5);
  temperature_->setSuffix(QStringLiteral(" °C"));
  temperature_->setValue(temperatureCelsius);
  temperature_->setKeyboardTracking(true);
  temperatureLabel->setBuddy(temperature_);
  air_ = WrappedLabel("TuningAir", this);

  table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
  table_->setObjectName(QStringLiteral("TuningTable"));
  QStringList headers;
  for (const char* column : kColumns) {
    headers << QString::fromUtf8(column);
  }
  table_->setHorizontalHeaderLabels(headers);
  table_->horizontalHeaderItem(5)->setToolTip(
      QStringLiteral("Центы после того, как длиной трубы самая низкая нота доведена до цели"));
  table_->horizontalHeaderItem(6)->setToolTip(QStringLiteral("От акустического верха трубы"));
  table_->horizontalHeaderItem(7)->setToolTip(
      QStringLiteral("Положения, при которых модель даёт каждую ноту точно"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  chart_ = new CentsChart(this);
  chart_->setObjectName(QStringLiteral("TuningChart"));
  chart_->setToolTip(QStringLiteral(
      "Столбик: отклонение ноты от цели в центах; черта: после подрезки трубы по нижней ноте"));

  refinement_ = WrappedLabel("TuningRefinement", this);
  warnings_ = WrappedLabel("GeometryWarnings", this);
  diagnosis_ = WrappedLabel("PlacementDiagnosis", this);

  auto* airRow = new QHBoxLayout;
  airRow->addWidget(temperatureLabel);
  airRow->addWidget(temperature_);
  airRow->addWidget(air_, 1);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(table_);
  splitter->addWidget(chart_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addLayout(airRow);
  layout->addWidget(splitter, 1);
  layout->addWidget(refinement_);
  layout->addWidget(warnings_);
  layout->addWidget(diagnosis_);
  resize(1180, 440);
  splitter->setSizes({860, 300});

  connect(temperature_, &QDoubleSpinBox::valueChanged, this, [this](double celsius) {
    Follow();
    emit TemperatureChanged(celsius);
  });
  follower_ = std::make_unique<CalculationFollower>(record_, [this] { Follow(); });
  Follow();
}

TuningWindow::~TuningWindow() = default;

double TuningWindow::TemperatureCelsius() const {
  return temperature_->value();
}

void TuningWindow::Follow() {
  report_ = MakeTuningReport(record_, review_.Review(record_), temperature_->value());
  ShowReport();
}

void TuningWindow::ShowReport() {
  const bool outOfDate = report_.state != TuningReport::State::kCurrent;
  status_->setText(QString::fromStdString(report_.status));
  status_->setVisible(!report_.status.empty());
  air_->setText(QString::fromStdString(report_.air));

  table_->setRowCount(static_cast<int>(report_.rows.size()));
  std::vector<CentsChart::Bar> bars;
  for (int row = 0; row < static_cast<int>(report_.rows.size()); ++row) {
    const TuningRow& tuning = report_.rows[static_cast<std::size_t>(row)];
    const std::array<const std::string*, 9> cells = {
        &tuning.hole,  &tuning.note,           &tuning.targetHz, &tuning.predictedHz,
        &tuning.cents, &tuning.centsAfterTrim, &tuning.position, &tuning.refinedPosition,
        &tuning.shift};
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(*cells[column]));
      item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
      if (outOfDate) {
        item->setForeground(QColor(Qt::gray));
      }
      table_->setItem(row, column, item);
    }
    // Under a bar there is room for a hole's number; the open end goes by a short name.
    const bool toneHole = row + 1 < static_cast<int>(report_.rows.size());
    bars.push_back({toneHole ? QString::fromStdString(tuning.hole) : QStringLiteral("конец"),
                    tuning.centsValue, tuning.centsAfterTrimValue});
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

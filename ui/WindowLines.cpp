#include "ui/WindowLines.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QString>

#include "sheets/fitting/FittingBench.h"

namespace sorvel {

QLabel* WrappedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QLabel* StatusLine(const char* name, QWidget* parent) {
  QLabel* label = WrappedLabel(name, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

void ShowLine(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  label->setVisible(!text.empty());
}

QDoubleSpinBox* AirTemperatureBox(double celsius, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QStringLiteral("AirTemperature"));
  box->setRange(kColdestAir, kWarmestAir);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setSuffix(QStringLiteral(" °C"));
  box->setValue(celsius);
  box->setKeyboardTracking(false);
  return box;
}

}  // namespace sorvel

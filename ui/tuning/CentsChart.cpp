/*
 * Draws deviations in cents around a zero line, one slot per bar entry, with up to three marks in
 * a slot: a filled bar, a short line and a diamond. SetBars and SetOutOfDate store what is to be
 * shown and ask for a repaint; paintEvent then works out scale, legend and label size afresh from
 * the bars, the widget's size and its font. The size hints use the same width helpers as the
 * painting, so the minimum width and the label font agree. A value that is not finite leaves its
 * mark out and does not affect the scale.
 */
#include "ui/tuning/CentsChart.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sorvel {

namespace {

// The scale always shows ±10 cents, so a well-tuned flute does not look wild, and grows in
// steps of ten to hold the worst note.
double ScaleLimit(const std::vector<CentsChart::Bar>& bars) {
  // Starting at 10 also keeps the limit above zero, which paintEvent divides by. A worst value of
  // 23.4 gives 30, and exactly 20 stays 20.
  double worst = 10.0;
  for (const auto& bar : bars) {
    for (double cents : {bar.cents, bar.centsAfterTrim, bar.octaveCents}) {
      if (std::isfinite(cents)) {
        worst = std::max(worst, std::abs(cents));
      }
    }
  }
  return std::ceil(worst / 10.0) * 10.0;
}

// A label fits its bar with a pixel to spare on either side.
constexpr int kLabelSpare = 2;
constexpr double kSmallestLabels = 0.75;

int WidestLabel(const std::vector<CentsChart::Bar>& bars, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const auto& bar : bars) {
    widest = std::max(widest, metrics.horizontalAdvance(bar.label));
  }
  return widest + kLabelSpare;
}

// The font at `scale` of its size, whether it is given in points or in pixels.
QFont Scaled(QFont font, double scale) {
  // A font set in pixels reports a point size of -1, so its pixel size is scaled instead, never
  // below the 1 pixel Qt accepts.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
  }
  return font;
}

// The sample drawn before each legend text, and the gap after an entry.
constexpr int kSampleWidth = 14;
constexpr int kEntryGap = 12;

// A diamond of `half` pixels each way from its centre: it stands out from the bars and the
// trim marks even where all three lie on the same cents.
void DrawDiamond(QPainter& painter, QPointF centre, double half, const QColor& colour) {
  const QPointF corners[] = {centre + QPointF(0, -half), centre + QPointF(half, 0),
                             centre + QPointF(0, half), centre + QPointF(-half, 0)};
  // The pen stays off after the call, so a caller must set one again before drawing lines or text.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(corners, 4);
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

CentsChart::CentsChart(QWidget* parent) : QWidget(parent) {}

// The order is fixed: paintEvent pairs entries 0, 1 and 2 with the bar, line and diamond samples.
// Texts are looked up at each call, so a repaint takes up a changed language.
std::vector<QString> CentsChart::LegendTexts() {
  return {QCoreApplication::translate("CentsChart", "нота модели"),
          QCoreApplication::translate("CentsChart", "после подрезки"),
          QCoreApplication::translate("CentsChart", "вторая октава")};
}

std::vector<QRectF> CentsChart::LegendPlaces() const {
  const QFontMetrics metrics = fontMetrics();
  const double lineHeight = metrics.height();
  const double left = ScaleWidth();
  const double right = width() - kMargin;
  std::vector<QRectF> places;
  double x = left, y = kMargin;
  for (const QString& text : LegendTexts()) {
    const double entry = kSampleWidth + 4 + metrics.horizontalAdvance(text);
    // An entry that would cross the right margin starts a new row. The test on x keeps an entry
    // wider than the whole row where it is, rather than leaving an empty row above it.
    if (x > left && x + entry > right) {
      x = left;
      y += lineHeight;
    }
    places.emplace_back(x, y, entry, lineHeight);
    x += entry + kEntryGap;
  }
  return places;
}

int CentsChart::LegendHeight() const {
  const std::vector<QRectF> places = LegendPlaces();
  return static_cast<int>(places.back().bottom()) - kMargin + 4;
}

QSize CentsChart::sizeHint() const {
  return minimumSizeHint().expandedTo({260, 220});
}

QSize CentsChart::minimumSizeHint() const {
  // Measured at the smallest label size: at this width each slot is exactly as wide as the widest
  // label there, so LabelFont's last resort still fits.
  const int labels =
      static_cast<int>(bars_.size()) * WidestLabel(bars_, Scaled(font(), kSmallestLabels));
  return {std::max(200, ScaleWidth() + labels + kMargin), 160};
}

int CentsChart::ScaleWidth() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("−100")) + kMargin;
}

// Must subtract the same margins as the plot rectangle in paintEvent, or labels would be fitted to
// a different width than they are drawn in. With no bars it gives the whole plot width instead of
// dividing by zero.
double CentsChart::Slot() const {
  const double plot = width() - ScaleWidth() - kMargin;
  return bars_.empty() ? plot : plot / static_cast<double>(bars_.size());
}

QFont CentsChart::LabelFont() const {
  const double slot = Slot();
  // Down in steps of a twentieth, so that the letters shrink no more than the bars need.
  for (double scale = 1.0; scale > kSmallestLabels; scale -= 0.05) {
    const QFont font = Scaled(this->font(), scale);
    if (WidestLabel(bars_, font) <= slot) {
      return font;
    }
  }
  // Returned without measuring, so in a widget narrower than its minimum the labels may be wider
  // than their slots.
  return Scaled(font(), kSmallestLabels);
}

void CentsChart::SetBars(std::vector<Bar> bars) {
  bars_ = std::move(bars);
  // The minimum width depends on the number of bars and their labels, so the layout has to ask for
  // it again.
  updateGeometry();
  update();
}

void CentsChart::SetOutOfDate(bool outOfDate) {
  outOfDate_ = outOfDate;
  update();
}

void CentsChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics = fontMetrics();
  const int labelHeight = metrics.height() + 4;
  const int scaleWidth = ScaleWidth();
  const int legendHeight = LegendHeight();
  const QRectF plot(scaleWidth, kMargin + legendHeight, width() - scaleWidth - kMargin,
                    height() - 2 * kMargin - labelHeight - legendHeight);
  if (plot.width() <= 0 || plot.height() <= 0) {
    return;
  }
  const double limit = ScaleLimit(bars_);
  // Zero lies at the middle and positive cents go up. With a limit of 20 and a plot 200 pixels
  // high, 10 cents is 50 pixels above the middle.
  auto yOf = [&](double cents) { return plot.center().y() - cents / limit * plot.height() / 2; };

  const QColor ink = palette().color(QPalette::Text);
  painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
  for (double cents : {-limit, -limit / 2, limit / 2, limit}) {
    painter.drawLine(QPointF(plot.left(), yOf(cents)), QPointF(plot.right(), yOf(cents)));
  }
  painter.setPen(ink);
  painter.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));
  for (double cents : {-limit, 0.0, limit}) {
    const QString text = QString::number(cents, 'f', 0).replace('-', QChar(0x2212));
    painter.drawText(QRectF(0, yOf(cents) - labelHeight / 2.0, scaleWidth - 4, labelHeight),
                     Qt::AlignRight | Qt::AlignVCenter, text);
  }
  const QColor barColour = outOfDate_ ? QColor(Qt::lightGray) : QColor(70, 110, 170);
  const QColor trimColour = outOfDate_ ? QColor(Qt::gray) : QColor(200, 90, 40);
  const QColor octaveColour = outOfDate_ ? QColor(Qt::darkGray) : QColor(50, 150, 70);
  const std::vector<QRectF> legend = LegendPlaces();
  const auto sample = [&](std::size_t entry) {
    return QRectF(legend[entry].left(), legend[entry].top(), kSampleWidth, legend[entry].height());
  };
  painter.fillRect(sample(0).adjusted(2, 3, -2, -3), barColour);
  painter.setPen(QPen(trimColour, 2));
  painter.drawLine(QPointF(sample(1).left(), sample(1).center().y()),
                   QPointF(sample(1).right(), sample(1).center().y()));
  DrawDiamond(painter, sample(2).center(), 4.0, octaveColour);
  // DrawDiamond left the pen off; without this the legend texts would not appear.
  painter.setPen(ink);
  const std::vector<QString> legendTexts = LegendTexts();
  for (std::size_t entry = 0; entry < legend.size(); ++entry) {
    painter.drawText(legend[entry].adjusted(kSampleWidth + 4, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, legendTexts[entry]);
  }
  // Leaves an empty chart with its scale and legend already drawn.
  if (bars_.empty()) {
    return;
  }

  const double slot = Slot();
  const QFont labelFont = LabelFont();
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    const Bar& bar = bars_[i];
    const double left = plot.left() + slot * static_cast<double>(i);
    if (std::isfinite(bar.cents)) {
      const double y = yOf(std::clamp(bar.cents, -limit, limit));
      // Taking the smaller y as the top keeps the height positive for bars below the zero line
      // too.
      painter.fillRect(
          QRectF(left + slot * 0.2, std::min(y, yOf(0)), slot * 0.6, std::abs(y - yOf(0))),
          barColour);
    }
    if (std::isfinite(bar.centsAfterTrim)) {
      painter.setPen(QPen(trimColour, 2));
      const double y = yOf(std::clamp(bar.centsAfterTrim, -limit, limit));
      // Spans 80% of the slot against the bar's 60%, so its ends show on both sides of the bar.
      painter.drawLine(QPointF(left + slot * 0.1, y), QPointF(left + slot * 0.9, y));
    }
    if (std::isfinite(bar.octaveCents)) {
      const double y = yOf(std::clamp(bar.octaveCents, -limit, limit));
      // The half-size follows the slot within bounds: a slot of 20 pixels gives 3, one of 40 would
      // give 6 and is held at 5.
      DrawDiamond(painter, QPointF(left + slot * 0.5, y), std::clamp(slot * 0.15, 2.5, 5.0),
                  octaveColour);
    }
    painter.setPen(ink);
    painter.setFont(labelFont);
    painter.drawText(QRectF(left, plot.bottom() + 4, slot, labelHeight), Qt::AlignCenter,
                     bar.label);
    painter.setFont(font());
  }
}

}  // namespace sorvel

#include "ui/tuner/TunerStrip.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/WindowLanguage.h"

namespace sorvel {

namespace {

// Within this of the target a maker leaves the hole as it is: the green band.
constexpr double kInTuneCents = 5.0;

}  // namespace

TunerStrip::TunerStrip(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumHeight(minimumSizeHint().height());
  FollowLanguage(this, [this] {
    setToolTip(QCoreApplication::translate(
        "TunerStrip",
        "От −50 до +50 центов; зелёная полоса — ±5 центов. Лампа горит, пока нота "
        "держится ровно"));
  });
}

void TunerStrip::SetCents(std::optional<double> cents, bool steady) {
  if (cents == cents_ && steady == steady_) {
    return;
  }
  cents_ = cents;
  steady_ = steady;
  update();
}

void TunerStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF whole = rect();
  const double lampSize = std::min(whole.height() * 0.5, 36.0);
  const QRectF lamp(whole.left() + 6.0, whole.center().y() - lampSize / 2.0, lampSize, lampSize);
  // Room at either end for half of the end labels, "−50" and "+50".
  QFont font = painter.font();
  font.setPointSizeF(std::max(8.0, whole.height() * 0.14));
  painter.setFont(font);
  const double labelRoom = QFontMetricsF(font).horizontalAdvance(QStringLiteral("+50")) / 2.0 + 4.0;
  const double left = lamp.right() + 12.0 + labelRoom;
  const QRectF strip(left, whole.top() + 6.0, whole.right() - labelRoom - left,
                     whole.height() * 0.55);
  const auto x = [&](double cents) {
    return strip.left() + (cents + kRangeCents) / (2.0 * kRangeCents) * strip.width();
  };

  painter.setPen(Qt::NoPen);
  painter.setBrush(steady_ ? QColor(40, 170, 60) : palette().color(QPalette::Mid));
  painter.drawEllipse(lamp);

  painter.setBrush(palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(strip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 235, 200));
  painter.drawRect(QRectF(x(-kInTuneCents), strip.top() + 1.0, x(kInTuneCents) - x(-kInTuneCents),
                          strip.height() - 2.0));

  // A tick every ten cents, longer at the centre, labelled every twenty-five.
  painter.setPen(palette().color(QPalette::Text));
  for (int cents = -50; cents <= 50; cents += 10) {
    const double tick = cents == 0 ? strip.height() : strip.height() * 0.3;
    painter.drawLine(QPointF(x(cents), strip.bottom()), QPointF(x(cents), strip.bottom() - tick));
  }
  const double labels = strip.bottom() + 4.0;
  for (int cents : {-50, -25, 0, 25, 50}) {
    const QString text = cents > 0 ? QStringLiteral("+%1").arg(cents) : QString::number(cents);
    const QRectF box(x(cents) - 30.0, labels, 60.0, whole.bottom() - labels);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
  }

  if (cents_) {
    const double at = x(std::clamp(*cents_, -kRangeCents, kRangeCents));
    const double width = std::max(4.0, strip.width() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(steady_ ? QColor(20, 110, 40) : palette().color(QPalette::Dark));
    painter.drawRect(QRectF(at - width / 2.0, strip.top() - 4.0, width, strip.height() + 8.0));
  }
}

}  // namespace sorvel

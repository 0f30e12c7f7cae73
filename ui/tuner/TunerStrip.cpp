/*
 * Paints a horizontal cents scale with a lamp beside it and a needle for the current reading, in
 * colours adapted to the widget's palette. SetCents stores the reading and the steady flag and
 * asks for a repaint; paintEvent draws everything anew from those two values and the widget's
 * size. Each paint derives its colours through TunerStripColours::Of, which pushes wished colours
 * towards black or white with WithContrast until ContrastRatio reaches the least allowed.
 */
#include "ui/tuner/TunerStrip.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "ui/WindowLanguage.h"

namespace sorvel {

namespace {

// Within this of the target a maker leaves the hole as it is: the green band.
constexpr double kInTuneCents = 5.0;

// The green of the lamp and the band, and the darker green the steady needle had.
constexpr QColor kGreen(40, 170, 60);
constexpr QColor kDarkGreen(20, 110, 40);

// Undoes the sRGB curve on each channel before weighting, since luminance adds up only in linear
// light. The weights sum to 1, so black gives 0 and white 1.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// `share` runs from 0, all `one`, to 1, all `other`. A quarter of kGreen over white gives (201,
// 234, 206).
QColor Mixed(const QColor& one, const QColor& other, double share) {
  const auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(channel(one.red(), other.red()), channel(one.green(), other.green()),
                channel(one.blue(), other.blue()));
}

}  // namespace

// The order of the arguments does not matter: the lighter always goes on top. The ratio runs from
// 1 for equal luminances to 21 for black on white, 1.05 / 0.05.
double ContrastRatio(const QColor& one, const QColor& other) {
  const double a = RelativeLuminance(one);
  const double b = RelativeLuminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WithContrast(const QColor& wished, std::initializer_list<QColor> against, double least) {
  const auto enough = [&](const QColor& colour) {
    return std::all_of(against.begin(), against.end(), [&](const QColor& background) {
      return ContrastRatio(colour, background) >= least;
    });
  };
  if (enough(wished)) {
    return wished;
  }
  // Towards white over dark backgrounds, towards black over light ones; the first shade that
  // is enough keeps most of the colour. Where neither end is enough, the better end.
  double darkest = 1.0;
  for (const QColor& background : against) {
    darkest = std::min(darkest, RelativeLuminance(background));
  }
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  // Near a luminance of 0.18 black and white contrast equally with a background: 1.05 / 0.23 and
  // 0.23 / 0.05 are both about 4.6. The darkest background alone picks the direction.
  const bool lighter = darkest < 0.18;
  const QColor end = lighter ? white : black;
  // Moves in steps of 5%; step 20 is the pure end colour itself, so it too is tested before the
  // loop gives up.
  for (int step = 1; step <= 20; ++step) {
    const QColor shade = Mixed(wished, end, step / 20.0);
    if (enough(shade)) {
      return shade;
    }
  }
  return end;
}

// The window, base and band colours are set first because the marks below are measured against
// them.
TunerStripColours TunerStripColours::Of(const QPalette& palette) {
  TunerStripColours colours;
  colours.window = palette.color(QPalette::Window);
  colours.base = palette.color(QPalette::Base);
  colours.band = Mixed(colours.base, kGreen, 0.25);
  colours.bandEdge = WithContrast(kGreen, {colours.base}, TunerStrip::kLeastContrast);
  colours.border = WithContrast(palette.color(QPalette::Dark), {colours.window, colours.base},
                                TunerStrip::kLeastContrast);
  colours.ticks = WithContrast(palette.color(QPalette::Text), {colours.base, colours.band},
                               TunerStrip::kLeastContrast);
  colours.labels = WithContrast(palette.color(QPalette::WindowText), {colours.window},
                                TunerStrip::kLeastContrast);
  // The needle stands over the base or the band, and past the strip's edges over the window.
  colours.needle =
      WithContrast(palette.color(QPalette::Dark), {colours.base, colours.band, colours.window},
                   TunerStrip::kLeastContrast);
  colours.steadyNeedle = WithContrast(kDarkGreen, {colours.base, colours.band, colours.window},
                                      TunerStrip::kLeastContrast);
  colours.lampOff =
      WithContrast(palette.color(QPalette::Mid), {colours.window}, TunerStrip::kLeastContrast);
  colours.lampOn = WithContrast(kGreen, {colours.window}, TunerStrip::kLeastContrast);
  return colours;
}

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

// An unchanged reading costs no repaint. No reading differs from a reading of 0 cents, and two
// absent readings count as equal.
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
  // Half the widget's height, capped: 32 at a height of 64, 36 at a height of 96.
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
  // Maps cents linearly to the strip's width: −50 to the left edge, 0 to the middle, +5 to 55% of
  // the way across.
  const auto x = [&](double cents) {
    return strip.left() + (cents + kRangeCents) / (2.0 * kRangeCents) * strip.width();
  };

  const TunerStripColours colours = TunerStripColours::Of(palette());
  // Lit, the lamp is a green disc; unlit, a ring, so that the two differ by more than a shade.
  if (steady_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.lampOn);
  } else {
    painter.setPen(QPen(colours.lampOff, 2.0));
    painter.setBrush(Qt::NoBrush);
  }
  // The ring's pen is 2 wide and straddles its outline, so an inset of 1 keeps its outer edge
  // where the disc's would be.
  painter.drawEllipse(steady_ ? lamp : lamp.adjusted(1.0, 1.0, -1.0, -1.0));

  painter.setBrush(colours.base);
  painter.setPen(colours.border);
  painter.drawRect(strip);
  // One unit short at top and bottom, so that the band's fill does not cover the strip's border.
  const QRectF band(x(-kInTuneCents), strip.top() + 1.0, x(kInTuneCents) - x(-kInTuneCents),
                    strip.height() - 2.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.band);
  painter.drawRect(band);
  painter.setPen(QPen(colours.bandEdge, 1.5));
  painter.drawLine(band.topLeft(), band.bottomLeft());
  painter.drawLine(band.topRight(), band.bottomRight());

  // A tick every ten cents, longer and heavier at the centre, labelled every twenty-five.
  for (int cents = -50; cents <= 50; cents += 10) {
    const double tick = cents == 0 ? strip.height() : strip.height() * 0.3;
    painter.setPen(QPen(colours.ticks, cents == 0 ? 2.0 : 1.0));
    painter.drawLine(QPointF(x(cents), strip.bottom()), QPointF(x(cents), strip.bottom() - tick));
  }
  painter.setPen(colours.labels);
  const double labels = strip.bottom() + 4.0;
  // ±25 falls between the ticks at 20 and 30, so those two labels have no tick of their own.
  for (int cents : {-50, -25, 0, 25, 50}) {
    const QString text = cents > 0 ? QStringLiteral("+%1").arg(cents) : QString::number(cents);
    const QRectF box(x(cents) - 30.0, labels, 60.0, whole.bottom() - labels);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
  }

  if (cents_) {
    // Only the drawn position is clamped: at 70 cents the needle stands at +50 while Cents() still
    // returns 70.
    const double at = x(std::clamp(*cents_, -kRangeCents, kRangeCents));
    // One cent wide, but at least 4, which holds for strips up to 400 wide.
    const double width = std::max(4.0, strip.width() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(steady_ ? colours.steadyNeedle : colours.needle);
    // The lower end stops at the height where the label boxes begin, 4 below the strip.
    painter.drawRect(QRectF(at - width / 2.0, strip.top() - 4.0, width, strip.height() + 8.0));
  }
}

}  // namespace sorvel

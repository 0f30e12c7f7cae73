#include "ui/pages/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

#include "ui/DrawnIcon.h"

namespace sorvel {

namespace {

// The hand is drawn pixel by pixel: at 16 × 16 a finger is two pixels thick and only a
// hand-placed outline keeps it a finger.
//   K outline, W skin, B cuff, . nothing
constexpr std::array<const char*, kSpeedButtonPictureSize> kHandPointingRight = {
    "................",  //
    "................",  //
    "................",  //
    ".....KKKK.......",  //
    "....KWWWWKKKKKK.",  //
    "KKKKWWWWWWWWWWWK",  //
    "KBBKWWWWKKKKKKK.",  //
    "KBBKWWWWWWWK....",  //
    "KBBKWWWKKKKK....",  //
    "KBBKWWWWWWWK....",  //
    "KBBKWWWKKKK.....",  //
    "KBBKWWWWWWK.....",  //
    "KKKKKKKKKK......",  //
    "................",  //
    "................",  //
    "................",  //
};

QColor PixelColour(char key) {
  switch (key) {
    case 'K':
      return Qt::black;
    case 'W':
      return QColor(255, 255, 255);
    case 'B':
      return QColor(0, 0, 128);
    default:
      return Qt::transparent;
  }
}

QImage BlankPicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawHand(bool pointingRight) {
  QImage image = BlankPicture(kSpeedButtonPictureSize, kSpeedButtonPictureSize);
  for (int y = 0; y < kSpeedButtonPictureSize; ++y) {
    for (int x = 0; x < kSpeedButtonPictureSize; ++x) {
      const QColor colour = PixelColour(kHandPointingRight[static_cast<std::size_t>(y)][x]);
      if (colour.alpha() != 0) {
        const int column = pointingRight ? x : kSpeedButtonPictureSize - 1 - x;
        image.setPixelColor(column, y, colour);
      }
    }
  }
  return image;
}

QImage DrawGlowingBulb() {
  QImage image = BlankPicture(kSpeedButtonPictureSize, kSpeedButtonPictureSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(8.0, 6.5);

  // Rays all round but below, where the screw base is.
  painter.setPen(QPen(QColor(255, 160, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int degrees = -30; degrees <= 210; degrees += 40) {
    const qreal angle = qDegreesToRadians(static_cast<qreal>(degrees));
    const QPointF direction(qCos(angle), -qSin(angle));
    painter.drawLine(centre + 5.6 * direction, centre + 7.4 * direction);
  }

  // The glass: a round top narrowing to the neck.
  QPainterPath glass;
  glass.moveTo(6.2, 11.0);
  glass.cubicTo(6.0, 9.5, 3.6, 8.8, 3.6, 6.3);
  glass.arcTo(QRectF(3.6, 2.0, 8.8, 8.6), 180.0, -180.0);
  glass.cubicTo(12.4, 8.8, 10.0, 9.5, 9.8, 11.0);
  glass.closeSubpath();
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(QColor(255, 255, 64));
  painter.drawPath(glass);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(5.2, 3.8, 2.2, 2.2));

  // The screw base.
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(QColor(160, 160, 160));
  painter.drawRect(QRectF(6.0, 11.0, 4.0, 3.0));
  painter.drawLine(QPointF(6.0, 12.5), QPointF(10.0, 12.5));
  painter.drawLine(QPointF(7.0, 14.5), QPointF(9.0, 14.5));
  return image;
}

QImage DrawClearAllArrow() {
  QImage image = BlankPicture(kSpeedButtonPictureSize, kSpeedButtonPictureSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor red(208, 0, 0);
  const QPointF centre(8.0, 8.5);
  constexpr qreal kRadius = 5.5;
  const QRectF ring(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);

  // Nearly a full turn, open at the upper right, where the head at its end points on round
  // into the gap.
  painter.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  constexpr int kGapEnd = 45;  // degrees, counter-clockwise from three o'clock
  constexpr int kGapWidth = 70;
  painter.drawArc(ring, kGapEnd * 16, (360 - kGapWidth) * 16);
  const qreal angle = qDegreesToRadians(kGapEnd);
  const QPointF end = centre + kRadius * QPointF(qCos(angle), -qSin(angle));
  const QPointF along(qSin(angle), qCos(angle));  // clockwise, into the gap
  const QPointF outward(qCos(angle), -qSin(angle));
  QPainterPath head;
  head.moveTo(end + 4.0 * along);
  head.lineTo(end - 0.5 * along + 3.0 * outward);
  head.lineTo(end - 0.5 * along - 3.0 * outward);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(red);
  painter.drawPath(head);

  // The exclamation mark.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::black);
  painter.drawRect(7, 5, 2, 5);
  painter.drawRect(7, 11, 2, 2);
  return image;
}

}  // namespace

QImage DrawSpeedButtonPicture(SpeedButtonPicture picture) {
  switch (picture) {
    case SpeedButtonPicture::HandPointingRight:
      return DrawHand(true);
    case SpeedButtonPicture::HandPointingLeft:
      return DrawHand(false);
    case SpeedButtonPicture::GlowingBulb:
      return DrawGlowingBulb();
    case SpeedButtonPicture::ClearAllArrow:
      return DrawClearAllArrow();
  }
  return BlankPicture(kSpeedButtonPictureSize, kSpeedButtonPictureSize);
}

QImage DrawSpinArrow(SpinArrow arrow) {
  // Rows of 1, 3, 5, 7 and 9 pixels, with the sixth row left empty on the side of the point.
  QImage image = BlankPicture(kSpinArrowWidth, kSpinArrowHeight);
  for (int step = 0; step < 5; ++step) {
    const int y = arrow == SpinArrow::Up ? 1 + step : kSpinArrowHeight - 2 - step;
    for (int x = 4 - step; x <= 4 + step; ++x) {
      image.setPixelColor(x, y, Qt::black);
    }
  }
  return image;
}

QImage GreyedCopy(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage greyed = BlankPicture(source.width(), source.height());
  // Only the darker strokes survive, as on a disabled button: light fills vanish.
  auto isStroke = [&source](int x, int y) {
    const QRgb pixel = source.pixel(x, y);
    return qAlpha(pixel) >= 128 && qGray(pixel) < 192;
  };
  for (int pass = 0; pass < 2; ++pass) {
    const QColor colour = pass == 0 ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const int offset = pass == 0 ? 1 : 0;
    for (int y = 0; y + offset < source.height(); ++y) {
      for (int x = 0; x + offset < source.width(); ++x) {
        if (isStroke(x, y)) {
          greyed.setPixelColor(x + offset, y + offset, colour);
        }
      }
    }
  }
  return greyed;
}

// Drawn when a button is first painted, with the greyed copy for the disabled state.
QIcon SpeedButtonIcon(SpeedButtonPicture picture) {
  return DrawnIcon(
      {QSize(kSpeedButtonPictureSize, kSpeedButtonPictureSize)},
      [picture](QSize) { return DrawSpeedButtonPicture(picture); }, GreyedCopy);
}

QIcon SpinArrowIcon(SpinArrow arrow) {
  return DrawnIcon(
      {QSize(kSpinArrowWidth, kSpinArrowHeight)}, [arrow](QSize) { return DrawSpinArrow(arrow); },
      GreyedCopy);
}

}  // namespace sorvel

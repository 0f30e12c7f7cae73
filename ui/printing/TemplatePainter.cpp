#include "ui/printing/TemplatePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace sorvel {

namespace {

// Texts are laid out at this pixel size and scaled down to their height in mm, so that their
// widths are those of the outlines, not of a font hinted for one small size.
constexpr int kLayoutPixelSize = 100;

QPen PenFor(Stroke stroke, const FigureInk& ink) {
  const StrokePen style = PenOf(stroke, ink.thinnestLine);
  QPen pen(ink.colour, style.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (!style.dashes.empty()) {
    // Qt measures dashes in pen widths.
    QList<qreal> pattern;
    for (double dash : style.dashes) {
      pattern.append(dash / style.width);
    }
    pen.setDashPattern(pattern);
  }
  return pen;
}

QFont LayoutFont(bool bold) {
  QFont font(QString::fromUtf8(kFigureTypeface));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kLayoutPixelSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(bold);
  return font;
}

void PaintText(QPainter& painter, const TextMm& text, const FigureInk& ink) {
  const QString words = QString::fromStdString(text.text);
  const QFont font = LayoutFont(text.bold);
  const double advance = QFontMetricsF(font).horizontalAdvance(words);
  double start = 0.0;
  if (text.align == TextAlign::kMiddle) {
    start = -advance / 2.0;
  } else if (text.align == TextAlign::kEnd) {
    start = -advance;
  }
  painter.save();
  painter.translate(text.at.x, text.at.y);
  if (text.upwards) {
    painter.rotate(-90.0);
  }
  const double scale = text.height / kLayoutPixelSize;
  painter.scale(scale, scale);
  painter.setFont(font);
  painter.setPen(ink.colour);
  painter.drawText(QPointF(start, 0.0), words);
  painter.restore();
}

}  // namespace

void PaintFigure(QPainter& painter, const DrawnFigure& figure, const FigureInk& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const LineMm& line : figure.lines) {
    painter.setPen(PenFor(line.stroke, ink));
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
  }
  for (const CircleMm& circle : figure.circles) {
    painter.setPen(PenFor(circle.stroke, ink));
    painter.drawEllipse(QPointF(circle.centre.x, circle.centre.y), circle.radius, circle.radius);
  }
  for (const TextMm& text : figure.texts) {
    PaintText(painter, text, ink);
  }
  painter.restore();
}

QTransform FitFigure(const DrawnFigure& figure, const QRectF& target) {
  if (figure.width <= 0.0 || figure.height <= 0.0 || target.isEmpty()) {
    return {};
  }
  const double scale = std::min(target.width() / figure.width, target.height() / figure.height);
  const double left = target.left() + (target.width() - figure.width * scale) / 2.0;
  const double top = target.top() + (target.height() - figure.height * scale) / 2.0;
  return QTransform(scale, 0.0, 0.0, scale, left, top);
}

void PaintTemplatePage(QPainter& painter, const TemplatePage& page, double pixelsPerMm,
                       bool paperPortrait) {
  painter.save();
  if (paperPortrait) {
    // The long side of the page runs down the paper: the page's top edge lies along the
    // paper's right edge.
    painter.translate(page.figure.height * pixelsPerMm, 0.0);
    painter.rotate(90.0);
  }
  painter.scale(pixelsPerMm, pixelsPerMm);
  PaintFigure(painter, page.figure);
  painter.restore();
}

QImage RenderFigure(const DrawnFigure& figure, double pixelsPerMm, const FigureInk& ink) {
  const QSize size(std::max(1, static_cast<int>(std::ceil(figure.width * pixelsPerMm))),
                   std::max(1, static_cast<int>(std::ceil(figure.height * pixelsPerMm))));
  QImage image(size, QImage::Format_RGB32);
  // The image says its own scale, so that a PNG of it prints at the tube's size.
  const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerMm * 1000.0));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(pixelsPerMm, pixelsPerMm);
  FigureInk visible = ink;
  visible.thinnestLine = std::max(ink.thinnestLine, 1.0 / pixelsPerMm);
  PaintFigure(painter, figure, visible);
  painter.end();
  return image;
}

}  // namespace sorvel

#include "ui/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/DrawnIcon.h"

namespace sorvel {

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 256-unit tile whatever the size.
  painter.scale(size / 256.0, size / 256.0);

  QLinearGradient face(0.0, 0.0, 0.0, 256.0);
  face.setColorAt(0.0, QColor(0x2a, 0xa5, 0xa5));
  face.setColorAt(1.0, QColor(0x00, 0x60, 0x60));
  painter.setPen(Qt::NoPen);
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(8.0, 8.0, 240.0, 240.0), 40.0, 40.0);

  // The tube from the lower left to the upper right: a pale wooden flute with dark holes.
  painter.translate(128.0, 128.0);
  painter.rotate(-40.0);
  painter.setBrush(QColor(0xf4, 0xdc, 0xa8));
  painter.setPen(QPen(QColor(0x3a, 0x24, 0x10), 6.0));
  painter.drawRoundedRect(QRectF(-112.0, -17.0, 224.0, 34.0), 12.0, 12.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3a, 0x24, 0x10));
  painter.drawEllipse(QPointF(-76.0, 0.0), 10.0, 8.0);  // the blowing hole
  for (const qreal x : {-20.0, 4.0, 28.0, 52.0, 76.0}) {
    painter.drawEllipse(QPointF(x, 0.0), 7.0, 7.0);
  }
  return image;
}

QIcon ProgramIcon() {
  // A title bar asks for one or two of these; each is drawn only when it is asked for.
  QList<QSize> sizes;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    sizes.append(QSize(size, size));
  }
  return DrawnIcon(sizes, [](QSize size) { return DrawProgramIcon(size.width()); });
}

}  // namespace sorvel

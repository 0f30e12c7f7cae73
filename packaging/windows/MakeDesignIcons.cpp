// Writes the icon Explorer shows for design files (*.sorvel): a page with a folded corner and the
// program's own icon on it, so a design is told from the program at a glance and still known as
// Sorvel's. One PNG for every size named, <folder>/design-<n>.png:
//   sorvel_make_design_icons <folder> <size>...
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

#include "ui/ProgramIcon.h"

namespace {

QImage DrawDesignIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn on the same 256-unit tile as the program's icon.
  painter.scale(size / 256.0, size / 256.0);

  const qreal left = 36.0, right = 220.0, top = 8.0, bottom = 248.0, fold = 56.0;
  QPainterPath page;
  page.moveTo(left, top);
  page.lineTo(right - fold, top);
  page.lineTo(right, top + fold);
  page.lineTo(right, bottom);
  page.lineTo(left, bottom);
  page.closeSubpath();
  const QPen edge(QColor(0x70, 0x70, 0x70), 6.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(edge);
  painter.setBrush(QColor(0xfc, 0xfc, 0xfa));
  painter.drawPath(page);
  QPainterPath corner;
  corner.moveTo(right - fold, top);
  corner.lineTo(right - fold, top + fold);
  corner.lineTo(right, top + fold);
  corner.closeSubpath();
  painter.setBrush(QColor(0xd8, 0xd8, 0xd4));
  painter.drawPath(corner);

  // The program's mark fills the page below the fold, drawn at its own pixel size so that it
  // stays as sharp as the program's icon of that size.
  const QRectF mark(left + 20.0, 92.0, right - left - 40.0, right - left - 40.0);
  const int markPixels = qMax(1, qRound(mark.width() * size / 256.0));
  painter.drawImage(mark, sorvel::DrawProgramIcon(markPixels));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size <= 0) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 2;
    }
    const QString file = QStringLiteral("%1/design-%2.png").arg(folder).arg(size);
    if (!DrawDesignIcon(size).save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

#include "ui/pages/FluteDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>

namespace sorvel {

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);

// A limb: a thick black stroke with a white one inside, so that it reads as an outline.
void DrawLimb(QPainter& painter, const QPainterPath& path, qreal thickness) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, thickness + 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(QPen(kPaper, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

void DrawOutlined(QPainter& painter, const QPainterPath& path) {
  painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kPaper);
  painter.drawPath(path);
}

void DrawEighthNote(QPainter& painter, QPointF head) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.save();
  painter.translate(head);
  painter.rotate(-20.0);
  painter.drawEllipse(QRectF(-4.5, -3.2, 9.0, 6.4));
  painter.restore();
  painter.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap));
  const QPointF stemFoot = head + QPointF(3.6, -1.0);
  const QPointF stemTop = stemFoot + QPointF(0.0, -17.0);
  painter.drawLine(stemFoot, stemTop);
  QPainterPath flag;
  flag.moveTo(stemTop);
  flag.cubicTo(stemTop + QPointF(1.0, 5.0), stemTop + QPointF(8.0, 6.0),
               stemTop + QPointF(6.0, 13.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(flag);
}

}  // namespace

QImage DrawFlutePlayer() {
  QImage image(kFluteDrawingWidth, kFluteDrawingHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF mouth(78.0, 63.0);
  // The flute runs from beside the mouth down to the right, across the chest.
  const qreal fluteAngle = 36.0;

  // Legs and shoes, behind the coat.
  QPainterPath legs;
  legs.moveTo(80.0, 138.0);
  legs.lineTo(76.0, 170.0);
  legs.moveTo(104.0, 138.0);
  legs.lineTo(110.0, 170.0);
  DrawLimb(painter, legs, 7.0);
  DrawOutlined(painter, [] {
    QPainterPath shoes;
    shoes.addEllipse(QRectF(58.0, 168.0, 24.0, 12.0));
    shoes.addEllipse(QRectF(104.0, 168.0, 24.0, 12.0));
    return shoes;
  }());

  // The coat: narrow at the shoulders, flaring to the hem.
  QPainterPath coat;
  coat.moveTo(74.0, 72.0);
  coat.cubicTo(60.0, 74.0, 56.0, 84.0, 56.0, 96.0);
  coat.cubicTo(55.0, 112.0, 50.0, 130.0, 48.0, 146.0);
  coat.cubicTo(72.0, 152.0, 110.0, 152.0, 134.0, 146.0);
  coat.cubicTo(130.0, 130.0, 126.0, 112.0, 124.0, 96.0);
  coat.cubicTo(123.0, 84.0, 116.0, 74.0, 100.0, 72.0);
  coat.closeSubpath();
  DrawOutlined(painter, coat);
  painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(90.0, 76.0), QPointF(91.0, 148.0));
  painter.setBrush(kInk);
  for (const qreal y : {104.0, 118.0, 132.0}) {
    painter.drawEllipse(QPointF(95.5, y), 1.8, 1.8);
  }

  // The head, with ears, a tuft of hair, eyes shut in concentration and puffed cheeks.
  DrawOutlined(painter, [] {
    QPainterPath ears;
    ears.addEllipse(QRectF(40.0, 36.0, 12.0, 16.0));
    ears.addEllipse(QRectF(100.0, 36.0, 12.0, 16.0));
    return ears;
  }());
  QPainterPath head;
  head.addEllipse(QRectF(46.0, 18.0, 60.0, 54.0));
  DrawOutlined(painter, head);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
  QPainterPath hair;
  hair.moveTo(66.0, 20.0);
  hair.cubicTo(64.0, 10.0, 72.0, 6.0, 74.0, 14.0);
  hair.moveTo(75.0, 18.0);
  hair.cubicTo(76.0, 6.0, 86.0, 4.0, 86.0, 14.0);
  hair.moveTo(86.0, 19.0);
  hair.cubicTo(92.0, 10.0, 100.0, 14.0, 96.0, 22.0);
  painter.drawPath(hair);
  painter.drawArc(QRectF(58.0, 36.0, 10.0, 7.0), 0, 180 * 16);
  painter.drawArc(QRectF(82.0, 36.0, 10.0, 7.0), 0, 180 * 16);
  painter.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(52.0, 47.0, 12.0, 10.0), 200 * 16, 120 * 16);
  painter.drawArc(QRectF(88.0, 47.0, 12.0, 10.0), 220 * 16, 120 * 16);

  // Where the hands hold the flute, measured along the tube from the blowing hole.
  QTransform alongFlute;
  alongFlute.translate(mouth.x(), mouth.y());
  alongFlute.rotate(fluteAngle);
  const QPointF nearHand = alongFlute.map(QPointF(48.0, 3.5));
  const QPointF farHand = alongFlute.map(QPointF(88.0, 3.5));

  // The arms come from the shoulders round under the flute, behind it.
  QPainterPath arms;
  arms.moveTo(64.0, 84.0);
  arms.cubicTo(54.0, 106.0, 74.0, 120.0, nearHand.x() - 3.0, nearHand.y() + 7.0);
  arms.moveTo(118.0, 84.0);
  arms.cubicTo(126.0, 104.0, 134.0, 124.0, farHand.x() - 3.0, farHand.y() + 7.0);
  DrawLimb(painter, arms, 7.0);

  // The flute, a tube with its tone holes and a joint ring, from the mouth across the chest.
  painter.save();
  painter.setTransform(alongFlute, true);
  painter.setPen(QPen(kInk, 2.0));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(QRectF(-16.0, -0.5, 126.0, 8.0), 2.5, 2.5);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(0.0, 3.5), 2.2, 1.8);  // the blowing hole, at the lips
  painter.setPen(Qt::NoPen);
  for (const qreal x : {38.0, 46.0, 54.0, 76.0, 84.0, 92.0}) {
    painter.drawEllipse(QPointF(x, 3.5), 1.8, 1.8);
  }
  painter.setPen(QPen(kInk, 1.5));
  painter.drawLine(QPointF(22.0, -0.5), QPointF(22.0, 7.5));
  painter.drawLine(QPointF(-10.0, -0.5), QPointF(-10.0, 7.5));
  painter.restore();

  // Pursed lips over the blowing hole.
  painter.setPen(QPen(kInk, 1.6));
  painter.setBrush(kPaper);
  painter.drawEllipse(mouth + QPointF(-1.5, -2.5), 3.2, 2.4);

  // Hands on the flute, fingers over the holes.
  DrawOutlined(painter, [&] {
    QPainterPath hands;
    hands.addEllipse(nearHand + QPointF(-1.0, 4.0), 7.0, 6.0);
    hands.addEllipse(farHand + QPointF(-1.0, 4.0), 7.0, 6.0);
    return hands;
  }());
  painter.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& hand : {nearHand, farHand}) {
    for (const qreal dx : {-3.0, 0.0, 3.0}) {
      painter.drawLine(hand + QPointF(dx - 1.5, 0.5), hand + QPointF(dx - 0.5, 4.5));
    }
  }

  // The tune.
  DrawEighthNote(painter, QPointF(132.0, 36.0));
  DrawEighthNote(painter, QPointF(152.0, 54.0));
  return image;
}

FlutePicture::FlutePicture(QWidget* parent) : QWidget(parent) {}

void FlutePicture::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) {
    picture_ = QPixmap::fromImage(DrawFlutePlayer());
  }
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  // Greyed with the rest of the page when the page is disabled.
  const QPixmap shown =
      isEnabled() ? picture_ : style()->generatedIconPixmap(QIcon::Disabled, picture_, &option);
  style()->drawItemPixmap(&painter, rect(), Qt::AlignLeft | Qt::AlignTop, shown);
}

}  // namespace sorvel

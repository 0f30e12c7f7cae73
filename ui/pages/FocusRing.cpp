#include "ui/pages/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

namespace sorvel {

FocusRing::FocusRing(QWidget* control) : QWidget(control), control_(control) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(control->rect());
  hide();
  control->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &FocusRing::FollowFocus);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_ && event->type() == QEvent::Resize) {
    setGeometry(control_->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::FollowFocus() {
  const QWidget* focus = QApplication::focusWidget();
  const bool focused = focus != nullptr && (focus == control_ || control_->isAncestorOf(focus));
  if (focused) {
    // Over the control's children, the arrows and a cell editor made after the ring.
    raise();
  }
  setVisible(focused);
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QPen pen(control_->palette().color(QPalette::Active, QPalette::Highlight));
  pen.setWidth(Width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen two pixels wide is centred between the first two rows of pixels at half a pixel in.
  const qreal inset = Width / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace sorvel

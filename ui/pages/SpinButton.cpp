#include "ui/pages/SpinButton.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>

#include "ui/pages/FocusRing.h"
#include "ui/pages/Glyphs.h"

namespace sorvel {

namespace {

QToolButton* ArrowButton(SpinArrow arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(SpinArrowIcon(arrow));
  button->setIconSize(QSize(kSpinArrowWidth, kSpinArrowHeight));
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(SpinButton::RepeatDelay);
  button->setAutoRepeatInterval(SpinButton::RepeatInterval);
  // The control as a whole takes the focus; its arrows do not.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(ArrowButton(SpinArrow::Up, QStringLiteral("SpinButton1Up"), this)),
      down_(ArrowButton(SpinArrow::Down, QStringLiteral("SpinButton1Down"), this)) {
  setFocusPolicy(Qt::StrongFocus);
  // An auto-repeating button says `pressed` on going down and on each repeat, and `clicked`
  // on each repeat and again on release; the list moves on the first of these.
  connect(up_, &QToolButton::pressed, this, &SpinButton::UpClick);
  connect(down_, &QToolButton::pressed, this, &SpinButton::DownClick);
  // A click on an arrow puts the focus on the control, so the arrow keys go on from there.
  for (QToolButton* arrow : {up_, down_}) {
    connect(arrow, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
  }
  new FocusRing(this);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      up_->click();
      break;
    case Qt::Key_Down:
      down_->click();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::wheelEvent(QWheelEvent* event) {
  const int notches = wheelNotches_.Take(*event);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    if (notches > 0) {
      emit UpClick();
    } else {
      emit DownClick();
    }
  }
  event->accept();
}

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int upHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upHeight);
  down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

}  // namespace sorvel

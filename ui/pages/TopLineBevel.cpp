#include "ui/pages/TopLineBevel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace sorvel {

TopLineBevel::TopLineBevel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

void TopLineBevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A dark line with a light one under it, the two rows of a lowered edge.
  qDrawShadeLine(&painter, 0, 1, width() - 1, 1, palette(), true, 1, 0);
}

}  // namespace sorvel

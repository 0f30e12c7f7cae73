#include "ui/pages/TabSheet.h"

#include <QResizeEvent>

#include <utility>

namespace sorvel {

TabSheet::TabSheet(QWidget* parent) : QWidget(parent) {
  // The face colour of buttons, as the rest of the window.
  QPalette colours = palette();
  colours.setBrush(QPalette::Window, colours.brush(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
}

void TabSheet::AlignControl(QWidget* control, Align align) {
  aligned_.emplace_back(control, align);
  Arrange(control, align);
}

void TabSheet::BuildWhenFirstShown(std::function<void()> build) {
  build_ = std::move(build);
}

void TabSheet::setVisible(bool visible) {
  if (visible && build_) {
    // Taken out first: whatever the page's controls do as they are made must not build it
    // a second time.
    const std::function<void()> build = std::move(build_);
    build_ = nullptr;
    build();
  }
  QWidget::setVisible(visible);
}

void TabSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const auto& [control, align] : aligned_) {
    Arrange(control, align);
  }
}

void TabSheet::Arrange(QWidget* control, Align align) const {
  switch (align) {
    case Align::Bottom:
      control->setGeometry(0, height() - control->height(), width(), control->height());
      break;
    case Align::Right:
      control->setGeometry(width() - control->width(), 0, control->width(), height());
      break;
    case Align::Client:
      control->setGeometry(rect());
      break;
  }
}

}  // namespace sorvel

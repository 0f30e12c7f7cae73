// Two stacked arrow buttons that move the note list up and down the scale.
//
// Each arrow acts the moment it goes down and again on every repeat while it is held: the
// first repeat after 400 ms, then one every 100 ms, each a separate call of its handler.
// With the focus on the control, the Up and Down keys press the arrows, and the wheel turned
// away from the maker presses the up arrow, as on every spin box. A ring frames both arrows
// while the control holds the focus (ui/pages/FocusRing.h), for the arrows never take it
// themselves.
#pragma once

#include <QWidget>

#include "ui/pages/WheelNotches.h"

class QToolButton;

namespace sorvel {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int RepeatDelay = 400;     // ms from pressing to the first repeat
  static constexpr int RepeatInterval = 100;  // ms between repeats

  explicit SpinButton(QWidget* parent);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void UpClick();
  void DownClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  WheelNotches wheelNotches_;
};

}  // namespace sorvel

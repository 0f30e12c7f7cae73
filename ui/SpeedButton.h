// A flat button with a picture and a caption side by side, centred together: it shows its
// edge only while the mouse is over it, and never takes the focus from the sheets it acts on.
#pragma once

#include <QToolButton>

namespace sorvel {

class SpeedButton : public QToolButton {
  Q_OBJECT

 public:
  SpeedButton(const QString& caption, const QIcon& picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Keys that click the button while `page` is shown, whatever holds the focus on it: a speed
// button takes no focus of its own, so the keyboard reaches it only this way. Its tooltip
// names them beside the caption, "Автовыбор частот (Ctrl+G)".
void SetPageShortcut(QToolButton* button, const QKeySequence& keys, QWidget* page);

}  // namespace sorvel

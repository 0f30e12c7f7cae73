// A flat button with a picture and a caption side by side, centred together: it shows its
// edge only while the mouse is over it, and never takes the focus from the sheets it acts on.
#pragma once

#include <QKeySequence>
#include <QToolButton>

namespace sorvel {

class SpeedButton : public QToolButton {
  Q_OBJECT

 public:
  SpeedButton(const QIcon& picture, QWidget* parent);

  // The caption, in the language the window speaks; the tooltip follows it.
  void SetCaption(const QString& caption);

  // Keys that click the button while `page` is shown, whatever holds the focus on it: a speed
  // button takes no focus of its own, so the keyboard reaches it only this way. Its tooltip
  // names them beside the caption, "Автовыбор частот (Ctrl+G)".
  void SetPageShortcut(const QKeySequence& keys, QWidget* page);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetToolTip();

  QKeySequence keys_;
};

}  // namespace sorvel

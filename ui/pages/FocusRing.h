// The mark of the control that the keys go to.
//
// Fusion frames the focus only after the Tab key has moved it, and the grids and the note
// list's arrows show none at all: a maker who clicked the arrows and goes on with the Up key,
// or tabbed to the frequency sheet, could not see where the keys would land. The ring is a
// frame in the highlight colour over the whole control, drawn while the control or a widget
// inside it (a cell editor) holds the focus, however the focus came there. It lies over the
// control's own children and lets every click through.
#pragma once

#include <QWidget>

namespace sorvel {

class FocusRing : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Width = 2;

  // A child of `control`, following its size and focus for as long as it lives.
  explicit FocusRing(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FollowFocus();

  QWidget* control_;
};

}  // namespace sorvel

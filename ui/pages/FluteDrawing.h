// The picture of the about page: a cartoon flute player, black on white, drawn transparent
// round the figure so that it sits on the page's face colour.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace sorvel {

inline constexpr int kFluteDrawingWidth = 171;
inline constexpr int kFluteDrawingHeight = 185;

QImage DrawFlutePlayer();

// The about page's picture, at the upper left of its place. Drawn the first time the page is
// shown, not when the window opens on the parameters page.
class FlutePicture : public QWidget {
  Q_OBJECT

 public:
  explicit FlutePicture(QWidget* parent);

  QSize sizeHint() const override { return {kFluteDrawingWidth, kFluteDrawingHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace sorvel

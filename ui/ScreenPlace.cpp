#include "ui/ScreenPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "ui/files/KeptChoices.h"

namespace sorvel {

namespace {

// Keeps a window's size and place: at once as it is closed or hidden, a moment after a drag
// of its edge or its title bar has stopped, and as it is taken down with the main window.
class PlaceKeeper : public QObject {
 public:
  static constexpr char kName[] = "PlaceKeeper";

  explicit PlaceKeeper(QWidget& window) : QObject(&window), window_(&window) {
    setObjectName(QString::fromLatin1(kName));
    settle_.setSingleShot(true);
    settle_.setInterval(500);
    connect(&settle_, &QTimer::timeout, this, &PlaceKeeper::Keep);
    window.installEventFilter(this);
  }
  ~PlaceKeeper() override {
    if (settle_.isActive()) {
      Keep();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
          if (window_->isVisible()) {
            settle_.start();
          }
          break;
        case QEvent::Hide:
        case QEvent::Close:
          Keep();
          break;
        default:
          break;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Keep() {
    settle_.stop();
    if (window_ == nullptr || window_->objectName().isEmpty()) {
      return;
    }
    const QScreen* screen = window_->screen();
    KeepWindowPlace(window_->objectName(),
                    {window_->geometry(), screen != nullptr ? screen->name() : QString()});
  }

  QPointer<QWidget> window_;
  QTimer settle_;
};

}  // namespace

QRect PlaceOnScreen(const QRect& wished, const QRect& available) {
  QRect placed(wished.topLeft(), wished.size().boundedTo(available.size()));
  placed.moveLeft(
      std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
  placed.moveTop(
      std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
  return placed;
}

void FitOnScreen(QWidget& window, QSize wished, const QRect& available, QPoint centre) {
  // The frame is the window manager's, round the window itself; until a shown window has one,
  // a title bar is allowed for above it.
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  const QMargins margins(
      inside.left() - frame.left(),
      std::max(inside.top() - frame.top(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight)),
      frame.right() - inside.right(), frame.bottom() - inside.bottom());
  QRect place(QPoint(), wished);
  place.moveCenter(centre);
  window.setGeometry(PlaceOnScreen(place, available.marginsRemoved(margins)));
}

ScreenChoice WhereToOpen(const QWidget& window, QSize wished, const QScreen* screen,
                         QPoint centre) {
  ScreenChoice choice{wished, screen != nullptr ? screen->availableGeometry() : QRect(), centre};
  KeptPlace kept;
  if (window.objectName().isEmpty() || !KeptWindowPlace(window.objectName(), kept)) {
    return choice;
  }
  // The size the maker chose, on whatever screen; the place only on the screen it was left on,
  // while that screen is there and still holds it.
  choice.size = kept.geometry.size();
  for (const QScreen* other : QGuiApplication::screens()) {
    if (other->name() == kept.screen && other->geometry().contains(kept.geometry.center())) {
      choice.available = other->availableGeometry();
      choice.centre = kept.geometry.center();
    }
  }
  return choice;
}

void KeepPlaceOf(QWidget& window) {
  if (window.findChild<QObject*>(QString::fromLatin1(PlaceKeeper::kName),
                                 Qt::FindDirectChildrenOnly) == nullptr) {
    new PlaceKeeper(window);
  }
}

}  // namespace sorvel

#include "ui/DrawnIcon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace sorvel {

namespace {

int Area(QSize size) {
  return size.width() * size.height();
}

// The pictures drawn so far, shared by every copy of the icon so that none is drawn twice.
struct DrawnPictures {
  QList<QSize> sizes;
  std::function<QImage(QSize)> draw;
  std::function<QImage(const QImage&)> disabledCopy;
  struct Drawn {
    QImage image;  // kept only to make the disabled copy from
    QPixmap normal;
    QPixmap disabled;
  };
  std::map<std::pair<int, int>, Drawn> drawn;
};

class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(std::shared_ptr<DrawnPictures> pictures)
      : pictures_(std::move(pictures)) {}

  QIconEngine* clone() const override { return new DrawnIconEngine(pictures_); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }
  bool isNull() override { return pictures_->sizes.isEmpty(); }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // As an icon given only normal pictures (and disabled ones where they are made here).
    const bool own = mode == QIcon::Normal || (mode == QIcon::Disabled && pictures_->disabledCopy);
    return own && state == QIcon::Off ? pictures_->sizes : QList<QSize>();
  }

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return Fitted(BestSize(size), size);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    const QSize best = BestSize(size);
    if (best.isEmpty()) {
      return {};
    }
    const bool ownDisabled = mode == QIcon::Disabled && pictures_->disabledCopy;
    QPixmap picture = ownDisabled ? Disabled(best) : Normal(best);
    const QSize fitted = Fitted(best, size);
    if (picture.size() != fitted) {
      picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (mode != QIcon::Normal && !ownDisabled &&
        qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
      if (!generated.isNull()) {
        picture = generated;
      }
    }
    return picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

 private:
  // The smallest picture at least as large as asked for, else the largest.
  QSize BestSize(QSize asked) const {
    QSize best;
    for (const QSize& size : pictures_->sizes) {
      if (best.isEmpty()) {
        best = size;
        continue;
      }
      const int a = Area(size);
      const int b = Area(best);
      const bool bothLargeEnough = std::min(a, b) >= Area(asked);
      if (bothLargeEnough ? a < b : a > b) {
        best = size;
      }
    }
    return best;
  }

  // Scaled down to fit, never up.
  static QSize Fitted(QSize picture, QSize asked) {
    if (!picture.isNull() &&
        (picture.width() > asked.width() || picture.height() > asked.height())) {
      picture.scale(asked, Qt::KeepAspectRatio);
    }
    return picture;
  }

  DrawnPictures::Drawn& At(QSize size) {
    auto [place, first] = pictures_->drawn.try_emplace({size.width(), size.height()});
    if (first) {
      place->second.image = pictures_->draw(size);
      place->second.normal = QPixmap::fromImage(place->second.image);
      if (!pictures_->disabledCopy) {
        place->second.image = QImage();
      }
    }
    return place->second;
  }

  QPixmap Normal(QSize size) { return At(size).normal; }

  QPixmap Disabled(QSize size) {
    DrawnPictures::Drawn& drawn = At(size);
    if (drawn.disabled.isNull()) {
      drawn.disabled = QPixmap::fromImage(pictures_->disabledCopy(drawn.image));
    }
    return drawn.disabled;
  }

  std::shared_ptr<DrawnPictures> pictures_;
};

}  // namespace

QIcon DrawnIcon(QList<QSize> sizes, std::function<QImage(QSize)> draw,
                std::function<QImage(const QImage&)> disabledCopy) {
  auto pictures = std::make_shared<DrawnPictures>();
  pictures->sizes = std::move(sizes);
  pictures->draw = std::move(draw);
  pictures->disabledCopy = std::move(disabledCopy);
  return QIcon(new DrawnIconEngine(std::move(pictures)));
}

}  // namespace sorvel

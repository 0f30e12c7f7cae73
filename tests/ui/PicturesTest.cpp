// The drawn pictures: their sizes, their transparency and their greyed copies, and the icons
// and the about page's picture that draw them only when they are first shown.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <vector>

#include "ui/DrawnIcon.h"
#include "ui/ProgramIcon.h"
#include "ui/pages/FluteDrawing.h"
#include "ui/pages/Glyphs.h"

namespace sorvel {
namespace {

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
  }
  return count;
}

bool IsGrey(QRgb pixel) {
  // Premultiplied or not, a grey stays grey: red, green and blue alike.
  return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

bool AllGrey(const QImage& image) {
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (qAlpha(plain.pixel(x, y)) > 0 && !IsGrey(plain.pixel(x, y))) {
        return false;
      }
    }
  }
  return true;
}

TEST(PicturesTest, SpeedButtonPicturesAreSixteenSquareOnNothing) {
  const SpeedButtonPicture pictures[] = {
      SpeedButtonPicture::HandPointingRight, SpeedButtonPicture::HandPointingLeft,
      SpeedButtonPicture::GlowingBulb, SpeedButtonPicture::ClearAllArrow};
  for (const SpeedButtonPicture picture : pictures) {
    const QImage image = DrawSpeedButtonPicture(picture);
    SCOPED_TRACE(static_cast<int>(picture));
    EXPECT_EQ(image.size(), QSize(16, 16));
    // The lower-left pixel is the button face showing through.
    EXPECT_EQ(qAlpha(image.pixel(0, 15)), 0);
    EXPECT_GT(OpaquePixels(image), 20);

    // The greyed copy has no colour left and is still a picture.
    const QImage greyed = GreyedCopy(image);
    EXPECT_EQ(greyed.size(), image.size());
    EXPECT_TRUE(AllGrey(greyed));
    EXPECT_GT(OpaquePixels(greyed), 10);
    EXPECT_FALSE(AllGrey(image) && greyed == image);

    const QIcon icon = SpeedButtonIcon(picture);
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.convertToFormat(QImage::Format_ARGB32),
              greyed.convertToFormat(QImage::Format_ARGB32));
  }
}

TEST(PicturesTest, TheTwoHandsPointOppositeWays) {
  const QImage right = DrawSpeedButtonPicture(SpeedButtonPicture::HandPointingRight);
  const QImage left = DrawSpeedButtonPicture(SpeedButtonPicture::HandPointingLeft);
  EXPECT_EQ(left, right.mirrored(true, false));
  EXPECT_NE(left, right);
}

TEST(PicturesTest, SpinArrowsAreBlackTrianglesNineBySix) {
  struct Case {
    SpinArrow arrow;
    int pointRow;  // the single pixel of the point
    int baseRow;   // the full width of nine
  };
  const Case cases[] = {{SpinArrow::Up, 1, 5}, {SpinArrow::Down, 4, 0}};
  for (const Case& c : cases) {
    const QImage image = DrawSpinArrow(c.arrow).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(9, 6));
    int point = 0;
    int base = 0;
    for (int x = 0; x < 9; ++x) {
      point += qAlpha(image.pixel(x, c.pointRow)) == 255 ? 1 : 0;
      base += qAlpha(image.pixel(x, c.baseRow)) == 255 ? 1 : 0;
      EXPECT_EQ(image.pixel(x, c.baseRow), qRgba(0, 0, 0, 255));
    }
    EXPECT_EQ(point, 1);
    EXPECT_EQ(base, 9);
    EXPECT_EQ(qAlpha(image.pixel(4, c.pointRow)), 255);
  }
}

TEST(PicturesTest, FlutePlayerIsBlackAndWhiteOnNothing) {
  const QImage image = DrawFlutePlayer().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(image.size(), QSize(171, 185));
  for (const QPoint corner : {QPoint(0, 0), QPoint(170, 0), QPoint(0, 184), QPoint(170, 184)}) {
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
  }
  EXPECT_TRUE(AllGrey(image));
  EXPECT_GT(OpaquePixels(image), 171 * 185 / 10);
}

TEST(PicturesTest, ProgramIconIsDrawnAtEverySizeAsked) {
  for (const int size : {16, 48, 256}) {
    const QImage icon = DrawProgramIcon(size);
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corner, size " << size;
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
  }
  EXPECT_FALSE(ProgramIcon().isNull());
}

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TEST(PicturesTest, DrawnIconDrawsEachSizeOnceWhenFirstAskedFor) {
  std::vector<int> drawn;
  const QIcon icon = DrawnIcon({QSize(16, 16), QSize(32, 32), QSize(64, 64)}, [&drawn](QSize size) {
    drawn.push_back(size.width());
    return Filled(size, Qt::red);
  });
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
  EXPECT_TRUE(drawn.empty()) << "nothing is drawn before it is shown";

  struct Case {
    const char* name;
    int asked;
    int shown;  // the side of the pixmap given back
    std::vector<int> drawnSoFar;
  };
  const Case cases[] = {
      {"BetweenSizesTakesTheNextLargerScaledDown", 20, 20, {32}},
      {"ExactSizeAlreadyDrawnIsNotDrawnAgain", 32, 32, {32}},
      {"BelowTheSmallestTakesTheSmallest", 10, 10, {32, 16}},
      {"BeyondTheLargestIsNeverScaledUp", 100, 64, {32, 16, 64}},
      {"AnotherSizeServedByADrawnOne", 24, 24, {32, 16, 64}},
  };
  for (const Case& c : cases) {
    const QPixmap pixmap = icon.pixmap(QSize(c.asked, c.asked), 1.0);
    EXPECT_EQ(pixmap.size(), QSize(c.shown, c.shown)) << c.name;
    EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.shown, c.shown)) << c.name;
    EXPECT_EQ(pixmap.toImage().pixelColor(c.shown / 2, c.shown / 2), QColor(Qt::red)) << c.name;
    EXPECT_EQ(drawn, c.drawnSoFar) << c.name;
  }
}

TEST(PicturesTest, DrawnIconGreysItsDisabledPicture) {
  const QSize size(4, 4);
  auto draw = [size](QSize) { return Filled(size, Qt::red); };
  const QIcon own = DrawnIcon({size}, draw, [size](const QImage& normal) {
    EXPECT_EQ(normal.pixelColor(0, 0), QColor(Qt::red)) << "made from the normal picture";
    return Filled(size, Qt::gray);
  });
  EXPECT_EQ(own.pixmap(size, 1.0, QIcon::Disabled).toImage().pixelColor(1, 1), QColor(Qt::gray));
  EXPECT_EQ(own.pixmap(size, 1.0, QIcon::Normal).toImage().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(own.availableSizes(QIcon::Disabled), QList<QSize>{size});

  // Without a copy of its own, the style greys it as it greys any icon.
  const QIcon plain = DrawnIcon({size}, draw);
  const QColor greyed = plain.pixmap(size, 1.0, QIcon::Disabled).toImage().pixelColor(1, 1);
  EXPECT_NE(greyed, QColor(Qt::red));
  EXPECT_TRUE(plain.availableSizes(QIcon::Disabled).isEmpty());
}

TEST(PicturesTest, FlutePictureShowsTheDrawingAtItsUpperLeft) {
  FlutePicture picture(nullptr);
  picture.resize(172, 186);
  const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage drawing = DrawFlutePlayer().convertToFormat(QImage::Format_ARGB32);
  int compared = 0;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      if (qAlpha(drawing.pixel(x, y)) == 255) {
        ASSERT_EQ(shown.pixel(x, y), drawing.pixel(x, y)) << x << "," << y;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 171 * 185 / 10);
}

}  // namespace
}  // namespace sorvel

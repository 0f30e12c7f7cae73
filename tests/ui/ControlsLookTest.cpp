// Marks a maker must be able to see: the ring of each hole-count item on a dark desktop, and
// the results sheet's mark on a row that is hard to drill.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

#include "sheets/pages/Sheet.h"
#include "ui/pages/RadioGroup.h"
#include "ui/pages/SheetGrid.h"
#include "ui/pages/SheetModel.h"

namespace sorvel {
namespace {

// WCAG's relative luminance and contrast ratio (1 to 21); a mark of a control wants 3 or more.
double Luminance(QColor colour) {
  auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dark palette a desktop theme gives: light text on a dark grey.
QPalette DarkPalette() {
  QPalette colours;
  colours.setColor(QPalette::Window, QColor(53, 53, 53));
  colours.setColor(QPalette::WindowText, QColor(238, 238, 238));
  colours.setColor(QPalette::Base, QColor(42, 42, 42));
  colours.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  colours.setColor(QPalette::Text, QColor(238, 238, 238));
  colours.setColor(QPalette::Button, QColor(53, 53, 53));
  colours.setColor(QPalette::ButtonText, QColor(238, 238, 238));
  colours.setColor(QPalette::Highlight, QColor(42, 130, 218));
  colours.setColor(QPalette::HighlightedText, Qt::black);
  return colours;
}

// The strongest contrast between the unchosen item's ring and the background.
double RingContrast(const QPalette& colours) {
  RadioGroup group(QStringLiteral(" Количество тоновых отверстий "),
                   {"6", "7", "8", "9", "10", "11"}, 3, nullptr);
  group.setPalette(colours);
  group.resize(297, 65);
  QRadioButton* item = group.Item(0);
  EXPECT_FALSE(item->isChecked());
  const QImage image = item->grab().toImage();
  QStyleOptionButton option;
  option.initFrom(item);
  const QRect ring = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
  const QColor background = colours.color(QPalette::Window);
  double strongest = 1;
  for (int y = ring.top(); y <= ring.bottom(); ++y) {
    for (int x = ring.left(); x <= ring.right(); ++x) {
      strongest = std::max(strongest, Contrast(image.pixelColor(x, y), background));
    }
  }
  return strongest;
}

// Regression: on a dark palette the rings of the items not chosen were dark on dark (a
// contrast of 1.3), and the six hole counts could not be seen until one was chosen. The mark
// of a control wants a contrast of 3 to be seen (WCAG's rule for the parts of controls).
TEST(ControlsLook, HoleCountRingsStandOutOnADarkPalette) {
  EXPECT_GE(RingContrast(DarkPalette()), 3.0);
}

// Regression: the mark was a corner a few pixels across, lost on a 24-pixel row.
TEST(ControlsLook, HardToDrillMarkIsLargeEnoughToSee) {
  Sheet sheet(
      {.columns = 2, .rows = 3, .fixedColumns = 1, .fixedRows = 1, .defaultColumnWidth = 120});
  sheet.SetCell(0, 1, "Тоновое отверстие 1");
  SheetGrid grid(sheet, {}, nullptr);
  grid.resize(240, 3 * SheetGrid::RowHeight);
  grid.Model()->SetNotes(false, QString(), {{1, QStringLiteral("Отверстие шире стенки")}});
  const QImage image = grid.grab().toImage();
  const QRect cell = grid.visualRect(grid.Model()->index(1, 0));
  // The mark's own pixels: orange, red well above blue.
  QRect mark;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.red() > 200 && colour.blue() < 80) {
        mark |= QRect(x, y, 1, 1);
      }
    }
  }
  ASSERT_FALSE(mark.isEmpty()) << "no mark";
  EXPECT_GE(mark.width(), 10);
  EXPECT_GE(mark.height(), 10);
  EXPECT_EQ(mark.topRight(), cell.topRight()) << "in the label's upper right-hand corner";
  EXPECT_LE(mark.width(), cell.height() / 2 + 1) << "the label stays readable";
}

}  // namespace
}  // namespace sorvel

// The tuner's strip read in a light and in a dark palette: every mark that carries meaning
// stands out from what it is drawn on by 3:1 at least, by WCAG 2.x's contrast ratio worked
// here from W3C's definition of relative luminance, apart from the program's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/tuner/TunerStrip.h"

namespace sorvel {
namespace {

// W3C, "Web Content Accessibility Guidelines (WCAG) 2.2", 2023: relative luminance and
// contrast ratio.
double Luminance(QRgb rgb) {
  const auto linear = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb one, QRgb other) {
  const double a = Luminance(one);
  const double b = Luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString Hex(QRgb rgb) {
  return QColor(rgb).name();
}

// A dark palette as a desktop's dark theme gives it: the strip's base #242424, the window
// round it #353535, white text.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  dark.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
  dark.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
  dark.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
  return dark;
}

struct PaletteCase {
  const char* name;
  QPalette palette;
};

std::vector<PaletteCase> Palettes() {
  return {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
}

TEST(TunerStripContrastTest, TheRatioIsW3CsOwn) {
  EXPECT_NEAR(Contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(qRgb(255, 255, 255), qRgb(255, 255, 255)), 1.0, 1e-9);
  // The steady needle as it was drawn in a dark palette, #146E28 on #242424: 2.4:1.
  EXPECT_NEAR(Contrast(qRgb(0x14, 0x6e, 0x28), qRgb(0x24, 0x24, 0x24)), 2.43, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0x14, 0x6e, 0x28), QColor(0x24, 0x24, 0x24)), 2.43, 0.01);
}

// Each mark against each thing it is drawn on, in both palettes.
TEST(TunerStripContrastTest, EveryMarkStandsOutInBothPalettes) {
  for (const PaletteCase& p : Palettes()) {
    const TunerStripColours c = TunerStripColours::Of(p.palette);
    const struct {
      const char* mark;
      QColor colour;
      std::vector<QColor> under;
    } marks[] = {
        {"the needle", c.needle, {c.base, c.band, c.window}},
        {"the steady needle", c.steadyNeedle, {c.base, c.band, c.window}},
        {"the centre line and ticks", c.ticks, {c.base, c.band}},
        {"the band's edges", c.bandEdge, {c.base}},
        {"the strip's outline", c.border, {c.base, c.window}},
        {"the labels", c.labels, {c.window}},
        {"the lamp unlit", c.lampOff, {c.window}},
        {"the lamp lit", c.lampOn, {c.window}},
    };
    for (const auto& mark : marks) {
      for (const QColor& under : mark.under) {
        EXPECT_GE(Contrast(mark.colour.rgb(), under.rgb()), TunerStrip::kLeastContrast)
            << p.name << ": " << mark.mark << " " << Hex(mark.colour.rgb()).toStdString() << " on "
            << Hex(under.rgb()).toStdString();
      }
    }
  }
}

// What the strip paints, not only what it is given: the pixels a mark changes, drawn and not
// drawn. The colour most of them take is the mark's; each colour that more than a tenth of
// them had before is what the mark stands on, or `under` alone where it is given.
void ExpectDrawnMarkStandsOut(const QImage& without, const QImage& with, const std::string& what,
                              std::optional<QRgb> only = std::nullopt) {
  std::map<QRgb, int> drawn;
  std::map<QRgb, int> under;
  int changed = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        ++drawn[with.pixel(x, y)];
        ++under[without.pixel(x, y)];
        ++changed;
      }
    }
  }
  ASSERT_GT(changed, 0) << what << ": nothing drawn";
  const QRgb mark = std::max_element(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->first;
  if (only) {
    under = {{*only, changed}};
  }
  for (const auto& [colour, count] : under) {
    if (count * 10 > changed) {
      EXPECT_GE(Contrast(mark, colour), TunerStrip::kLeastContrast)
          << what << ": " << Hex(mark).toStdString() << " on " << Hex(colour).toStdString();
    }
  }
}

TEST(TunerStripContrastTest, TheDrawnNeedleAndLampStandOutInBothPalettes) {
  for (const PaletteCase& p : Palettes()) {
    TunerStrip strip;
    strip.setPalette(p.palette);
    strip.resize(strip.sizeHint());
    const auto drawn = [&strip](std::optional<double> cents, bool steady) {
      strip.SetCents(cents, steady);
      return strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage bare = drawn(std::nullopt, false);
    const QImage lit = drawn(std::nullopt, true);
    const std::string name = p.name;
    ExpectDrawnMarkStandsOut(bare, drawn(20.0, false), name + ", the needle at +20");
    ExpectDrawnMarkStandsOut(lit, drawn(20.0, true), name + ", the steady needle at +20");
    ExpectDrawnMarkStandsOut(lit, drawn(0.0, true), name + ", the steady needle in the band");
    // Unlit, the lamp is a ring; lit, a disc over the window round it.
    ExpectDrawnMarkStandsOut(bare, lit, name + ", the lamp lit", bare.pixel(0, 0));
  }
}

}  // namespace
}  // namespace sorvel

#include "ui/WindowFonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace sorvel {

namespace {
// Narrower than this a caption is harder to read than a clipped one.
constexpr int kNarrowestStretch = 75;
}  // namespace

QFont WindowFont() {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans", "sans-serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

QFont ProgramNameFont() {
  QFont font;
  font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif", "serif"});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(32);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

QFont CondensedToFit(const QFont& font, const QString& text, int room) {
  const int width = QFontMetrics(font).horizontalAdvance(text);
  if (width <= room || width == 0) {
    return font;
  }
  QFont condensed = font;
  const int stretch = std::max(kNarrowestStretch, 100 * room / width);
  condensed.setStretch(stretch);
  // Glyph widths do not scale exactly with the stretch; step down until the text fits.
  for (int s = stretch; s >= kNarrowestStretch; --s) {
    condensed.setStretch(s);
    if (QFontMetrics(condensed).horizontalAdvance(text) <= room) {
      break;
    }
  }
  return condensed;
}

}  // namespace sorvel

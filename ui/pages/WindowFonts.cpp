#include "ui/pages/WindowFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace sorvel {

namespace {
// Narrower than this a caption is harder to read than a clipped one.
constexpr int kNarrowestStretch = 75;

// The wanted families that are installed, in the order given; all of them if none is. A face
// that is missing would be looked for first, and failing that the fonts of the system would be
// searched for a stand-in before the next face of the list is even tried.
QStringList InstalledFamilies(const QStringList& wanted) {
  QStringList installed;
  const QStringList families = QFontDatabase::families();
  for (const QString& family : wanted) {
    const bool found =
        std::any_of(families.begin(), families.end(), [&family](const QString& name) {
          // A family made by more than one foundry is listed once for each, as "name [foundry]".
          const QString bare = name.section(QStringLiteral(" ["), 0, 0);
          return bare.compare(family, Qt::CaseInsensitive) == 0;
        });
    if (found) {
      installed.append(family);
    }
  }
  return installed.isEmpty() ? wanted : installed;
}

}  // namespace

QFont WindowFont() {
  QFont font;
  font.setFamilies(InstalledFamilies(
      {"MS Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans", "sans-serif"}));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

QFont ProgramNameFont() {
  QFont font;
  font.setFamilies(
      InstalledFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif", "serif"}));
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

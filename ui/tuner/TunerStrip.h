// The tuner's strip: ±50 cents drawn across the window, the note's mark on it, and a lamp
// that lights when the note is held steady. Big enough to read from the bench a metre away.
//
// Its colours are worked out from the window's palette, light or dark, so that every mark a
// maker reads — the needle, the centre line and the ticks, the in-tune band's edges, the lamp —
// stands out from what it is drawn on by 3:1 at least (the contrast WCAG 2.x asks of the parts
// of a picture that carry meaning).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <optional>

namespace sorvel {

// WCAG 2.x's contrast ratio of two opaque colours, from their relative luminances in sRGB.
double ContrastRatio(const QColor& one, const QColor& other);

// `wished`, or the nearest shade of it towards black or white that stands out from every one
// of `against` by `least` at least.
QColor WithContrast(const QColor& wished, std::initializer_list<QColor> against, double least);

// What the strip is drawn with in one palette.
struct TunerStripColours {
  QColor window;        // round the strip: the lamp, the labels, the needle's ends
  QColor base;          // inside the strip
  QColor band;          // the ±5 cents band, a shade of green over the base
  QColor bandEdge;      // the band's two edges
  QColor border;        // the strip's outline
  QColor ticks;         // the ticks and the centre line, over the base and the band
  QColor labels;        // "−50" … "+50", under the strip
  QColor needle;        // the note heard, not yet steady
  QColor steadyNeedle;  // the note held steady
  QColor lampOff;       // the lamp's ring while the note wavers
  QColor lampOn;        // the lamp lit

  static TunerStripColours Of(const QPalette& palette);
};

class TunerStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kRangeCents = 50.0;
  // The least contrast of a mark against what it is drawn on.
  static constexpr double kLeastContrast = 3.0;

  explicit TunerStrip(QWidget* parent = nullptr);

  // The mark at `cents` (held at the ends beyond ±50), or none; `steady` lights the lamp.
  void SetCents(std::optional<double> cents, bool steady);
  std::optional<double> Cents() const { return cents_; }
  bool Steady() const { return steady_; }

  QSize sizeHint() const override { return {520, 96}; }
  QSize minimumSizeHint() const override { return {240, 64}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> cents_;
  bool steady_ = false;
};

}  // namespace sorvel

// A drawing as lines, circles and texts in millimetres, for any painter to put on paper or
// on screen.
//
// The tube drawing and every page of the drilling template are worked out as such figures
// without a window, so that where each mark lands can be checked to the tenth of a
// millimetre before a painter draws it. x runs along the tube from left to right, y runs
// down the paper, as on a printed page.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace sorvel {

struct PointMm {
  double x = 0.0;
  double y = 0.0;
};

// What a line or circle stands for: the painter picks its pen, and a check finds its marks.
enum class Stroke {
  kOutline,    // the tube's outer wall, the edges of the template strip
  kHidden,     // the bore inside the wall, dashed
  kCentre,     // the tube's axis, dash-dotted
  kHole,       // the rim of a hole
  kCrossHair,  // where the drill goes in
  kCutLine,    // where the tube is cut off
  kDimension,  // extension and dimension lines, frames
  kAlignment,  // the marks that bring two template pages together
  kRuler,      // the calibration ruler
};

struct LineMm {
  PointMm from;
  PointMm to;
  Stroke stroke = Stroke::kDimension;
};

struct CircleMm {
  PointMm centre;
  double radius = 0.0;
  Stroke stroke = Stroke::kHole;
};

// Where the anchor lies along the text's own reading direction.
enum class TextAlign { kStart, kMiddle, kEnd };

struct TextMm {
  // On the baseline. A text that reads upwards (`upwards`) is turned a quarter left about it.
  PointMm at;
  std::string text;
  double height = 3.0;  // the font's pixel height in mm
  TextAlign align = TextAlign::kStart;
  bool upwards = false;
  bool bold = false;
};

struct DrawnFigure {
  double width = 0.0;  // mm
  double height = 0.0;
  std::vector<LineMm> lines;
  std::vector<CircleMm> circles;
  std::vector<TextMm> texts;

  void Line(PointMm from, PointMm to, Stroke stroke) { lines.push_back({from, to, stroke}); }
  void Circle(PointMm centre, double radius, Stroke stroke) {
    circles.push_back({centre, radius, stroke});
  }
  void Text(TextMm text) { texts.push_back(std::move(text)); }
};

// How long a text will be, for laying out before any font is at hand: 0.6 of its height a
// letter is generous for the sans-serif fonts the window and the printer use. Letters are
// counted as code points, since every Cyrillic letter is two bytes in UTF-8.
inline double EstimatedTextLength(const std::string& text, double height) {
  const auto letters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(letters) * 0.6 * height;
}

}  // namespace sorvel

/*
 * Builds the whole figure from a measured tube, in millimetres, working down the page: title and
 * heading, upper labels, tube, lower labels, second heading, overall dimension. Each band's y is
 * reckoned from the band above it, and the room for the turned labels is that of the longest one,
 * so the label texts are made before the tube is placed. The figure's width and height are set
 * last, when everything has its place.
 */
#include "sheets/drawing/TubeDrawing.h"

#include <algorithm>
#include <string>

namespace sorvel {

TubeDrawing DrawTube(const TubeMeasures& tube, const Spoken& spoken) {
  const Language language = spoken.language;
  const char* unit = UnitSymbol(spoken.unit, language);
  const auto distance = [&](double mm) { return FigureLength(mm, spoken.unit); };
  TubeDrawing drawing;
  DrawnFigure& f = drawing.figure;
  // A negative length is drawn as zero, so the cut never falls left of the blowing hole's centre.
  const double length = std::max(tube.length, 0.0);
  // On screen the drawing is scaled to the window's width, so texts grow with the tube.
  const double ht = std::clamp(length / 70.0, 4.0, 12.0);
  // The spacing follows the letters: a 560 mm tube has 8 mm letters and a 16 mm margin. Below 280
  // mm and above 840 mm the letters stay at 4 and 12 mm.
  const double margin = 2.0 * ht;
  double widestHole = 0.0;
  for (const MeasuredHole& hole : tube.holes) {
    widestHole = std::max(widestHole, hole.diameter);
  }
  // Enough tube before the blowing hole to hold the widest circle with a letter's height to spare:
  // outer 20, hole 10 and letters of 8 give max(20, 13) = 20 mm.
  const double lead = std::max(tube.outer, widestHole / 2.0 + ht);
  const double tubeStart = -lead;
  // From a distance along the tube, 0 at the blowing hole's centre, to the figure's x; x(-lead) is
  // the left margin.
  auto x = [&](double u) { return margin + lead + u; };

  const std::string title = DrawingText(
      DrawingTextId::kTubeTitle, language,
      {FigureLengthWithUnit(tube.bore, spoken), FigureLengthWithUnit(tube.wall, spoken),
       FigureLengthWithUnit(tube.outer, spoken), PositionSourceText(tube.source, language)});
  f.Text({{margin, margin + ht}, title, ht, TextAlign::kStart, false, true});
  const std::string topHeading = DrawingText(DrawingTextId::kFromBlowingTitle, language, {unit});
  f.Text({{margin, margin + 2.6 * ht}, topHeading, 0.8 * ht});

  // Both lists run parallel to tube.holes, one entry a hole, since the drawing loop takes them by
  // the same index.
  std::vector<std::string> above;
  std::vector<std::string> below;
  for (const MeasuredHole& hole : tube.holes) {
    // The label and its distance, as a maker writes them on the tube: "№1: 272.6".
    above.push_back(hole.pageHole == 0
                        ? HoleLabel(hole, language)
                        : HoleLabel(hole, language) + ": " + distance(hole.fromBlowing));
    below.push_back(distance(hole.fromCut));
  }
  const std::string cutAbove = DrawingText(DrawingTextId::kCutAbove, language, {distance(length)});
  // The cut's label stands in the same row, so it counts towards the room too, even when there are
  // no holes.
  double aboveLength = EstimatedTextLength(cutAbove, ht);
  for (const std::string& text : above) {
    aboveLength = std::max(aboveLength, EstimatedTextLength(text, ht));
  }
  double belowLength = EstimatedTextLength(distance(0.0), ht);
  for (const std::string& text : below) {
    belowLength = std::max(belowLength, EstimatedTextLength(text, ht));
  }

  // Upper texts start here and read upwards, so their full length must fit between this line and
  // the heading.
  const double aboveBase = margin + 3.4 * ht + aboveLength;
  const double tubeTop = aboveBase + 2.0 * ht;
  const double axis = tubeTop + tube.outer / 2.0;
  const double tubeBottom = tubeTop + tube.outer;
  // Lower texts end here: they also read upwards, and so hang down from this line by their length.
  const double belowTop = tubeBottom + 2.0 * ht;
  drawing.frame = {axis, x(0.0), ht};

  // The wall and the bore; the top end is the maker's to choose, so it is only dashed.
  f.Line({x(tubeStart), tubeTop}, {x(length), tubeTop}, Stroke::kOutline);
  f.Line({x(tubeStart), tubeBottom}, {x(length), tubeBottom}, Stroke::kOutline);
  f.Line({x(tubeStart), tubeTop}, {x(tubeStart), tubeBottom}, Stroke::kHidden);
  f.Line({x(tubeStart), axis - tube.bore / 2.0}, {x(length), axis - tube.bore / 2.0},
         Stroke::kHidden);
  f.Line({x(tubeStart), axis + tube.bore / 2.0}, {x(length), axis + tube.bore / 2.0},
         Stroke::kHidden);
  f.Line({x(tubeStart) - ht, axis}, {x(length) + ht, axis}, Stroke::kCentre);
  f.Line({x(length), tubeTop - ht}, {x(length), tubeBottom + ht}, Stroke::kCutLine);

  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    const MeasuredHole& hole = tube.holes[i];
    const double hx = x(hole.fromBlowing);
    const double r = hole.diameter / 2.0;
    f.Circle({hx, axis}, r, Stroke::kHole);
    f.Line({hx - r - 0.3 * ht, axis}, {hx + r + 0.3 * ht, axis}, Stroke::kCrossHair);
    f.Line({hx, axis - r - 0.3 * ht}, {hx, axis + r + 0.3 * ht}, Stroke::kCrossHair);
    // Starts 0.2 of a letter's height beyond the cross-hair's tip, so the two thin lines do not
    // run together.
    f.Line({hx, axis - r - 0.5 * ht}, {hx, aboveBase + 0.3 * ht}, Stroke::kDimension);
    f.Line({hx, axis + r + 0.5 * ht}, {hx, belowTop - 0.3 * ht}, Stroke::kDimension);
    // Turned texts are centred on their line: half the letters' height to the right.
    f.Text({{hx + 0.35 * ht, aboveBase}, above[i], ht, TextAlign::kStart, true});
    f.Text({{hx + 0.35 * ht, belowTop}, below[i], ht, TextAlign::kEnd, true});
  }
  // The cut's extension lines take over where the heavy cut line ends, a letter's height outside
  // the wall.
  f.Line({x(length), tubeTop - ht}, {x(length), aboveBase + 0.3 * ht}, Stroke::kDimension);
  f.Line({x(length), tubeBottom + ht}, {x(length), belowTop - 0.3 * ht}, Stroke::kDimension);
  f.Text({{x(length) + 0.35 * ht, aboveBase}, cutAbove, ht, TextAlign::kStart, true});
  f.Text({{x(length) + 0.35 * ht, belowTop}, distance(0.0), ht, TextAlign::kEnd, true});

  const double bottomHeading = belowTop + belowLength + 1.6 * ht;
  f.Text({{margin, bottomHeading},
          DrawingText(DrawingTextId::kFromCutTitle, language, {unit}),
          0.8 * ht});

  // The overall length, from the blowing hole's centre to the cut, with its arrows.
  const double overall = bottomHeading + 2.4 * ht;
  f.Line({x(0.0), overall}, {x(length), overall}, Stroke::kDimension);
  for (double end : {0.0, length}) {
    f.Line({x(end), overall - ht}, {x(end), overall + 0.5 * ht}, Stroke::kDimension);
  }
  // Each head is two strokes opening inwards from the tip, a third of their length to either side.
  const double arrow = 0.8 * ht;
  f.Line({x(0.0), overall}, {x(0.0) + arrow, overall - arrow / 3.0}, Stroke::kDimension);
  f.Line({x(0.0), overall}, {x(0.0) + arrow, overall + arrow / 3.0}, Stroke::kDimension);
  f.Line({x(length), overall}, {x(length) - arrow, overall - arrow / 3.0}, Stroke::kDimension);
  f.Line({x(length), overall}, {x(length) - arrow, overall + arrow / 3.0}, Stroke::kDimension);
  f.Text({{x(length / 2.0), overall - 0.4 * ht},
          DrawingText(DrawingTextId::kBlowingToCut, language, {distance(length)}),
          ht,
          TextAlign::kMiddle});

  // On a short tube the title or the upper heading may reach further right than the cut's labels,
  // so the widest decides.
  f.width =
      std::max({x(length) + 2.0 * ht + margin, margin + EstimatedTextLength(title, ht) + margin,
                margin + EstimatedTextLength(topHeading, 0.8 * ht) + margin});
  f.height = overall + ht + margin;
  return drawing;
}

}  // namespace sorvel

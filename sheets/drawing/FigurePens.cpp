#include "sheets/drawing/FigurePens.h"

#include <algorithm>

namespace sorvel {

namespace {

// As a drawing office inks a part: the outline thick, dimension lines thin, the bore hidden
// behind the wall dashed and the axis dash-dotted; the cut line heaviest, where the saw goes.
StrokePen DrawnPen(Stroke stroke) {
  switch (stroke) {
    case Stroke::kOutline:
      return {0.5, {}};
    case Stroke::kHidden:
      return {0.25, {2.0, 1.0}};
    case Stroke::kCentre:
      return {0.18, {6.0, 1.0, 1.0, 1.0}};
    case Stroke::kHole:
      return {0.35, {}};
    case Stroke::kCrossHair:
      return {0.18, {}};
    case Stroke::kCutLine:
      return {0.6, {}};
    case Stroke::kDimension:
      return {0.18, {}};
    case Stroke::kAlignment:
      return {0.25, {}};
    case Stroke::kRuler:
      return {0.2, {}};
  }
  return {0.18, {}};
}

}  // namespace

StrokePen PenOf(Stroke stroke, double thinnestLine) {
  StrokePen pen = DrawnPen(stroke);
  pen.width = std::max(pen.width, thinnestLine);
  for (double& dash : pen.dashes) {
    dash = std::max(dash, 2.0 * pen.width);
  }
  return pen;
}

InkColour LayoutInk(LayoutAvailability shown) {
  switch (shown) {
    case LayoutAvailability::kCurrent:
      return {0, 0, 0};
    case LayoutAvailability::kOutOfDate:
    case LayoutAvailability::kNone:
      break;
  }
  return {150, 150, 150};
}

}  // namespace sorvel

// The drawing of the tube to scale, seen from above the holes.
//
// The tube runs from a little before the blowing hole to the cut line: the outer wall, the
// bore dashed inside it, the axis, every hole as a circle of its diameter. Above the tube each
// hole's distance from the blowing hole's centre is written on an extension line from its
// centre, below it the distance from the cut end; the two chains and one overall dimension
// are everything a maker needs to mark the tube with a rule. The figure is in millimetres of
// the tube itself; the window scales it to fit, so texts are sized to the tube's length.
//
// The folder sheets/drawing/: the drawing, the drilling template and their SVG, as geometry in
// millimetres. In: a solved layout measured on the tube (TubeMeasures.h). Out: figures of lines,
// circles and texts (DrawnFigure.h), which ui/printing/ paints and FigureSvg.h writes as SVG.
#pragma once

#include "sheets/drawing/DrawnFigure.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/texts/DrawingTexts.h"

namespace sorvel {

struct TubeDrawingFrame {
  double axisY = 0.0;         // the tube's axis
  double blowingHoleX = 0.0;  // x of the blowing hole's centre; x grows towards the cut end
  double textHeight = 0.0;
};

struct TubeDrawing {
  DrawnFigure figure;
  TubeDrawingFrame frame;
};

// In what `spoken` says: Russian and millimetres, as the window starts, unless given.
TubeDrawing DrawTube(const TubeMeasures& tube, const Spoken& spoken = {});

}  // namespace sorvel

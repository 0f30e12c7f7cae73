// Paints the figures of sheets/ (the tube drawing, the pages of the drilling template) onto
// any QPainter: a window, an image, a printer or a PDF. The SVG file is written by
// sheets/drawing/FigureSvg.h from the same pens and ink (sheets/drawing/FigurePens.h).
//
// The figure is in millimetres; the painter is given the scale from millimetres to its device
// and draws every line, circle and text at its place, so a page printed at 600 dpi and the same
// page written to a PDF are one and the same drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include "sheets/drawing/DrawnFigure.h"
#include "sheets/drawing/DrillingTemplate.h"
#include "sheets/drawing/FigurePens.h"

class QPainter;

namespace sorvel {

// The ink as Qt names a colour.
inline QColor ColourOf(InkColour ink) {
  return {ink.red, ink.green, ink.blue};
}

struct FigureInk {
  // A template is printed only from a layout that holds.
  QColor colour = ColourOf(LayoutInk(LayoutAvailability::kCurrent));
  // No line thinner than this, in mm of the figure: on a screen that shows the tube at a pixel
  // or two a millimetre, a 0.2 mm line would fade to nothing.
  double thinnestLine = 0.0;
};

// Paints in the painter's current coordinates, taken as millimetres of the figure.
void PaintFigure(QPainter& painter, const DrawnFigure& figure, const FigureInk& ink = {});

// The transform that shows the whole figure in `target`, at one scale both ways, centred.
QTransform FitFigure(const DrawnFigure& figure, const QRectF& target);

// A template page on a device of `pixelsPerMm`, whose (0, 0) is the paper's corner. A page
// laid out landscape on paper held portrait is turned a quarter so that it still fits.
void PaintTemplatePage(QPainter& painter, const TemplatePage& page, double pixelsPerMm,
                       bool paperPortrait = false);

// The figure on a white image at `pixelsPerMm`, no line thinner than a pixel; the image's dots
// per metre are that scale.
QImage RenderFigure(const DrawnFigure& figure, double pixelsPerMm, const FigureInk& ink = {});

}  // namespace sorvel

// A figure as an SVG file, true to scale: one SVG unit a millimetre of the figure, and the
// file's size given in millimetres, so that a browser, a drawing program or a plotter opens
// the tube at its own length.
//
// It shows the marks the window paints (ui/printing/TemplatePainter.h), from the same pens, ink and
// typeface (sheets/drawing/FigurePens.h): each line and circle with its pen's width and dashes,
// each text on its baseline at its height, turned, anchored and bold as the figure says, on white
// paper. The numbers are written with a point whatever language the maker's desktop uses, since
// SVG reads no other.
#pragma once

#include <string>

#include "sheets/drawing/DrawnFigure.h"
#include "sheets/drawing/FigurePens.h"

namespace sorvel {

// The whole file in UTF-8, with `title` as the picture's name, every mark inked `ink`.
std::string FigureSvg(const DrawnFigure& figure, const std::string& title, InkColour ink);

}  // namespace sorvel

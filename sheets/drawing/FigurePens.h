// How the marks of a figure are inked: each stroke's pen, the ink of a layout that holds or
// of one gone out of date, and the letters' typeface.
//
// The window, the printer, the PDF and the SVG file all draw the same figure; they take these
// facts from here, so that a hidden bore dashed 2 mm on 1 mm on the screen is dashed so in a
// saved file, and an out-of-date layout is the same grey wherever it is seen.
#pragma once

#include <vector>

#include "sheets/drawing/DrawnFigure.h"
#include "sheets/pages/LayoutAvailability.h"

namespace sorvel {

struct StrokePen {
  double width = 0.0;          // mm
  std::vector<double> dashes;  // mm, dash and gap in turn from the line's start; empty: solid
};

// The pen of `stroke`, no thinner than `thinnestLine` mm, and no dash or gap shorter than two
// widths of it: a line thickened for a coarse screen would otherwise close its gaps.
StrokePen PenOf(Stroke stroke, double thinnestLine = 0.0);

struct InkColour {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
};

// Black for a layout that holds; grey for an earlier one, which a maker may still compare with
// a tube already marked but must not take for the current.
InkColour LayoutInk(LayoutAvailability shown);

// Every text of a figure is set in this sans-serif face, which the program installs with its
// fonts; the figures' layout (EstimatedTextLength) is generous for it.
inline constexpr const char* kFigureTypeface = "DejaVu Sans";

}  // namespace sorvel

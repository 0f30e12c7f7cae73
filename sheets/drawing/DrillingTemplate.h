// The drilling template: the tube as a strip, true to scale, over as many pages as it needs.
//
// A maker prints the pages, lays them end to end with the alignment crosses of one page over
// those of the next, tapes the strip along the tube and drills through every cross-hair. Each
// page carries a ruler to check the printer's scale first, 100 mm or, for a maker measuring in
// inches, 4 inches in sixteenths, and the title block with the design it belongs to. The pages
// are true to scale whatever the unit: only the numbers written on them and the ruler change. The
// strip runs along the paper's long side; pages are laid out in landscape, whatever paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheets/drawing/DrawnFigure.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/texts/DrawingTexts.h"

namespace sorvel {

enum class PaperSize { kA4, kLetter };

struct PaperMm {
  double width = 0.0;  // the long side: the pages are landscape
  double height = 0.0;
};

PaperMm LandscapePaper(PaperSize paper);

// The paper sold in the country of `territory`, its two-letter ISO 3166 code ("US", "RU"):
// Letter in the Americas that keep the American sizes and in the Philippines, A4 everywhere
// else and when the country is not known.
PaperSize PaperOfTerritory(std::string_view territory);

inline constexpr double kTemplateMargin = 10.0;  // mm kept clear for the printer's grip
// Length of tube that two neighbouring pages both show, where the crosses are matched.
inline constexpr double kTemplateOverlap = 20.0;
// Tube shown before the blowing hole's centre and after the cut line, so neither sits on the
// paper's edge.
inline constexpr double kStripLead = 15.0;
inline constexpr double kRulerLength = 100.0;  // mm, the ruler in millimetres
inline constexpr int kRulerInches = 4;         // the ruler in inches
inline constexpr int kRulerTicksPerInch = 16;

struct TemplateOptions {
  PaperMm paper = LandscapePaper(PaperSize::kA4);
  std::string date;  // as the title block writes it, e.g. "22.12.2026"
};

// Where the marks of one page lie, for a painter's check and for measuring a print.
struct TemplatePageFrame {
  double contentLeft = 0.0;  // x of the first millimetre of tube on the page
  double contentRight = 0.0;
  double tubeAtLeft = 0.0;  // mm from the blowing hole's centre at contentLeft
  double stripTop = 0.0;
  double stripBottom = 0.0;
  double alignmentRows[2] = {0.0, 0.0};  // y of the two rows of alignment crosses
  double rulerY = 0.0;                   // the ruler's baseline
  double rulerLeft = 0.0;                // x of its 0
  double rulerLength = kRulerLength;     // mm from its 0 to its end: 101.6 for 4 inches
};

struct TemplatePage {
  int number = 1;  // from 1
  int count = 1;
  DrawnFigure figure;
  TemplatePageFrame frame;
};

// Pages needed for a tube from the blowing hole to the cut of `tubeLength` mm.
int TemplatePageCount(double tubeLength, const PaperMm& paper);

// In what `spoken` says: Russian and millimetres, as the window starts, unless given.
std::vector<TemplatePage> LayOutDrillingTemplate(const TubeMeasures& tube,
                                                 const TemplateOptions& options,
                                                 const Spoken& spoken = {});

}  // namespace sorvel

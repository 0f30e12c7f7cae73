#include "sheets/drawing/DrillingTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sheets/numbers/NumberText.h"
#include "sheets/pages/NoteNames.h"

namespace sorvel {

namespace {

constexpr double kHeaderHeight = 4.0;
constexpr double kHoleTextHeight = 2.8;
constexpr double kSmallTextHeight = 2.5;
constexpr double kTitleTextHeight = 2.8;
// The vertical cross-hair runs past the strip's edges, so the drill's point can be set on it
// after the strip is taped round the tube.
constexpr double kCrossHairOverhang = 3.0;
constexpr double kTextGap = 4.0;  // from the strip's edge to the first letter
constexpr double kCutOverhang = 8.0;
constexpr double kAlignmentArm = 4.0;
constexpr double kAlignmentRing = 2.5;
constexpr double kTitleBlockWidth = 135.0;
constexpr double kTitleBlockHeight = 32.0;
constexpr int kNotesPerLine = 6;
constexpr double kLineSpacing = 1.2;  // of a text's height, from one turned line to the next

double ContentWidth(const PaperMm& paper) {
  return paper.width - 2.0 * kTemplateMargin;
}

double TitleBlockTop(const PaperMm& paper) {
  return paper.height - kTemplateMargin - kTitleBlockHeight;
}

// Holes' texts, along the strip: above it, read upwards from its edge, the label, the
// diameter and the distance from the blowing hole; below it, the distance from the cut. Lines
// lie side by side across the cross-hair.
struct HoleTexts {
  std::vector<std::string> above;
  std::string below;
};

// One line above the strip, or, where the texts are too long to leave the strip room on the
// page (inches with their drills, English words), the diameter and the distance on two.
HoleTexts TextsOf(const MeasuredHole& hole, const Spoken& spoken, bool twoLines) {
  const Language language = spoken.language;
  const std::string label = HoleLabel(hole, language);
  const std::string diameter = FigureDiameter(hole.diameter, spoken);
  const std::string fromCut = FigureLength(hole.fromCut, spoken.unit);
  const std::string fromBlowing = FigureLength(hole.fromBlowing, spoken.unit);
  HoleTexts texts{{}, DrawingText(DrawingTextId::kHoleFromCut, language, {fromCut})};
  if (hole.pageHole == 0) {
    // Its distance from itself is no use to anyone: the diameter alone.
    texts.above = {label + "  ⌀" + diameter};
  } else if (twoLines) {
    texts.above = {label + "  ⌀" + diameter,
                   DrawingText(DrawingTextId::kHoleFromBlowing, language, {fromBlowing})};
  } else {
    texts.above = {
        DrawingText(DrawingTextId::kToneHoleAbove, language, {label, diameter, fromBlowing})};
  }
  return texts;
}

// Whether a title block's line holds `text`: it starts 2.5 mm inside the frame, and keeps as
// much clear of the frame's far side.
bool FitsTitleBlock(const std::string& text) {
  return EstimatedTextLength(text, kTitleTextHeight) <= kTitleBlockWidth - 5.0;
}

// Six notes to a line; fewer where notes carry their cents (sheets/pages/NoteNames.h) and six would
// run past the block's frame. The first line opens with «Ноты:».
std::vector<std::string> NoteLines(const TubeMeasures& tube, Language language) {
  std::vector<std::string> lines;
  const auto shown = [&](const std::string& notes) {
    return lines.empty() ? DrawingText(DrawingTextId::kNotes, language, {notes}) : notes;
  };
  std::string line;
  int onLine = 0;
  for (const MeasuredHole& hole : tube.holes) {
    if (hole.pageHole == 0) {
      continue;
    }
    const std::string note =
        HoleLabel(hole, language) + " " + NoteNameOf(hole.frequency, tube.noteReference, language);
    if (onLine == kNotesPerLine ||
        (onLine > 0 && !FitsTitleBlock(shown(line + ", " + note) + ","))) {
      lines.push_back(shown(line) + ",");
      line.clear();
      onLine = 0;
    }
    line += (line.empty() ? "" : ", ") + note;
    ++onLine;
  }
  const std::string end =
      DrawingText(DrawingTextId::kAllClosed, language,
                  {NoteNameOf(tube.endFrequency, tube.noteReference, language)});
  if (line.empty()) {
    lines.push_back(shown(end));
  } else if (FitsTitleBlock(shown(line + "; " + end))) {
    lines.push_back(shown(line + "; " + end));
  } else {
    lines.push_back(shown(line) + ";");
    lines.push_back(end);
  }
  return lines;
}

void AddAlignmentCross(DrawnFigure& f, double x, double y, int otherPage, bool textLeft,
                       Language language) {
  f.Line({x - kAlignmentArm, y}, {x + kAlignmentArm, y}, Stroke::kAlignment);
  f.Line({x, y - kAlignmentArm}, {x, y + kAlignmentArm}, Stroke::kAlignment);
  f.Circle({x, y}, kAlignmentRing, Stroke::kAlignment);
  const double offset = kAlignmentArm + 1.5;
  f.Text({{textLeft ? x - offset : x + offset, y + kSmallTextHeight / 2.0 - 0.4},
          DrawingText(DrawingTextId::kAlignWithSheet, language, {std::to_string(otherPage)}),
          kSmallTextHeight,
          textLeft ? TextAlign::kEnd : TextAlign::kStart});
}

// A tick of the millimetre ruler: the ends longest, then every centimetre, then every 5 mm.
double MillimetreTick(int mm) {
  if (mm == 0 || mm == static_cast<int>(kRulerLength)) {
    return 8.0;
  }
  if (mm % 10 == 0) {
    return 5.0;
  }
  return mm % 5 == 0 ? 3.0 : 1.5;
}

// A tick of the inch ruler, in sixteenths as a steel rule is marked: the ends longest, then
// the whole inches, halves, quarters, eighths, and the sixteenths shortest.
double SixteenthTick(int sixteenths) {
  constexpr int kEnd = kRulerInches * kRulerTicksPerInch;
  if (sixteenths == 0 || sixteenths == kEnd) {
    return 8.0;
  }
  if (sixteenths % 16 == 0) {
    return 5.0;
  }
  if (sixteenths % 8 == 0) {
    return 4.0;
  }
  if (sixteenths % 4 == 0) {
    return 3.0;
  }
  return sixteenths % 2 == 0 ? 2.2 : 1.5;
}

double RulerLength(LengthUnit unit) {
  return unit == LengthUnit::kInches ? kRulerInches * kMillimetresPerInch : kRulerLength;
}

void AddRuler(DrawnFigure& f, double left, double y, const Spoken& spoken) {
  const bool inches = spoken.unit == LengthUnit::kInches;
  const double length = RulerLength(spoken.unit);
  f.Line({left, y}, {left + length, y}, Stroke::kRuler);
  if (inches) {
    for (int i = 0; i <= kRulerInches * kRulerTicksPerInch; ++i) {
      const double x = left + kMillimetresPerInch * i / kRulerTicksPerInch;
      f.Line({x, y}, {x, y - SixteenthTick(i)}, Stroke::kRuler);
    }
  } else {
    for (int mm = 0; mm <= static_cast<int>(kRulerLength); ++mm) {
      f.Line({left + mm, y}, {left + mm, y - MillimetreTick(mm)}, Stroke::kRuler);
    }
  }
  const Language language = spoken.language;
  f.Text({{left, y + 4.0}, "0", kSmallTextHeight, TextAlign::kMiddle});
  f.Text({{left + length, y + 4.0},
          DrawingText(inches ? DrawingTextId::kRulerEndInches : DrawingTextId::kRulerEndMillimetres,
                      language),
          kSmallTextHeight,
          TextAlign::kMiddle});
  f.Text({{left - 5.0, y + 9.0},
          DrawingText(
              inches ? DrawingTextId::kRulerCheckInches : DrawingTextId::kRulerCheckMillimetres,
              language),
          kSmallTextHeight});
  f.Text({{left - 5.0, y + 13.0},
          DrawingText(DrawingTextId::kPrintAtFullScale, language),
          kSmallTextHeight});
}

void AddTitleBlock(DrawnFigure& f, const TubeMeasures& tube, const TemplateOptions& options,
                   const Spoken& spoken, const std::vector<std::string>& noteLines) {
  const double right = options.paper.width - kTemplateMargin;
  const double left = right - kTitleBlockWidth;
  const double bottom = options.paper.height - kTemplateMargin;
  const double top = TitleBlockTop(options.paper);
  f.Line({left, top}, {right, top}, Stroke::kDimension);
  f.Line({right, top}, {right, bottom}, Stroke::kDimension);
  f.Line({right, bottom}, {left, bottom}, Stroke::kDimension);
  f.Line({left, bottom}, {left, top}, Stroke::kDimension);
  std::vector<std::string> lines = {
      DrawingText(DrawingTextId::kTitleProgram, spoken.language),
      DrawingText(DrawingTextId::kTitleTube, spoken.language,
                  {FigureLengthWithUnit(tube.bore, spoken), FigureLengthWithUnit(tube.wall, spoken),
                   FigureLengthWithUnit(tube.outer, spoken)}),
  };
  lines.insert(lines.end(), noteLines.begin(), noteLines.end());
  lines.push_back(DrawingText(DrawingTextId::kTitlePositions, spoken.language,
                              {PositionSourceText(tube.source, spoken.language), options.date}));
  const double step = (kTitleBlockHeight - 2.0) / static_cast<double>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    f.Text({{left + 2.5,
             top + 1.0 + step * static_cast<double>(i) + (step + kTitleTextHeight) / 2.0 - 0.5},
            lines[i],
            kTitleTextHeight,
            TextAlign::kStart,
            false,
            i == 0});
  }
}

}  // namespace

PaperMm LandscapePaper(PaperSize paper) {
  // ISO 216 A4 is 210 × 297 mm; ANSI Letter is 8.5 × 11 inches.
  return paper == PaperSize::kLetter ? PaperMm{279.4, 215.9} : PaperMm{297.0, 210.0};
}

PaperSize PaperOfTerritory(std::string_view territory) {
  // The countries whose shops sell Letter, as the Unicode locale data lists them.
  static constexpr std::array<std::string_view, 14> kLetterCountries = {
      "BZ", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};
  const bool letter = std::find(kLetterCountries.begin(), kLetterCountries.end(), territory) !=
                      kLetterCountries.end();
  return letter ? PaperSize::kLetter : PaperSize::kA4;
}

int TemplatePageCount(double tubeLength, const PaperMm& paper) {
  const double strip = std::max(tubeLength, 0.0) + 2.0 * kStripLead;
  const double width = ContentWidth(paper);
  if (strip <= width) {
    return 1;
  }
  // Every page after the first adds its width less the overlap it shares with the one before.
  // A strip that ends within a micrometre of a page's edge is taken to fit.
  return 1 + static_cast<int>(std::ceil((strip - width) / (width - kTemplateOverlap) - 1e-6));
}

std::vector<TemplatePage> LayOutDrillingTemplate(const TubeMeasures& tube,
                                                 const TemplateOptions& options,
                                                 const Spoken& spoken) {
  const PaperMm& paper = options.paper;
  const double length = std::max(tube.length, 0.0);
  const int count = TemplatePageCount(length, paper);
  const double width = ContentWidth(paper);
  const double step = width - kTemplateOverlap;

  const Language language = spoken.language;
  const std::string cutAbove =
      DrawingText(DrawingTextId::kCutFromBlowing, language, {FigureLength(length, spoken.unit)});
  const std::string cutBelow = DrawingText(DrawingTextId::kCutLine, language);
  const std::vector<std::string> noteLines = NoteLines(tube, language);

  // Top to bottom: the page's heading, a row of alignment crosses, the distances from the
  // blowing hole, the strip, the distances from the cut, the second row of crosses, then the
  // ruler and the title block along the bottom edge.
  std::vector<HoleTexts> texts;
  TemplatePageFrame frame;
  const auto layOut = [&](bool twoLines) {
    texts.clear();
    double aboveLength = EstimatedTextLength(cutAbove, kHoleTextHeight);
    double belowLength = EstimatedTextLength(cutBelow, kHoleTextHeight);
    for (const MeasuredHole& hole : tube.holes) {
      texts.push_back(TextsOf(hole, spoken, twoLines));
      for (const std::string& line : texts.back().above) {
        aboveLength = std::max(aboveLength, EstimatedTextLength(line, kHoleTextHeight));
      }
      belowLength = std::max(belowLength, EstimatedTextLength(texts.back().below, kHoleTextHeight));
    }
    frame.contentLeft = kTemplateMargin;
    frame.contentRight = paper.width - kTemplateMargin;
    frame.alignmentRows[0] = kTemplateMargin + kHeaderHeight + 8.0;
    frame.stripTop = frame.alignmentRows[0] + kAlignmentArm + 2.0 + aboveLength + kTextGap;
    frame.stripBottom = frame.stripTop + tube.outer;
    frame.alignmentRows[1] = frame.stripBottom + kTextGap + belowLength + 2.0 + kAlignmentArm;
    frame.rulerY = paper.height - kTemplateMargin - 15.0;
    frame.rulerLeft = kTemplateMargin + 5.0;
    frame.rulerLength = RulerLength(spoken.unit);
  };
  layOut(false);
  // The lower crosses must stay clear of the title block; the texts above the strip take two
  // lines where one would push them into it.
  if (frame.alignmentRows[1] + kAlignmentArm > TitleBlockTop(paper) - 2.0) {
    layOut(true);
  }
  const double axis = (frame.stripTop + frame.stripBottom) / 2.0;
  const double stripStart =
      -std::min(kStripLead, tube.holes.empty() ? kStripLead : tube.holes[0].diameter / 2.0 + 5.0);

  std::vector<TemplatePage> pages;
  for (int i = 0; i < count; ++i) {
    TemplatePage& page = pages.emplace_back();
    page.number = i + 1;
    page.count = count;
    page.frame = frame;
    page.frame.tubeAtLeft = -kStripLead + step * i;
    const double u0 = page.frame.tubeAtLeft;
    const double u1 = u0 + width;
    auto x = [&](double u) { return frame.contentLeft + (u - u0); };
    auto onPage = [&](double u) { return u >= u0 && u <= u1; };
    DrawnFigure& f = page.figure;
    f.width = paper.width;
    f.height = paper.height;

    const double headerY = kTemplateMargin + kHeaderHeight;
    f.Text({{frame.contentLeft, headerY},
            DrawingText(DrawingTextId::kPageHeading, language,
                        {std::to_string(page.number), std::to_string(count)}),
            kHeaderHeight,
            TextAlign::kStart,
            false,
            true});
    f.Text(
        {{frame.contentRight, headerY},
         DrawingText(DrawingTextId::kPageDirection, language, {UnitSymbol(spoken.unit, language)}),
         kSmallTextHeight,
         TextAlign::kEnd});

    const double from = std::max(u0, stripStart);
    const double to = std::min(u1, length);
    if (from < to) {
      f.Line({x(from), frame.stripTop}, {x(to), frame.stripTop}, Stroke::kOutline);
      f.Line({x(from), frame.stripBottom}, {x(to), frame.stripBottom}, Stroke::kOutline);
      f.Line({x(from), axis}, {x(to), axis}, Stroke::kCentre);
    }
    if (onPage(stripStart)) {
      f.Line({x(stripStart), frame.stripTop}, {x(stripStart), frame.stripBottom}, Stroke::kHidden);
    }

    for (std::size_t h = 0; h < tube.holes.size(); ++h) {
      const MeasuredHole& hole = tube.holes[h];
      if (!onPage(hole.fromBlowing)) {
        continue;
      }
      const double hx = x(hole.fromBlowing);
      const double r = hole.diameter / 2.0;
      f.Circle({hx, axis}, r, Stroke::kHole);
      f.Line({hx - r - kCrossHairOverhang, axis}, {hx + r + kCrossHairOverhang, axis},
             Stroke::kCrossHair);
      f.Line({hx, frame.stripTop - kCrossHairOverhang},
             {hx, frame.stripBottom + kCrossHairOverhang}, Stroke::kCrossHair);
      // Turned texts are centred on the cross-hair: half the letters' height to the right,
      // and two lines each side of it, the first on the left as it is read upwards.
      const double tx = hx + 0.35 * kHoleTextHeight;
      const std::vector<std::string>& above = texts[h].above;
      for (std::size_t line = 0; line < above.size(); ++line) {
        const double shift =
            (static_cast<double>(line) - static_cast<double>(above.size() - 1) / 2.0) *
            kLineSpacing * kHoleTextHeight;
        f.Text({{tx + shift, frame.stripTop - kTextGap},
                above[line],
                kHoleTextHeight,
                TextAlign::kStart,
                true});
      }
      f.Text({{tx, frame.stripBottom + kTextGap},
              texts[h].below,
              kHoleTextHeight,
              TextAlign::kEnd,
              true});
    }

    if (onPage(length)) {
      const double cx = x(length);
      f.Line({cx, frame.stripTop - kCutOverhang}, {cx, frame.stripBottom + kCutOverhang},
             Stroke::kCutLine);
      const double tx = cx + 0.35 * kHoleTextHeight + 1.5;
      f.Text({{tx, frame.stripTop - kTextGap},
              cutAbove,
              kHoleTextHeight,
              TextAlign::kStart,
              true,
              true});
      f.Text({{tx, frame.stripBottom + kTextGap},
              cutBelow,
              kHoleTextHeight,
              TextAlign::kEnd,
              true,
              true});
    }

    // The crosses in the middle of the length two pages share, on both of them.
    for (double row : frame.alignmentRows) {
      if (i > 0) {
        AddAlignmentCross(f, x(u0 + kTemplateOverlap / 2.0), row, page.number - 1, false, language);
      }
      if (i + 1 < count) {
        AddAlignmentCross(f, x(u1 - kTemplateOverlap / 2.0), row, page.number + 1, true, language);
      }
    }

    AddRuler(f, frame.rulerLeft, frame.rulerY, spoken);
    AddTitleBlock(f, tube, options, spoken, noteLines);
  }
  return pages;
}

}  // namespace sorvel

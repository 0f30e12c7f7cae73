#include "sheets/DrillingTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sheets/NoteNames.h"
#include "sheets/NumberText.h"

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

double ContentWidth(const PaperMm& paper) {
  return paper.width - 2.0 * kTemplateMargin;
}

std::string Millimetres(double value) {
  return FixedText(value, 5);
}

struct HoleTexts {
  std::string above;
  std::string below;
};

HoleTexts TextsOf(const MeasuredHole& hole) {
  const std::string diameter = "⌀" + Millimetres(hole.diameter);
  if (hole.pageHole == 0) {
    return {HoleLabel(hole) + "  " + diameter, "от среза " + Millimetres(hole.fromCut)};
  }
  return {HoleLabel(hole) + "  " + diameter + "  от свистка " + Millimetres(hole.fromBlowing),
          "от среза " + Millimetres(hole.fromCut)};
}

// Whether a title block's line holds `text`: it starts 2.5 mm inside the frame, and keeps as
// much clear of the frame's far side.
bool FitsTitleBlock(const std::string& text) {
  return EstimatedTextLength(text, kTitleTextHeight) <= kTitleBlockWidth - 5.0;
}

// Six notes to a line; fewer where notes carry their cents (sheets/NoteNames.h) and six would
// run past the block's frame.
std::vector<std::string> NoteLines(const TubeMeasures& tube) {
  std::vector<std::string> lines;
  std::string line;
  int onLine = 0;
  for (const MeasuredHole& hole : tube.holes) {
    if (hole.pageHole == 0) {
      continue;
    }
    const std::string note = HoleLabel(hole) + " " + NoteNameOf(hole.frequency, tube.noteReference);
    if (onLine == kNotesPerLine || (onLine > 0 && !FitsTitleBlock(line + ", " + note + ","))) {
      lines.push_back(line + ",");
      line.clear();
      onLine = 0;
    }
    line += (line.empty() ? (lines.empty() ? "Ноты: " : "") : ", ") + note;
    ++onLine;
  }
  const std::string end = "все закрыты " + NoteNameOf(tube.endFrequency, tube.noteReference);
  if (line.empty()) {
    line = "Ноты: " + end;
  } else if (FitsTitleBlock(line + "; " + end)) {
    line += "; " + end;
  } else {
    lines.push_back(line + ";");
    line = end;
  }
  lines.push_back(line);
  return lines;
}

void AddAlignmentCross(DrawnFigure& f, double x, double y, int otherPage, bool textLeft) {
  f.Line({x - kAlignmentArm, y}, {x + kAlignmentArm, y}, Stroke::kAlignment);
  f.Line({x, y - kAlignmentArm}, {x, y + kAlignmentArm}, Stroke::kAlignment);
  f.Circle({x, y}, kAlignmentRing, Stroke::kAlignment);
  const double offset = kAlignmentArm + 1.5;
  f.Text({{textLeft ? x - offset : x + offset, y + kSmallTextHeight / 2.0 - 0.4},
          "совместить с листом " + std::to_string(otherPage),
          kSmallTextHeight,
          textLeft ? TextAlign::kEnd : TextAlign::kStart});
}

void AddRuler(DrawnFigure& f, double left, double y) {
  f.Line({left, y}, {left + kRulerLength, y}, Stroke::kRuler);
  for (int mm = 0; mm <= static_cast<int>(kRulerLength); ++mm) {
    double tick = 1.5;
    if (mm == 0 || mm == static_cast<int>(kRulerLength)) {
      tick = 8.0;
    } else if (mm % 10 == 0) {
      tick = 5.0;
    } else if (mm % 5 == 0) {
      tick = 3.0;
    }
    f.Line({left + mm, y}, {left + mm, y - tick}, Stroke::kRuler);
  }
  f.Text({{left, y + 4.0}, "0", kSmallTextHeight, TextAlign::kMiddle});
  f.Text({{left + kRulerLength, y + 4.0}, "100 мм", kSmallTextHeight, TextAlign::kMiddle});
  f.Text({{left - 5.0, y + 9.0},
          "Перед сверлением проверьте линейкой: от 0 до 100 мм должно быть ровно 100 мм.",
          kSmallTextHeight});
  f.Text({{left - 5.0, y + 13.0},
          "Печатайте в масштабе 100 %, без подгонки под размер листа.",
          kSmallTextHeight});
}

void AddTitleBlock(DrawnFigure& f, const TubeMeasures& tube, const TemplateOptions& options,
                   const std::vector<std::string>& noteLines) {
  const double right = options.paper.width - kTemplateMargin;
  const double left = right - kTitleBlockWidth;
  const double bottom = options.paper.height - kTemplateMargin;
  const double top = bottom - kTitleBlockHeight;
  f.Line({left, top}, {right, top}, Stroke::kDimension);
  f.Line({right, top}, {right, bottom}, Stroke::kDimension);
  f.Line({right, bottom}, {left, bottom}, Stroke::kDimension);
  f.Line({left, bottom}, {left, top}, Stroke::kDimension);
  std::vector<std::string> lines = {
      "Sorvel — шаблон сверловки",
      "Канал " + Millimetres(tube.bore) + " мм, стенка " + Millimetres(tube.wall) +
          " мм, наружный диаметр " + Millimetres(tube.outer) + " мм",
  };
  lines.insert(lines.end(), noteLines.begin(), noteLines.end());
  lines.push_back("Положения: " + PositionSourceText(tube.source) + ". Дата: " + options.date);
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

std::string PageNumberText(int number, int count) {
  return "лист " + std::to_string(number) + " из " + std::to_string(count);
}

std::vector<TemplatePage> LayOutDrillingTemplate(const TubeMeasures& tube,
                                                 const TemplateOptions& options) {
  const PaperMm& paper = options.paper;
  const double length = std::max(tube.length, 0.0);
  const int count = TemplatePageCount(length, paper);
  const double width = ContentWidth(paper);
  const double step = width - kTemplateOverlap;

  std::vector<HoleTexts> texts;
  double aboveLength = 0.0;
  double belowLength = 0.0;
  for (const MeasuredHole& hole : tube.holes) {
    texts.push_back(TextsOf(hole));
    aboveLength = std::max(aboveLength, EstimatedTextLength(texts.back().above, kHoleTextHeight));
    belowLength = std::max(belowLength, EstimatedTextLength(texts.back().below, kHoleTextHeight));
  }
  const std::string cutAbove = "срез  от свистка " + Millimetres(length);
  const std::string cutBelow = "линия среза";
  aboveLength = std::max(aboveLength, EstimatedTextLength(cutAbove, kHoleTextHeight));
  belowLength = std::max(belowLength, EstimatedTextLength(cutBelow, kHoleTextHeight));
  const std::vector<std::string> noteLines = NoteLines(tube);

  // Top to bottom: the page's heading, a row of alignment crosses, the distances from the
  // blowing hole, the strip, the distances from the cut, the second row of crosses, then the
  // ruler and the title block along the bottom edge.
  TemplatePageFrame frame;
  frame.contentLeft = kTemplateMargin;
  frame.contentRight = paper.width - kTemplateMargin;
  frame.alignmentRows[0] = kTemplateMargin + kHeaderHeight + 8.0;
  frame.stripTop = frame.alignmentRows[0] + kAlignmentArm + 2.0 + aboveLength + kTextGap;
  frame.stripBottom = frame.stripTop + tube.outer;
  frame.alignmentRows[1] = frame.stripBottom + kTextGap + belowLength + 2.0 + kAlignmentArm;
  frame.rulerY = paper.height - kTemplateMargin - 15.0;
  frame.rulerLeft = kTemplateMargin + 5.0;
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
            "Шаблон сверловки — " + PageNumberText(page.number, count),
            kHeaderHeight,
            TextAlign::kStart,
            false,
            true});
    f.Text({{frame.contentRight, headerY},
            "от отверстия свистка (слева) до среза (справа), мм",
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
      // Turned texts are centred on the cross-hair: half the letters' height to the right.
      const double tx = hx + 0.35 * kHoleTextHeight;
      f.Text({{tx, frame.stripTop - kTextGap},
              texts[h].above,
              kHoleTextHeight,
              TextAlign::kStart,
              true});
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
        AddAlignmentCross(f, x(u0 + kTemplateOverlap / 2.0), row, page.number - 1, false);
      }
      if (i + 1 < count) {
        AddAlignmentCross(f, x(u1 - kTemplateOverlap / 2.0), row, page.number + 1, true);
      }
    }

    AddRuler(f, frame.rulerLeft, frame.rulerY);
    AddTitleBlock(f, tube, options, noteLines);
  }
  return pages;
}

}  // namespace sorvel

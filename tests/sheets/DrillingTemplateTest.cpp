// The pages of the drilling template for the worked whistle, and how many pages tubes of other
// lengths take. Distances are checked against the worked results sheet (testing/WorkedWhistle.h)
// and against the calculation's own positions, taken straight from the layout.
#include "sheets/drawing/DrillingTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "sheets/numbers/NumberText.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"
#include "tests/core/HoleLayoutReference.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;

constexpr double kExact = 1e-9;

// The worked sheet's positions: "from top/from end" of row 1 (blowing hole) to row 8 (end).
double WorkedFromTop(int row) {
  const std::string cell = testing::kWorkedResults[static_cast<std::size_t>(row)][2];
  return static_cast<double>(TextToNumber(cell.substr(0, cell.find('/'))));
}

struct PageCountCase {
  const char* name;
  double tubeLength;
  PaperSize paper;
  int pages;
};

void PrintTo(const PageCountCase& c, std::ostream* out) {
  *out << c.name;
}

// A4 landscape leaves 297 − 2·10 = 277 mm of tube a page, Letter 279.4 − 20 = 259.4 mm; the
// strip is the tube and 15 mm at either end; every further page adds its width less the 20 mm
// it shares with the page before: 257 mm on A4, 239.4 mm on Letter.
class TemplatePageCountTest : public ::testing::TestWithParam<PageCountCase> {};

TEST_P(TemplatePageCountTest, FitsTheStripWithOverlap) {
  const PageCountCase& c = GetParam();
  EXPECT_EQ(TemplatePageCount(c.tubeLength, LandscapePaper(c.paper)), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Tubes, TemplatePageCountTest,
    ::testing::Values(PageCountCase{"ShortTubeOnOnePage", 200.0, PaperSize::kA4, 1},
                      PageCountCase{"StripJustFillsOnePage", 247.0, PaperSize::kA4, 1},
                      PageCountCase{"HalfAMillimetreMoreTakesTwo", 247.5, PaperSize::kA4, 2},
                      PageCountCase{"StripJustFillsTwoPages", 504.0, PaperSize::kA4, 2},
                      PageCountCase{"WorkedWhistleOnA4", 605.7, PaperSize::kA4, 3},
                      PageCountCase{"WorkedWhistleOnLetter", 605.7, PaperSize::kLetter, 3},
                      PageCountCase{"LongFluteOnA4", 750.0, PaperSize::kA4, 3},
                      PageCountCase{"LongFluteTakesOneMoreOnLetter", 750.0, PaperSize::kLetter, 4}),
    [](const ::testing::TestParamInfo<PageCountCase>& info) { return info.param.name; });

// Unicode CLDR's supplemental data (measurementData, paperSize "US-Letter") lists the countries
// of Letter: BZ CA CL CO CR GT MX NI PA PH PR SV US VE; A4 is the paper of every other one.
TEST(PaperOfTerritoryTest, LetterWhereTheLocaleDataSaysAndA4Elsewhere) {
  const struct {
    const char* territory;
    PaperSize paper;
  } cases[] = {
      {"US", PaperSize::kLetter},
      {"CA", PaperSize::kLetter},
      {"MX", PaperSize::kLetter},
      {"PH", PaperSize::kLetter},
      {"CL", PaperSize::kLetter},
      {"PR", PaperSize::kLetter},
      {"BZ", PaperSize::kLetter},
      {"VE", PaperSize::kLetter},
      {"RU", PaperSize::kA4},
      {"GB", PaperSize::kA4},
      {"DE", PaperSize::kA4},
      {"BR", PaperSize::kA4},
      {"AR", PaperSize::kA4},
      {"AU", PaperSize::kA4},
      // A locale with no country (the C locale) and a code not in the list.
      {"", PaperSize::kA4},
      {"U", PaperSize::kA4},
      {"USA", PaperSize::kA4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaperOfTerritory(c.territory), c.paper) << '"' << c.territory << '"';
  }
}

class WorkedTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    design_ = testing::WorkedDesign();
    layout_ = testing::WorkedLayout();
    pages_ = LayOutDrillingTemplate(MeasureTube(design_, layout_), {A4(), "22.12.2026"});
    ASSERT_FALSE(pages_.empty());
  }

  static PaperMm A4() { return LandscapePaper(PaperSize::kA4); }

  // mm from the blowing hole's centre of an x on a page.
  static double TubeAt(const TemplatePage& page, double x) {
    return x - page.frame.contentLeft + page.frame.tubeAtLeft;
  }

  static std::vector<double> VerticalsAlongTube(const TemplatePage& page, Stroke stroke) {
    std::vector<double> found;
    for (const LineMm& line : page.figure.lines) {
      if (line.stroke == stroke && line.from.x == line.to.x) {
        found.push_back(TubeAt(page, line.from.x));
      }
    }
    return found;
  }

  static bool HasText(const TemplatePage& page, const std::string& text) {
    return std::any_of(page.figure.texts.begin(), page.figure.texts.end(),
                       [&](const TextMm& t) { return t.text == text; });
  }

  DesignState design_;
  HoleLayout layout_;
  std::vector<TemplatePage> pages_;
};

TEST_F(WorkedTemplateTest, PagesAreNumberedOfTheirCount) {
  ASSERT_EQ(pages_.size(), 3u);
  EXPECT_TRUE(HasText(pages_[0], "Шаблон сверловки — лист 1 из 3"));
  EXPECT_TRUE(HasText(pages_[1], "Шаблон сверловки — лист 2 из 3"));
  EXPECT_TRUE(HasText(pages_[2], "Шаблон сверловки — лист 3 из 3"));
}

TEST_F(WorkedTemplateTest, PagesCoverTheStripAndShareTheirOverlap) {
  const double width = A4().width - 2.0 * kTemplateMargin;
  EXPECT_LE(pages_.front().frame.tubeAtLeft, -kStripLead + kExact);
  EXPECT_GE(pages_.back().frame.tubeAtLeft + width, layout_.Position[1] - layout_.Position[0]);
  for (std::size_t i = 1; i < pages_.size(); ++i) {
    EXPECT_NEAR(pages_[i - 1].frame.tubeAtLeft + width - pages_[i].frame.tubeAtLeft,
                kTemplateOverlap, kExact);
  }
}

TEST_F(WorkedTemplateTest, EveryHoleHasItsCrossHairAtItsDistanceFromTheBlowingHole) {
  const auto& p = layout_.Position;
  const int n = design_.HoleCount;
  for (int h = 0; h <= n; ++h) {
    const double fromBlowing = h == 0 ? 0.0 : p[n - h + 2] - p[0];
    // The sheet rounds each position to a tenth: their difference is within two halves.
    EXPECT_NEAR(fromBlowing, WorkedFromTop(h) - WorkedFromTop(0), 0.1 + kExact) << "hole " << h;
    int shown = 0;
    for (const TemplatePage& page : pages_) {
      for (double at : VerticalsAlongTube(page, Stroke::kCrossHair)) {
        if (std::abs(at - fromBlowing) < 1e-6) {
          ++shown;
        }
      }
    }
    EXPECT_GE(shown, 1) << "hole " << h << " has no cross-hair at " << fromBlowing;
  }
}

TEST_F(WorkedTemplateTest, EachCrossHairGoesThroughACircleOfItsHole) {
  const TemplatePage& page = pages_[1];
  const double axis = (page.frame.stripTop + page.frame.stripBottom) / 2.0;
  ASSERT_EQ(page.figure.circles.size() - 4u, 6u) << "six tone holes and four alignment rings";
  for (const CircleMm& circle : page.figure.circles) {
    if (circle.stroke != Stroke::kHole) {
      continue;
    }
    EXPECT_NEAR(circle.centre.y, axis, kExact);
    EXPECT_NEAR(circle.radius, 4.0, kExact);
    const std::vector<double> crossHairs = VerticalsAlongTube(page, Stroke::kCrossHair);
    const double at = TubeAt(page, circle.centre.x);
    EXPECT_TRUE(std::any_of(crossHairs.begin(), crossHairs.end(),
                            [&](double x) { return std::abs(x - at) < kExact; }));
  }
}

TEST_F(WorkedTemplateTest, TheCutLineIsAtTheOpenEnd) {
  std::vector<double> cuts;
  for (const TemplatePage& page : pages_) {
    for (double at : VerticalsAlongTube(page, Stroke::kCutLine)) {
      cuts.push_back(at);
    }
  }
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_NEAR(cuts[0], layout_.Position[1] - layout_.Position[0], kExact);
  EXPECT_NEAR(cuts[0], WorkedFromTop(7) - WorkedFromTop(0), 0.1 + kExact);
  EXPECT_TRUE(HasText(pages_[2], "срез  от свистка 605.7"));
}

TEST_F(WorkedTemplateTest, HolesAreLabelledWithBothDistances) {
  // Row 1's gap is the blowing hole to tone hole 1; the "from end" halves are from the cut.
  EXPECT_TRUE(HasText(pages_[1], "№1  ⌀8.0  от свистка 272.6"));
  EXPECT_TRUE(HasText(pages_[1], "от среза 333.2"));
  EXPECT_TRUE(HasText(pages_[1], "от среза 99.6"));
  EXPECT_TRUE(HasText(pages_[0], "свисток  ⌀10.0"));
  EXPECT_TRUE(HasText(pages_[0], "от среза 605.7"));
}

TEST_F(WorkedTemplateTest, EveryPageHasATrueHundredMillimetreRuler) {
  for (const TemplatePage& page : pages_) {
    double longest = 0.0;
    std::vector<double> endTicks;
    for (const LineMm& line : page.figure.lines) {
      if (line.stroke != Stroke::kRuler) {
        continue;
      }
      if (line.from.y == line.to.y) {
        longest = std::max(longest, std::abs(line.to.x - line.from.x));
      } else if (std::abs(line.to.y - line.from.y) >= 8.0 - kExact) {
        endTicks.push_back(line.from.x);
      }
    }
    EXPECT_NEAR(longest, 100.0, kExact) << "page " << page.number;
    ASSERT_EQ(endTicks.size(), 2u) << "page " << page.number;
    EXPECT_NEAR(std::abs(endTicks[1] - endTicks[0]), 100.0, kExact);
    const auto label = [&](const std::string& text) {
      return std::find_if(page.figure.texts.begin(), page.figure.texts.end(),
                          [&](const TextMm& t) { return t.text == text; });
    };
    ASSERT_NE(label("0"), page.figure.texts.end());
    ASSERT_NE(label("100 мм"), page.figure.texts.end());
    EXPECT_NEAR(label("0")->at.x, std::min(endTicks[0], endTicks[1]), kExact);
    EXPECT_NEAR(label("100 мм")->at.x, std::max(endTicks[0], endTicks[1]), kExact);
    EXPECT_TRUE(HasText(
        page, "Перед сверлением проверьте линейкой: от 0 до 100 мм должно быть ровно 100 мм."));
  }
}

TEST_F(WorkedTemplateTest, AlignmentCrossesOfNeighbouringPagesAreOneSpotOfTheTube) {
  for (std::size_t i = 1; i < pages_.size(); ++i) {
    const std::vector<double> left = VerticalsAlongTube(pages_[i - 1], Stroke::kAlignment);
    const std::vector<double> right = VerticalsAlongTube(pages_[i], Stroke::kAlignment);
    const double lastOfLeft = *std::max_element(left.begin(), left.end());
    const double firstOfRight = *std::min_element(right.begin(), right.end());
    EXPECT_NEAR(lastOfLeft, firstOfRight, kExact) << "pages " << i << " and " << i + 1;
  }
  EXPECT_TRUE(HasText(pages_[0], "совместить с листом 2"));
  EXPECT_TRUE(HasText(pages_[1], "совместить с листом 1"));
  EXPECT_TRUE(HasText(pages_[1], "совместить с листом 3"));
}

TEST_F(WorkedTemplateTest, TitleBlockNamesTheTubeAndItsNotes) {
  for (const TemplatePage& page : pages_) {
    EXPECT_TRUE(HasText(page, "Канал 19.0 мм, стенка 3.0 мм, наружный диаметр 25.0 мм"));
    EXPECT_TRUE(HasText(page, "Ноты: №1 B4, №2 A4, №3 G4, №4 F4, №5 E4, №6 D4; все закрыты C4"));
    EXPECT_TRUE(HasText(page, "Положения: по расчёту. Дата: 22.12.2026"));
  }
}

// The worked whistle's notes with tone hole 2 at 415 Hz and tone hole 1 at 473.96 Hz, named at
// A4 = 415: 415 Hz is A4, 473.96 Hz 29.98 cents over B4 (465.82 Hz), and the 440 notes lie
// 1.24 to 1.30 cents over the notes a semitone up (1200 · log2(f / (415 · 2^(n/12)))).
TEST_F(WorkedTemplateTest, NotesAreNamedFromTheDesignsReference) {
  TubeMeasures tube = MeasureTube(design_, layout_);
  tube.holes[1].frequency = 473.96;
  tube.holes[2].frequency = 415.0;
  tube.noteReference = 415.0;
  const std::vector<TemplatePage> pages = LayOutDrillingTemplate(tube, {A4(), "22.12.2026"});
  // Six notes with their cents would run past the title block's frame: the open end goes on
  // a line of its own.
  EXPECT_TRUE(HasText(pages[0],
                      "Ноты: №1 B4 +30.0, №2 A4, №3 G4# +1.3, №4 F4# +1.3, №5 F4 +1.3, "
                      "№6 D4# +1.2;"));
  EXPECT_TRUE(HasText(pages[0], "все закрыты C4# +1.3"));
  tube.noteReference = 440.0;
  EXPECT_TRUE(HasText(LayOutDrillingTemplate(tube, {A4(), "22.12.2026"})[0],
                      "Ноты: №1 473.96 Гц, №2 G4#, №3 G4, №4 F4, №5 E4, №6 D4; все закрыты C4"));
}

// A template worded in English while the window speaks Russian (the documentation's pictures
// are drawn so) names a note off the list by its hertz in English too.
TEST_F(WorkedTemplateTest, ANoteNamedByItsHertzIsInTheTemplatesLanguage) {
  TubeMeasures tube = MeasureTube(design_, layout_);
  tube.holes[1].frequency = 473.96;
  const std::vector<TemplatePage> pages = LayOutDrillingTemplate(
      tube, {A4(), "2026-12-22"}, {Language::kEnglish, LengthUnit::kMillimetres});
  // The worked whistle's notes, hole 1 moved off the list; the open end on a line of its own.
  EXPECT_TRUE(HasText(pages[0],
                      "Notes: No. 1 473.96 Hz, No. 2 A4, No. 3 G4, No. 4 F4, No. 5 E4, No. 6 D4;"));
  EXPECT_TRUE(HasText(pages[0], "all closed C4"));
}

TEST_F(WorkedTemplateTest, RefinedPositionsSaySo) {
  const std::vector<TemplatePage> refined = LayOutDrillingTemplate(
      MeasureTube(design_, layout_, PositionSource::kRefined), {A4(), "22.12.2026"});
  EXPECT_TRUE(HasText(refined[0], "Положения: уточнённые. Дата: 22.12.2026"));
}

TEST_F(WorkedTemplateTest, FittedPositionsSaySo) {
  const std::vector<TemplatePage> fitted = LayOutDrillingTemplate(
      MeasureTube(design_, layout_, PositionSource::kFitted), {A4(), "22.12.2026"});
  EXPECT_TRUE(HasText(fitted[0], "Положения: по подгонке. Дата: 22.12.2026"));
}

TEST_F(WorkedTemplateTest, EverythingLiesWithinThePaperMargins) {
  for (const TemplatePage& page : pages_) {
    for (const LineMm& line : page.figure.lines) {
      for (const PointMm& point : {line.from, line.to}) {
        EXPECT_GE(point.x, kTemplateMargin - kExact);
        EXPECT_LE(point.x, A4().width - kTemplateMargin + kExact);
        EXPECT_GE(point.y, kTemplateMargin - kExact);
        EXPECT_LE(point.y, A4().height - kTemplateMargin + kExact);
      }
    }
  }
}

// Eleven notes named at 427.7 Hz, where the notes of 440 lie 49.1 cents over the grid
// (1200 · log2(440 / 427.7)): every one carries its cents, and the lines still end inside the
// title block's frame, whose bottom edge lies on the bottom margin.
TEST(ElevenHoleTemplateTest, NotesWithTheirCentsStayInsideTheTitleBlock) {
  const DesignState design = testing::ElevenHoleWhistle();
  TubeMeasures tube = MeasureTube(design, testing::PlacedByTheHoleCalculation(design));
  tube.noteReference = 427.7;
  const TemplatePage page = LayOutDrillingTemplate(tube, {LandscapePaper(PaperSize::kA4), ""})[0];
  double blockLeft = 1e9;
  double blockRight = -1e9;
  for (const LineMm& line : page.figure.lines) {
    const double bottom = LandscapePaper(PaperSize::kA4).height - kTemplateMargin;
    if (line.stroke == Stroke::kDimension && line.from.y == bottom && line.to.y == bottom) {
      blockLeft = std::min({blockLeft, line.from.x, line.to.x});
      blockRight = std::max({blockRight, line.from.x, line.to.x});
    }
  }
  int noteLines = 0;
  for (const TextMm& text : page.figure.texts) {
    // The title block's lines of notes, not the holes' own labels along the strip.
    const std::string& t = text.text;
    if (t.rfind("Ноты: ", 0) == 0 || t.find("все закрыты") != std::string::npos ||
        (t.rfind("№", 0) == 0 && t.back() == ',')) {
      ++noteLines;
      EXPECT_LE(text.at.x + EstimatedTextLength(text.text, text.height), blockRight) << text.text;
      EXPECT_GE(text.at.x, blockLeft) << text.text;
    }
  }
  EXPECT_GE(noteLines, 3) << "eleven notes with cents take three lines or more";
}

TEST(ElevenHoleTemplateTest, NotesGoOnTwoLines) {
  // C4 to D5 chromatic but the last: page hole 1 is D5.
  const DesignState design = testing::ElevenHoleWhistle();
  const HoleLayout layout = testing::PlacedByTheHoleCalculation(design);
  const auto pages =
      LayOutDrillingTemplate(MeasureTube(design, layout), {LandscapePaper(PaperSize::kA4), ""});
  const auto has = [&](const std::string& text) {
    return std::any_of(pages[0].figure.texts.begin(), pages[0].figure.texts.end(),
                       [&](const TextMm& t) { return t.text == text; });
  };
  EXPECT_TRUE(has("Ноты: №1 D5, №2 C5#, №3 B4, №4 A4, №5 G4, №6 F4#,"));
  EXPECT_TRUE(has("№7 F4, №8 E4, №9 D4#, №10 D4, №11 C4#; все закрыты C4"));
}

// The template of the worked whistle in the four ways a maker may ask for it.
const Spoken kWordings[] = {
    {Language::kRussian, LengthUnit::kMillimetres},
    {Language::kRussian, LengthUnit::kInches},
    {Language::kEnglish, LengthUnit::kMillimetres},
    {Language::kEnglish, LengthUnit::kInches},
};

std::vector<TemplatePage> WorkedPages(const Spoken& wording,
                                      PositionSource source = PositionSource::kCalculated) {
  return LayOutDrillingTemplate(
      MeasureTube(testing::WorkedDesign(), testing::WorkedLayout(), source),
      {LandscapePaper(PaperSize::kA4), "22.12.2026"}, wording);
}

std::string Describe(const Spoken& wording) {
  return std::string(wording.language == Language::kEnglish ? "English" : "Russian") + " in " +
         (wording.unit == LengthUnit::kInches ? "inches" : "mm");
}

// A steel rule's marks: 4 inches in 64 sixteenths, 25.4 / 16 = 1.5875 mm apart, the whole
// inches longer than the halves, the halves than the quarters, the quarters than the eighths,
// the eighths than the sixteenths; the ends longest, 4 × 25.4 = 101.6 mm apart.
TEST(InchTemplateTest, TheRulerIsFourInchesInSixteenths) {
  for (const Language language : {Language::kRussian, Language::kEnglish}) {
    const std::vector<TemplatePage> pages = WorkedPages({language, LengthUnit::kInches});
    for (const TemplatePage& page : pages) {
      SCOPED_TRACE(page.number);
      std::vector<LineMm> ticks;
      double baseline = 0.0;
      for (const LineMm& line : page.figure.lines) {
        if (line.stroke != Stroke::kRuler) {
          continue;
        }
        if (line.from.y == line.to.y) {
          baseline = std::abs(line.to.x - line.from.x);
        } else {
          ticks.push_back(line);
        }
      }
      EXPECT_NEAR(baseline, 101.6, kExact);
      ASSERT_EQ(ticks.size(), 65u);
      std::sort(ticks.begin(), ticks.end(),
                [](const LineMm& a, const LineMm& b) { return a.from.x < b.from.x; });
      const auto height = [&](int sixteenth) {
        const LineMm& tick = ticks[static_cast<std::size_t>(sixteenth)];
        return std::abs(tick.to.y - tick.from.y);
      };
      EXPECT_NEAR(ticks.front().from.x, page.frame.rulerLeft, kExact);
      EXPECT_NEAR(page.frame.rulerLength, 101.6, kExact);
      for (int i = 1; i <= 64; ++i) {
        EXPECT_NEAR(ticks[static_cast<std::size_t>(i)].from.x - ticks.front().from.x, 1.5875 * i,
                    kExact)
            << "tick " << i;
      }
      EXPECT_GT(height(0), height(16));
      EXPECT_EQ(height(64), height(0));
      EXPECT_GT(height(16), height(8));
      EXPECT_GT(height(8), height(4));
      EXPECT_GT(height(4), height(2));
      EXPECT_GT(height(2), height(1));
      EXPECT_EQ(height(48), height(16));
      EXPECT_EQ(height(40), height(8));
      EXPECT_EQ(height(44), height(4));
      EXPECT_EQ(height(62), height(2));
      EXPECT_EQ(height(63), height(1));
      const auto label = [&](const std::string& text) {
        return std::find_if(page.figure.texts.begin(), page.figure.texts.end(),
                            [&](const TextMm& t) { return t.text == text; });
      };
      const bool english = language == Language::kEnglish;
      const auto end = label(english ? "4 in" : "4 дюйма");
      ASSERT_NE(end, page.figure.texts.end());
      EXPECT_NEAR(end->at.x, ticks.back().from.x, kExact);
      ASSERT_NE(label("0"), page.figure.texts.end());
      EXPECT_NEAR(label("0")->at.x, ticks.front().from.x, kExact);
      EXPECT_NE(label(english ? "Before drilling, check with a rule: 0 to 4 in must be exactly "
                                "4 inches."
                              : "Перед сверлением проверьте линейкой: от 0 до 4 дюймов должно "
                                "быть ровно 4 дюйма."),
                page.figure.texts.end());
    }
  }
}

// The template prints at 1:1 in any unit: every mark lies where the millimetre pages put it.
TEST(InchTemplateTest, MarksLieWhereTheMillimetrePagesPutThem) {
  const std::vector<TemplatePage> millimetres = WorkedPages(kWordings[0]);
  for (const Spoken& wording : kWordings) {
    SCOPED_TRACE(Describe(wording));
    const std::vector<TemplatePage> pages = WorkedPages(wording);
    ASSERT_EQ(pages.size(), millimetres.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].frame.tubeAtLeft, millimetres[i].frame.tubeAtLeft);
      const auto marks = [](const TemplatePage& page) {
        std::vector<double> xs;
        for (const LineMm& line : page.figure.lines) {
          if ((line.stroke == Stroke::kCrossHair || line.stroke == Stroke::kCutLine ||
               line.stroke == Stroke::kAlignment) &&
              line.from.x == line.to.x) {
            xs.push_back(line.from.x);
          }
        }
        return xs;
      };
      EXPECT_EQ(marks(pages[i]), marks(millimetres[i])) << "page " << i + 1;
      ASSERT_EQ(pages[i].figure.circles.size(), millimetres[i].figure.circles.size());
      for (std::size_t c = 0; c < pages[i].figure.circles.size(); ++c) {
        EXPECT_EQ(pages[i].figure.circles[c].centre.x, millimetres[i].figure.circles[c].centre.x);
        EXPECT_EQ(pages[i].figure.circles[c].radius, millimetres[i].figure.circles[c].radius);
      }
    }
  }
}

// Every distance in inches is the exact decimal placement of tests/core/HoleLayoutReference.h
// over 25.4, to the thousandth: hole 1 at 272.568 mm from the blowing hole is 10.731 in, the
// cut at 605.745 mm 23.848 in. The drills: 8 mm is 20.157 sixty-fourths, the 5/16 drill; the
// blowing hole's 10 mm 25.197, the 25/64 drill, 9.921875 mm, 0.08 mm narrower.
TEST(InchTemplateTest, DistancesAreTheReferencePlacesInInches) {
  const std::vector<TemplatePage> pages = WorkedPages({Language::kRussian, LengthUnit::kInches});
  // The number after the last `word` in each text that holds it, on any page, once each.
  const auto numbersAfter = [&](const std::string& word) {
    std::set<double> found;
    for (const TemplatePage& page : pages) {
      for (const TextMm& text : page.figure.texts) {
        const std::size_t at = text.text.rfind(word);
        if (at != std::string::npos) {
          found.insert(static_cast<double>(TextToNumber(text.text.substr(at + word.size()))));
        }
      }
    }
    return std::vector<double>(found.begin(), found.end());
  };
  const double* p = reference::kSixHolePosition;
  std::vector<double> fromBlowing = {(p[1] - p[0]) / 25.4};  // the cut's
  std::vector<double> fromCut = {(p[1] - p[0]) / 25.4};      // the blowing hole's
  for (int h = 1; h <= 6; ++h) {
    fromBlowing.push_back((p[8 - h] - p[0]) / 25.4);
    fromCut.push_back((p[1] - p[8 - h]) / 25.4);
  }
  std::sort(fromBlowing.begin(), fromBlowing.end());
  std::sort(fromCut.begin(), fromCut.end());
  const std::vector<double> writtenFromBlowing = numbersAfter("от свистка ");
  const std::vector<double> writtenFromCut = numbersAfter("от среза ");
  ASSERT_EQ(writtenFromBlowing.size(), fromBlowing.size());
  ASSERT_EQ(writtenFromCut.size(), fromCut.size());
  for (std::size_t i = 0; i < fromBlowing.size(); ++i) {
    EXPECT_NEAR(writtenFromBlowing[i], fromBlowing[i], 0.0005);
    EXPECT_NEAR(writtenFromCut[i], fromCut[i], 0.0005);
  }
  const auto startsAnyText = [&](const std::string& prefix) {
    return std::any_of(pages.begin(), pages.end(), [&](const TemplatePage& page) {
      return std::any_of(page.figure.texts.begin(), page.figure.texts.end(),
                         [&](const TextMm& t) { return t.text.rfind(prefix, 0) == 0; });
    });
  };
  EXPECT_TRUE(startsAnyText("свисток  ⌀0.394 (25/64 -0.08 мм)"));
  for (int h = 1; h <= 6; ++h) {
    EXPECT_TRUE(startsAnyText("№" + std::to_string(h) + "  ⌀0.315 (5/16 ")) << h;
  }
  EXPECT_TRUE(startsAnyText("Канал 0.748 дюйм, стенка 0.118 дюйм, наружный диаметр 0.984 дюйм"));
  EXPECT_TRUE(startsAnyText("от отверстия свистка (слева) до среза (справа), дюйм"));
}

// The holes' texts keep off the title block along the bottom edge, however long the words
// and numbers: on A4 its frame's top lies 210 − 10 − 32 = 168 mm down the page.
TEST(InchTemplateTest, TheHolesTextsKeepOffTheTitleBlock) {
  const DesignState eleven = testing::ElevenHoleWhistle();
  const TubeMeasures tubes[] = {
      MeasureTube(testing::WorkedDesign(), testing::WorkedLayout()),
      MeasureTube(eleven, testing::PlacedByTheHoleCalculation(eleven)),
  };
  for (const TubeMeasures& tube : tubes) {
    for (const Spoken& wording : kWordings) {
      SCOPED_TRACE(Describe(wording));
      for (const TemplatePage& page :
           LayOutDrillingTemplate(tube, {LandscapePaper(PaperSize::kA4), "22.12.2026"}, wording)) {
        EXPECT_LE(page.frame.alignmentRows[1] + 4.0, 168.0);
        for (const TextMm& text : page.figure.texts) {
          if (!text.upwards) {
            continue;
          }
          const double length = EstimatedTextLength(text.text, text.height);
          const double top = text.align == TextAlign::kStart ? text.at.y - length : text.at.y;
          const double bottom = text.align == TextAlign::kStart ? text.at.y : text.at.y + length;
          EXPECT_GE(top, page.frame.alignmentRows[0]) << text.text;
          EXPECT_LE(bottom, page.frame.alignmentRows[1]) << text.text;
        }
      }
    }
  }
}

// Two lines above a hole stand either side of its cross-hair, so that neither hides it.
TEST(InchTemplateTest, TwoLinesAboveAHoleStandEitherSideOfItsCrossHair) {
  const std::vector<TemplatePage> pages = WorkedPages({Language::kEnglish, LengthUnit::kInches});
  const TemplatePage& page = pages[1];
  // Hole 1 lies 319.526 − 46.959 mm from the blowing hole (tests/core/HoleLayoutReference.h).
  const double* p = reference::kSixHolePosition;
  const double crossHair = page.frame.contentLeft + (p[7] - p[0]) - page.frame.tubeAtLeft;
  std::vector<const TextMm*> above;
  for (const TextMm& text : page.figure.texts) {
    if (text.upwards && text.align == TextAlign::kStart && std::abs(text.at.x - crossHair) < 5.0) {
      above.push_back(&text);
    }
  }
  ASSERT_EQ(above.size(), 2u);
  EXPECT_EQ(above[0]->text.rfind("No. 1  ⌀0.315 (5/16 ", 0), 0u) << above[0]->text;
  EXPECT_EQ(above[1]->text, "from blowing hole 10.731");
  // Turned a quarter left, a line's letters lie to the left of its baseline, 0.7 of its
  // height: the first line wholly left of the cross-hair, the second wholly right.
  EXPECT_LT(above[0]->at.x, crossHair);
  EXPECT_GT(above[1]->at.x - 0.7 * above[1]->height, crossHair);
}

TEST(EnglishTemplateTest, SaysNothingInRussianWhateverThePositionsAndUnit) {
  for (const PositionSource source : {PositionSource::kCalculated, PositionSource::kRefined,
                                      PositionSource::kFitted, PositionSource::kChosen}) {
    for (const LengthUnit unit : {LengthUnit::kMillimetres, LengthUnit::kInches}) {
      for (const TemplatePage& page : WorkedPages({Language::kEnglish, unit}, source)) {
        for (const TextMm& text : page.figure.texts) {
          EXPECT_FALSE(HasCyrillicLetter(text.text)) << text.text;
        }
      }
    }
  }
  const std::vector<TemplatePage> pages =
      WorkedPages({Language::kEnglish, LengthUnit::kMillimetres});
  const auto has = [&](std::size_t page, const std::string& wanted) {
    return std::any_of(pages[page].figure.texts.begin(), pages[page].figure.texts.end(),
                       [&](const TextMm& t) { return t.text == wanted; });
  };
  EXPECT_TRUE(has(0, "Drilling template — sheet 1 of 3"));
  EXPECT_TRUE(has(1, "No. 1  ⌀8.0  from blowing hole 272.6"));
  EXPECT_TRUE(has(0, "blowing hole  ⌀10.0"));
  EXPECT_TRUE(has(1, "lay over sheet 3"));
  EXPECT_TRUE(has(2, "cut  from blowing hole 605.7"));
  EXPECT_TRUE(has(0, "Bore 19.0 mm, wall 3.0 mm, outside diameter 25.0 mm"));
  EXPECT_TRUE(has(0, "Positions: as calculated. Date: 22.12.2026"));
  EXPECT_TRUE(has(0, "Before drilling, check with a rule: 0 to 100 mm must be exactly 100 mm."));
  EXPECT_TRUE(has(0, "100 mm"));
}

}  // namespace
}  // namespace sorvel

// The drawing of the worked whistle: every hole to scale at its place, the wall, the cut, and
// the distances a maker marks, checked against the worked results sheet.
#include "sheets/drawing/TubeDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sheets/numbers/NumberText.h"
#include "testing/WorkedDesign.h"
#include "tests/core/HoleLayoutReference.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;

// Geometry is compared in millimetres almost exactly, since coordinates are not rounded for
// display. The inch texts further down are, and get a tolerance of half their last decimal
// instead.
constexpr double kExact = 1e-9;

// Each test gets a newly measured and drawn tube. DrawTube is called without a wording here, so
// these tests also hold its default: Russian texts in millimetres.
class WorkedDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout_ = testing::WorkedLayout();
    drawing_ = DrawTube(MeasureTube(testing::WorkedDesign(), layout_));
  }

  // Matches a whole text, not a part of one: "605.7" is found only if it stands alone somewhere,
  // and "срез: 605.7" does not count for it.
  bool HasText(const std::string& text) const {
    const auto& texts = drawing_.figure.texts;
    return std::any_of(texts.begin(), texts.end(), [&](const TextMm& t) { return t.text == text; });
  }

  // The heights of the level lines drawn in one stroke, in ascending order, so that the last minus
  // the first is a positive distance. Lines of the same stroke that are not level, such as end
  // faces, are left out.
  std::vector<double> HorizontalsAt(Stroke stroke) const {
    std::vector<double> ys;
    for (const LineMm& line : drawing_.figure.lines) {
      if (line.stroke == stroke && line.from.y == line.to.y) {
        ys.push_back(line.from.y);
      }
    }
    std::sort(ys.begin(), ys.end());
    return ys;
  }

  HoleLayout layout_;
  TubeDrawing drawing_;
};

TEST_F(WorkedDrawingTest, HolesAreCirclesOfTheirDiametersAtTheirPositions) {
  const auto& p = layout_.Position;
  std::vector<double> expected = {0.0};
  for (int h = 1; h <= 6; ++h) {
    // Position 0 is the blowing hole and 1 the cut, and the tone holes are stored from the cut
    // upwards. Hole 1, nearest the blowing hole, is therefore at index 6 - 1 + 2 = 7 and hole 6 at
    // index 2, which puts the expected distances in the order the circles are drawn.
    expected.push_back(p[6 - h + 2] - p[0]);
  }
  const auto& circles = drawing_.figure.circles;
  ASSERT_EQ(circles.size(), expected.size());
  for (std::size_t i = 0; i < circles.size(); ++i) {
    EXPECT_NEAR(circles[i].centre.x - drawing_.frame.blowingHoleX, expected[i], kExact);
    EXPECT_NEAR(circles[i].centre.y, drawing_.frame.axisY, kExact);
    EXPECT_NEAR(circles[i].radius, i == 0 ? 5.0 : 4.0, kExact);
  }
}

// The bore is 19 mm and the wall is counted on both sides, so the outline is 19 + 2·3 = 25 mm
// across. The midpoint check ties the bore to the axis on which the holes' centres lie.
TEST_F(WorkedDrawingTest, WallAndBoreAreTheirDiametersApart) {
  const std::vector<double> outline = HorizontalsAt(Stroke::kOutline);
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_NEAR(outline[1] - outline[0], 19.0 + 2.0 * 3.0, kExact);
  const std::vector<double> bore = HorizontalsAt(Stroke::kHidden);
  ASSERT_EQ(bore.size(), 2u);
  EXPECT_NEAR(bore[1] - bore[0], 19.0, kExact);
  EXPECT_NEAR((bore[0] + bore[1]) / 2.0, drawing_.frame.axisY, kExact);
}

TEST_F(WorkedDrawingTest, TheCutLineIsAtTheOpenEnd) {
  std::vector<double> cuts;
  for (const LineMm& line : drawing_.figure.lines) {
    if (line.stroke == Stroke::kCutLine) {
      cuts.push_back(line.from.x - drawing_.frame.blowingHoleX);
    }
  }
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_NEAR(cuts[0], layout_.Position[1] - layout_.Position[0], kExact);
}

TEST_F(WorkedDrawingTest, DistancesAreWrittenFromTheBlowingHoleAndFromTheCut) {
  // Row 1's gap and the "from end" halves of rows 1 to 7 of the worked sheet.
  EXPECT_TRUE(HasText("№1: 272.6"));
  // Each distance is rounded from the exact one, not subtracted from rounded texts. Hole 1 lies
  // 272.568 mm from the blowing hole and the cut 605.745 mm, so 333.177 mm are left, written
  // 333.2; taking 272.6 from 605.7 would give 333.1.
  for (const char* fromCut : {"605.7", "333.2", "291.1", "246.3", "182.1", "163.2", "99.6"}) {
    EXPECT_TRUE(HasText(fromCut)) << fromCut;
  }
  EXPECT_TRUE(HasText("срез: 605.7"));
  EXPECT_TRUE(HasText("от свистка до среза 605.7"));
}

TEST_F(WorkedDrawingTest, EverythingLiesInsideTheFigure) {
  const DrawnFigure& f = drawing_.figure;
  for (const LineMm& line : f.lines) {
    for (const PointMm& point : {line.from, line.to}) {
      EXPECT_GE(point.x, 0.0);
      EXPECT_LE(point.x, f.width);
      EXPECT_GE(point.y, 0.0);
      EXPECT_LE(point.y, f.height);
    }
  }
  for (const TextMm& text : f.texts) {
    const double length = EstimatedTextLength(text.text, text.height);
    // y grows downwards. An upward text aligned to its start runs from its anchor towards smaller
    // y, so its far end is at y - length; one aligned to its end stops at the anchor and begins at
    // y + length. Both ends must stay within the height. A level text stands on its anchor, so its
    // top is one letter height above it.
    if (text.upwards) {
      const double top = text.align == TextAlign::kStart ? text.at.y - length : text.at.y;
      EXPECT_GE(top, 0.0) << text.text;
      EXPECT_LE(text.align == TextAlign::kStart ? text.at.y : text.at.y + length, f.height)
          << text.text;
    } else {
      EXPECT_GE(text.at.y - text.height, 0.0) << text.text;
    }
  }
}

// The worked whistle in inches: every distance is the exact decimal placement of
// tests/core/HoleLayoutReference.h over 25.4, to the thousandth; hole 1 lies 319.526 − 46.959 =
// 272.568 mm from the blowing hole, 10.731 in, and the cut 605.745 mm, 23.848 in.
TEST(InchDrawingTest, DistancesAreTheReferencePlacesInInches) {
  const TubeDrawing drawing =
      DrawTube(MeasureTube(testing::WorkedDesign(), testing::WorkedLayout()),
               {Language::kRussian, LengthUnit::kInches});
  const double* p = reference::kSixHolePosition;
  const auto inches = [](double mm) { return mm / 25.4; };
  // What follows `prefix` in the one text that starts with it, read as a number.
  const auto numberAfter = [&](const std::string& prefix) {
    std::vector<double> found;
    for (const TextMm& text : drawing.figure.texts) {
      if (text.text.rfind(prefix, 0) == 0) {
        found.push_back(static_cast<double>(TextToNumber(text.text.substr(prefix.size()))));
      }
    }
    EXPECT_EQ(found.size(), 1u) << prefix;
    return found.empty() ? -1.0 : found[0];
  };
  // The texts below the tube are the numbers alone, one a hole and a 0 at the cut.
  std::vector<double> belowTube;
  for (const TextMm& text : drawing.figure.texts) {
    if (text.upwards && text.align == TextAlign::kEnd) {
      belowTube.push_back(static_cast<double>(TextToNumber(text.text)));
    }
  }
  // The loop below indexes this list by hole number, so the count must hold first: entry 0 is the
  // blowing hole, 1 to 6 the tone holes, 7 the cut.
  ASSERT_EQ(belowTube.size(), 8u) << "the blowing hole, six tone holes and the cut";
  const double cut = inches(p[1] - p[0]);
  // Half a unit of the third decimal is the most that correct rounding can add: 605.745 / 25.4 =
  // 23.8482 is written 23.848, about 0.0002 away.
  EXPECT_NEAR(belowTube[0], cut, 0.0005);
  for (int h = 1; h <= 6; ++h) {
    SCOPED_TRACE(h);
    const double at = p[8 - h];
    EXPECT_NEAR(numberAfter("№" + std::to_string(h) + ": "), inches(at - p[0]), 0.0005);
    EXPECT_NEAR(belowTube[static_cast<std::size_t>(h)], inches(p[1] - at), 0.0005);
  }
  EXPECT_EQ(belowTube[7], 0.0);
  EXPECT_NEAR(numberAfter("срез: "), cut, 0.0005);
  EXPECT_NEAR(numberAfter("от свистка до среза "), cut, 0.0005);

  // 19 / 25.4 = 0.74803, 3 / 25.4 = 0.11811, 25 / 25.4 = 0.98425.
  const auto has = [&](const std::string& wanted) {
    return std::any_of(drawing.figure.texts.begin(), drawing.figure.texts.end(),
                       [&](const TextMm& t) { return t.text == wanted; });
  };
  EXPECT_TRUE(
      has("Труба: канал 0.748 дюйм, стенка 0.118 дюйм, наружный диаметр 0.984 дюйм; "
          "положения по расчёту"));
  EXPECT_TRUE(has("Расстояния от центра отверстия свистка, дюйм"));
  EXPECT_TRUE(has("Расстояния от среза, дюйм"));
}

// Only the words and numbers change: every hole is drawn where it was, at its own size.
TEST(InchDrawingTest, HolesStayWhereTheyAreInEveryLanguageAndUnit) {
  const TubeMeasures tube = MeasureTube(testing::WorkedDesign(), testing::WorkedLayout());
  const TubeDrawing millimetres = DrawTube(tube, {Language::kRussian, LengthUnit::kMillimetres});
  for (const Spoken wording : {Spoken{Language::kRussian, LengthUnit::kInches},
                               Spoken{Language::kEnglish, LengthUnit::kInches},
                               Spoken{Language::kEnglish, LengthUnit::kMillimetres}}) {
    const TubeDrawing other = DrawTube(tube, wording);
    ASSERT_EQ(other.figure.circles.size(), millimetres.figure.circles.size());
    for (std::size_t i = 0; i < other.figure.circles.size(); ++i) {
      // Places are taken from each drawing's own blowing hole, so a drawing whose frame begins
      // elsewhere on the page still compares equal. Radii do not depend on the frame and must be
      // identical.
      EXPECT_NEAR(other.figure.circles[i].centre.x - other.frame.blowingHoleX,
                  millimetres.figure.circles[i].centre.x - millimetres.frame.blowingHoleX, kExact);
      EXPECT_EQ(other.figure.circles[i].radius, millimetres.figure.circles[i].radius);
    }
  }
}

// The positions' source is named in the drawing's texts, so each source is drawn in both units to
// reach its wording. A drawing without texts would pass that loop, which is why exact English
// sentences are looked for afterwards.
TEST(EnglishDrawingTest, SaysNothingInRussianWhateverThePositions) {
  for (const PositionSource source : {PositionSource::kCalculated, PositionSource::kRefined,
                                      PositionSource::kFitted, PositionSource::kChosen}) {
    for (const LengthUnit unit : {LengthUnit::kMillimetres, LengthUnit::kInches}) {
      const TubeDrawing drawing =
          DrawTube(MeasureTube(testing::WorkedDesign(), testing::WorkedLayout(), source),
                   {Language::kEnglish, unit});
      for (const TextMm& text : drawing.figure.texts) {
        EXPECT_FALSE(HasCyrillicLetter(text.text)) << text.text;
      }
    }
  }
  const TubeDrawing drawing =
      DrawTube(MeasureTube(testing::WorkedDesign(), testing::WorkedLayout()),
               {Language::kEnglish, LengthUnit::kMillimetres});
  const auto has = [&](const std::string& wanted) {
    return std::any_of(drawing.figure.texts.begin(), drawing.figure.texts.end(),
                       [&](const TextMm& t) { return t.text == wanted; });
  };
  EXPECT_TRUE(
      has("Tube: bore 19.0 mm, wall 3.0 mm, outside diameter 25.0 mm; positions: "
          "as calculated"));
  EXPECT_TRUE(has("No. 1: 272.6"));
  EXPECT_TRUE(has("blowing hole to cut 605.7"));
}

}  // namespace
}  // namespace sorvel

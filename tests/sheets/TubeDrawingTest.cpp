// The drawing of the worked whistle: every hole to scale at its place, the wall, the cut, and
// the distances a maker marks, checked against the worked results sheet.
#include "sheets/TubeDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

constexpr double kExact = 1e-9;

class WorkedDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout_ = testing::WorkedLayout();
    drawing_ = DrawTube(MeasureTube(testing::WorkedDesign(), layout_));
  }

  bool HasText(const std::string& text) const {
    const auto& texts = drawing_.figure.texts;
    return std::any_of(texts.begin(), texts.end(), [&](const TextMm& t) { return t.text == text; });
  }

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

}  // namespace
}  // namespace sorvel

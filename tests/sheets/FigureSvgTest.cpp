// The SVG file of a small hand-made figure, read back by a real XML parser (pugixml): its size
// in millimetres, every line, circle and text at the figure's own coordinates with its pen,
// anchor and weight, the words a maker types kept whole through XML's escapes, the numbers
// with a point under a desktop that writes a comma, and the grey of an out-of-date layout.
#include "sheets/drawing/FigureSvg.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorvel {
namespace {

constexpr double kThousandth = 0.0005;
const std::string kTitle = "Чертёж трубы";

// A tube 100.5 mm from the blowing hole to the cut, drawn on a sheet 120.5 × 40.25 mm: the
// wall, the bore dashed, the axis dash-dotted, one hole, and texts of each anchor.
DrawnFigure SmallFigure() {
  DrawnFigure f;
  f.width = 120.5;
  f.height = 40.25;
  f.Line({10.0, 20.0}, {110.5, 20.0}, Stroke::kOutline);
  f.Line({10.0, 25.125}, {110.5, 25.125}, Stroke::kHidden);
  f.Line({5.0, 22.5}, {115.75, 22.5}, Stroke::kCentre);
  f.Circle({30.0, 22.5}, 4.5, Stroke::kHole);
  f.Text({{10.0, 8.0}, "Труба: канал 19.0 мм", 4.0, TextAlign::kStart, false, true});
  f.Text({{60.25, 36.0}, "от свистка до среза 100.5", 4.0, TextAlign::kMiddle});
  f.Text({{31.4, 15.0}, "№1: 20.0", 3.2, TextAlign::kEnd, true});
  return f;
}

double Number(const char* text) {
  double value = std::nan("");
  const std::string_view digits(text);
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  EXPECT_EQ(read.ec, std::errc()) << text;
  EXPECT_EQ(read.ptr, digits.data() + digits.size()) << "not a number alone: " << text;
  return value;
}

std::vector<double> Numbers(std::string_view text) {
  std::vector<double> values;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    double value = 0.0;
    const auto read = std::from_chars(at, end, value);
    if (read.ec != std::errc()) {
      ADD_FAILURE() << "not a list of numbers: " << text;
      break;
    }
    values.push_back(value);
    at = read.ptr;
  }
  return values;
}

// An attribute as SVG reads it: on the element, or on the nearest group round it.
std::string Inherited(pugi::xml_node node, const char* name) {
  for (; node; node = node.parent()) {
    if (const pugi::xml_attribute attribute = node.attribute(name)) {
      return attribute.value();
    }
  }
  return {};
}

class FigureSvgTest : public ::testing::Test {
 protected:
  void Read(const DrawnFigure& figure, const std::string& title, InkColour ink = {}) {
    svg_ = FigureSvg(figure, title, ink);
    const pugi::xml_parse_result parsed =
        document_.load_buffer(svg_.data(), svg_.size(),
                              pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    ASSERT_TRUE(parsed) << parsed.description() << " at byte " << parsed.offset << ":\n" << svg_;
    root_ = document_.child("svg");
    ASSERT_TRUE(root_) << svg_;
  }

  std::vector<pugi::xml_node> All(const char* name) const {
    std::vector<pugi::xml_node> found;
    for (const pugi::xpath_node& node :
         document_.select_nodes((std::string("//") + name).c_str())) {
      found.push_back(node.node());
    }
    return found;
  }

  std::string svg_;
  pugi::xml_document document_;
  pugi::xml_node root_;
};

TEST_F(FigureSvgTest, OpensTrueToScaleInMillimetresOnWhitePaper) {
  ASSERT_NO_FATAL_FAILURE(Read(SmallFigure(), kTitle));
  const pugi::xml_node declaration = document_.first_child();
  ASSERT_EQ(declaration.type(), pugi::node_declaration);
  EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
  EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
  EXPECT_STREQ(root_.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
  // One unit a millimetre, and the same size in millimetres.
  EXPECT_STREQ(root_.attribute("viewBox").value(), "0 0 120.5 40.25");
  EXPECT_STREQ(root_.attribute("width").value(), "120.5mm");
  EXPECT_STREQ(root_.attribute("height").value(), "40.25mm");
  EXPECT_EQ(std::string(root_.child_value("title")), kTitle) << "the Russian title byte for byte";

  // The paper comes first, under every mark, and covers the whole sheet.
  const pugi::xml_node paper = root_.child("rect");
  ASSERT_TRUE(paper);
  EXPECT_EQ(root_.find_child([](pugi::xml_node n) { return n.name() != std::string("title"); }),
            paper);
  EXPECT_EQ(Number(paper.attribute("x").value()), 0.0);
  EXPECT_EQ(Number(paper.attribute("y").value()), 0.0);
  EXPECT_NEAR(Number(paper.attribute("width").value()), 120.5, kThousandth);
  EXPECT_NEAR(Number(paper.attribute("height").value()), 40.25, kThousandth);
  EXPECT_EQ(Inherited(paper, "fill"), "#ffffff");
}

TEST_F(FigureSvgTest, EveryLineAndCircleAtItsPlaceWithItsPen) {
  const DrawnFigure figure = SmallFigure();
  ASSERT_NO_FATAL_FAILURE(Read(figure, kTitle));
  const std::vector<pugi::xml_node> lines = All("line");
  ASSERT_EQ(lines.size(), figure.lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const LineMm& line = figure.lines[i];
    EXPECT_NEAR(Number(lines[i].attribute("x1").value()), line.from.x, kThousandth);
    EXPECT_NEAR(Number(lines[i].attribute("y1").value()), line.from.y, kThousandth);
    EXPECT_NEAR(Number(lines[i].attribute("x2").value()), line.to.x, kThousandth);
    EXPECT_NEAR(Number(lines[i].attribute("y2").value()), line.to.y, kThousandth);
    // The pen the window paints the same line with.
    const StrokePen pen = PenOf(line.stroke);
    EXPECT_NEAR(Number(Inherited(lines[i], "stroke-width").c_str()), pen.width, kThousandth);
    EXPECT_EQ(Numbers(Inherited(lines[i], "stroke-dasharray")), pen.dashes);
    EXPECT_EQ(Inherited(lines[i], "stroke"), "#000000");
  }
  // Worked from the pens: the wall solid, the bore 2 mm dashes with 1 mm gaps, the axis
  // dash-dotted, each in millimetres of the paper, not in widths of the pen.
  EXPECT_EQ(Inherited(lines[0], "stroke-dasharray"), "");
  EXPECT_EQ(Numbers(Inherited(lines[1], "stroke-dasharray")), (std::vector<double>{2.0, 1.0}));
  EXPECT_EQ(Numbers(Inherited(lines[2], "stroke-dasharray")),
            (std::vector<double>{6.0, 1.0, 1.0, 1.0}));

  const std::vector<pugi::xml_node> circles = All("circle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(Number(circles[0].attribute("cx").value()), 30.0, kThousandth);
  EXPECT_NEAR(Number(circles[0].attribute("cy").value()), 22.5, kThousandth);
  EXPECT_NEAR(Number(circles[0].attribute("r").value()), 4.5, kThousandth);
  EXPECT_NEAR(Number(Inherited(circles[0], "stroke-width").c_str()), PenOf(Stroke::kHole).width,
              kThousandth);
  // A hole is a rim, not a filled disc that would hide its cross-hair.
  EXPECT_EQ(Inherited(circles[0], "fill"), "none");
  EXPECT_EQ(Inherited(circles[0], "stroke"), "#000000");
}

TEST_F(FigureSvgTest, TextsOnTheirBaselinesTurnedAnchoredAndBoldAsTheFigureSays) {
  const DrawnFigure figure = SmallFigure();
  ASSERT_NO_FATAL_FAILURE(Read(figure, kTitle));
  struct Expected {
    const char* anchor;
    const char* weight;     // empty: the normal weight
    const char* transform;  // empty: not turned
  };
  // Worked from the figure: the title bold and upright from its start, the overall length
  // centred, the hole's label turned a quarter left about its end on the baseline.
  const Expected expected[] = {
      {"start", "bold", ""},
      {"middle", "", ""},
      {"end", "", "rotate(-90 31.4 15)"},
  };
  const std::vector<pugi::xml_node> texts = All("text");
  ASSERT_EQ(texts.size(), figure.texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(figure.texts[i].text);
    const TextMm& text = figure.texts[i];
    EXPECT_EQ(std::string(texts[i].child_value()), text.text);
    EXPECT_NEAR(Number(texts[i].attribute("x").value()), text.at.x, kThousandth);
    EXPECT_NEAR(Number(texts[i].attribute("y").value()), text.at.y, kThousandth);
    EXPECT_NEAR(Number(Inherited(texts[i], "font-size").c_str()), text.height, kThousandth);
    EXPECT_EQ(Inherited(texts[i], "text-anchor"), expected[i].anchor);
    EXPECT_EQ(Inherited(texts[i], "font-weight"), expected[i].weight);
    EXPECT_EQ(Inherited(texts[i], "transform"), expected[i].transform);
    // The window's face first, then any sans-serif one, as the window falls back.
    EXPECT_EQ(Inherited(texts[i], "font-family"), std::string(kFigureTypeface) + ", sans-serif");
    EXPECT_EQ(Inherited(texts[i], "fill"), "#000000");
    EXPECT_EQ(Inherited(texts[i], "stroke"), "none");
  }
}

// A hole's label and the design's name are the maker's own words: XML's marks among them must
// neither break the file nor change on the way.
TEST_F(FigureSvgTest, MarksOfXmlInTheWordsArriveAsTyped) {
  DrawnFigure figure = SmallFigure();
  const std::string typed = "Ре <&\"'> «тест»  два пробела";
  figure.Text({{80.0, 30.0}, typed, 3.0});
  figure.Text({{80.0, 34.0}, std::string("a\x01") + "b", 3.0});
  const std::string title = "Чертёж \"Ре\" <&>";
  ASSERT_NO_FATAL_FAILURE(Read(figure, title));
  EXPECT_EQ(std::string(root_.child_value("title")), title);
  const std::vector<pugi::xml_node> texts = All("text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(std::string(texts[3].child_value()), typed) << "the two spaces too";
  EXPECT_EQ(std::string(Inherited(texts[3], "xml:space")), "preserve");
  // A control character XML cannot carry is left out, and the file still reads.
  EXPECT_EQ(std::string(texts[4].child_value()), "ab");
}

TEST_F(FigureSvgTest, NumbersToTheThousandthOfAMillimetre) {
  struct Case {
    const char* name;
    double value;
    const char* written;  // worked by hand
  };
  const Case cases[] = {
      {"a third", 1.0 / 3.0, "0.333"},
      {"a sum that binary does not hold", 0.1 + 0.2, "0.3"},
      {"a whole millimetre", 2.0, "2"},
      {"a length of the worked whistle", 652.7, "652.7"},
      {"left of the sheet", -12.25, "-12.25"},
      {"a hair left of zero", -0.0004, "0"},
      {"far below a pen's width", 1e-9, "0"},
      {"no number", std::nan(""), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnFigure figure;
    figure.width = 10.0;
    figure.height = 10.0;
    figure.Line({c.value, 1.0}, {2.0, 3.0}, Stroke::kDimension);
    ASSERT_NO_FATAL_FAILURE(Read(figure, kTitle));
    EXPECT_STREQ(root_.child("g").child("line").attribute("x1").value(), c.written);
  }
}

// The window puts the maker's locale into the C and C++ libraries: a German or Russian desktop
// writes 0,5, which an SVG reader takes for two numbers.
TEST_F(FigureSvgTest, NumbersWithAPointUnderADesktopThatWritesAComma) {
  struct RestoreLocale {
    std::locale cpp;
    std::string c = std::setlocale(LC_ALL, nullptr);
    ~RestoreLocale() {
      std::locale::global(cpp);
      std::setlocale(LC_ALL, c.c_str());
    }
  } restore;
  bool switched = false;
  // Linux's names, then Windows' own: MinGW's C++ library knows no named locale, while its C
  // library takes Windows' names.
  for (const char* commaLocale : {"de_DE.UTF-8", "ru_RU.UTF-8", "bg_BG.UTF-8",
                                  "German_Germany.1252", "Russian_Russia.1251"}) {
    try {
      std::locale::global(std::locale(commaLocale));
    } catch (const std::runtime_error&) {
      if (std::setlocale(LC_ALL, commaLocale) == nullptr) {
        continue;
      }
    }
    switched = std::string_view(std::localeconv()->decimal_point) == ",";
    if (switched) {
      break;
    }
  }
  if (!switched) {
    if (std::getenv("CI") != nullptr) {
      FAIL() << "no locale with a decimal comma (build them into LOCPATH, as tools/sorvel.sh does)";
    }
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  ASSERT_NO_FATAL_FAILURE(Read(SmallFigure(), kTitle));
  EXPECT_STREQ(root_.attribute("viewBox").value(), "0 0 120.5 40.25");
  EXPECT_STREQ(root_.attribute("width").value(), "120.5mm");
  EXPECT_EQ(svg_.find("25,125"), std::string::npos) << svg_;
  EXPECT_NE(svg_.find("25.125"), std::string::npos) << svg_;
}

TEST_F(FigureSvgTest, AnOutOfDateLayoutIsInkedGrey) {
  ASSERT_NO_FATAL_FAILURE(Read(SmallFigure(), kTitle, LayoutInk(LayoutAvailability::kOutOfDate)));
  // 150 of 255 in each colour, as the window greys it: 0x96.
  for (const char* mark : {"line", "circle"}) {
    for (const pugi::xml_node& node : All(mark)) {
      EXPECT_EQ(Inherited(node, "stroke"), "#969696") << mark;
    }
  }
  for (const pugi::xml_node& node : All("text")) {
    EXPECT_EQ(Inherited(node, "fill"), "#969696");
  }
  EXPECT_EQ(Inherited(root_.child("rect"), "fill"), "#ffffff") << "the paper stays white";

  ASSERT_NO_FATAL_FAILURE(Read(SmallFigure(), kTitle, LayoutInk(LayoutAvailability::kCurrent)));
  EXPECT_EQ(Inherited(All("line").front(), "stroke"), "#000000");
  EXPECT_EQ(Inherited(All("text").front(), "fill"), "#000000");
}

}  // namespace
}  // namespace sorvel

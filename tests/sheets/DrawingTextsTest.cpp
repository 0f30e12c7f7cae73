// The words of the drawing and the template: every text in Russian exactly as the figures have
// always printed it, every one in English too with the same numbers put in and no Russian
// left, and the holes and positions named in either language.
#include "sheets/texts/DrawingTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sheets/drawing/TubeMeasures.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;
using testing::Placeholders;

// One text of the catalogue, the arguments that fill its placeholders in order, and the finished
// sentence.
struct RussianCase {
  DrawingTextId id;
  std::vector<std::string> arguments;
  const char* text;  // as the drawing and the template have printed it
};

// The expected sentences are written out whole and not built from the patterns, so a change to any
// Russian pattern shows up here.
TEST(RussianDrawingTexts, AreTheFiguresOwnTexts) {
  const RussianCase cases[] = {
      {DrawingTextId::kTubeTitle,
       {"19.0 мм", "3.0 мм", "25.0 мм", "по расчёту"},
       "Труба: канал 19.0 мм, стенка 3.0 мм, наружный диаметр 25.0 мм; положения по расчёту"},
      {DrawingTextId::kFromBlowingTitle, {"мм"}, "Расстояния от центра отверстия свистка, мм"},
      {DrawingTextId::kFromCutTitle, {"мм"}, "Расстояния от среза, мм"},
      {DrawingTextId::kCutAbove, {"605.7"}, "срез: 605.7"},
      {DrawingTextId::kBlowingToCut, {"605.7"}, "от свистка до среза 605.7"},
      {DrawingTextId::kPageHeading, {"2", "3"}, "Шаблон сверловки — лист 2 из 3"},
      {DrawingTextId::kPageDirection, {"мм"}, "от отверстия свистка (слева) до среза (справа), мм"},
      {DrawingTextId::kToneHoleAbove, {"№1", "8.0", "272.6"}, "№1  ⌀8.0  от свистка 272.6"},
      {DrawingTextId::kHoleFromBlowing, {"272.6"}, "от свистка 272.6"},
      {DrawingTextId::kHoleFromCut, {"333.2"}, "от среза 333.2"},
      {DrawingTextId::kCutFromBlowing, {"605.7"}, "срез  от свистка 605.7"},
      {DrawingTextId::kCutLine, {}, "линия среза"},
      {DrawingTextId::kAlignWithSheet, {"2"}, "совместить с листом 2"},
      {DrawingTextId::kRulerEndMillimetres, {}, "100 мм"},
      {DrawingTextId::kRulerEndInches, {}, "4 дюйма"},
      {DrawingTextId::kRulerCheckMillimetres,
       {},
       "Перед сверлением проверьте линейкой: от 0 до 100 мм должно быть ровно 100 мм."},
      {DrawingTextId::kRulerCheckInches,
       {},
       "Перед сверлением проверьте линейкой: от 0 до 4 дюймов должно быть ровно 4 дюйма."},
      {DrawingTextId::kPrintAtFullScale,
       {},
       "Печатайте в масштабе 100 %, без подгонки под размер листа."},
      {DrawingTextId::kTitleProgram, {}, "Sorvel — шаблон сверловки"},
      {DrawingTextId::kTitleTube,
       {"19.0 мм", "3.0 мм", "25.0 мм"},
       "Канал 19.0 мм, стенка 3.0 мм, наружный диаметр 25.0 мм"},
      {DrawingTextId::kNotes, {"№1 B4, №2 A4"}, "Ноты: №1 B4, №2 A4"},
      {DrawingTextId::kAllClosed, {"C4"}, "все закрыты C4"},
      {DrawingTextId::kTitlePositions,
       {"по расчёту", "22.12.2026"},
       "Положения: по расчёту. Дата: 22.12.2026"},
      {DrawingTextId::kCalculated, {}, "по расчёту"},
      {DrawingTextId::kRefined, {}, "уточнённые"},
      {DrawingTextId::kFitted, {}, "по подгонке"},
      {DrawingTextId::kChosen, {}, "подобранные"},
      {DrawingTextId::kBlowingHoleLabel, {}, "свисток"},
      {DrawingTextId::kToneHoleLabel, {"3"}, "№3"},
  };
  // Gathers the ids that have a case. A set counts a repeated id once, so a duplicate row cannot
  // hide a text that has none.
  std::set<DrawingTextId> seen;
  for (const RussianCase& c : cases) {
    EXPECT_EQ(DrawingText(c.id, Language::kRussian, c.arguments), c.text);
    seen.insert(c.id);
  }
  // Ties the table to the catalogue: a text added there fails the test until it gets a row above.
  EXPECT_EQ(static_cast<int>(seen.size()), kDrawingTextCount) << "a text without its case here";
}

// A number the English left out would leave a hole without its distance on the strip.
TEST(EnglishDrawingTexts, EveryTextIsEnglishWithTheSameNumbers) {
  // Walks the ids by number, which relies on the enumerators running from 0 to kDrawingTextCount -
  // 1 without holes. A new text is then covered here with no change to this test.
  for (int i = 0; i < kDrawingTextCount; ++i) {
    const auto id = static_cast<DrawingTextId>(i);
    // Adds the Russian pattern to a failure's message, since the bare number would not say which
    // text is wrong.
    SCOPED_TRACE(DrawingPattern(id, Language::kRussian));
    const std::string english = DrawingPattern(id, Language::kEnglish);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    // Compares the patterns before anything is filled in. A placeholder missing from the English
    // would otherwise simply lose its number, with nothing in the finished sentence to show it.
    EXPECT_EQ(Placeholders(english), Placeholders(DrawingPattern(id, Language::kRussian)))
        << english;
  }
}

TEST(FigureNaming, HolesAndPositionsInEitherLanguage) {
  // Number 0 marks the blowing hole and gets a name of its own; other holes are labelled by their
  // number. The last two figures add up to the same 605.7 mm for both holes: 0.0 + 605.7 here and
  // 359.4 + 246.3 for the third.
  const MeasuredHole blowing{0, 10.0, 0.0, 0.0, 605.7};
  const MeasuredHole third{3, 8.0, 392.0, 359.4, 246.3};
  EXPECT_EQ(HoleLabel(blowing, Language::kRussian), "свисток");
  EXPECT_EQ(HoleLabel(third, Language::kRussian), "№3");
  EXPECT_EQ(HoleLabel(blowing, Language::kEnglish), "blowing hole");
  EXPECT_EQ(HoleLabel(third, Language::kEnglish), "No. 3");
  // Each source of positions with its name in both languages. This table is not checked for
  // completeness, so a new PositionSource needs its row added by hand.
  const struct {
    PositionSource source;
    const char* russian;
    const char* english;
  } sources[] = {
      {PositionSource::kCalculated, "по расчёту", "as calculated"},
      {PositionSource::kRefined, "уточнённые", "refined"},
      {PositionSource::kFitted, "по подгонке", "from the fitting"},
      {PositionSource::kChosen, "подобранные", "chosen drills"},
  };
  for (const auto& s : sources) {
    EXPECT_EQ(PositionSourceText(s.source, Language::kRussian), s.russian);
    EXPECT_EQ(PositionSourceText(s.source, Language::kEnglish), s.english);
  }
}

// Lengths as the figures write them: mm as the results sheet, five figures to a tenth; inches
// to the thousandth (19 / 25.4 = 0.74803…), a hole's diameter with its drill: 10 mm is
// 25.197 sixty-fourths, the 25/64 drill is 9.921875 mm, 0.078 mm narrower.
TEST(FigureLengths, InTheUnitChosen) {
  EXPECT_EQ(FigureLength(605.7, LengthUnit::kMillimetres), "605.7");
  // The decimal is kept even for a whole number of millimetres.
  EXPECT_EQ(FigureLength(8.0, LengthUnit::kMillimetres), "8.0");
  EXPECT_EQ(FigureLength(19.0, LengthUnit::kInches), "0.748");
  EXPECT_EQ(FigureDiameter(10.0, {Language::kRussian, LengthUnit::kMillimetres}), "10.0");
  // The signed figure is the drill less the hole, 9.921875 - 10 = -0.078, so a minus means the
  // drill is narrower. It stays in millimetres though the diameter is in inches, and the language
  // changes only the unit's name.
  EXPECT_EQ(FigureDiameter(10.0, {Language::kRussian, LengthUnit::kInches}),
            "0.394 (25/64 -0.08 мм)");
  EXPECT_EQ(FigureDiameter(10.0, {Language::kEnglish, LengthUnit::kInches}),
            "0.394 (25/64 -0.08 mm)");
  // The unit is part of this text, as the title's arguments need it; FigureLength gives the bare
  // number. 3 / 25.4 = 0.1181, written 0.118.
  EXPECT_EQ(FigureLengthWithUnit(19.0, {Language::kRussian, LengthUnit::kMillimetres}), "19.0 мм");
  EXPECT_EQ(FigureLengthWithUnit(3.0, {Language::kEnglish, LengthUnit::kInches}), "0.118 in");
}

}  // namespace
}  // namespace sorvel

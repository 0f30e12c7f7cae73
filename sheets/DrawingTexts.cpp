#include "sheets/DrawingTexts.h"

#include "sheets/NumberText.h"

namespace sorvel {

namespace {

// The figures' words as the drawing and the template have always printed them.
const char* RussianDrawingPattern(DrawingTextId id) {
  switch (id) {
    case DrawingTextId::kTubeTitle:
      return "Труба: канал {1}, стенка {2}, наружный диаметр {3}; положения {4}";
    case DrawingTextId::kFromBlowingTitle:
      return "Расстояния от центра отверстия свистка, {1}";
    case DrawingTextId::kFromCutTitle:
      return "Расстояния от среза, {1}";
    case DrawingTextId::kCutAbove:
      return "срез: {1}";
    case DrawingTextId::kBlowingToCut:
      return "от свистка до среза {1}";
    case DrawingTextId::kPageHeading:
      return "Шаблон сверловки — лист {1} из {2}";
    case DrawingTextId::kPageDirection:
      return "от отверстия свистка (слева) до среза (справа), {1}";
    case DrawingTextId::kToneHoleAbove:
      return "{1}  ⌀{2}  от свистка {3}";
    case DrawingTextId::kHoleFromBlowing:
      return "от свистка {1}";
    case DrawingTextId::kHoleFromCut:
      return "от среза {1}";
    case DrawingTextId::kCutFromBlowing:
      return "срез  от свистка {1}";
    case DrawingTextId::kCutLine:
      return "линия среза";
    case DrawingTextId::kAlignWithSheet:
      return "совместить с листом {1}";
    case DrawingTextId::kRulerEndMillimetres:
      return "100 мм";
    case DrawingTextId::kRulerEndInches:
      return "4 дюйма";
    case DrawingTextId::kRulerCheckMillimetres:
      return "Перед сверлением проверьте линейкой: от 0 до 100 мм должно быть ровно 100 мм.";
    case DrawingTextId::kRulerCheckInches:
      return "Перед сверлением проверьте линейкой: от 0 до 4 дюймов должно быть ровно 4 дюйма.";
    case DrawingTextId::kPrintAtFullScale:
      return "Печатайте в масштабе 100 %, без подгонки под размер листа.";
    case DrawingTextId::kTitleProgram:
      return "Sorvel — шаблон сверловки";
    case DrawingTextId::kTitleTube:
      return "Канал {1}, стенка {2}, наружный диаметр {3}";
    case DrawingTextId::kNotes:
      return "Ноты: {1}";
    case DrawingTextId::kAllClosed:
      return "все закрыты {1}";
    case DrawingTextId::kTitlePositions:
      return "Положения: {1}. Дата: {2}";
    case DrawingTextId::kCalculated:
      return "по расчёту";
    case DrawingTextId::kRefined:
      return "уточнённые";
    case DrawingTextId::kFitted:
      return "по подгонке";
    case DrawingTextId::kChosen:
      return "подобранные";
    case DrawingTextId::kBlowingHoleLabel:
      return "свисток";
    case DrawingTextId::kToneHoleLabel:
      return "№{1}";
  }
  return "";
}

// For a maker who reads English: short, since the holes' texts run along a narrow strip.
const char* EnglishDrawingPattern(DrawingTextId id) {
  switch (id) {
    case DrawingTextId::kTubeTitle:
      return "Tube: bore {1}, wall {2}, outside diameter {3}; positions: {4}";
    case DrawingTextId::kFromBlowingTitle:
      return "Distances from the centre of the blowing hole, {1}";
    case DrawingTextId::kFromCutTitle:
      return "Distances from the cut end, {1}";
    case DrawingTextId::kCutAbove:
      return "cut: {1}";
    case DrawingTextId::kBlowingToCut:
      return "blowing hole to cut {1}";
    case DrawingTextId::kPageHeading:
      return "Drilling template — sheet {1} of {2}";
    case DrawingTextId::kPageDirection:
      return "from the blowing hole (left) to the cut end (right), {1}";
    case DrawingTextId::kToneHoleAbove:
      return "{1}  ⌀{2}  from blowing hole {3}";
    case DrawingTextId::kHoleFromBlowing:
      return "from blowing hole {1}";
    case DrawingTextId::kHoleFromCut:
      return "from cut {1}";
    case DrawingTextId::kCutFromBlowing:
      return "cut  from blowing hole {1}";
    case DrawingTextId::kCutLine:
      return "cut line";
    case DrawingTextId::kAlignWithSheet:
      return "lay over sheet {1}";
    case DrawingTextId::kRulerEndMillimetres:
      return "100 mm";
    case DrawingTextId::kRulerEndInches:
      return "4 in";
    case DrawingTextId::kRulerCheckMillimetres:
      return "Before drilling, check with a rule: 0 to 100 mm must be exactly 100 mm.";
    case DrawingTextId::kRulerCheckInches:
      return "Before drilling, check with a rule: 0 to 4 in must be exactly 4 inches.";
    case DrawingTextId::kPrintAtFullScale:
      return "Print at 100 % scale, not fitted to the page.";
    case DrawingTextId::kTitleProgram:
      return "Sorvel — drilling template";
    case DrawingTextId::kTitleTube:
      return "Bore {1}, wall {2}, outside diameter {3}";
    case DrawingTextId::kNotes:
      return "Notes: {1}";
    case DrawingTextId::kAllClosed:
      return "all closed {1}";
    case DrawingTextId::kTitlePositions:
      return "Positions: {1}. Date: {2}";
    case DrawingTextId::kCalculated:
      return "as calculated";
    case DrawingTextId::kRefined:
      return "refined";
    case DrawingTextId::kFitted:
      return "from the fitting";
    case DrawingTextId::kChosen:
      return "chosen drills";
    case DrawingTextId::kBlowingHoleLabel:
      return "blowing hole";
    case DrawingTextId::kToneHoleLabel:
      return "No. {1}";
  }
  return "";
}

}  // namespace

const char* DrawingPattern(DrawingTextId id, Language language) {
  return language == Language::kEnglish ? EnglishDrawingPattern(id) : RussianDrawingPattern(id);
}

std::string DrawingText(DrawingTextId id, Language language,
                        const std::vector<std::string>& arguments) {
  return FillPattern(DrawingPattern(id, language), arguments);
}

std::string FigureLength(double mm, LengthUnit unit) {
  return unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
}

std::string FigureDiameter(double mm, const DrawingWording& wording) {
  return wording.unit == LengthUnit::kInches ? DiameterText(mm, wording.unit, wording.language)
                                             : FigureLength(mm, wording.unit);
}

std::string FigureLengthWithUnit(double mm, const DrawingWording& wording) {
  return FigureLength(mm, wording.unit) + " " + UnitSymbol(wording.unit, wording.language);
}

}  // namespace sorvel

// The window's own words, as it has always shown them.
#include "sheets/texts/DrawingTexts.h"

namespace sorvel {

// The figures' words as the drawing and the template have always printed them.
const char* RussianDrawingPattern(DrawingTextId id) {
  switch (id) {
    case DrawingTextId::kTubeTitle:
      // No colon stands before {4}, unlike the English: the phrase runs on from the noun, as in
      // "положения по расчёту".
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
    // After a bare 4 the noun is "дюйма", but after "до 4" in the check sentence it is "дюймов".
    // Another ruler length would need both forms looked at again.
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
    // A colon stands before {1} here, so the phrases for the positions must read well both after
    // it and straight after "положения" in kTubeTitle.
    case DrawingTextId::kTitlePositions:
      return "Положения: {1}. Дата: {2}";
    case DrawingTextId::kCalculated:
      return "по расчёту";
    // Plural, as is kChosen, to agree with "положения"; a new source of positions must agree with
    // it too.
    case DrawingTextId::kRefined:
      return "уточнённые";
    case DrawingTextId::kFitted:
      return "по подгонке";
    case DrawingTextId::kChosen:
      return "подобранные";
    case DrawingTextId::kBlowingHoleLabel:
      return "свисток";
    // The sign and the number stand together without a space, so hole 3 is "№3".
    case DrawingTextId::kToneHoleLabel:
      return "№{1}";
  }
  return "";
}

}  // namespace sorvel

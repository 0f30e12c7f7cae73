// The fitting window's catalogue: every text in Russian exactly as the window has always shown
// it, every text in English with no Russian left in it, and the lengths of the advice and the
// lines under the table in the unit the maker chose.
#include "sheets/texts/FittingTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sheets/fitting/FittingSheet.h"
#include "sheets/numbers/NumberSeparators.h"
#include "testing/MadeAdvice.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::MadeAdvice;

using testing::HasCyrillicLetter;
using testing::Placeholders;

// The window's language and unit for one test, and Russian in mm again after it.
class FittingTextsTest : public ::testing::Test {
 protected:
  // Both halves are set together, so a test that walks a table of cases can call this at the top
  // of each turn and carry nothing over from the case before.
  void Speak(Language language, LengthUnit unit) { spoken_ = {language, unit}; }
  // GoogleTest builds a new fixture object for each TEST_F, so what one test speaks can't reach
  // the next. The text functions take this value as an argument, which is why changing it between
  // two calls is enough to change language or unit.
  Spoken spoken_;
};

// One row of the expected catalogue. The letters stand for the first four arguments in order, so a
// wrong text shows at once which argument landed where; real numbers would hide two that had been
// swapped.
struct RussianText {
  // Not used to look the row up: rows are found by index. It is here so that the test can prove
  // that the row at index i belongs to the text with value i.
  FittingTextId id;
  const char* text;  // with the arguments "A", "B", "C", "D"
};

// Worked from the window as it reads today: the tests of the sheet and the window hold these
// texts, or the pieces the old code wrote them from.
const RussianText kRussian[] = {
    {FittingTextId::kHoleHeader, "Отверстие"},
    {FittingTextId::kNoteHeader, "Нота"},
    {FittingTextId::kTargetHeader, "Цель, Гц"},
    {FittingTextId::kPositionHeader, "Сверлено: положение от свистка, A"},
    {FittingTextId::kDiameterHeader, "Сверлено: диаметр, A"},
    {FittingTextId::kMeasuredHeader, "Гц: измерено"},
    {FittingTextId::kModelHeader, "Гц: модель"},
    {FittingTextId::kCentsHeader, "Центы"},
    {FittingTextId::kCorrectionHeader, "Поправка отверстия, A"},
    {FittingTextId::kAdviceHeader, "Что сделать: совет"},
    {FittingTextId::kNewTubeHeader, "Сверлить для новой трубы от свистка, A"},
    {FittingTextId::kFilledHeader, "Заделано, A"},
    {FittingTextId::kHoleTip,
     "Тоновое отверстие, считая от свистка; последняя строка — выходное отверстие"},
    {FittingTextId::kNoteTip, "Ближайшая к цели нота"},
    {FittingTextId::kTargetTip, "Частота, заданная для отверстия на странице «Частоты»"},
    {FittingTextId::kPositionTip,
     "От центра свистка до центра отверстия, как меряет шаблон; в последней строке — от центра "
     "свистка до среза. Пока не введено, стоит положение шаблона"},
    {FittingTextId::kDiameterTip,
     "Диаметр просверленного отверстия; пока не введён, стоит диаметр со страницы параметров. "
     "Пустая ячейка — отверстие ещё не просверлено"},
    {FittingTextId::kMeasuredTip,
     "Нота, которую труба звучит, когда открыты это отверстие и все ниже него; в последней "
     "строке — все отверстия закрыты. Пусто — не измерено"},
    {FittingTextId::kModelTip,
     "Нота подогнанной модели; у неизмеренной ноты «± N» — на сколько центов модель в ней "
     "уверена (на измеренных инструментах так ложатся две ноты из трёх), «±?» — пока не "
     "измерена нижняя нота"},
    {FittingTextId::kCentsTip,
     "Измеренная нота против цели, где измерено, иначе нота модели: минус — ниже цели, плюс — "
     "выше"},
    {FittingTextId::kCorrectionTip,
     "На сколько длиннее (плюс) или короче (минус) модели звучит открытое отверстие по своей "
     "измеренной ноте; её перенесёт и новая труба. «предел» — поправка упёрлась в границу, и "
     "модель не дотягивает до измеренной ноты"},
    {FittingTextId::kAdviceTip, "Что сделать с отверстием, чтобы нота встала в строй"},
    {FittingTextId::kNewTubeTip,
     "Где сверлить отверстие на новой трубе той же работы с диаметрами со страницы параметров; "
     "в последней строке — где отрезать"},
    {FittingTextId::kFilledTip,
     "Сколько заделано со стороны свистка после сверления, как советовало «заделать»: модель "
     "слышит оставшийся овал как круглое отверстие той же площади с центром, сдвинутым на "
     "половину заделанного от свистка. Пусто — не заделано"},
    {FittingTextId::kOpenEnd, "Выходное отверстие"},
    {FittingTextId::kNoResults, "Нет результатов расчёта: откройте страницу «Результаты»."},
    {FittingTextId::kOutOfDate,
     "Результаты относятся к прежним данным. Снова откройте страницу «Результаты», чтобы "
     "пересчитать."},
    {FittingTextId::kBadCells,
     "Модель ждёт, пока отмеченные ячейки не будут исправлены: причина — в подсказке ячейки."},
    {FittingTextId::kNoTube,
     "Модель не может взять эту трубу: края отверстий сходятся, отверстие не уже канала или "
     "заходит за срез."},
    {FittingTextId::kDiverges, "измерения и модель расходятся: проверьте положения и диаметры"},
    {FittingTextId::kNoFittedPositions,
     "Положений по подгонке для этого расчёта нет: модель не смогла разместить отверстия новой "
     "трубы. Выберите положения по расчёту !"},
    {FittingTextId::kNotNumber, "«A» — не число."},
    {FittingTextId::kNegative, "Число не может быть меньше нуля."},
    {FittingTextId::kNotPositive, "Нужно число больше нуля."},
    {FittingTextId::kMeetsBlowingHole,
     "Отверстие за пределами трубы: его край заходит на свисток."},
    {FittingTextId::kPastCut, "Отверстие за пределами трубы: от центра свистка до среза всего A."},
    {FittingTextId::kOutOfOrder,
     "Отверстия не по порядку: отверстие должно быть дальше от свистка, чем отверстие A (B)."},
    {FittingTextId::kWiderThanBore, "Отверстие шире канала трубы (A)."},
    {FittingTextId::kFilledShut, "Заделано не меньше ширины отверстия (A): отверстия не осталось."},
    {FittingTextId::kFarFromTarget,
     "Нота дальше октавы от цели (A Гц): измерена не та нота или не то отверстие."},
    {FittingTextId::kWiderThanDrills, "Отверстие шире самого широкого сверла (A)."},
    {FittingTextId::kInTune, "в строю"},
    {FittingTextId::kNotDrilled, "не просверлено: сверлить по столбцу «для новой трубы»"},
    {FittingTextId::kNoNote, "модель не находит ноту"},
    {FittingTextId::kEnlarge, "рассверлить до A (B)"},
    {FittingTextId::kEnlargeShort, "рассверлить до A, останется B; или заделать и сверлить на C"},
    {FittingTextId::kFill, "заделать A со стороны свистка"},
    {FittingTextId::kFillMore, "заделать ещё A со стороны свистка, всего B"},
    {FittingTextId::kCutEnd, "подрезать на A"},
    {FittingTextId::kTubeShort, "труба коротка на A"},
    // New with the advice that cuts last and says what a hole out of reach would need.
    {FittingTextId::kCutEndAfterHoles, "сначала отверстия, затем подрезать на A"},
    {FittingTextId::kEnlargeShortNeeds,
     "рассверлить до A, останется B; или заделать и сверлить на C; на месте ноту даст "
     "отверстие D — {5} % канала, стенка между краями {6}"},
    {FittingTextId::kOutOfReach,
     "в пределах не дотянуть: при A останется B; на месте ноту даст отверстие C — D % канала, "
     "стенка между краями {5}"},
    {FittingTextId::kOutOfReachHere,
     "в пределах не дотянуть: при A останется B; на этом месте ноту не даст никакое отверстие, "
     "какое здесь поместится"},
    {FittingTextId::kAtBound, "A, предел"},
    {FittingTextId::kInTuneWithinSpread, "в строю в пределах разброса замеров (±A цента)"},
    {FittingTextId::kFilledCell, "A → ⌀ B на C"},
    {FittingTextId::kFilledHeard,
     "Модель слышит круглое отверстие той же площади, что оставшийся овал: ⌀ A, центр в B от "
     "центра свистка"},
    {FittingTextId::kCaptures, "Замеров: A, их разброс ±B цента; среднее известно до ±C цента"},
    {FittingTextId::kOneCapture,
     "Один замер: нота держалась с разбросом ±A цента; замер известен до ±B цента"},
    {FittingTextId::kShorterThanCalculation, "Свисток звучит как труба на A короче расчёта"},
    {FittingTextId::kLongerThanCalculation, "Свисток звучит как труба на A длиннее расчёта"},
    {FittingTextId::kFitSummary,
     "Подгонка: верх трубы A над центром свистка, общая поправка тоновых отверстий B. "
     "Отклонение измеренных нот (ср. кв.): до поправки отверстий C, после D цента."},
    {FittingTextId::kBlowingEndAtRim,
     "Верх трубы держится на пределе, у края свистка (A над центром): нижняя нота выше, чем даёт "
     "любая длина над свистком, — проверьте длину трубы и ноту."},
    {FittingTextId::kBlowingEndAtLength,
     "Верх трубы держится на пределе, на длину трубы над центром свистка (A): нижняя нота ниже, "
     "чем может сыграть модель, — проверьте длину трубы и ноту."},
    {FittingTextId::kCommonAtLongest,
     "Общая поправка тоновых отверстий держится на пределе, на толщину стенки (A): отверстия "
     "звучат ниже, чем модель может объяснить, и неизмеренные могут оказаться ниже модели."},
    {FittingTextId::kCommonAtShortest,
     "Общая поправка тоновых отверстий держится на пределе, на толщину стенки (A): отверстия "
     "звучат выше, чем модель может объяснить, и неизмеренные могут оказаться выше модели."},
    // New with the lengths a tube taught that the next tube's bounds hold.
    {FittingTextId::kTaughtBlowingEndAtRim,
     "Перенесённый верх трубы (A над центром свистка) ниже края свистка: модель берёт B."},
    {FittingTextId::kTaughtBlowingEndAtLength,
     "Перенесённый верх трубы (A над центром свистка) дальше длины трубы: модель берёт B."},
    {FittingTextId::kTaughtCommonAtLongest,
     "Перенесённая общая поправка (A) больше толщины стенки: модель берёт B."},
    {FittingTextId::kTaughtCommonAtShortest,
     "Перенесённая общая поправка (A) убавляет больше толщины стенки: модель берёт B."},
    {FittingTextId::kTaughtOwnHeld,
     "Перенесённая поправка отверстия A (B) за пределом его диаметра и стенки: модель берёт C."},
    {FittingTextId::kNoNewTubeNarrower,
     "Для новой трубы мест нет: при диаметре со страницы параметров отверстие A сходится краем "
     "с отверстием B и всё ещё звучит выше на C. Место даст отверстие A в D."},
    {FittingTextId::kNoNewTubeWider,
     "Для новой трубы мест нет: при диаметре со страницы параметров отверстие A сходится краем "
     "с отверстием B и всё ещё звучит ниже на C. Место даст отверстие A в D."},
    {FittingTextId::kNoNewTubeNoRoom,
     "Для новой трубы мест нет: при диаметрах со страницы параметров отверстие A сходится краем "
     "с отверстием B и всё ещё не в строю на C; места не даёт ни один диаметр отверстия A."},
    {FittingTextId::kNoNewTube,
     "Для новой трубы мест нет: при диаметрах со страницы параметров модель не сводит все ноты в "
     "строй (дальняя — на A)."},
    {FittingTextId::kCentOne, "A цент"},
    {FittingTextId::kCentsFew, "A цента"},
    {FittingTextId::kCentsMany, "A центов"},
};

// Walks the catalogue and the table side by side. A new text needs its row at the same place as
// its id: the size check catches a missing row and the id check catches one put in the wrong
// place.
TEST_F(FittingTextsTest, EveryTextReadsInRussianAsTheWindowHasAlwaysShownIt) {
  // Has to stop the test, not just report: the loop below runs to kFittingTextIdCount and would
  // read past the end of a shorter table.
  ASSERT_EQ(std::size(kRussian), static_cast<std::size_t>(kFittingTextIdCount));
  for (int i = 0; i < kFittingTextIdCount; ++i) {
    const RussianText& expected = kRussian[i];
    // Also an ASSERT, because one row inserted or dropped shifts the rows after it, and going on
    // would report a wrong text for each of them instead of the one real cause.
    ASSERT_EQ(static_cast<int>(expected.id), i) << "the table follows the catalogue's order";
    // Four arguments are given to every pattern, whatever it needs. One with no placeholders comes
    // out unchanged, and one with more than four keeps the rest as written, which is why the rows
    // for the needed hole still hold {5} and {6}. A mismatch here only reports, so one run lists
    // all the texts that differ.
    EXPECT_EQ(FillPattern(FittingPattern(expected.id, Language::kRussian), {"A", "B", "C", "D"}),
              expected.text);
  }
}

// Checks properties instead of wording, so English may be reworded freely as long as it is there,
// holds no Cyrillic letter and uses the placeholders of its Russian twin. The wording itself is
// held, for a sample of texts, by the tests further down.
TEST_F(FittingTextsTest, EveryTextHasEnglishWithNoRussianAndTheSameArguments) {
  for (int i = 0; i < kFittingTextIdCount; ++i) {
    // The cast relies on the ids running from 0 without gaps, which the Russian test proves by
    // comparing each id with its index.
    const auto id = static_cast<FittingTextId>(i);
    const std::string english = FittingPattern(id, Language::kEnglish);
    // Needed beside the next check, since an empty string has no Cyrillic letter and would pass
    // it. The index is printed because an empty text can't name itself.
    EXPECT_FALSE(english.empty()) << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    // One list of arguments fills the pattern in both languages. A placeholder missing from the
    // English would silently drop a length or a count from the sentence, and an extra one would
    // stay on screen as a bare number in braces.
    EXPECT_EQ(Placeholders(english), Placeholders(FittingPattern(id, Language::kRussian)))
        << english;
  }
}

// Goes through FittingHeader, which takes a column instead of a text id, so it covers two steps:
// that the column finds its own text, and that the unit's name in the spoken language replaces the
// letter A of the Russian table.
TEST_F(FittingTextsTest, HeadersNameTheUnitOfTheirLengths) {
  struct Case {
    Language language;
    LengthUnit unit;
    FittingColumn column;
    const char* header;
  };
  // Both languages appear with both units. The two columns in Hz are asked for in inches on
  // purpose: their headers hold no length, so the unit must leave them alone.
  const Case cases[] = {
      {Language::kRussian, LengthUnit::kMillimetres, FittingColumn::kPosition,
       "Сверлено: положение от свистка, мм"},
      {Language::kRussian, LengthUnit::kInches, FittingColumn::kDiameter,
       "Сверлено: диаметр, дюйм"},
      {Language::kRussian, LengthUnit::kInches, FittingColumn::kNewTube,
       "Сверлить для новой трубы от свистка, дюйм"},
      {Language::kRussian, LengthUnit::kInches, FittingColumn::kTargetHz, "Цель, Гц"},
      {Language::kEnglish, LengthUnit::kMillimetres, FittingColumn::kOwnCorrection,
       "Hole correction, mm"},
      {Language::kEnglish, LengthUnit::kInches, FittingColumn::kPosition,
       "Drilled: position from the blowing hole, in"},
      {Language::kEnglish, LengthUnit::kInches, FittingColumn::kMeasured, "Hz: measured"},
  };
  for (const Case& c : cases) {
    Speak(c.language, c.unit);
    EXPECT_EQ(FittingHeader(c.column, spoken_), c.header);
  }
  // Each header's tooltip is its own column's.
  Speak(Language::kRussian, LengthUnit::kMillimetres);
  // A tip names no unit, so one setting is enough here. The two columns asked for have quite
  // different tips, so a function that gave one tip for everything would fail.
  EXPECT_EQ(FittingHeaderTip(FittingColumn::kAdvice, spoken_),
            "Что сделать с отверстием, чтобы нота встала в строй");
  EXPECT_EQ(FittingHeaderTip(FittingColumn::kHole, spoken_),
            "Тоновое отверстие, считая от свистка; последняя строка — выходное отверстие");
}

// Inches by hand: 7.4 mm = 0.2913 in, and the nearest 1/64 drill is 19/64 = 7.5406 mm, 0.14 mm
// over; 9.9 mm = 0.3898 in, 25/64 = 9.9219 mm, 0.02 over;
// 402.25 mm = 15.8366 in; 0.8 mm = 0.0315 in; 3.25 mm = 0.1280 in; 4 mm = 0.1575 in.
TEST_F(FittingTextsTest, AdviceInEnglishAndInchesGivesTheDrillAndTheLengths) {
  using fitting::AdviceKind;
  // Language and unit vary separately because the text depends on both: Russian in inches keeps
  // the drill's fraction and the offset in mm, and changes only the words around them.
  struct Case {
    Language language;
    LengthUnit unit;
    // The advice holds its lengths in millimetres whatever the unit of the case; turning them into
    // inches is left to the text.
    fitting::Advice advice;
    const char* text;
  };
  // After the kind, the numbers given to MadeAdvice surface in the texts as the diameter to
  // enlarge to, the cents gained, the cents that remain, the place to drill at, the length to fill
  // and the length at the tube's end. Millimetres show one decimal and inches three, rounded from
  // the full value: 0.8 / 25.4 = 0.031496 gives 0.031, though 0.0315 would suggest 0.032. In
  // kEnlargeShort a place of 0 turns the text to "out of reach", and Needing adds the hole that
  // would do.
  const Case cases[] = {
      {Language::kEnglish, LengthUnit::kMillimetres,
       MadeAdvice(AdviceKind::kInTune, 0, 0, 0, 0, 0, 0), "in tune"},
      {Language::kEnglish, LengthUnit::kMillimetres,
       MadeAdvice(AdviceKind::kEnlarge, 7.4, 12.2, 0, 0, 0, 0), "enlarge to 7.4 mm (+12 cents)"},
      {Language::kEnglish, LengthUnit::kMillimetres,
       MadeAdvice(AdviceKind::kEnlarge, 8.1, 1.4, 0, 0, 0, 0), "enlarge to 8.1 mm (+1 cent)"},
      {Language::kEnglish, LengthUnit::kInches,
       MadeAdvice(AdviceKind::kEnlarge, 7.4, 12.2, 0, 0, 0, 0),
       "enlarge to 0.291 in (19/64 +0.14 mm) (+12 cents)"},
      {Language::kRussian, LengthUnit::kInches,
       MadeAdvice(AdviceKind::kEnlarge, 7.4, 12.2, 0, 0, 0, 0),
       "рассверлить до 0.291 дюйм (19/64 +0.14 мм) (+12 центов)"},
      {Language::kEnglish, LengthUnit::kInches,
       MadeAdvice(AdviceKind::kEnlargeShort, 9.9, 20.0, -6.3, 402.25, 0, 0),
       "enlarge to 0.390 in (25/64 +0.02 mm), -6 cents will remain; or fill it and drill at "
       "15.837 in"},
      {Language::kEnglish, LengthUnit::kInches, MadeAdvice(AdviceKind::kFill, 0, 0, 0, 0, 0.8, 0),
       "fill 0.031 in on the blowing hole's side"},
      // A hole 1 mm filled, told to fill 0.8 mm more: «Заделано» will hold 1.8 mm in all.
      {Language::kRussian, LengthUnit::kMillimetres,
       testing::FilledBefore(MadeAdvice(AdviceKind::kFill, 0, 0, 0, 0, 0.8, 0), 1.0),
       "заделать ещё 0.8 мм со стороны свистка, всего 1.8 мм"},
      {Language::kEnglish, LengthUnit::kMillimetres,
       testing::FilledBefore(MadeAdvice(AdviceKind::kFill, 0, 0, 0, 0, 0.8, 0), 1.0),
       "fill 0.8 mm more on the blowing hole's side, 1.8 mm in all"},
      {Language::kRussian, LengthUnit::kInches,
       MadeAdvice(AdviceKind::kCutEnd, 0, 0, 0, 0, 0, 3.25), "подрезать на 0.128 дюйм"},
      {Language::kEnglish, LengthUnit::kInches,
       MadeAdvice(AdviceKind::kTubeShort, 0, 0, 0, 0, 0, 4.0), "the tube is 0.157 in short"},
      {Language::kEnglish, LengthUnit::kInches,
       testing::AfterHoles(MadeAdvice(AdviceKind::kCutEnd, 0, 0, 0, 0, 0, 3.25)),
       "first the holes, then cut 0.128 in off the end"},
      // 11.8 mm is 98.3 % of a 12 mm bore.
      {Language::kEnglish, LengthUnit::kMillimetres,
       testing::Needing(MadeAdvice(AdviceKind::kEnlargeShort, 11.4, 0, -10.0, 0, 0, 0), 11.8,
                        11.8 / 12.0, 1.2),
       "out of reach within the limits: at 11.4 mm, -10 cents will remain; here the note needs "
       "a hole of 11.8 mm, 98 % of the bore, with 1.2 mm of wall between rims"},
      {Language::kEnglish, LengthUnit::kMillimetres,
       testing::Needing(MadeAdvice(AdviceKind::kEnlargeShort, 10.2, 0, -6.3, 237.12, 0, 0), 11.6,
                        11.6 / 12.0, 17.9),
       "enlarge to 10.2 mm, -6 cents will remain; or fill it and drill at 237.1 mm; here the note "
       "needs a hole of 11.6 mm, 97 % of the bore, with 17.9 mm of wall between rims"},
      {Language::kEnglish, LengthUnit::kMillimetres,
       MadeAdvice(AdviceKind::kEnlargeShort, 11.4, 0, -20.0, 0, 0, 0),
       "out of reach within the limits: at 11.4 mm, -20 cents will remain; here no hole that "
       "fits plays the note"},
  };
  for (const Case& c : cases) {
    Speak(c.language, c.unit);
    // One function serves every kind, so the kind, the earlier filling, the order after the holes
    // and the needed hole all have to reach the sentence through the advice alone.
    EXPECT_EQ(AdviceText(c.advice, spoken_), c.text);
  }
}

// English has two forms where the catalogue keeps three for Russian. Counts such as 21 and 22 are
// the trap: Russian picks the form by the last digits, so 21 takes the form of 1 there, while
// English must say "cents".
TEST_F(FittingTextsTest, EnglishCountsOneCentAndManyCents) {
  Speak(Language::kEnglish, LengthUnit::kMillimetres);
  struct Count {
    // A fraction, as the model gives it, not a count. The word is chosen after rounding: 0.6
    // becomes 1 and reads "+1 cent", and -1 is singular too.
    double cents;
    const char* words;
  };
  // The Russian forms' edges: 1, 2 to 4, 11, 21, 22 all fall on "cent" or "cents" by the count.
  const Count counts[] = {{0, "0 cents"},    {1, "+1 cent"},    {-1, "-1 cent"},
                          {2, "+2 cents"},   {11, "+11 cents"}, {21, "+21 cents"},
                          {22, "+22 cents"}, {0.6, "+1 cent"}};
  for (const Count& count : counts) {
    // With true as the second argument a gain carries its plus, while zero stays without a sign.
    EXPECT_EQ(CentsWords(count.cents, true, spoken_), count.words) << count.cents;
  }
}

// Covers the functions that write whole sentences from raw numbers. They are given millimetres
// throughout, so each expected figure is the argument divided by 25.4 and rounded to three
// decimals.
TEST_F(FittingTextsTest, TheLinesUnderTheTableAndTheReasonsSpeakInches) {
  Speak(Language::kEnglish, LengthUnit::kInches);
  // 12.3 mm = 0.4843 in.
  EXPECT_EQ(BlowingEndText(12.3, spoken_),
            "The whistle sounds like a tube 0.484 in shorter than calculated");
  // The sign only chooses the sentence: positive is shorter, negative is longer. The length is
  // then printed without it, so the same 0.484 in appears in both.
  EXPECT_EQ(BlowingEndText(-12.3, spoken_),
            "The whistle sounds like a tube 0.484 in longer than calculated");
  // 600 mm = 23.6220 in; 19 mm = 0.7480 in; 330 mm = 12.9921 in.
  EXPECT_EQ(CellReasonText(CellProblem::kPastCut, "", 600.0, 0, spoken_),
            "The hole is outside the tube: from the blowing hole's centre to the cut is only "
            "23.622 in.");
  // The third argument is the limit that the cell broke, in millimetres, and each problem gives it
  // its own meaning: here the bore, above the distance to the cut. The arguments a problem has no
  // use for are passed empty or zero.
  EXPECT_EQ(CellReasonText(CellProblem::kWiderThanBore, "", 19.0, 0, spoken_),
            "The hole is wider than the bore of the tube (0.748 in).");
  // 200 mm = 7.8740 in.
  EXPECT_EQ(CellReasonText(CellProblem::kWiderThanDrills, "", 200.0, 0, spoken_),
            "The hole is wider than the widest drill (7.874 in).");
  // This problem uses both numbers: 330 is where the neighbouring hole lies and 2 is that hole's
  // number. The sentence names them the other way round, so a swap of the two would show.
  EXPECT_EQ(CellReasonText(CellProblem::kOutOfOrder, "", 330.0, 2, spoken_),
            "The holes are out of order: the hole must be farther from the blowing hole than "
            "hole 2 (12.992 in).");
  // What the maker typed comes back unchanged inside the sentence, in English quotation marks
  // where the Russian text has « ».
  EXPECT_EQ(CellReasonText(CellProblem::kNotNumber, "abc", 0.0, 0, spoken_),
            "“abc” is not a number.");

  // 0.6 mm = +0.0236 in, -0.5 mm = -0.0197 in; a correction that rounds to nothing has no sign.
  fitting::FittedNote note;
  note.ownCorrection = 0.6;
  // No unit follows the figure, because the column's header already names it. The plus is written
  // out, since the sign tells whether the hole sounds longer or shorter than the model.
  EXPECT_EQ(OwnCorrectionText(note, spoken_), "+0.024");
  note.ownCorrection = -0.5;
  // The mark for the limit comes from this flag, not from the size of the correction, so it has to
  // be set by hand here.
  note.ownAtBound = true;
  EXPECT_EQ(OwnCorrectionText(note, spoken_), "-0.020, at the limit");
  // 0.01 / 25.4 = 0.0004, which prints as 0.000. The sign must be decided after rounding, or this
  // cell would read "+0.000".
  note.ownCorrection = 0.01;
  // The note is used again from the check above, so the flag must be cleared or the text would
  // still end with the limit.
  note.ownAtBound = false;
  EXPECT_EQ(OwnCorrectionText(note, spoken_), "0.000");

  // 41.2 mm = 1.6220 in, 0.36 mm = 0.0142 in.
  fitting::TubeFit fit;
  fit.corrections.blowingEnd = 41.2;
  fit.corrections.commonHoleLength = 0.36;
  // 8.25 is exact in binary, so it is a true tie at one decimal. The expected 8.3 holds the
  // rounding to halves going up; rounding ties to even would print 8.2.
  fit.rmsBlowingEndOnly = 8.25;
  fit.rmsCommon = 2.04;
  // The top of the tube is printed without a sign and the common correction with one, because the
  // correction may lengthen or shorten. The two deviations are in cents and are not converted.
  EXPECT_EQ(FitSummaryText(fit, spoken_),
            "Fit: the top of the tube is 1.622 in above the blowing hole's centre, the common "
            "correction of the tone holes +0.014 in. Deviation of the measured notes (rms): before "
            "the hole corrections 8.3, after 2.0 cents.");
  Speak(Language::kRussian, LengthUnit::kMillimetres);
  // The same fit again with only the language and unit changed: 41.2 and 0.36 come back as 41.2 mm
  // and +0.4 mm, while the cents stay 8.3 and 2.0 as in inches.
  EXPECT_EQ(FitSummaryText(fit, spoken_),
            "Подгонка: верх трубы 41.2 мм над центром свистка, общая поправка тоновых отверстий "
            "+0.4 мм. Отклонение измеренных нот (ср. кв.): до поправки отверстий 8.3, после 2.0 "
            "цента.");
}

// Text goes in and text comes out. That matters because the cell keeps what this function returns,
// so a tail from binary arithmetic would stay in the maker's own figures.
TEST_F(FittingTextsTest, ALengthTypedInInchesIsKeptInMillimetresToEveryFigure) {
  struct Case {
    const char* typed;
    LengthUnit unit;
    const char* kept;
  };
  // The rows fall into three groups: inches that are converted with every decimal kept, entries
  // already in mm, and entries that are no number, which come back as typed so that the cell can
  // complain about the maker's own words. A drill's note in closed brackets is dropped before
  // converting, so 0.32 × 25.4 = 8.128 whatever drill it names; without the closing bracket the
  // entry counts as no number.
  const Case cases[] = {
      {"11.811", LengthUnit::kInches, "299.9994"},  // 11.811 × 25.4, worked by hand
      {"1", LengthUnit::kInches, "25.4"},
      {"0.3125", LengthUnit::kInches, "7.9375"},  // 5/16
      // Sizes whose double in mm has a long tail: the cell keeps the figures worked by hand.
      {"0.375", LengthUnit::kInches, "9.525"},  // 3/8; the double is 9.524999999999999…
      {"0.3", LengthUnit::kInches, "7.62"},
      {"0.7", LengthUnit::kInches, "17.78"},
      {"12.345678901", LengthUnit::kInches, "313.5802440854"},  // eleven figures, all kept
      {"-1", LengthUnit::kInches, "-25.4"},      // refused later, as a negative length
      {"300", LengthUnit::kMillimetres, "300"},  // mm stay exactly as typed
      {"abc", LengthUnit::kInches, "abc"},       // no number: the cell says why
      // A diameter's thousandths edited, its drill's note left as the cell showed it.
      {"0.32 (5/16 -0.06 mm)", LengthUnit::kInches, "8.128"},
      {"0.32 (5/16", LengthUnit::kInches, "0.32 (5/16"},
      {"", LengthUnit::kInches, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedLengthInMillimetres(c.typed, c.unit), c.kept) << c.typed;
  }
  // Set only after the loop, because the sizes in the table are written with a point and would not
  // be read as numbers under the comma.
  const ScopedSeparators comma({",", " "});
  // The comma is used in both directions: 11,811 is read as 11.811, and the product 299.9994 is
  // written back with a comma, so that the cell can read its own value again.
  EXPECT_EQ(TypedLengthInMillimetres("11,811", LengthUnit::kInches), "299,9994");
  // Returned unchanged, like any entry that is no number. Dropping the point or taking it as a
  // grouping mark would turn this size into 11811 inches.
  EXPECT_EQ(TypedLengthInMillimetres("11.811", LengthUnit::kInches), "11.811")
      << "a point is no separator under the comma";
}

}  // namespace
}  // namespace sorvel

// «Подгонка по трубе» in the window's own words, as it has always read.
#include "sheets/texts/FittingTexts.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

// Each case hands back a template whose {1}, {2}… FittingText fills from the list its caller
// builds, the first argument going to {1}. The numbering here is therefore a contract with
// FittingTexts.cpp: words may move freely around a placeholder, but renumbering one puts the wrong
// value in the sentence. There is no default label, so a compiler that warns about unhandled
// enumerators can point at an id left without a text.
const char* RussianFittingPattern(FittingTextId id) {
  switch (id) {
    case FittingTextId::kHoleHeader:
      return "Отверстие";
    case FittingTextId::kNoteHeader:
      return "Нота";
    case FittingTextId::kTargetHeader:
      return "Цель, Гц";
    case FittingTextId::kPositionHeader:
      // In the headers {1} is the unit symbol, passed by FittingHeader; the cells below can then
      // show bare numbers.
      return "Сверлено: положение от свистка, {1}";
    case FittingTextId::kDiameterHeader:
      return "Сверлено: диаметр, {1}";
    case FittingTextId::kMeasuredHeader:
      return "Гц: измерено";
    case FittingTextId::kModelHeader:
      return "Гц: модель";
    case FittingTextId::kCentsHeader:
      return "Центы";
    case FittingTextId::kCorrectionHeader:
      return "Поправка отверстия, {1}";
    case FittingTextId::kAdviceHeader:
      return "Что сделать: совет";
    case FittingTextId::kNewTubeHeader:
      return "Сверлить для новой трубы от свистка, {1}";
    case FittingTextId::kFilledHeader:
      return "Заделано, {1}";
    // TipOf finds a tip by adding the column's value to kHoleTip, so what counts is the order of
    // the ids in the FittingTextId enum; the order of the cases here is free.
    case FittingTextId::kHoleTip:
      return "Тоновое отверстие, считая от свистка; последняя строка — выходное отверстие";
    case FittingTextId::kNoteTip:
      return "Ближайшая к цели нота";
    case FittingTextId::kTargetTip:
      return "Частота, заданная для отверстия на странице «Частоты»";
    case FittingTextId::kPositionTip:
      return "От центра свистка до центра отверстия, как меряет шаблон; в последней строке — от "
             "центра свистка до среза. Пока не введено, стоит положение шаблона";
    case FittingTextId::kDiameterTip:
      return "Диаметр просверленного отверстия; пока не введён, стоит диаметр со страницы "
             "параметров. Пустая ячейка — отверстие ещё не просверлено";
    case FittingTextId::kMeasuredTip:
      return "Нота, которую труба звучит, когда открыты это отверстие и все ниже него; в "
             "последней строке — все отверстия закрыты. Пусто — не измерено";
    // «± N» and «±?» are the very marks ModelText writes into the cell. Change them there and this
    // tip explains something the maker no longer sees.
    case FittingTextId::kModelTip:
      return "Нота подогнанной модели; у неизмеренной ноты «± N» — на сколько центов модель в ней "
             "уверена (на измеренных инструментах так ложатся две ноты из трёх), «±?» — пока не "
             "измерена нижняя нота";
    case FittingTextId::kCentsTip:
      return "Измеренная нота против цели, где измерено, иначе нота модели: минус — ниже цели, "
             "плюс — выше";
    // «предел» quotes the word that kAtBound puts after the number, so the two must be reworded
    // together.
    case FittingTextId::kCorrectionTip:
      return "На сколько длиннее (плюс) или короче (минус) модели звучит открытое отверстие по "
             "своей измеренной ноте; её перенесёт и новая труба. «предел» — поправка упёрлась в "
             "границу, и модель не дотягивает до измеренной ноты";
    case FittingTextId::kAdviceTip:
      return "Что сделать с отверстием, чтобы нота встала в строй";
    case FittingTextId::kNewTubeTip:
      return "Где сверлить отверстие на новой трубе той же работы с диаметрами со страницы "
             "параметров; в последней строке — где отрезать";
    // «заделать» quotes the advice of kFill and kFillMore; keep the word the same in all three.
    case FittingTextId::kFilledTip:
      return "Сколько заделано со стороны свистка после сверления, как советовало «заделать»: "
             "модель слышит оставшийся овал как круглое отверстие той же площади с центром, "
             "сдвинутым на половину заделанного от свистка. Пусто — не заделано";
    // From here to kNoFittedPositions the wording comes from named constants defined outside this
    // function, so an edit to one of them changes what is returned here too.
    case FittingTextId::kOpenEnd:
      return kOpenEndLabel;
    case FittingTextId::kNoResults:
      return kFittingNoResults;
    case FittingTextId::kOutOfDate:
      return kFittingOutOfDate;
    case FittingTextId::kBadCells:
      return kFittingBadCells;
    case FittingTextId::kNoTube:
      return kFittingNoTube;
    case FittingTextId::kDiverges:
      return kFittingDiverges;
    case FittingTextId::kNoFittedPositions:
      return kNoFittedPositions;
    case FittingTextId::kNotNumber:
      // {1} is the text exactly as it was typed, not a number read from it.
      return "«{1}» — не число.";
    case FittingTextId::kNegative:
      return "Число не может быть меньше нуля.";
    case FittingTextId::kNotPositive:
      return "Нужно число больше нуля.";
    case FittingTextId::kMeetsBlowingHole:
      return "Отверстие за пределами трубы: его край заходит на свисток.";
    case FittingTextId::kPastCut:
      return "Отверстие за пределами трубы: от центра свистка до среза всего {1}.";
    // {1} is the number of the neighbouring hole and {2} a length with its unit, in the order
    // CellReasonText passes them.
    case FittingTextId::kOutOfOrder:
      return "Отверстия не по порядку: отверстие должно быть дальше от свистка, чем отверстие {1} "
             "({2}).";
    case FittingTextId::kWiderThanBore:
      return "Отверстие шире канала трубы ({1}).";
    case FittingTextId::kFilledShut:
      return "Заделано не меньше ширины отверстия ({1}): отверстия не осталось.";
    // «Гц» stands in the pattern because the target arrives as a bare number, while the lengths of
    // the neighbouring messages bring their unit with them.
    case FittingTextId::kFarFromTarget:
      return "Нота дальше октавы от цели ({1} Гц): измерена не та нота или не то отверстие.";
    case FittingTextId::kWiderThanDrills:
      return "Отверстие шире самого широкого сверла ({1}).";
    case FittingTextId::kInTune:
      return "в строю";
    case FittingTextId::kNotDrilled:
      // The quoted words «для новой трубы» point the maker to the column headed by kNewTubeHeader,
      // so they have to stay recognisable in that header.
      return "не просверлено: сверлить по столбцу «для новой трубы»";
    case FittingTextId::kNoNote:
      return "модель не находит ноту";
    // {1} is a drill with its unit and {2} a signed, already declined count of cents, which gives
    // for example "рассверлить до 7.4 мм (+12 центов)".
    case FittingTextId::kEnlarge:
      return "рассверлить до {1} ({2})";
    case FittingTextId::kEnlargeShort:
      return "рассверлить до {1}, останется {2}; или заделать и сверлить на {3}";
    case FittingTextId::kFill:
      return "заделать {1} со стороны свистка";
    case FittingTextId::kFillMore:
      return "заделать ещё {1} со стороны свистка, всего {2}";
    case FittingTextId::kCutEnd:
      return "подрезать на {1}";
    case FittingTextId::kTubeShort:
      return "труба коротка на {1}";
    case FittingTextId::kCutEndAfterHoles:
      return "сначала отверстия, затем подрезать на {1}";
    // The longest of the four texts EnlargeShortText chooses from: {1} drill, {2} cents left, {3}
    // new place, {4} needed drill, {5} its share of the bore in per cent, {6} wall between the
    // rims.
    case FittingTextId::kEnlargeShortNeeds:
      return "рассверлить до {1}, останется {2}; или заделать и сверлить на {3}; на месте ноту "
             "даст отверстие {4} — {5} % канала, стенка между краями {6}";
    // With no new place to offer, the later arguments move up by one: the needed drill is {3}
    // here, where kEnlargeShortNeeds has it as {4}.
    case FittingTextId::kOutOfReach:
      return "в пределах не дотянуть: при {1} останется {2}; на месте ноту даст отверстие {3} — "
             "{4} % канала, стенка между краями {5}";
    case FittingTextId::kOutOfReachHere:
      return "в пределах не дотянуть: при {1} останется {2}; на этом месте ноту не даст никакое "
             "отверстие, какое здесь поместится";
    // {1} is a signed length without a unit, since the header of the correction column names it.
    case FittingTextId::kAtBound:
      return "{1}, предел";
    case FittingTextId::kInTuneWithinSpread:
      return "в строю в пределах разброса замеров (±{1} цента)";
    // {1} repeats what the maker typed, {2} and {3} are the diameter and the position; none of
    // them carries a unit.
    case FittingTextId::kFilledCell:
      return "{1} → ⌀ {2} на {3}";
    case FittingTextId::kFilledHeard:
      return "Модель слышит круглое отверстие той же площади, что оставшийся овал: ⌀ {1}, центр "
             "в {2} от центра свистка";
    // Putting «Замеров:» before the number spares the noun from agreeing with it, so one pattern
    // fits any count that reaches it. A count of one goes to kOneCapture.
    case FittingTextId::kCaptures:
      return "Замеров: {1}, их разброс ±{2} цента; среднее известно до ±{3} цента";
    case FittingTextId::kOneCapture:
      return "Один замер: нота держалась с разбросом ±{1} цента; замер известен до ±{2} цента";
    // {1} comes without a sign, because «короче» here and «длиннее» in the next case already tell
    // the direction.
    case FittingTextId::kShorterThanCalculation:
      return "Свисток звучит как труба на {1} короче расчёта";
    case FittingTextId::kLongerThanCalculation:
      return "Свисток звучит как труба на {1} длиннее расчёта";
    case FittingTextId::kFitSummary:
      // A decimal number of cents is always «цента».
      return "Подгонка: верх трубы {1} над центром свистка, общая поправка тоновых отверстий {2}. "
             "Отклонение измеренных нот (ср. кв.): до поправки отверстий {3}, после {4} цента.";
    case FittingTextId::kBlowingEndAtRim:
      return "Верх трубы держится на пределе, у края свистка ({1} над центром): нижняя нота "
             "выше, чем даёт любая длина над свистком, — проверьте длину трубы и ноту.";
    case FittingTextId::kBlowingEndAtLength:
      return "Верх трубы держится на пределе, на длину трубы над центром свистка ({1}): нижняя "
             "нота ниже, чем может сыграть модель, — проверьте длину трубы и ноту.";
    case FittingTextId::kCommonAtLongest:
      return "Общая поправка тоновых отверстий держится на пределе, на толщину стенки ({1}): "
             "отверстия звучат ниже, чем модель может объяснить, и неизмеренные могут оказаться "
             "ниже модели.";
    case FittingTextId::kCommonAtShortest:
      return "Общая поправка тоновых отверстий держится на пределе, на толщину стенки ({1}): "
             "отверстия звучат выше, чем модель может объяснить, и неизмеренные могут оказаться "
             "выше модели.";
    // In the texts about a carried-over correction the value that was brought comes first and the
    // one the model uses instead comes last.
    case FittingTextId::kTaughtBlowingEndAtRim:
      return "Перенесённый верх трубы ({1} над центром свистка) ниже края свистка: модель берёт "
             "{2}.";
    case FittingTextId::kTaughtBlowingEndAtLength:
      return "Перенесённый верх трубы ({1} над центром свистка) дальше длины трубы: модель берёт "
             "{2}.";
    case FittingTextId::kTaughtCommonAtLongest:
      return "Перенесённая общая поправка ({1}) больше толщины стенки: модель берёт {2}.";
    case FittingTextId::kTaughtCommonAtShortest:
      return "Перенесённая общая поправка ({1}) убавляет больше толщины стенки: модель берёт "
             "{2}.";
    case FittingTextId::kTaughtOwnHeld:
      return "Перенесённая поправка отверстия {1} ({2}) за пределом его диаметра и стенки: модель "
             "берёт {3}.";
    // {1} appears twice, so the hole's number has to be filled in at both places. {4} is the drill
    // that would make room, named with its unit.
    case FittingTextId::kNoNewTubeNarrower:
      return "Для новой трубы мест нет: при диаметре со страницы параметров отверстие {1} "
             "сходится краем с отверстием {2} и всё ещё звучит выше на {3}. Место даст "
             "отверстие {1} в {4}.";
    case FittingTextId::kNoNewTubeWider:
      return "Для новой трубы мест нет: при диаметре со страницы параметров отверстие {1} "
             "сходится краем с отверстием {2} и всё ещё звучит ниже на {3}. Место даст "
             "отверстие {1} в {4}.";
    case FittingTextId::kNoNewTubeNoRoom:
      return "Для новой трубы мест нет: при диаметрах со страницы параметров отверстие {1} "
             "сходится краем с отверстием {2} и всё ещё не в строю на {3}; места не даёт ни "
             "один диаметр отверстия {1}.";
    // The general refusal, used when no neighbouring hole can be named; {1} is a signed count of
    // cents.
    case FittingTextId::kNoNewTube:
      return "Для новой трубы мест нет: при диаметрах со страницы параметров модель не сводит "
             "все ноты в строй (дальняя — на {1}).";
    // CentsForm picks among these three: 1 and 21 take «цент», 2 and 34 «цента», 0, 5 and 11
    // «центов». {1} may already carry a sign.
    case FittingTextId::kCentOne:
      return "{1} цент";
    case FittingTextId::kCentsFew:
      return "{1} цента";
    case FittingTextId::kCentsMany:
      return "{1} центов";
  }
  // Reached when the value matches none of the cases; the empty string still gives FillPattern a
  // valid pattern, where running off the end of the function would be undefined.
  return "";
}

}  // namespace sorvel

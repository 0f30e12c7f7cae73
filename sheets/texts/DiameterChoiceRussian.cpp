// The window's own words, as it has always shown them.
#include "sheets/texts/DiameterChoiceTexts.h"

namespace sorvel {

// Supplies the Russian words of the diameter choice, from the labels of its limits to the report
// of its outcome. The places are numbered as in the English catalogue, though the sentences around
// them are built differently, so the same arguments serve both. Nouns and participles are already
// in the case and gender their sentence needs, which leaves only numbers, units and quoted entries
// to be put in. An exclamation mark is set off by a space throughout, and new texts should keep to
// that.
const char* RussianChoicePattern(ChoiceTextId id) {
  switch (id) {
    case ChoiceTextId::kTitle:
      return "Подбор диаметров";
    case ChoiceTextId::kLargestGapLabel:
      return "Наибольший промежуток:";
    case ChoiceTextId::kLargestGapTip:
      return "Наибольшее расстояние между центрами соседних отверстий: до скольких пальцы "
             "дотянутся";
    case ChoiceTextId::kWideGapLabel:
      return "Шире под отверстием:";
    // Answers the label before it, «Шире под отверстием: нигде», and stands in place of a hole's
    // number when no gap may be wider.
    case ChoiceTextId::kWideGapNowhere:
      return "нигде";
    case ChoiceTextId::kWideGapUpTo:
      return "до";
    case ChoiceTextId::kWideGapTip:
      return "Между руками пальцы разведены шире: промежуток от этого отверстия до следующего "
             "может быть длиннее, до заданного";
    case ChoiceTextId::kSmallestHoleLabel:
      return "Наименьшее отверстие:";
    case ChoiceTextId::kLargestHoleLabel:
      return "Наибольшее отверстие:";
    // The tip below repeats this option in guillemets, with the same space before the percent
    // sign, so the maker can recognise it; the two are edited together. A bore of 16 mm gives 13.6
    // mm.
    case ChoiceTextId::kLargestHoleAuto:
      return "85 % канала";
    case ChoiceTextId::kLargestHoleTip:
      return "Наибольший диаметр отверстия; «85 % канала» — от диаметра канала, каким он задан";
    case ChoiceTextId::kRimWallLabel:
      return "Стенка между краями:";
    // The wall is measured from rim to rim, unlike the gap, which runs from centre to centre.
    // Holes of 8 and 6 mm with centres 20 mm apart leave 20 - 4 - 3 = 13 mm.
    case ChoiceTextId::kRimWallTip:
      return "Сколько трубы оставить между краями соседних отверстий и до отверстия свистка";
    case ChoiceTextId::kDrillsLabel:
      return "Свёрла:";
    case ChoiceTextId::kChooseButton:
      return "Подобрать диаметры";
    case ChoiceTextId::kStopButton:
      return "Остановить";
    case ChoiceTextId::kApplyButton:
      return "Применить";
    // The places in the table are the model's; the hole calculation puts holes of these sizes
    // by its own corrections, and small holes may be more than it can place.
    case ChoiceTextId::kApplyButtonTip:
      return "Записать подобранные диаметры на страницу параметров. Сверлить — по положениям "
             "этой таблицы: расчёт на странице «Результаты» ставит отверстия по-своему и может "
             "их не разместить";
    // The button is quoted by its caption, so a new wording of kChooseButton has to be repeated
    // here.
    case ChoiceTextId::kNotStarted:
      return "Задайте пределы и свёрла и нажмите «Подобрать диаметры».";
    case ChoiceTextId::kRunning:
      return "Идёт подбор…";
    // Sends the maker to the page «Результаты», which kOutOfDate and the tip of the apply button
    // name as well; all three rely on the page keeping that title.
    case ChoiceTextId::kNoDesign:
      return "Нет расчёта: откройте страницу «Результаты», подбор возьмёт её данные.";
    case ChoiceTextId::kOutOfDate:
      return "Данные изменились после расчёта. Снова откройте страницу «Результаты», чтобы "
             "подбор взял новые.";
    case ChoiceTextId::kHoleHeader:
      return "Отверстие";
    // Counting starts at the blowing hole, which is why the messages about the wall or gap next to
    // it can name hole 1 outright.
    case ChoiceTextId::kHoleTip:
      return "Номер отверстия от свистка";
    case ChoiceTextId::kNoteHeader:
      return "Нота";
    case ChoiceTextId::kNoteTip:
      return "Нота, которую отверстие должно давать";
    case ChoiceTextId::kDrillHeader:
      return "Сверло: диаметр, {1}";
    case ChoiceTextId::kDrillTip:
      return "Сверло из выбранного набора";
    case ChoiceTextId::kPositionHeader:
      return "Сверлить: положение от свистка, {1}";
    case ChoiceTextId::kPositionTip:
      return "Расстояние от центра отверстия свистка до центра отверстия";
    case ChoiceTextId::kGapHeader:
      return "Промежуток: зазор, {1}";
    // Measured down the tube, away from the blowing hole, so a row's gap belongs to the hole above
    // it.
    case ChoiceTextId::kGapTip:
      return "Расстояние до центра следующего отверстия вниз по трубе";
    case ChoiceTextId::kCentsHeader:
      return "Нота модели: центы";
    case ChoiceTextId::kCentsTip:
      return "Нота модели против заданной при этих диаметрах и положениях";
    // Written with a decimal comma, as Russian has it, where the English catalogue has a point.
    case ChoiceTextId::kAnyTenth:
      return "любой, шаг 0,1 мм";
    case ChoiceTextId::kMetricHalf:
      return "метрические, шаг 0,5 мм";
    case ChoiceTextId::kFractionalInch:
      return "дюймовые, шаг 1/64";
    case ChoiceTextId::kOwnList:
      return "мои свёрла…";
    // With the comma taken as the decimal mark, the list is split by spaces or semicolons: 5,5 and
    // 6,5 as arguments give «4 5,5 6,5 7».
    case ChoiceTextId::kOwnDrillsTip:
      return "Свои свёрла в миллиметрах через пробел или точку с запятой, например «4 {1} {2} 7»";
    case ChoiceTextId::kBroke:
      return "Подбор прервался: {1} !";
    case ChoiceTextId::kOwnDrillsEmpty:
      return "Не заданы свои свёрла !";
    // {1} is the entry that could not be read, shown in quotes so that the maker can find it in
    // the list.
    case ChoiceTextId::kOwnDrillsNotNumber:
      return "Ошибка при задании своих свёрл: «{1}» — не число !";
    case ChoiceTextId::kOwnDrillsNotPositive:
      return "Сверло «{1}» должно быть больше нуля !";
    // «цента» is the form that follows a fraction, as in «0,5 цента», or one; a whole number such
    // as 5 would call for «центов».
    case ChoiceTextId::kWithinLimits:
      return "Все ноты модели в строю, не дальше {1} цента от цели, и все пределы соблюдены.";
    // «тоньше заданной на {1}» gives a difference, so {1} is how much is lacking and not the wall
    // that is left. The participle agrees with «стенка», so the gap texts cannot be made by
    // swapping the noun.
    case ChoiceTextId::kRimWallBindsAtBlowingHole:
      return "Все пределы сразу не выполнить: стенка между отверстием свистка и отверстием 1 "
             "тоньше заданной на {1}. Ниже — ближайшая раскладка.";
    case ChoiceTextId::kRimWallBindsBetween:
      return "Все пределы сразу не выполнить: стенка между отверстиями {1} и {2} тоньше "
             "заданной на {3}. Ниже — ближайшая раскладка.";
    // Here «заданного» agrees with «промежуток». {1} is how far the gap goes over its limit, {2}
    // the largest gap of the layout; with two holes named, as in the next text, these become {3}
    // and {4}.
    case ChoiceTextId::kGapBindsAtBlowingHole:
      return "Все пределы сразу не выполнить: промежуток между отверстием свистка и отверстием "
             "1 длиннее заданного на {1}. Ниже — ближайшая раскладка, её наибольший промежуток "
             "{2}.";
    case ChoiceTextId::kGapBindsBetween:
      return "Все пределы сразу не выполнить: промежуток между отверстиями {1} и {2} длиннее "
             "заданного на {3}. Ниже — ближайшая раскладка, её наибольший промежуток {4}.";
    // Tells the maker that the set has no drill between the two bounds, so either the set or a
    // bound has to change before a choice is possible.
    case ChoiceTextId::kNoDrill:
      return "Ни одно сверло набора не лежит между {1} и наибольшим отверстием !";
    case ChoiceTextId::kNoNoteOpenEnd:
      return "Модель не находит ноту выходного отверстия: подобрать диаметры нельзя.";
    case ChoiceTextId::kNoNoteHole:
      return "Модель не находит ноту отверстия {1}: подобрать диаметры нельзя.";
    // The cut end has no number, so it gets a sentence of its own; the next text names the hole
    // that has to move too far.
    case ChoiceTextId::kPastNeighbourCut:
      return "Модель не может настроить трубу: срез трубы приходится сдвигать до соседнего. "
             "Проверьте ноты.";
    case ChoiceTextId::kPastNeighbourHole:
      return "Модель не может настроить трубу: отверстие {1} приходится сдвигать до соседнего. "
             "Проверьте ноты.";
    // Speaks of the lowest hole by its place and not its number, so it takes no arguments.
    case ChoiceTextId::kPastEnd:
      return "Модель не может настроить трубу: нижнее отверстие доходит до среза. Проверьте "
             "ноты.";
    case ChoiceTextId::kNotTuned:
      return "Модель не может настроить трубу с этими нотами: подобрать диаметры нельзя.";
    // Lists what has to be above zero before a choice can start, since the maker gets this one
    // text whichever entry is missing.
    case ChoiceTextId::kNotADesign:
      return "Подбору нужен весь проект: число отверстий, диаметр трубы, стенка, отверстие "
             "свистка и все ноты больше нуля.";
    // «не меньше нуля» lets the wall be 0, while the gap and the holes must be strictly larger.
    case ChoiceTextId::kBadLimits:
      return "Пределы заданы неверно: промежуток и отверстия должны быть больше нуля, стенка — "
             "не меньше нуля !";
    case ChoiceTextId::kStopped:
      return "Подбор остановлен.";
    // Goes with a table that has rows in it; when nothing was found before the stop, kStopped says
    // so without pointing below.
    case ChoiceTextId::kStoppedWithBest:
      return "Подбор остановлен. Ниже — лучшая раскладка, найденная до остановки.";
    // {3} follows «в», as in «в 300 мм от отверстия свистка», so a number with an abbreviated unit
    // fits without any ending.
    case ChoiceTextId::kSummary:
      return "Наибольший промежуток {1}, самая тонкая стенка между краями {2}, срез трубы в {3} "
             "от отверстия свистка.";
    // Offers two ways out: choose and apply diameters again, or go back to the calculated
    // positions. The window and the button are quoted by their captions.
    case ChoiceTextId::kNoChosenPositions:
      return "Подобранных положений для этого расчёта нет: подберите диаметры в окне «Проверка "
             "строя» и нажмите «Применить». Выберите положения по расчёту !";
  }
  // Left for a value that matches no enumerator; the maker would then see an empty text.
  return "";
}

}  // namespace sorvel

/*
 * Holds the wording of the diameter choice in Russian and English and builds its finished
 * sentences. ChoiceText is the common path: it takes the pattern for the current language and
 * fills in the numbered arguments. The functions above it in that path choose an id from the
 * search's outcome, the binding limit or the drill problem, and format lengths in the current
 * unit. Language and unit are looked up at each call, so a string built earlier keeps its old
 * wording and has to be built again after either changes.
 */
#include "sheets/DiameterChoiceTexts.h"

#include <cmath>

#include "sheets/LengthUnits.h"
#include "sheets/NumberText.h"

namespace sorvel {

using acoustics::BindingLimit;
using acoustics::ChoiceOutcome;
using acoustics::DiameterChoice;
using acoustics::DrillKind;
using acoustics::RefinementStop;
using Text = ChoiceTextId;

namespace {

// Callers pass one argument list whatever the language, so {1}, {2} and so on must mean the same
// here as in EnglishPattern; their place in the sentence may differ. A new id needs a case in both
// functions, or its text comes out empty in one language.
const char* RussianPattern(ChoiceTextId id) {
  switch (id) {
    case Text::kTitle:
      return "Подбор диаметров";
    case Text::kLargestGapLabel:
      return "Наибольший промежуток:";
    case Text::kLargestGapTip:
      return "Наибольшее расстояние между центрами соседних отверстий: до скольких пальцы "
             "дотянутся";
    case Text::kWideGapLabel:
      return "Шире под отверстием:";
    case Text::kWideGapNowhere:
      return "нигде";
    case Text::kWideGapUpTo:
      return "до";
    case Text::kWideGapTip:
      return "Между руками пальцы разведены шире: промежуток от этого отверстия до следующего "
             "может быть длиннее, до заданного";
    case Text::kSmallestHoleLabel:
      return "Наименьшее отверстие:";
    case Text::kLargestHoleLabel:
      return "Наибольшее отверстие:";
    case Text::kLargestHoleAuto:
      // The percentage is part of the wording, not an argument, so it does not follow a change of
      // the figure used in the calculation. The tip for the same entry repeats it, as do both
      // English texts.
      return "85 % канала";
    case Text::kLargestHoleTip:
      return "Наибольший диаметр отверстия; «85 % канала» — от диаметра канала, каким он задан";
    case Text::kRimWallLabel:
      return "Стенка между краями:";
    case Text::kRimWallTip:
      return "Сколько трубы оставить между краями соседних отверстий и до отверстия свистка";
    case Text::kDrillsLabel:
      return "Свёрла:";
    case Text::kChooseButton:
      return "Подобрать диаметры";
    case Text::kStopButton:
      return "Остановить";
    case Text::kApplyButton:
      return "Применить";
    // The places in the table are the model's; the hole calculation puts holes of these sizes
    // by its own corrections, and small holes may be more than it can place.
    case Text::kApplyButtonTip:
      return "Записать подобранные диаметры на страницу параметров. Сверлить — по положениям "
             "этой таблицы: расчёт на странице «Результаты» ставит отверстия по-своему и может "
             "их не разместить";
    case Text::kNotStarted:
      return "Задайте пределы и свёрла и нажмите «Подобрать диаметры».";
    case Text::kRunning:
      return "Идёт подбор…";
    case Text::kNoDesign:
      return "Нет расчёта: откройте страницу «Результаты», подбор возьмёт её данные.";
    case Text::kOutOfDate:
      return "Данные изменились после расчёта. Снова откройте страницу «Результаты», чтобы "
             "подбор взял новые.";
    case Text::kHoleHeader:
      return "Отверстие";
    case Text::kHoleTip:
      return "Номер отверстия от свистка";
    case Text::kNoteHeader:
      return "Нота";
    case Text::kNoteTip:
      return "Нота, которую отверстие должно давать";
    case Text::kDrillHeader:
      // {1} is the unit's symbol, filled in by ChoiceColumnTexts; the position and gap headers
      // take it the same way.
      return "Сверло: диаметр, {1}";
    case Text::kDrillTip:
      return "Сверло из выбранного набора";
    case Text::kPositionHeader:
      return "Сверлить: положение от свистка, {1}";
    case Text::kPositionTip:
      return "Расстояние от центра отверстия свистка до центра отверстия";
    case Text::kGapHeader:
      return "Промежуток: зазор, {1}";
    case Text::kGapTip:
      return "Расстояние до центра следующего отверстия вниз по трубе";
    case Text::kCentsHeader:
      return "Нота модели: центы";
    case Text::kCentsTip:
      return "Нота модели против заданной при этих диаметрах и положениях";
    case Text::kAnyTenth:
      return "любой, шаг 0,1 мм";
    case Text::kMetricHalf:
      return "метрические, шаг 0,5 мм";
    case Text::kFractionalInch:
      return "дюймовые, шаг 1/64";
    case Text::kOwnList:
      return "мои свёрла…";
    case Text::kOwnDrillsTip:
      // {1} and {2} are sample drills with a fractional part, passed in as numbers so that they
      // show the decimal separator the maker has to type.
      return "Свои свёрла в миллиметрах через пробел или точку с запятой, например «4 {1} {2} 7»";
    case Text::kBroke:
      return "Подбор прервался: {1} !";
    case Text::kOwnDrillsEmpty:
      return "Не заданы свои свёрла !";
    case Text::kOwnDrillsNotNumber:
      return "Ошибка при задании своих свёрл: «{1}» — не число !";
    case Text::kOwnDrillsNotPositive:
      return "Сверло «{1}» должно быть больше нуля !";
    case Text::kWithinLimits:
      // {1} is the size of the worst error without its sign, as ChoiceOutcomeText passes it.
      return "Все ноты модели в строю, не дальше {1} цента от цели, и все пределы соблюдены.";
    case Text::kRimWallBindsAtBlowingHole:
      // Hole 1 is written into the sentence because the hole below the blowing hole is always
      // number 1; the one argument is the length by which the wall falls short.
      return "Все пределы сразу не выполнить: стенка между отверстием свистка и отверстием 1 "
             "тоньше заданной на {1}. Ниже — ближайшая раскладка.";
    case Text::kRimWallBindsBetween:
      // {1} and {2} are the upper and the lower hole, {3} the length by which the wall falls
      // short.
      return "Все пределы сразу не выполнить: стенка между отверстиями {1} и {2} тоньше "
             "заданной на {3}. Ниже — ближайшая раскладка.";
    case Text::kGapBindsAtBlowingHole:
      // {1} is the excess over the limit and {2} the largest gap of the layout, which may lie
      // between other holes.
      return "Все пределы сразу не выполнить: промежуток между отверстием свистка и отверстием "
             "1 длиннее заданного на {1}. Ниже — ближайшая раскладка, её наибольший промежуток "
             "{2}.";
    case Text::kGapBindsBetween:
      // The two hole numbers come first here, which moves the excess to {3} and the largest gap to
      // {4}.
      return "Все пределы сразу не выполнить: промежуток между отверстиями {1} и {2} длиннее "
             "заданного на {3}. Ниже — ближайшая раскладка, её наибольший промежуток {4}.";
    case Text::kNoDrill:
      // {1} is the smallest hole allowed and arrives with its unit.
      return "Ни одно сверло набора не лежит между {1} и наибольшим отверстием !";
    case Text::kNoNoteOpenEnd:
      return "Модель не находит ноту выходного отверстия: подобрать диаметры нельзя.";
    case Text::kNoNoteHole:
      return "Модель не находит ноту отверстия {1}: подобрать диаметры нельзя.";
    case Text::kPastNeighbourCut:
      return "Модель не может настроить трубу: срез трубы приходится сдвигать до соседнего. "
             "Проверьте ноты.";
    case Text::kPastNeighbourHole:
      return "Модель не может настроить трубу: отверстие {1} приходится сдвигать до соседнего. "
             "Проверьте ноты.";
    case Text::kPastEnd:
      return "Модель не может настроить трубу: нижнее отверстие доходит до среза. Проверьте "
             "ноты.";
    case Text::kNotTuned:
      return "Модель не может настроить трубу с этими нотами: подобрать диаметры нельзя.";
    case Text::kNotADesign:
      return "Подбору нужен весь проект: число отверстий, диаметр трубы, стенка, отверстие "
             "свистка и все ноты больше нуля.";
    case Text::kBadLimits:
      return "Пределы заданы неверно: промежуток и отверстия должны быть больше нуля, стенка — "
             "не меньше нуля !";
    case Text::kStopped:
      return "Подбор остановлен.";
    case Text::kStoppedWithBest:
      return "Подбор остановлен. Ниже — лучшая раскладка, найденная до остановки.";
    case Text::kSummary:
      // All three lengths arrive with their unit symbol already attached, so the pattern must not
      // add one.
      return "Наибольший промежуток {1}, самая тонкая стенка между краями {2}, срез трубы в {3} "
             "от отверстия свистка.";
    case Text::kNoChosenPositions:
      return "Подобранных положений для этого расчёта нет: подберите диаметры в окне «Проверка "
             "строя» и нажмите «Применить». Выберите положения по расчёту !";
  }
  // Reached when the id matches no case. Keeping this outside the switch, with no default in it,
  // lets the compiler warn about an id that was added without a text.
  return "";
}

// The English counterpart of RussianPattern, with the same ids and the same argument numbers. A
// change to the arguments of a pattern has to be made in both functions and at the call that fills
// it.
const char* EnglishPattern(ChoiceTextId id) {
  switch (id) {
    case Text::kTitle:
      return "Choice of diameters";
    case Text::kLargestGapLabel:
      return "Largest gap:";
    case Text::kLargestGapTip:
      return "The longest distance between the centres of neighbouring holes: as far as the "
             "fingers reach";
    case Text::kWideGapLabel:
      return "Wider below hole:";
    case Text::kWideGapNowhere:
      return "nowhere";
    case Text::kWideGapUpTo:
      return "up to";
    case Text::kWideGapTip:
      return "Between the hands the fingers spread wider: the gap from this hole to the next "
             "may be longer, up to the one given";
    case Text::kSmallestHoleLabel:
      return "Smallest hole:";
    case Text::kLargestHoleLabel:
      return "Largest hole:";
    case Text::kLargestHoleAuto:
      return "85% of the bore";
    case Text::kLargestHoleTip:
      return "The largest diameter of a hole; “85% of the bore” follows the bore as it is given";
    case Text::kRimWallLabel:
      return "Wall between rims:";
    case Text::kRimWallTip:
      return "How much tube to leave between the rims of neighbouring holes and up to the "
             "blowing hole";
    case Text::kDrillsLabel:
      return "Drills:";
    case Text::kChooseButton:
      return "Choose diameters";
    case Text::kStopButton:
      return "Stop";
    case Text::kApplyButton:
      return "Apply";
    case Text::kApplyButtonTip:
      return "Write the chosen diameters into the parameters page. Drill at the positions of "
             "this table: the calculation on the “Results” page places the holes its own way "
             "and may not place them";
    case Text::kNotStarted:
      return "Set the limits and the drills and press “Choose diameters”.";
    case Text::kRunning:
      return "Choosing…";
    case Text::kNoDesign:
      return "No calculation: open the “Results” page, and the choice will take its entries.";
    case Text::kOutOfDate:
      return "The entries have changed since the calculation. Open the “Results” page again for "
             "the choice to take the new ones.";
    case Text::kHoleHeader:
      return "Hole";
    case Text::kHoleTip:
      return "The hole's number from the blowing hole";
    case Text::kNoteHeader:
      return "Note";
    case Text::kNoteTip:
      return "The note the hole is to sound";
    case Text::kDrillHeader:
      return "Drill: diameter, {1}";
    case Text::kDrillTip:
      return "A drill of the chosen set";
    case Text::kPositionHeader:
      return "Drill at: position from the blowing hole, {1}";
    case Text::kPositionTip:
      return "From the centre of the blowing hole to the centre of the hole";
    case Text::kGapHeader:
      return "Gap to the next, {1}";
    case Text::kGapTip:
      return "To the centre of the next hole down the tube";
    case Text::kCentsHeader:
      return "Model's note: cents";
    case Text::kCentsTip:
      return "The model's note against the one given, with these diameters and positions";
    case Text::kAnyTenth:
      // The decimal mark is fixed by the language here: a point in English, a comma in the Russian
      // text. Unlike the examples in the own-drills tip, it does not follow the separator in
      // force.
      return "any, 0.1 mm steps";
    case Text::kMetricHalf:
      return "metric, 0.5 mm steps";
    case Text::kFractionalInch:
      return "fractional inch, 1/64 steps";
    case Text::kOwnList:
      return "my own drills…";
    case Text::kOwnDrillsTip:
      // Says millimetres whatever unit is shown, because ReadOwnDrills takes the typed numbers
      // without converting them.
      return "Your own drills in millimetres, between spaces or semicolons, for example “4 {1} "
             "{2} 7”";
    case Text::kBroke:
      return "The choice broke off: {1}!";
    case Text::kOwnDrillsEmpty:
      return "Your own drills are not given!";
    case Text::kOwnDrillsNotNumber:
      return "Error in your own drills: “{1}” is not a number!";
    case Text::kOwnDrillsNotPositive:
      return "The drill “{1}” must be larger than zero!";
    case Text::kWithinLimits:
      return "Every note of the model is in tune, no further than {1} cents from its target, and "
             "every limit is kept.";
    case Text::kRimWallBindsAtBlowingHole:
      return "Not every limit can be kept at once: the wall between the blowing hole and hole 1 "
             "is thinner than the one given by {1}. Below is the nearest layout.";
    case Text::kRimWallBindsBetween:
      return "Not every limit can be kept at once: the wall between holes {1} and {2} is thinner "
             "than the one given by {3}. Below is the nearest layout.";
    case Text::kGapBindsAtBlowingHole:
      return "Not every limit can be kept at once: the gap between the blowing hole and hole 1 "
             "is longer than the one given by {1}. Below is the nearest layout; its largest gap "
             "is {2}.";
    case Text::kGapBindsBetween:
      // Takes four arguments in the order LimitBindsText lists them: upper hole, lower hole,
      // excess, largest gap. A pattern that swapped two of the numbers would still be filled
      // without complaint and would read wrongly.
      return "Not every limit can be kept at once: the gap between holes {1} and {2} is longer "
             "than the one given by {3}. Below is the nearest layout; its largest gap is {4}.";
    case Text::kNoDrill:
      return "No drill of the set lies between {1} and the largest hole!";
    case Text::kNoNoteOpenEnd:
      return "The model finds no note for the open end: the diameters cannot be chosen.";
    case Text::kNoNoteHole:
      return "The model finds no note for hole {1}: the diameters cannot be chosen.";
    case Text::kPastNeighbourCut:
      return "The model cannot tune the tube: the end of the tube has to move as far as its "
             "neighbour. Check the notes.";
    case Text::kPastNeighbourHole:
      return "The model cannot tune the tube: hole {1} has to move as far as its neighbour. "
             "Check the notes.";
    case Text::kPastEnd:
      return "The model cannot tune the tube: the lowest hole reaches the end of the tube. Check "
             "the notes.";
    case Text::kNotTuned:
      return "The model cannot tune the tube with these notes: the diameters cannot be chosen.";
    case Text::kNotADesign:
      return "The choice needs the whole design: the number of holes, the bore, the wall, the "
             "blowing hole and every note above zero.";
    case Text::kBadLimits:
      return "The limits are wrong: the gap and the holes must be above zero, the wall not below "
             "zero!";
    case Text::kStopped:
      return "The choice was stopped.";
    case Text::kStoppedWithBest:
      return "The choice was stopped. Below is the best layout found before it stopped.";
    case Text::kSummary:
      return "Largest gap {1}, thinnest wall between rims {2}, the tube cut {3} from the blowing "
             "hole.";
    case Text::kNoChosenPositions:
      return "There are no chosen positions for this calculation: choose diameters in the "
             "“Tuning check” window and press “Apply”. Choose the positions as calculated!";
  }
  return "";
}

// A length with its unit: in mm to five figures, as the search's sizes have always been
// written, in inches to the thousandth.
std::string LengthWithUnit(double mm) {
  // The unit is read once, so the number and its symbol cannot disagree. The value passed in is in
  // millimetres whichever unit is shown.
  const LengthUnit unit = CurrentLengthUnit();
  const std::string number =
      unit == LengthUnit::kInches ? LengthNumberText(mm, unit) : FixedText(mm, 5);
  return number + " " + UnitSymbol(unit);
}

// Words the reason the model could not tune the tube. A pageHole of 0 stands for the open end
// here, which gets its own sentence because it has no hole number; in LimitBindsText a 0 stands
// for the blowing hole instead.
std::string NotPlacedText(RefinementStop stop, int pageHole) {
  const std::string hole = std::to_string(pageHole);
  switch (stop) {
    case RefinementStop::kNoResonance:
      return pageHole == 0 ? ChoiceText(Text::kNoNoteOpenEnd)
                           : ChoiceText(Text::kNoNoteHole, {hole});
    case RefinementStop::kPastNeighbour:
      return pageHole == 0 ? ChoiceText(Text::kPastNeighbourCut)
                           : ChoiceText(Text::kPastNeighbourHole, {hole});
    // The sentence speaks of the lowest hole, so pageHole is not needed.
    case RefinementStop::kPastEnd:
      return ChoiceText(Text::kPastEnd);
    // These stops have no sentence of their own and share the general one below. They are listed
    // instead of covered by a default so that a newly added stop can draw a compiler warning.
    case RefinementStop::kNotInOrder:
    case RefinementStop::kNoConvergence:
    case RefinementStop::kConverged:
      break;
  }
  return ChoiceText(Text::kNotTuned);
}

// bindingHole is the upper hole of the pair the limit fails at, counted from the blowing hole,
// which is 0. With 3 the sentence names holes 3 and 4; with 0 it uses the pattern that names the
// blowing hole and hole 1.
std::string LimitBindsText(const DiameterChoice& choice) {
  const std::string by = LengthWithUnit(choice.bindingBy);
  const bool atBlowingHole = choice.bindingHole == 0;
  const std::string upper = std::to_string(choice.bindingHole);
  const std::string lower = std::to_string(choice.bindingHole + 1);
  // Only the rim wall is tested for, so every other value of `binding` is worded as a gap that is
  // too long. A further kind of limit would need its own branch here.
  if (choice.binding == BindingLimit::kRimWall) {
    return atBlowingHole ? ChoiceText(Text::kRimWallBindsAtBlowingHole, {by})
                         : ChoiceText(Text::kRimWallBindsBetween, {upper, lower, by});
  }
  // The wall sentences have no place for the largest gap, so it is formatted only once they are
  // ruled out.
  const std::string largest = LengthWithUnit(choice.largestGap);
  return atBlowingHole ? ChoiceText(Text::kGapBindsAtBlowingHole, {by, largest})
                       : ChoiceText(Text::kGapBindsBetween, {upper, lower, by, largest});
}

}  // namespace

// Russian is the fallback: any language other than English gets the Russian text.
const char* ChoiceTextPattern(ChoiceTextId id, Language language) {
  return language == Language::kEnglish ? EnglishPattern(id) : RussianPattern(id);
}

// Fills the pattern with the arguments in order, the first for {1}. They are finished strings, so
// numbers must already be formatted with their separator and, where the pattern needs it, their
// unit.
std::string ChoiceText(ChoiceTextId id, const std::vector<std::string>& arguments) {
  return FillPattern(ChoiceTextPattern(id, CurrentLanguage()), arguments);
}

// Starts with a space so that it can be put straight after a number.
std::string LengthSuffix() {
  return std::string(" ") + UnitSymbol(CurrentLengthUnit());
}

// The order is that of the text fields in ChosenRow: hole, note, drill, position, gap, cents.
// Moving an entry here without moving the cells would put a heading over the wrong column. The
// cells hold bare numbers, so the headings carry the unit; after a change of unit both have to be
// built again, or the numbers would stand under the wrong symbol.
std::array<ChoiceColumnText, kChoiceColumnCount> ChoiceColumnTexts() {
  const std::string unit = UnitSymbol(CurrentLengthUnit());
  return {{
      {ChoiceText(Text::kHoleHeader), ChoiceText(Text::kHoleTip)},
      {ChoiceText(Text::kNoteHeader), ChoiceText(Text::kNoteTip)},
      {ChoiceText(Text::kDrillHeader, {unit}), ChoiceText(Text::kDrillTip)},
      {ChoiceText(Text::kPositionHeader, {unit}), ChoiceText(Text::kPositionTip)},
      {ChoiceText(Text::kGapHeader, {unit}), ChoiceText(Text::kGapTip)},
      {ChoiceText(Text::kCentsHeader), ChoiceText(Text::kCentsTip)},
  }};
}

// Names a drill set for the maker. The step sizes are part of the wording, so changing the step of
// a set means changing both languages' texts too.
std::string DrillKindText(DrillKind kind) {
  switch (kind) {
    case DrillKind::kAnyTenth:
      return ChoiceText(Text::kAnyTenth);
    case DrillKind::kMetricHalf:
      return ChoiceText(Text::kMetricHalf);
    case DrillKind::kFractionalInch:
      return ChoiceText(Text::kFractionalInch);
    case DrillKind::kOwnList:
      return ChoiceText(Text::kOwnList);
  }
  return "";
}

// The numbers go through GeneralText, so the example is written with the separator in force.
std::string OwnDrillsTip() {
  return ChoiceText(Text::kOwnDrillsTip, {GeneralText(5.5), GeneralText(6.35)});
}

// `what` goes into the sentence as it stands and is not translated.
std::string ChoiceBrokeText(const std::string& what) {
  return ChoiceText(Text::kBroke, {what});
}

// `text` is quoted for a word that is not a number or not above zero, so that the maker can find
// it in the list; for an empty list it is ignored. kNone gives an empty string, in keeping with a
// reason that is empty when the list can be taken.
std::string OwnDrillsReasonText(OwnDrillsProblem problem, const std::string& text) {
  switch (problem) {
    case OwnDrillsProblem::kNone:
      return {};
    case OwnDrillsProblem::kEmpty:
      return ChoiceText(Text::kOwnDrillsEmpty);
    case OwnDrillsProblem::kNotNumber:
      return ChoiceText(Text::kOwnDrillsNotNumber, {text});
    case OwnDrillsProblem::kNotPositive:
      return ChoiceText(Text::kOwnDrillsNotPositive, {text});
  }
  return {};
}

// The limits must be the ones the search was run with, because the sentence about a missing drill
// quotes the smallest hole from them and not from the choice.
std::string ChoiceOutcomeText(const DiameterChoice& choice, const acoustics::ReachLimits& limits) {
  switch (choice.outcome) {
    case ChoiceOutcome::kWithinLimits:
      // The worst error may be flat or sharp. The sentence gives only a distance from the target,
      // so -0.02 cents is worded as 0.02.
      return ChoiceText(Text::kWithinLimits, {FixedText(std::abs(choice.worstCents), 4)});
    case ChoiceOutcome::kLimitBinds:
      return LimitBindsText(choice);
    case ChoiceOutcome::kNoDrill:
      return ChoiceText(Text::kNoDrill, {LengthWithUnit(limits.smallestHole)});
    case ChoiceOutcome::kNotPlaced:
      return NotPlacedText(choice.modelStop, choice.modelHole);
    case ChoiceOutcome::kNotADesign:
      return ChoiceText(Text::kNotADesign);
    case ChoiceOutcome::kBadLimits:
      return ChoiceText(Text::kBadLimits);
    case ChoiceOutcome::kStopped:
      // A stopped search may still have a layout to show, and whether there are holes decides
      // between the two sentences. "Below is the best layout" must not appear over an empty table.
      return ChoiceText(choice.holes.empty() ? Text::kStopped : Text::kStoppedWithBest);
  }
  return {};
}

// Without holes there is no layout for the lengths to describe, so the summary stays empty.
// MakeChoiceSheet relies on this and calls it whatever the outcome.
std::string ChoiceSummaryText(const DiameterChoice& choice) {
  if (choice.holes.empty()) {
    return {};
  }
  return ChoiceText(Text::kSummary,
                    {LengthWithUnit(choice.largestGap), LengthWithUnit(choice.thinnestRimWall),
                     LengthWithUnit(choice.endFromBlowingHole)});
}

}  // namespace sorvel

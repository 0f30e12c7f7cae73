// The catalogues of the tuning check, the choice of diameters and «Строй и высота…»: every text
// in Russian exactly as the windows have shown it, and in English with the same arguments and no
// Russian left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sheets/texts/DiameterChoiceTexts.h"
#include "sheets/texts/TuningReportTexts.h"
#include "sheets/texts/TuningTexts.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::HasCyrillicLetter;
using testing::Placeholders;

template <typename Id>
struct RussianCase {
  Id id;
  std::vector<std::string> arguments;
  const char* text;  // as the window shows it, from the texts it had before its catalogue
};

// Every identifier of a catalogue rendered in Russian, each once; then every one in English:
// not empty, no Cyrillic letter, and the same arguments as the Russian.
template <typename Id, typename Pattern>
void CheckCatalogue(const std::vector<RussianCase<Id>>& cases, int count, Pattern pattern) {
  std::set<int> seen;
  for (const RussianCase<Id>& c : cases) {
    EXPECT_EQ(FillPattern(pattern(c.id, Language::kRussian), c.arguments), c.text);
    seen.insert(static_cast<int>(c.id));
  }
  EXPECT_EQ(static_cast<int>(seen.size()), count) << "an identifier without its Russian here";
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<Id>(i);
    const std::string english = pattern(id, Language::kEnglish);
    EXPECT_FALSE(english.empty()) << "identifier " << i;
    EXPECT_FALSE(HasCyrillicLetter(english)) << english;
    EXPECT_EQ(Placeholders(english), Placeholders(pattern(id, Language::kRussian))) << english;
  }
}

TEST(TuningMessagesCatalogue, RussianAsTheDialogSaidItAndEnglishForEvery) {
  using Id = TuningMessageId;
  const std::vector<RussianCase<Id>> cases = {
      {Id::kScaleRefused,
       {"a.scl", "4", "вместо высоты ноты «abc»"},
       "Не удалось открыть шкалу «a.scl», строка 4: вместо высоты ноты «abc» !"},
      {Id::kMappingRefused,
       {"b.kbm", "2", "раскладка обрывается"},
       "Не удалось открыть раскладку «b.kbm», строка 2: раскладка обрывается !"},
      {Id::kScaleUnreadable,
       {"gone.scl"},
       "Не удалось открыть шкалу «gone.scl»: файл не читается !"},
      {Id::kMappingUnreadable,
       {"b.kbm"},
       "Не удалось открыть раскладку «b.kbm»: файл не читается !"},
      {Id::kEmptyFile, {}, "в файле ничего нет"},
      {Id::kFileTooLarge, {}, "файл слишком велик"},
      {Id::kNotText, {}, "это не текстовый файл"},
      {Id::kNoPitchCount, {}, "нет числа нот"},
      {Id::kNotAPitchCount, {"twelve"}, "вместо числа нот «twelve»"},
      {Id::kTooManyPitches, {"5000"}, "слишком много нот (5000)"},
      {Id::kFewerPitchesThanCount, {"12"}, "нот меньше, чем указано (12)"},
      {Id::kMorePitchesThanCount, {"3/1"}, "лишняя нота «3/1»"},
      {Id::kNotAPitch, {"abc"}, "вместо высоты ноты «abc»"},
      {Id::kRatioNotPositive, {"0/1"}, "отношение «0/1» не больше нуля"},
      {Id::kRatioTooLarge, {"2147483648/1"}, "слишком большое число в отношении «2147483648/1»"},
      {Id::kPitchTooHigh, {"40000.0"}, "нота «40000.0» выше 31 октавы"},
      {Id::kNotIncreasing, {"100.0"}, "нота «100.0» не выше предыдущей"},
      {Id::kMissingMappingLine, {}, "раскладка обрывается"},
      {Id::kNotAWholeNumber, {"twelve"}, "вместо целого числа «twelve»"},
      {Id::kKeyOutOfRange, {"200"}, "клавиша «200» вне 0…127"},
      {Id::kNotAFrequency, {"A"}, "вместо частоты «A»"},
      {Id::kMoreKeysThanMapSize, {"1"}, "лишняя клавиша «1»"},
      {Id::kTonicNotHeard, {"60"}, "ступень 0 на клавише 60 выходит за слышимые частоты"},
      {Id::kReferenceKeyUnmapped, {"70"}, "опорной клавише 70 не назначена нота"},
      // New: a ratio over zero, and a whole number of a mapping outside its range.
      {Id::kRatioDividesByZero, {"3/0"}, "в отношении «3/0» деление на ноль"},
      {Id::kNumberOutOfRange, {"-1000"}, "число «-1000» вне 0…1024"},
      {Id::kDamagedFile, {}, "файл повреждён"},
      {Id::kTooFewDegrees, {"9"}, "В ладу меньше нот, чем нужно для 9 тоновых отверстий !"},
      {Id::kReferenceOutOfRange, {}, "Высота A4 должна быть от 380 до 480 Гц !"},
      {Id::kNoScalaScale, {}, "Сначала откройте шкалу Scala (*.scl) !"},
  };
  CheckCatalogue(cases, kTuningMessageIdCount, TuningMessagePattern);
}

TEST(TuningReportCatalogue, RussianAsTheCheckSaidItAndEnglishForEvery) {
  using Id = TuningReportTextId;
  const std::vector<RussianCase<Id>> cases = {
      {Id::kNoResults, {}, "Нет результатов расчёта: откройте страницу «Результаты»."},
      {Id::kOutOfDate,
       {},
       "Результаты относятся к прежним данным. Снова откройте страницу «Результаты», чтобы "
       "пересчитать."},
      {Id::kFailed, {}, "Последний расчёт не смог разместить отверстия."},
      {Id::kFailedEntriesChanged,
       {},
       "Последний расчёт не смог разместить отверстия. Данные с тех пор изменились."},
      {Id::kFailedOldResultsBelow,
       {},
       "Последний расчёт не смог разместить отверстия. Ниже — прежние результаты, они устарели."},
      {Id::kFailedEntriesChangedOldResultsBelow,
       {},
       "Последний расчёт не смог разместить отверстия. Данные с тех пор изменились. Ниже — "
       "прежние результаты, они устарели."},
      {Id::kOpenEnd, {}, "Выходное отверстие"},
      {Id::kYes, {}, "да"},
      {Id::kNo, {}, "нет"},
      {Id::kAir,
       {"343.2", "340"},
       "Модель: звук при этой температуре идёт со скоростью 343.2 м/с; расчёт отверстий всегда "
       "берёт 340 м/с."},
      {Id::kNotInOrder,
       {},
       "Модель не проверяет это расположение: отверстия лежат вдоль трубы не по порядку."},
      {Id::kRefinedWithin,
       {"0.1"},
       "Уточнённые положения дают каждую ноту модели точнее 0.1 цента."},
      {Id::kRefineNotInOrder,
       {},
       "Уточнить положения нельзя: отверстия расчёта лежат вдоль трубы не по порядку."},
      {Id::kRefineNoNoteOpenEnd,
       {},
       "Уточнить положения нельзя: модель не находит ноту выходного отверстия."},
      {Id::kRefineNoNoteHole,
       {"3"},
       "Уточнить положения нельзя: модель не находит ноту отверстия 3."},
      {Id::kRefinePastNeighbourCut,
       {},
       "Уточнить положения нельзя: срез трубы пришлось бы сдвинуть до соседнего."},
      {Id::kRefinePastNeighbourHole,
       {"4"},
       "Уточнить положения нельзя: отверстие 4 пришлось бы сдвинуть до соседнего."},
      {Id::kRefinePastEnd,
       {},
       "Уточнить положения нельзя: нижнее отверстие дошло бы до среза трубы."},
      {Id::kRefineNotSettled,
       {"2.5"},
       "Уточнённые положения не сошлись: худшая нота отстоит от цели на 2.5 цента."},
  };
  CheckCatalogue(cases, kTuningReportTextIdCount, TuningReportPattern);
}

TEST(DiameterChoiceCatalogue, RussianAsTheTabSaidItAndEnglishForEvery) {
  using Id = ChoiceTextId;
  const std::vector<RussianCase<Id>> cases = {
      {Id::kTitle, {}, "Подбор диаметров"},
      {Id::kLargestGapLabel, {}, "Наибольший промежуток:"},
      {Id::kLargestGapTip,
       {},
       "Наибольшее расстояние между центрами соседних отверстий: до скольких пальцы дотянутся"},
      {Id::kWideGapLabel, {}, "Шире под отверстием:"},
      {Id::kWideGapNowhere, {}, "нигде"},
      {Id::kWideGapUpTo, {}, "до"},
      {Id::kWideGapTip,
       {},
       "Между руками пальцы разведены шире: промежуток от этого отверстия до следующего может "
       "быть длиннее, до заданного"},
      {Id::kSmallestHoleLabel, {}, "Наименьшее отверстие:"},
      {Id::kLargestHoleLabel, {}, "Наибольшее отверстие:"},
      {Id::kLargestHoleAuto, {}, "85 % канала"},
      {Id::kLargestHoleTip,
       {},
       "Наибольший диаметр отверстия; «85 % канала» — от диаметра канала, каким он задан"},
      {Id::kRimWallLabel, {}, "Стенка между краями:"},
      {Id::kRimWallTip,
       {},
       "Сколько трубы оставить между краями соседних отверстий и до отверстия свистка"},
      {Id::kDrillsLabel, {}, "Свёрла:"},
      {Id::kChooseButton, {}, "Подобрать диаметры"},
      {Id::kStopButton, {}, "Остановить"},
      {Id::kApplyButton, {}, "Применить"},
      {Id::kApplyButtonTip,
       {},
       "Записать подобранные диаметры на страницу параметров. Сверлить — по положениям этой "
       "таблицы: расчёт на странице «Результаты» ставит отверстия по-своему и может их не "
       "разместить"},
      {Id::kNotStarted, {}, "Задайте пределы и свёрла и нажмите «Подобрать диаметры»."},
      {Id::kRunning, {}, "Идёт подбор…"},
      {Id::kNoDesign, {}, "Нет расчёта: откройте страницу «Результаты», подбор возьмёт её данные."},
      {Id::kOutOfDate,
       {},
       "Данные изменились после расчёта. Снова откройте страницу «Результаты», чтобы подбор взял "
       "новые."},
      {Id::kHoleHeader, {}, "Отверстие"},
      {Id::kHoleTip, {}, "Номер отверстия от свистка"},
      {Id::kNoteHeader, {}, "Нота"},
      {Id::kNoteTip, {}, "Нота, которую отверстие должно давать"},
      {Id::kDrillHeader, {"мм"}, "Сверло: диаметр, мм"},
      {Id::kDrillTip, {}, "Сверло из выбранного набора"},
      {Id::kPositionHeader, {"мм"}, "Сверлить: положение от свистка, мм"},
      {Id::kPositionTip, {}, "Расстояние от центра отверстия свистка до центра отверстия"},
      {Id::kGapHeader, {"мм"}, "Промежуток: зазор, мм"},
      {Id::kGapTip, {}, "Расстояние до центра следующего отверстия вниз по трубе"},
      {Id::kCentsHeader, {}, "Нота модели: центы"},
      {Id::kCentsTip, {}, "Нота модели против заданной при этих диаметрах и положениях"},
      {Id::kAnyTenth, {}, "любой, шаг 0,1 мм"},
      {Id::kMetricHalf, {}, "метрические, шаг 0,5 мм"},
      {Id::kFractionalInch, {}, "дюймовые, шаг 1/64"},
      {Id::kOwnList, {}, "мои свёрла…"},
      {Id::kOwnDrillsTip,
       {"5.5", "6.35"},
       "Свои свёрла в миллиметрах через пробел или точку с запятой, например «4 5.5 6.35 7»"},
      {Id::kBroke, {"std::bad_alloc"}, "Подбор прервался: std::bad_alloc !"},
      {Id::kOwnDrillsEmpty, {}, "Не заданы свои свёрла !"},
      {Id::kOwnDrillsNotNumber, {"abc"}, "Ошибка при задании своих свёрл: «abc» — не число !"},
      {Id::kOwnDrillsNotPositive, {"-1"}, "Сверло «-1» должно быть больше нуля !"},
      {Id::kWithinLimits,
       {"0.3"},
       "Все ноты модели в строю, не дальше 0.3 цента от цели, и все пределы соблюдены."},
      {Id::kRimWallBindsAtBlowingHole,
       {"0.52 мм"},
       "Все пределы сразу не выполнить: стенка между отверстием свистка и отверстием 1 тоньше "
       "заданной на 0.52 мм. Ниже — ближайшая раскладка."},
      {Id::kRimWallBindsBetween,
       {"3", "4", "0.52 мм"},
       "Все пределы сразу не выполнить: стенка между отверстиями 3 и 4 тоньше заданной на 0.52 "
       "мм. Ниже — ближайшая раскладка."},
      {Id::kGapBindsAtBlowingHole,
       {"1.5 мм", "31.5 мм"},
       "Все пределы сразу не выполнить: промежуток между отверстием свистка и отверстием 1 "
       "длиннее заданного на 1.5 мм. Ниже — ближайшая раскладка, её наибольший промежуток 31.5 "
       "мм."},
      {Id::kGapBindsBetween,
       {"2", "3", "1.5 мм", "31.5 мм"},
       "Все пределы сразу не выполнить: промежуток между отверстиями 2 и 3 длиннее заданного на "
       "1.5 мм. Ниже — ближайшая раскладка, её наибольший промежуток 31.5 мм."},
      {Id::kNoDrill,
       {"3.0 мм"},
       "Ни одно сверло набора не лежит между 3.0 мм и наибольшим отверстием !"},
      {Id::kNoNoteOpenEnd,
       {},
       "Модель не находит ноту выходного отверстия: подобрать диаметры нельзя."},
      {Id::kNoNoteHole, {"5"}, "Модель не находит ноту отверстия 5: подобрать диаметры нельзя."},
      {Id::kPastNeighbourCut,
       {},
       "Модель не может настроить трубу: срез трубы приходится сдвигать до соседнего. Проверьте "
       "ноты."},
      {Id::kPastNeighbourHole,
       {"2"},
       "Модель не может настроить трубу: отверстие 2 приходится сдвигать до соседнего. Проверьте "
       "ноты."},
      {Id::kPastEnd,
       {},
       "Модель не может настроить трубу: нижнее отверстие доходит до среза. Проверьте ноты."},
      {Id::kNotTuned,
       {},
       "Модель не может настроить трубу с этими нотами: подобрать диаметры нельзя."},
      {Id::kNotADesign,
       {},
       "Подбору нужен весь проект: число отверстий, диаметр трубы, стенка, отверстие свистка и "
       "все ноты больше нуля."},
      {Id::kBadLimits,
       {},
       "Пределы заданы неверно: промежуток и отверстия должны быть больше нуля, стенка — не "
       "меньше нуля !"},
      {Id::kStopped, {}, "Подбор остановлен."},
      {Id::kStoppedWithBest,
       {},
       "Подбор остановлен. Ниже — лучшая раскладка, найденная до остановки."},
      {Id::kSummary,
       {"29.8 мм", "2.4 мм", "612.3 мм"},
       "Наибольший промежуток 29.8 мм, самая тонкая стенка между краями 2.4 мм, срез трубы в "
       "612.3 мм от отверстия свистка."},
      {Id::kNoChosenPositions,
       {},
       "Подобранных положений для этого расчёта нет: подберите диаметры в окне «Проверка строя» "
       "и нажмите «Применить». Выберите положения по расчёту !"},
  };
  CheckCatalogue(cases, kChoiceTextIdCount, ChoiceTextPattern);
}

}  // namespace
}  // namespace sorvel

// The catalogues of the results' diagnosis, the geometry warnings and the layout's
// availability: every text in Russian exactly as the results page, the tuning check, the
// drawing and the template have shown it, every one in English with the same arguments and no
// Russian left, and the lines worded in the language chosen with the numbers as the locale
// writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DiagnosisText.h"
#include "sheets/pages/GeometryWarningText.h"
#include "sheets/pages/LayoutAvailability.h"
#include "testing/ScopedWording.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using testing::ExpectEveryEnglishText;
using testing::ExpectRussianTexts;

using D = DiagnosisTextId;

TEST(DiagnosisCatalogue, RussianIsWhatTheResultsPageHasAlwaysSaid) {
  ExpectRussianTexts<D>(
      kDiagnosisTextIdCount, DiagnosisPattern,
      {
          {D::kStopAtOpenEnd, {}, "Расчёт остановился на выходном отверстии."},
          {D::kStopAtToneHole, {"4"}, "Расчёт остановился на тоновом отверстии 4."},
          {D::kStopAtBlowingHole, {}, "Расчёт остановился на отверстии свистка."},
          {D::kStopAtCutoff, {"6"}, "Расчёт остановился на частоте отсечки отверстия 6."},
          {D::kZeroBore, {}, "Внутренний диаметр трубы равен нулю."},
          {D::kZeroBlowingHole, {}, "Диаметр отверстия свистка равен нулю."},
          {D::kZeroToneHole, {"4"}, "Диаметр отверстия 4 равен нулю."},
          {D::kZeroHoleFrequency, {"2"}, "Частота для отверстия 2 равна нулю."},
          {D::kZeroEndFrequency, {}, "Частота для выходного отверстия равна нулю."},
          {D::kNoteNotAboveHole, {"2", "3"}, "Нота отверстия 2 не выше ноты отверстия 3."},
          {D::kNoteNotAboveOpenEnd, {"6"}, "Нота отверстия 6 не выше ноты выходного отверстия."},
          {D::kHoleOnNextHole,
           {"3", "4"},
           "При таких диаметрах отверстие 3 пришлось бы сверлить на месте отверстия 4."},
          {D::kHoleOnCutEnd,
           {"6"},
           "При таких диаметрах отверстие 6 пришлось бы сверлить на месте среза трубы."},
          {D::kHoleBelowNextHole,
           {"1", "2"},
           "При таких диаметрах отверстие 1 пришлось бы сверлить ниже отверстия 2."},
          {D::kHoleBelowCutEnd,
           {"6"},
           "При таких диаметрах отверстие 6 пришлось бы сверлить ниже среза трубы."},
          {D::kOverflow,
           {},
           "Числа расчёта вышли за допустимые пределы: нет ли слишком большого размера или "
           "слишком малой частоты?"},
          {D::kDoesNotSettle,
           {"5"},
           "Положение отверстия 5 не устанавливается: каждый проход расчёта сдвигает его снова."},
          {D::kUnexplained, {}, "Причину остановки установить не удалось."},
          {D::kOneDiameterHelps,
           {},
           "Расчёт пройдёт, если изменить диаметр одного отверстия, оставив остальное:"},
          {D::kNoDiameterHelps, {}, "Изменением диаметра одного отверстия расчёт не поправить:"},
          {D::kHoleRanges, {"3", "до 1,1 мм, от 8,4 мм"}, "Отверстие 3: до 1,1 мм, от 8,4 мм"},
          {D::kHoleNoRange, {"4"}, "Отверстие 4: ни при каком диаметре"},
          {D::kAnyDiameter, {}, "при любом диаметре"},
          {D::kUpTo, {"7,0", "мм"}, "до 7,0 мм"},
          {D::kFrom, {"8,4", "мм"}, "от 8,4 мм"},
          {D::kExactly, {"5,3", "мм"}, "5,3 мм"},
          {D::kBetween, {"5,3", "6,9", "мм"}, "от 5,3 до 6,9 мм"},
      });
}

TEST(DiagnosisCatalogue, EveryTextHasItsEnglish) {
  ExpectEveryEnglishText<D>(kDiagnosisTextIdCount, DiagnosisPattern);
}

using G = GeometryWarningTextId;

TEST(GeometryWarningCatalogue, RussianIsWhatTheResultsSheetHasAlwaysSaid) {
  // The arguments as GeometryWarningText gives them: hole, other hole, value, limit, unit.
  ExpectRussianTexts<G>(
      kGeometryWarningTextIdCount, GeometryWarningPattern,
      {
          {G::kToneHoleWiderThanBore,
           {"3", "0", "20,0", "19,0", "мм"},
           "Отверстие 3 шире трубы: 20,0 мм при внутреннем диаметре 19,0 мм."},
          {G::kBlowingHoleWiderThanBore,
           {"0", "0", "20,0", "19,0", "мм"},
           "Отверстие свистка шире трубы: 20,0 мм при внутреннем диаметре 19,0 мм."},
          {G::kRimsOverlap,
           {"2", "3", "1,5", "0,0", "мм"},
           "Отверстия 2 и 3 заходят друг на друга на 1,5 мм."},
          {G::kThinWallBetweenToneHoles,
           {"2", "3", "0,6", "1,0", "мм"},
           "Между отверстиями 2 и 3 остаётся 0,6 мм стенки, нужно не меньше 1,0 мм."},
          {G::kThinWallBelowBlowingHole,
           {"0", "1", "0,0", "1,0", "мм"},
           "Между отверстием свистка и отверстием 1 остаётся 0,0 мм стенки, нужно не меньше "
           "1,0 мм."},
          {G::kToneHoleRunsIntoBlowingHole,
           {"1", "0", "2,0", "0,0", "мм"},
           "Отверстие 1 заходит на отверстие свистка на 2,0 мм."},
          {G::kToneHoleRunsPastCutEnd,
           {"7", "8", "1,3", "0,0", "мм"},
           "Отверстие 7 выходит за срез трубы на 1,3 мм."},
          {G::kBlowingHoleRunsPastCutEnd,
           {"0", "7", "150,0", "0,0", "мм"},
           "Отверстие свистка выходит за срез трубы на 150,0 мм."},
          {G::kWeakUpperRegister,
           {"4", "0", "772,3", "987,8", "мм"},
           "Частота отсечки отверстия 4 (772,3 Гц) ниже октавы его ноты (987,8 Гц): верхний "
           "регистр будет слабым."},
      });
}

TEST(GeometryWarningCatalogue, EveryTextHasItsEnglish) {
  ExpectEveryEnglishText<G>(kGeometryWarningTextIdCount, GeometryWarningPattern);
}

using L = LayoutTextId;

TEST(LayoutCatalogue, RussianIsWhatTheDrawingAndTheTemplateHaveAlwaysSaid) {
  ExpectRussianTexts<L>(
      kLayoutTextIdCount, LayoutText,
      {
          {L::kLastRunFailed,
           {},
           "Последний расчёт не удался: исправьте данные и откройте страницу результатов !"},
          {L::kNotCalculated, {}, "Отверстия ещё не рассчитаны: откройте страницу результатов !"},
          {L::kEntriesChanged,
           {},
           "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !"},
          {L::kOutOfDateDrawing, {}, "Чертёж по прежним данным: результаты устарели"},
          // Once the template's own, in the window's catalogue.
          {L::kNoRefinedPositions,
           {"Ноты не сходятся."},
           "Уточнённых положений для этого расчёта нет: Ноты не сходятся. Выберите положения по "
           "расчёту !"},
      });
}

TEST(LayoutCatalogue, EveryTextHasItsEnglish) {
  ExpectEveryEnglishText<L>(kLayoutTextIdCount, LayoutText);
}

// The lines as a maker who chose English reads them: whole English sentences, the numbers
// still written with the separator of the maker's locale.
TEST(DiagnosisInEnglish, ReadsAsSentencesWithTheLocalesNumbers) {
  const ScopedSeparators russian({",", "\u00a0"});
  const Spoken english{Language::kEnglish, LengthUnit::kMillimetres};
  PlacementDiagnosis diagnosis;
  diagnosis.holeCount = 6;
  diagnosis.failure.stage.step = SolveStep::kToneHole;
  diagnosis.pageHole = 1;
  diagnosis.cause = PlacementCause::kHoleNotAboveNextHole;
  diagnosis.nextHole = 2;
  diagnosis.spacing = -3.5;
  diagnosis.diameters.grid = {190, true};
  diagnosis.diameters.holes = {
      {1, {{1, 70}}}, {2, {{84, 190}}}, {3, {{53, 69}, {84, 84}}}, {4, {}}};
  const std::vector<std::string> expected = {
      "The calculation stopped at tone hole 1.",
      "With these diameters hole 1 would have to be drilled below hole 2.",
      "The calculation goes through if one hole's diameter is changed and everything else is "
      "left as it is:",
      "Hole 1: up to 7,0 mm",
      "Hole 2: 8,4 mm or more",
      "Hole 3: from 5,3 to 6,9 mm, 8,4 mm",
      "Hole 4: no diameter will do",
  };
  EXPECT_EQ(DiagnosisLines(diagnosis, english), expected);

  diagnosis.cause = PlacementCause::kNoteNotAboveNextHole;
  diagnosis.nextHole = 7;
  EXPECT_EQ(CauseText(diagnosis, english.language),
            "The note of hole 1 is not above the note of the open end.");
  diagnosis.cause = PlacementCause::kHoleNotAboveNextHole;
  diagnosis.spacing = 0.0;
  EXPECT_EQ(CauseText(diagnosis, english.language),
            "With these diameters hole 1 would have to be drilled right at the cut end of the "
            "tube.");
}

TEST(GeometryWarningsInEnglish, NameTheHolesAndKeepTheLocalesNumbers) {
  const ScopedSeparators russian({",", "\u00a0"});
  const Spoken english{Language::kEnglish, LengthUnit::kMillimetres};
  using Kind = GeometryWarningKind;
  const std::vector<std::string> expected = {
      "Holes 2 and 3 overlap by 1,5 mm.",
      "The wall between the blowing hole and hole 1 is 0,0 mm; it needs at least 1,0 mm.",
      "The blowing hole runs 150,0 mm past the cut end of the tube.",
      "The cut-off frequency of hole 4 (772,3 Hz) is below the octave of its note (987,8 Hz): "
      "the upper register will be weak.",
  };
  EXPECT_EQ(GeometryWarningLines({{Kind::kRimsOverlap, 2, 3, -1.5, 0.0},
                                  {Kind::kThinWall, 0, 1, 0.0, 1.0},
                                  {Kind::kRunsPastCutEnd, 0, 7, 150.0, 0.0},
                                  {Kind::kWeakUpperRegister, 4, std::nullopt, 772.27, 987.76}},
                                 english),
            expected);
}

TEST(LayoutAvailabilityInEnglish, SaysWhereToGoOn) {
  CalculationRecord record;
  EXPECT_EQ(LayoutUnavailableReason(record, Language::kEnglish),
            "The holes are not calculated yet: open the results page!");
  EXPECT_EQ(OutOfDateDrawingNote(Language::kEnglish),
            "Drawing from earlier entries: the results are out of date");
}

}  // namespace
}  // namespace sorvel

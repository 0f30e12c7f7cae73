#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "core/NoteScale.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/DiagnosisText.h"
#include "testing/ScopedWording.h"

namespace sorvel {
namespace {

// The separators of a Russian locale.
const NumberSeparators kRussian{",", "\u00a0"};

// Bore 19, wall 3, blowing hole 10, seven 8 mm tone holes, the auto-picked scale from C4 read
// back from the note list's texts: rows 12, 11, 9, 7, 5, 4, 2 for tone holes 1 to 7, row 0 for
// the open end.
DesignState SevenHoleSemitoneFromTheNoteList() {
  constexpr std::array<int, 7> kRows = {12, 11, 9, 7, 5, 4, 2};
  DesignState design;
  design.HoleCount = 7;
  design.BoreDiameter = 19.0;
  design.WallThickness = 3.0;
  design.EmbouchureDiameter = 10.0;
  const auto noteListFrequency = [&](int row) {
    return StoreAsDouble(TextToNumber(GeneralText(NoteFrequency(design.FirstNote + row))));
  };
  for (int h = 1; h <= 7; ++h) {
    const auto k = static_cast<std::size_t>(8 - h);
    design.HoleDiameter[k] = 8.0;
    design.HoleFrequency[k] = noteListFrequency(kRows[static_cast<std::size_t>(h - 1)]);
  }
  design.EndFrequency = noteListFrequency(0);
  return design;
}

TEST(DiagnosisLines, TellTheWorkedCaseWhereWhyAndWhatToChange) {
  const ScopedSeparators russian(kRussian);
  const DesignState design = SevenHoleSemitoneFromTheNoteList();
  // The note list shows these texts, and they read back as the decimals they say.
  EXPECT_EQ(GeneralText(NoteFrequency(48 + 12)), "523,25");
  EXPECT_EQ(design.HoleFrequency[7], 523.25);
  EXPECT_EQ(design.HoleFrequency[1], 293.66);
  EXPECT_EQ(design.EndFrequency, 261.63);

  const auto diagnosis = DiagnosePlacement(design, SoundSpeed);
  ASSERT_TRUE(diagnosis.has_value());
  const std::vector<std::string> expected = {
      "Расчёт остановился на тоновом отверстии 1.",
      "При таких диаметрах отверстие 1 пришлось бы сверлить ниже отверстия 2.",
      "Расчёт пройдёт, если изменить диаметр одного отверстия, оставив остальное:",
      "Отверстие 1: до 7,0 мм",
      "Отверстие 2: от 8,4 мм",
      "Отверстие 3: от 5,3 до 6,9 мм",
      "Отверстие 4: ни при каком диаметре",
      "Отверстие 5: ни при каком диаметре",
      "Отверстие 6: ни при каком диаметре",
      "Отверстие 7: ни при каком диаметре",
  };
  EXPECT_EQ(DiagnosisLines(*diagnosis), expected);
}

TEST(DiagnosisLines, SayWhenNoSingleDiameterHelps) {
  const ScopedSeparators russian(kRussian);
  PlacementDiagnosis diagnosis;
  diagnosis.holeCount = 6;
  diagnosis.failure = {FaultKind::kDivisionByZero, {SolveStep::kOpenEnd, 0}};
  diagnosis.cause = PlacementCause::kZeroBore;
  for (int h = 1; h <= 6; ++h) {
    diagnosis.diameters.holes.push_back({h, {}});
  }
  const std::vector<std::string> lines = DiagnosisLines(diagnosis);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Расчёт остановился на выходном отверстии.");
  EXPECT_EQ(lines[1], "Внутренний диаметр трубы равен нулю.");
  EXPECT_EQ(lines[2], "Изменением диаметра одного отверстия расчёт не поправить:");
  EXPECT_EQ(lines[8], "Отверстие 6: ни при каком диаметре");
}

struct RangesCase {
  const char* name;
  std::vector<DiameterRange> ranges;
  DiameterGrid grid;
  const char* text;
};

void PrintTo(const RangesCase& row, std::ostream* out) {
  *out << row.name;
}

class DiameterRangesTextCase : public ::testing::TestWithParam<RangesCase> {};

TEST_P(DiameterRangesTextCase, SaysTheRangeInMillimetres) {
  const ScopedSeparators russian(kRussian);
  EXPECT_EQ(DiameterRangesText({3, GetParam().ranges}, GetParam().grid), GetParam().text);
}

const RangesCase kRangesCases[] = {
    {"None", {}, {190, true}, "Отверстие 3: ни при каком диаметре"},
    {"FromTheSmallest", {{1, 70}}, {190, true}, "Отверстие 3: до 7,0 мм"},
    {"UpToTheBore", {{84, 190}}, {190, true}, "Отверстие 3: от 8,4 мм"},
    {"Between", {{53, 69}}, {190, true}, "Отверстие 3: от 5,3 до 6,9 мм"},
    {"OneGridPoint", {{53, 53}}, {190, true}, "Отверстие 3: 5,3 мм"},
    {"Everywhere", {{1, 190}}, {190, true}, "Отверстие 3: при любом диаметре"},
    {"TwoRanges", {{1, 11}, {84, 190}}, {190, true}, "Отверстие 3: до 1,1 мм, от 8,4 мм"},
    // A grid cut short of a wider bore: its last point is not the bore, so it is said.
    {"GridCutBeforeTheBore", {{84, 1000}}, {1000, false}, "Отверстие 3: от 8,4 до 100,0 мм"},
};

INSTANTIATE_TEST_SUITE_P(Ranges, DiameterRangesTextCase, ::testing::ValuesIn(kRangesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DiameterRangesText, WritesTheDecimalSeparatorInForce) {
  const ScopedSeparators point({".", ","});
  EXPECT_EQ(DiameterRangesText({2, {{53, 69}}}, {190, true}), "Отверстие 2: от 5.3 до 6.9 мм");
}

// In the tuning check with inches chosen: 5.3 mm / 25.4 = 0.20866 in, 6.9 mm = 0.27165 in,
// 8.4 mm = 0.33071 in.
TEST(DiameterRangesText, WritesInchesWhenTheCheckIsInInches) {
  const ScopedSeparators point({".", ","});
  EXPECT_EQ(
      DiameterRangesText({2, {{53, 69}}}, {190, true}, {Language::kRussian, LengthUnit::kInches}),
      "Отверстие 2: от 0.209 до 0.272 дюйм");
  EXPECT_EQ(DiameterRangesText({3, {{1, 11}, {84, 190}}}, {190, true},
                               {Language::kEnglish, LengthUnit::kInches}),
            "Hole 3: up to 0.043 in, 0.331 in or more");
}

struct CaseOfText {
  const char* name;
  SolveStep step;
  int pageHole;
  PlacementCause cause;
  int nextHole;
  double spacing;
  const char* stopText;
  const char* causeText;
};

void PrintTo(const CaseOfText& row, std::ostream* out) {
  *out << row.name;
}

class DiagnosisTextCase : public ::testing::TestWithParam<CaseOfText> {};

TEST_P(DiagnosisTextCase, SaysWhereAndWhy) {
  PlacementDiagnosis diagnosis;
  diagnosis.holeCount = 6;
  diagnosis.failure.stage.step = GetParam().step;
  diagnosis.pageHole = GetParam().pageHole;
  diagnosis.cause = GetParam().cause;
  diagnosis.nextHole = GetParam().nextHole;
  diagnosis.spacing = GetParam().spacing;
  EXPECT_EQ(StopPlaceText(diagnosis), GetParam().stopText);
  EXPECT_EQ(CauseText(diagnosis), GetParam().causeText);
}

const CaseOfText kTextCases[] = {
    {"ZeroBore", SolveStep::kOpenEnd, 0, PlacementCause::kZeroBore, 0, 0.0,
     "Расчёт остановился на выходном отверстии.", "Внутренний диаметр трубы равен нулю."},
    {"ZeroEndFrequency", SolveStep::kOpenEnd, 0, PlacementCause::kZeroEndFrequency, 0, 0.0,
     "Расчёт остановился на выходном отверстии.", "Частота для выходного отверстия равна нулю."},
    {"ZeroBlowingHole", SolveStep::kBlowingHole, 0, PlacementCause::kZeroBlowingHole, 0, 0.0,
     "Расчёт остановился на отверстии свистка.", "Диаметр отверстия свистка равен нулю."},
    {"ZeroToneHole", SolveStep::kToneHole, 4, PlacementCause::kZeroToneHole, 0, 0.0,
     "Расчёт остановился на тоновом отверстии 4.", "Диаметр отверстия 4 равен нулю."},
    {"ZeroHoleFrequency", SolveStep::kToneHole, 2, PlacementCause::kZeroHoleFrequency, 0, 0.0,
     "Расчёт остановился на тоновом отверстии 2.", "Частота для отверстия 2 равна нулю."},
    {"NoteNotAboveTheNextHole", SolveStep::kToneHole, 2, PlacementCause::kNoteNotAboveNextHole, 3,
     0.0, "Расчёт остановился на тоновом отверстии 2.",
     "Нота отверстия 2 не выше ноты отверстия 3."},
    {"NoteNotAboveTheOpenEnd", SolveStep::kToneHole, 6, PlacementCause::kNoteNotAboveNextHole, 7,
     0.0, "Расчёт остановился на тоновом отверстии 6.",
     "Нота отверстия 6 не выше ноты выходного отверстия."},
    {"BelowTheNextHole", SolveStep::kToneHole, 1, PlacementCause::kHoleNotAboveNextHole, 2, -3.5,
     "Расчёт остановился на тоновом отверстии 1.",
     "При таких диаметрах отверстие 1 пришлось бы сверлить ниже отверстия 2."},
    {"OnTheNextHole", SolveStep::kToneHole, 3, PlacementCause::kHoleNotAboveNextHole, 4, 0.0,
     "Расчёт остановился на тоновом отверстии 3.",
     "При таких диаметрах отверстие 3 пришлось бы сверлить на месте отверстия 4."},
    {"BelowTheCutEnd", SolveStep::kCutoff, 6, PlacementCause::kHoleNotAboveNextHole, 7, -10.0,
     "Расчёт остановился на частоте отсечки отверстия 6.",
     "При таких диаметрах отверстие 6 пришлось бы сверлить ниже среза трубы."},
    {"Overflow", SolveStep::kOpenEnd, 0, PlacementCause::kOverflow, 0, 0.0,
     "Расчёт остановился на выходном отверстии.",
     "Числа расчёта вышли за допустимые пределы: нет ли слишком большого размера или слишком "
     "малой частоты?"},
    {"DoesNotSettle", SolveStep::kToneHole, 5, PlacementCause::kDoesNotSettle, 0, 0.0,
     "Расчёт остановился на тоновом отверстии 5.",
     "Положение отверстия 5 не устанавливается: каждый проход расчёта сдвигает его снова."},
    {"Unexplained", SolveStep::kBlowingHole, 0, PlacementCause::kUnexplained, 0, 0.0,
     "Расчёт остановился на отверстии свистка.", "Причину остановки установить не удалось."},
};

INSTANTIATE_TEST_SUITE_P(Causes, DiagnosisTextCase, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvel

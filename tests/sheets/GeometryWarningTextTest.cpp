#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/GeometryWarningText.h"
#include "testing/ScopedWording.h"

namespace sorvel {
namespace {

using Kind = GeometryWarningKind;

struct WarningText {
  const char* name;
  GeometryWarning warning;
  const char* text;
};

void PrintTo(const WarningText& row, std::ostream* out) {
  *out << row.name;
}

class GeometryWarningTextCase : public ::testing::TestWithParam<WarningText> {};

// In the tuning check with inches chosen: 1.5 mm / 25.4 = 0.05906 in, 0.55 mm = 0.02165 in,
// 1 mm = 0.03937 in; a cut-off stays in hertz.
TEST(GeometryWarningTextInInches, WritesTheLengthsInInchesAndTheHertzAsThey) {
  const ScopedSeparators point({".", ","});
  EXPECT_EQ(GeometryWarningText({Kind::kRimsOverlap, 2, 3, -1.5, 0.0},
                                {Language::kRussian, LengthUnit::kInches}),
            "Отверстия 2 и 3 заходят друг на друга на 0.059 дюйм.");
  const Spoken english{Language::kEnglish, LengthUnit::kInches};
  EXPECT_EQ(GeometryWarningText({Kind::kThinWall, 2, 3, 0.55, 1.0}, english),
            "The wall between holes 2 and 3 is 0.022 in; it needs at least 0.039 in.");
  EXPECT_EQ(GeometryWarningText({Kind::kWeakUpperRegister, 4, std::nullopt, 772.3, 987.8}, english),
            "The cut-off frequency of hole 4 (772.3 Hz) is below the octave of its note (987.8 "
            "Hz): the upper register will be weak.");
}

TEST_P(GeometryWarningTextCase, SaysTheWarningInOneLine) {
  const ScopedSeparators russian({",", "\u00a0"});
  EXPECT_EQ(GeometryWarningText(GetParam().warning), GetParam().text);
}

const WarningText kWarningTexts[] = {
    {"WiderThanBore",
     {Kind::kWiderThanBore, 3, std::nullopt, 20.0, 19.0},
     "Отверстие 3 шире трубы: 20,0 мм при внутреннем диаметре 19,0 мм."},
    {"RimsOverlap",
     {Kind::kRimsOverlap, 2, 3, -1.5, 0.0},
     "Отверстия 2 и 3 заходят друг на друга на 1,5 мм."},
    {"ThinWallBetweenToneHoles",
     {Kind::kThinWall, 2, 3, 0.55, 1.0},
     "Между отверстиями 2 и 3 остаётся 0,6 мм стенки, нужно не меньше 1,0 мм."},
    {"ThinWallBelowTheBlowingHole",
     {Kind::kThinWall, 0, 1, 0.0, 1.0},
     "Между отверстием свистка и отверстием 1 остаётся 0,0 мм стенки, нужно не меньше 1,0 мм."},
    {"RunsIntoBlowingHole",
     {Kind::kRunsIntoBlowingHole, 1, 0, 2.0, 0.0},
     "Отверстие 1 заходит на отверстие свистка на 2,0 мм."},
    {"ToneHolePastCutEnd",
     {Kind::kRunsPastCutEnd, 7, 8, 1.25, 0.0},
     "Отверстие 7 выходит за срез трубы на 1,3 мм."},
    {"BlowingHolePastCutEnd",
     {Kind::kRunsPastCutEnd, 0, 7, 150.0, 0.0},
     "Отверстие свистка выходит за срез трубы на 150,0 мм."},
    {"WeakUpperRegister",
     {Kind::kWeakUpperRegister, 4, std::nullopt, 772.27, 987.76},
     "Частота отсечки отверстия 4 (772,3 Гц) ниже октавы его ноты (987,8 Гц): верхний регистр "
     "будет слабым."},
};

INSTANTIATE_TEST_SUITE_P(Kinds, GeometryWarningTextCase, ::testing::ValuesIn(kWarningTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeometryWarningLines, OneLinePerWarningInOrder) {
  const ScopedSeparators point({".", ","});
  const std::vector<std::string> lines = GeometryWarningLines(
      {{Kind::kWiderThanBore, 5, std::nullopt, 24.0, 19.0}, {Kind::kRimsOverlap, 4, 5, -4.0, 0.0}});
  const std::vector<std::string> expected = {
      "Отверстие 5 шире трубы: 24.0 мм при внутреннем диаметре 19.0 мм.",
      "Отверстия 4 и 5 заходят друг на друга на 4.0 мм."};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace sorvel

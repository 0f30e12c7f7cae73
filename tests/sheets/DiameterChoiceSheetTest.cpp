// «Подбор диаметров»'s sheet: the maker's own drills read as the pages read an entry, the
// design the search starts from, the rows and words made of a choice it is given, and the
// drills written into the parameters page.
//
// The choice is laid by hand at round places on the worked whistle (C major from C4), so that
// every text can be read off by eye: tone hole h at 250, 275, 300, 340, 365 and 390 mm below
// the blowing hole's centre, the cut at 600 mm; the gaps are 25 mm but for 40 mm from tone
// hole 3 to 4, between the hands.
#include "sheets/tuning/DiameterChoiceSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

using acoustics::BindingLimit;
using acoustics::ChoiceOutcome;
using acoustics::DiameterChoice;
using acoustics::DrillKind;
using acoustics::ReachLimits;

// Every test here that changes the separator puts the point back.
class WithSeparator {
 public:
  // The thousands mark is chosen so that it never equals the decimal one: a decimal comma goes
  // with a space, and a point with a comma.
  explicit WithSeparator(const std::string& decimal) {
    SetCurrentSeparators({.decimal = decimal, .thousands = decimal == "," ? " " : ","});
  }
  // An empty set of separators brings back the defaults. The destructor also runs when an ASSERT
  // leaves the test early, so a changed separator does not reach the next test.
  ~WithSeparator() { SetCurrentSeparators({}); }
  // A copy's destructor would restore the defaults while the first object was still meant to hold
  // its separator.
  WithSeparator(const WithSeparator&) = delete;
  WithSeparator& operator=(const WithSeparator&) = delete;
};

// A typed list and what must be read from it. The drills are compared only where the problem is
// kNone; in the failing rows they are left empty and the reason is what counts.
struct OwnDrillsCase {
  const char* name;
  const char* decimal;
  const char* text;
  std::vector<double> drills;
  OwnDrillsProblem problem;
  const char* reason;
};

class OwnDrills : public ::testing::TestWithParam<OwnDrillsCase> {};

TEST_P(OwnDrills, ReadAsTheMakerTypedThem) {
  const OwnDrillsCase& c = GetParam();
  // Set before the text is read, since the mark in force decides what a comma means: with "," the
  // text "5,5;6" is the two drills 5.5 and 6.
  const WithSeparator separator(c.decimal);
  const OwnDrillsReading reading = ReadOwnDrills(c.text);
  EXPECT_EQ(reading.problem, c.problem);
  EXPECT_EQ(reading.reason, c.reason);
  if (c.problem == OwnDrillsProblem::kNone) {
    EXPECT_EQ(reading.drills, c.drills);
  }
}

// Spaces, tabs and semicolons part the drills, and a run of them counts as one, so " 7;;8 ;\t9 "
// gives three. A refusal quotes the entry at fault and not the whole text: "4 мм" names «мм», and
// "4 0" names «0». A text of separators alone is treated like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnDrills,
    ::testing::Values(
        OwnDrillsCase{"Spaces", ".", "4 5.5 6.35", {4.0, 5.5, 6.35}, OwnDrillsProblem::kNone, ""},
        OwnDrillsCase{
            "SemicolonsAndRuns", ".", " 7;;8 ;\t9 ", {7.0, 8.0, 9.0}, OwnDrillsProblem::kNone, ""},
        // With a decimal comma the comma cannot part the drills; the semicolon still does.
        OwnDrillsCase{"DecimalComma", ",", "5,5;6", {5.5, 6.0}, OwnDrillsProblem::kNone, ""},
        OwnDrillsCase{"PointUnderComma",
                      ",",
                      "5.5",
                      {},
                      OwnDrillsProblem::kNotNumber,
                      "Ошибка при задании своих свёрл: «5.5» — не число !"},
        OwnDrillsCase{"Nothing", ".", "", {}, OwnDrillsProblem::kEmpty, "Не заданы свои свёрла !"},
        OwnDrillsCase{
            "OnlySeparators", ".", " ; ", {}, OwnDrillsProblem::kEmpty, "Не заданы свои свёрла !"},
        OwnDrillsCase{"AWord",
                      ".",
                      "4 мм",
                      {},
                      OwnDrillsProblem::kNotNumber,
                      "Ошибка при задании своих свёрл: «мм» — не число !"},
        OwnDrillsCase{"Zero",
                      ".",
                      "4 0",
                      {},
                      OwnDrillsProblem::kNotPositive,
                      "Сверло «0» должно быть больше нуля !"},
        OwnDrillsCase{"Negative",
                      ".",
                      "-3",
                      {},
                      OwnDrillsProblem::kNotPositive,
                      "Сверло «-3» должно быть больше нуля !"}),
    [](const ::testing::TestParamInfo<OwnDrillsCase>& info) { return info.param.name; });

// One set of entries is changed step by step, so each block relies on what the blocks before it
// left behind.
TEST(ChoiceLimitsOf, TakeTheWindowsValuesAndRefuseOwnDrillsThatDoNotRead) {
  // The own-drills text is words on purpose: while a metric set is chosen it must not be read, and
  // the limits must still come out.
  ChoiceEntries entries{.largestGap = 28.0,
                        .smallestHole = 4.0,
                        .largestHole = std::nullopt,
                        .rimWall = 1.5,
                        .drills = DrillKind::kMetricHalf,
                        .ownDrills = "not read for a metric set"};
  ChoiceLimits limits = LimitsOf(entries);
  // Stops here if there are no limits, because the lines below dereference them.
  ASSERT_TRUE(limits.limits);
  EXPECT_EQ(limits.limits->largestGap, 28.0);
  EXPECT_EQ(limits.limits->smallestHole, 4.0);
  EXPECT_EQ(limits.limits->rimWall, 1.5);
  EXPECT_EQ(limits.limits->drills.kind, DrillKind::kMetricHalf);
  EXPECT_FALSE(limits.limits->largestHole) << "85 % of the bore";
  EXPECT_TRUE(limits.limits->wideGaps.empty()) << "no hole chosen for the wider gap";
  // A wide gap takes effect once a hole is named for it. The hole is the upper one of the pair, so
  // 3 means the gap between holes 3 and 4.
  entries.wideGapHole = 3;
  entries.wideGap = 42.5;
  limits = LimitsOf(entries);
  ASSERT_EQ(limits.limits->wideGaps.size(), 1u);
  EXPECT_EQ(limits.limits->wideGaps[0].upperHole, 3);
  EXPECT_EQ(limits.limits->wideGaps[0].largest, 42.5);
  EXPECT_EQ(acoustics::LargestGapBelow(*limits.limits, 3), 42.5);
  // Hole 2 has no wide gap of its own and falls back to the general 28.0 mm.
  EXPECT_EQ(acoustics::LargestGapBelow(*limits.limits, 2), 28.0);
  entries.largestHole = 12.5;
  EXPECT_EQ(LimitsOf(entries).limits->largestHole, 12.5) << "a largest hole typed is kept";
  entries.largestHole.reset();

  // Only the kind of drills changes, and the same text is now read. Its first word, «not», is the
  // one refused, and no limits are handed back at all.
  entries.drills = DrillKind::kOwnList;
  limits = LimitsOf(entries);
  EXPECT_FALSE(limits.limits);
  EXPECT_EQ(limits.reason, "Ошибка при задании своих свёрл: «not» — не число !");

  entries.ownDrills = "6 4.5";
  limits = LimitsOf(entries);
  ASSERT_TRUE(limits.limits);
  // The drills stay in the order typed, 6 before 4.5.
  EXPECT_EQ(limits.limits->drills.own, (std::vector<double>{6.0, 4.5}));
}

// One record is led through its states in turn: empty, solved, changed since, failed, and changed
// since the failure. A design is offered in every state but the first; the status is what tells a
// fresh one from a stale one.
TEST(DesignForChoice, IsTheLatestCalculationsPlacedOrNot) {
  CalculationRecord record;
  ChoiceStart start = DesignForChoice(record);
  EXPECT_FALSE(start.design);
  EXPECT_EQ(start.status, "Нет расчёта: откройте страницу «Результаты», подбор возьмёт её данные.");

  const DesignState worked = testing::WorkedDesign();
  record.RecordSolved(worked, testing::WorkedLayout());
  start = DesignForChoice(record);
  ASSERT_TRUE(start.design);
  EXPECT_EQ(start.design->HoleCount, 6);
  EXPECT_TRUE(start.status.empty());

  // A change of the entries does not drop the design. The search may still start from it, but the
  // status now says that it is out of date.
  record.EntriesChanged();
  start = DesignForChoice(record);
  ASSERT_TRUE(start.design);
  EXPECT_EQ(start.status,
            "Данные изменились после расчёта. Снова откройте страницу «Результаты», чтобы подбор "
            "взял новые.");

  // The hole calculation stops on seven 8 mm holes a semitone apart; the search is wanted
  // there most, on those entries and not on the whistle placed before them.
  CalculationFailure failure;
  failure.message = "Invalid floating point operation.";
  failure.design = testing::SevenHoleSemitone();
  record.RecordFailure(failure);
  start = DesignForChoice(record);
  ASSERT_TRUE(start.design);
  // Seven holes show that the failed design has taken the place of the six-hole whistle solved
  // earlier. The empty status shows that a failed calculation counts as up to date.
  EXPECT_EQ(start.design->HoleCount, 7);
  EXPECT_TRUE(start.status.empty());
  record.EntriesChanged();
  EXPECT_FALSE(DesignForChoice(record).status.empty());
}

// Holds a finished choice and the limits to judge it by. GoogleTest builds a new fixture for each
// test, so a test may alter either member before it calls MakeChoiceSheet.
class ChoiceSheetTest : public ::testing::Test {
 protected:
  ChoiceSheetTest() {
    choice_.outcome = ChoiceOutcome::kWithinLimits;
    choice_.design = testing::WorkedDesign();
    const std::vector<double> places = {250.0, 275.0, 300.0, 340.0, 365.0, 390.0};
    // 6.35 mm is a quarter inch and 5.953125 mm 15/64 in: every digit a drill has is shown.
    const std::vector<double> diameters = {6.35, 7.0, 7.5, 5.953125, 3.0, 8.0};
    // Picked for their rounding to a tenth: 0.34 goes down, -0.26 goes to -0.3, and -0.04 goes to
    // zero, where a minus sign must not remain.
    const std::vector<double> cents = {0.34, -0.26, 0.0, -0.04, 0.12, 0.05};
    for (int h = 1; h <= 6; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      // The holes are added in page order, from the blowing hole down. The distance from the top
      // is 47 mm more than the one from the blowing hole, so a sheet that took the wrong one would
      // show 297.0 for hole 1. Hole 5, with its 3 mm drill, is the one marked as being at the
      // smallest drill.
      choice_.holes.push_back({.pageHole = h,
                               .diameter = diameters[i],
                               .fromTop = 47.0 + places[i],
                               .fromBlowingHole = places[i],
                               .cents = cents[i],
                               .smallestDrill = h == 5,
                               .largestDrill = false});
    }
    choice_.endFromBlowingHole = 600.0;
    // The largest departure in the cents above, whatever its sign; the outcome line writes it as
    // 0.3.
    choice_.worstCents = 0.34;
    // From 300 to 340 mm, between tone holes 3 and 4.
    choice_.largestGap = 40.0;
    choice_.thinnestRimWall = 17.2;
    // Allows 45 mm below hole 3, so its 40 mm gap is within the limit. The other gaps are held to
    // the general limit, which the tests show to lie below 40 mm but not below 25 mm.
    limits_.wideGaps = {{3, 45.0}};
  }

  DiameterChoice choice_;
  ReachLimits limits_;
};

TEST_F(ChoiceSheetTest, RowsGiveEveryHolesDrillPlaceAndGapFromTheBlowingHoleDown) {
  const DiameterChoiceSheet sheet = MakeChoiceSheet(choice_, limits_);
  // Six tone holes and the open end. The loop below indexes seven rows, so a shorter sheet must
  // end the test here.
  ASSERT_EQ(sheet.rows.size(), 7u);
  const std::vector<std::string> notes = {"B4", "A4", "G4", "F4", "E4", "D4", "C4"};
  // Drills drop trailing zeros, "7" and not "7.0", while places and gaps always keep one decimal.
  // 5.953125 is cut to 5.9531. The open end has no drill, so its text is empty.
  const std::vector<std::string> diameters = {"6.35", "7", "7.5", "5.9531", "3", "8", ""};
  const std::vector<std::string> places = {"250.0", "275.0", "300.0", "340.0",
                                           "365.0", "390.0", "600.0"};
  // Each gap is the next hole's place less this one's, as 340 - 300 = 40.0. Hole 6 has no tone
  // hole below it, so its gap is empty, and the 210 mm from there to the cut are not given as one.
  const std::vector<std::string> gaps = {"25.0", "25.0", "40.0", "25.0", "25.0", "", ""};
  const std::vector<std::string> cents = {"0.3", "-0.3", "0.0", "0.0", "0.1", "0.1", ""};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    const ChosenRow& row = sheet.rows[i];
    EXPECT_EQ(row.note, notes[i]);
    EXPECT_EQ(row.diameter, diameters[i]);
    EXPECT_EQ(row.fromBlowingHole, places[i]);
    EXPECT_EQ(row.gapBelow, gaps[i]);
    EXPECT_EQ(row.cents, cents[i]);
    EXPECT_FALSE(row.gapOverLimit) << "40 mm is allowed between the hands";
    // Index 4 is hole 5, the one the fixture marked with smallestDrill.
    EXPECT_EQ(row.drillAtLimit, i == 4);
  }
  EXPECT_EQ(sheet.rows[0].hole, "1");
  EXPECT_EQ(sheet.rows[6].hole, kOpenEndLabel);
  EXPECT_EQ(sheet.outcome,
            "Все ноты модели в строю, не дальше 0.3 цента от цели, и все пределы соблюдены.");
  EXPECT_EQ(sheet.summary,
            "Наибольший промежуток 40.0 мм, самая тонкая стенка между краями 17.2 мм, срез "
            "трубы в 600.0 мм от отверстия свистка.");
}

TEST_F(ChoiceSheetTest, AGapLongerThanItsLimitIsMarked) {
  // Without its own allowance hole 3 falls under the general limit, and its 40 mm gap at index 2
  // becomes the only one marked. The 25 mm gaps still pass, and the empty ones are not marked
  // either.
  limits_.wideGaps.clear();
  const DiameterChoiceSheet sheet = MakeChoiceSheet(choice_, limits_);
  for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
    EXPECT_EQ(sheet.rows[i].gapOverLimit, i == 2) << "row " << i + 1;
  }
}

// In inches every place and gap is written to the thousandth and every drill with the 1/64
// drill nearest it and what that drill is over, in mm; worked by hand: 7 mm = 0.27559 in, its
// nearest 18/64 = 9/32 in = 7.14375 mm, 0.14375 mm over. The open end and the lines in English.
TEST_F(ChoiceSheetTest, InInchesAndEnglishPlacesAreThousandthsAndDrillsTheirSixtyFourths) {
  // The A4 frequency is given here only because it comes before the wording in the list of
  // arguments; the other tests leave both at their defaults.
  const DiameterChoiceSheet sheet =
      MakeChoiceSheet(choice_, limits_, kA4Frequency, {Language::kEnglish, LengthUnit::kInches});
  ASSERT_EQ(sheet.rows.size(), 7u);
  const std::vector<std::string> drills = {"0.250 (1/4 +0.00 mm)", "0.276 (9/32 +0.14 mm)",
                                           "0.295 (19/64 +0.04 mm)", "0.234 (15/64 +0.00 mm)"};
  for (std::size_t i = 0; i < drills.size(); ++i) {
    EXPECT_EQ(sheet.rows[i].diameter, drills[i]) << "row " << i + 1;
  }
  // rfind with position 0 asks whether the text starts this way. 3 mm is 7.56 sixty-fourths, so
  // the nearest drill is 8/64 = 1/8 in, which is wider and gets a plus. 8 mm is 20.16, nearest
  // 20/64 = 5/16 in, which is narrower and gets a minus. The hundredths after the sign are not
  // pinned for these two.
  EXPECT_EQ(sheet.rows[4].diameter.rfind("0.118 (1/8 +", 0), 0u) << sheet.rows[4].diameter;
  EXPECT_EQ(sheet.rows[5].diameter.rfind("0.315 (5/16 -", 0), 0u) << sheet.rows[5].diameter;
  const std::vector<std::string> places = {"9.843",  "10.827", "11.811", "13.386",
                                           "14.370", "15.354", "23.622"};
  // Converted from the gap in millimetres: 25 / 25.4 = 0.98425 and 40 / 25.4 = 1.5748.
  const std::vector<std::string> gaps = {"0.984", "0.984", "1.575", "0.984", "0.984", "", ""};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(sheet.rows[i].fromBlowingHole, places[i]) << "row " << i + 1;
    EXPECT_EQ(sheet.rows[i].gapBelow, gaps[i]) << "row " << i + 1;
  }
  EXPECT_EQ(sheet.rows[6].hole, "Open end");
  EXPECT_EQ(sheet.outcome,
            "Every note of the model is in tune, no further than 0.3 cents from its target, and "
            "every limit is kept.");
  EXPECT_EQ(sheet.summary,
            "Largest gap 1.575 in, thinnest wall between rims 0.677 in, the tube cut 23.622 in "
            "from the blowing hole.");
}

TEST_F(ChoiceSheetTest, TextsTakeTheSeparatorInForce) {
  // Must come before MakeChoiceSheet, because the sheet holds finished texts; a separator changed
  // later would not reach them.
  const WithSeparator comma(",");
  const DiameterChoiceSheet sheet = MakeChoiceSheet(choice_, limits_);
  EXPECT_EQ(sheet.rows[0].diameter, "6,35");
  EXPECT_EQ(sheet.rows[2].gapBelow, "40,0");
  EXPECT_EQ(sheet.outcome,
            "Все ноты модели в строю, не дальше 0,3 цента от цели, и все пределы соблюдены.");
  EXPECT_EQ(DrillKindText(DrillKind::kAnyTenth), "любой, шаг 0,1 мм");
  EXPECT_EQ(DrillKindText(DrillKind::kMetricHalf), "метрические, шаг 0,5 мм");
  EXPECT_EQ(OwnDrillsTip(),
            "Свои свёрла в миллиметрах через пробел или точку с запятой, например «4 5,5 6,35 "
            "7»");
}

// What a search came to and the line that must say so. The binding fields matter to the
// kLimitBinds rows and are kNone and zeros in the others.
struct OutcomeCase {
  const char* name;
  ChoiceOutcome outcome;
  BindingLimit binding;
  // The upper hole of the pair at fault: 3 means holes 3 and 4, and 0 means the blowing hole and
  // hole 1.
  int bindingHole;
  double bindingBy;
  acoustics::RefinementStop stop;
  // Whether the search left a layout to show. When it did not, the rows and the summary must be
  // empty too.
  bool withHoles;
  const char* text;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second Test base would make the class ambiguous.
class OutcomeWords : public ChoiceSheetTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeWords, SayWhatTheSearchCameTo) {
  const OutcomeCase& c = GetParam();
  choice_.outcome = c.outcome;
  choice_.binding = c.binding;
  choice_.bindingHole = c.bindingHole;
  choice_.bindingBy = c.bindingBy;
  choice_.modelStop = c.stop;
  // Set in every case, though only the NoteNotFound text names the hole; it must not appear in the
  // others.
  choice_.modelHole = 2;
  if (!c.withHoles) {
    choice_.holes.clear();
  }
  limits_.largestGap = 5.0;
  const DiameterChoiceSheet sheet = MakeChoiceSheet(choice_, limits_);
  EXPECT_EQ(sheet.outcome, c.text);
  EXPECT_EQ(sheet.rows.empty(), !c.withHoles);
  EXPECT_EQ(sheet.summary.empty(), !c.withHoles);
}

using acoustics::RefinementStop;
// The two kStopped rows differ only in withHoles, so the layout alone decides whether the line
// promises one below. GapBinds ends with the layout's largest gap, 40.0 mm, while the wall row
// gives only the shortfall of 0.8 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeWords,
    ::testing::Values(
        OutcomeCase{"GapBinds", ChoiceOutcome::kLimitBinds, BindingLimit::kLargestGap, 3, 35.0,
                    RefinementStop::kConverged, true,
                    "Все пределы сразу не выполнить: промежуток между отверстиями 3 и 4 длиннее "
                    "заданного на 35.0 мм. Ниже — ближайшая раскладка, её наибольший промежуток "
                    "40.0 мм."},
        OutcomeCase{"WallAtTheBlowingHoleBinds", ChoiceOutcome::kLimitBinds, BindingLimit::kRimWall,
                    0, 0.8, RefinementStop::kConverged, true,
                    "Все пределы сразу не выполнить: стенка между отверстием свистка и "
                    "отверстием 1 тоньше заданной на 0.8 мм. Ниже — ближайшая раскладка."},
        OutcomeCase{"NoDrill", ChoiceOutcome::kNoDrill, BindingLimit::kNone, 0, 0.0,
                    RefinementStop::kConverged, false,
                    "Ни одно сверло набора не лежит между 3.0 мм и наибольшим отверстием !"},
        OutcomeCase{"NoteNotFound", ChoiceOutcome::kNotPlaced, BindingLimit::kNone, 0, 0.0,
                    RefinementStop::kNoResonance, false,
                    "Модель не находит ноту отверстия 2: подобрать диаметры нельзя."},
        OutcomeCase{"NotADesign", ChoiceOutcome::kNotADesign, BindingLimit::kNone, 0, 0.0,
                    RefinementStop::kConverged, false,
                    "Подбору нужен весь проект: число отверстий, диаметр трубы, стенка, "
                    "отверстие свистка и все ноты больше нуля."},
        OutcomeCase{"StoppedBeforeALayout", ChoiceOutcome::kStopped, BindingLimit::kNone, 0, 0.0,
                    RefinementStop::kConverged, false, "Подбор остановлен."},
        OutcomeCase{"StoppedWithALayout", ChoiceOutcome::kStopped, BindingLimit::kNone, 0, 0.0,
                    RefinementStop::kConverged, true,
                    "Подбор остановлен. Ниже — лучшая раскладка, найденная до остановки."}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// Tone hole h goes into row h + 1 of column 1, because row 1 belongs to the blowing hole. Hole 6
// therefore needs row 7, which the eight rows set here allow for.
TEST_F(ChoiceSheetTest, DrillsGoIntoTheParametersSheetAsTyped) {
  const WithSeparator comma(",");
  Sheet parameters(kParameterSheetDesign);
  parameters.SetRowCount(8);
  parameters.SetCell(1, 1, "10");
  parameters.SetCell(1, 7, "8");
  WriteChosenDiameters(parameters, choice_);
  EXPECT_EQ(parameters.Cell(1, 1), "10") << "the blowing hole is the maker's";
  // The texts carry the decimal comma in force, as if the maker had typed them into the page.
  const std::vector<std::string> typed = {"6,35", "7", "7,5", "5,9531", "3", "8"};
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(parameters.Cell(1, h + 1), typed[static_cast<std::size_t>(h - 1)]) << h;
  }
}

}  // namespace
}  // namespace sorvel

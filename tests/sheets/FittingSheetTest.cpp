// The fitting window's sheet: each cell read as the pages read an entry, the reasons a cell is
// refused, the tube handed to the fitting, and what the sheet makes of a fit it is given.
//
// The whistle is the worked one (bore 19, wall 3, blowing hole 10, tone holes 8, C major from
// C4) with its holes laid by hand at round places, so that every position the sheet shows can
// be read off by eye: the blowing hole 40 mm below the acoustic top, tone hole h 250 + 40·h mm
// below the blowing hole's centre, the cut 600 mm below it.
#include "sheets/fitting/FittingSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fitting/NewTube.h"
#include "core/fitting/TubeFit.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/tables/FeatureTables.h"
#include "sheets/texts/FittingTexts.h"
#include "testing/MadeAdvice.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

using testing::MadeAdvice;

constexpr double kBlowingFromTop = 40.0;
constexpr double kLength = 600.0;

// Positions here count from the blowing hole's centre, so hole 1 gives 250 + 40 = 290 mm and hole
// 6 gives 490 mm. A layout counts from the acoustic top instead, and the fixture adds
// kBlowingFromTop before storing them.
double HandPosition(int pageHole) {
  return 250.0 + 40.0 * pageHole;
}

class FittingSheetTest : public ::testing::Test {
 protected:
  // The record and the template are both made from this one layout, so the rows and the untyped
  // positions describe the same tube. The open end goes in at 40 + 600 = 640 mm from the top and
  // must come back as a length of 600. Page hole numbers pass through SolverIndexOf and
  // ToneHolePosition to find their slots, because the layout is not indexed by page number.
  FittingSheetTest() : design_(testing::WorkedDesign()) {
    HoleLayout layout = testing::WorkedLayout();
    layout.Position[kBlowingHolePosition] = kBlowingFromTop;
    layout.Position[kOpenEndPosition] = kBlowingFromTop + kLength;
    for (int h = 1; h <= 6; ++h) {
      layout.Position[static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design_, h)))] =
          kBlowingFromTop + HandPosition(h);
    }
    record_.RecordSolved(design_, layout);
    template_ = MeasureTube(design_, layout);
  }

  FittingSheet Read(const DrilledEntries& entries = {}, const Spoken& spoken = {}) const {
    return ReadFittingSheet(record_, template_, entries, kA4Frequency, spoken);
  }

  DesignState design_;
  CalculationRecord record_;
  TubeMeasures template_;
};

// Rows 0 to 5 are tone holes 1 to 6 and row 6 is the open end, whose pageHole is 0. An untyped
// cell still has text to show, so the typed flag is what tells a template value from the maker's
// own.
TEST_F(FittingSheetTest, RowsShowTheTemplatesPositionsAndThePagesDiametersUntilTyped) {
  const FittingSheet sheet = Read();
  ASSERT_EQ(sheet.rows.size(), 7u);
  EXPECT_TRUE(sheet.status.empty());
  const std::vector<std::string> positions = {"290.0", "330.0", "370.0", "410.0", "450.0", "490.0"};
  const std::vector<std::string> notes = {"B4", "A4", "G4", "F4", "E4", "D4"};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    const FittingRow& row = sheet.rows[i];
    EXPECT_EQ(row.pageHole, static_cast<int>(i + 1));
    EXPECT_EQ(row.hole, std::to_string(i + 1));
    EXPECT_EQ(row.note, notes[i]);
    EXPECT_EQ(row.position.text, positions[i]);
    EXPECT_FALSE(row.position.typed);
    EXPECT_EQ(row.diameter.text, "8.0");
    EXPECT_FALSE(row.diameter.typed);
    EXPECT_TRUE(row.measured.text.empty());
    EXPECT_TRUE(row.cents.empty()) << "nothing measured, nothing fitted";
  }
  // The cell rounds to a tenth: the target of 493.88 Hz shows as 493.9. The tube's own targets are
  // checked separately below and are not rounded this way.
  EXPECT_EQ(sheet.rows[0].targetHz, "493.9");
  const FittingRow& end = sheet.rows[6];
  EXPECT_EQ(end.pageHole, 0);
  EXPECT_EQ(end.hole, kOpenEndLabel);
  EXPECT_EQ(end.note, "C4");
  EXPECT_EQ(end.position.text, "600.0") << "the tube's length to the cut";
  EXPECT_FALSE(end.diameter.editable);

  ASSERT_TRUE(sheet.tube.has_value()) << "the tube as the template has it";
  EXPECT_EQ(sheet.tube->bore, 19.0);
  EXPECT_EQ(sheet.tube->wall, 3.0);
  EXPECT_EQ(sheet.tube->embouchure, 10.0);
  EXPECT_EQ(sheet.tube->length, kLength);
  EXPECT_EQ(sheet.tube->bottomTargetHz, 261.63);
  ASSERT_EQ(sheet.tube->holes.size(), 6u);
  EXPECT_DOUBLE_EQ(sheet.tube->holes[2].position, HandPosition(3));
  EXPECT_EQ(sheet.tube->holes[2].diameter, 8.0);
  EXPECT_EQ(sheet.tube->holes[2].targetHz, 392.0);
  // A note that was not played is an absent value rather than 0 Hz, so the fitting can tell it
  // from a measurement.
  EXPECT_FALSE(sheet.tube->holes[2].measuredHz.has_value());
  EXPECT_EQ(sheet.designDiameters, std::vector<double>(6, 8.0));
}

// Two states that both set a status but differ in their rows: a record with nothing solved has
// none to show, while one whose entries changed after solving keeps the old seven.
TEST_F(FittingSheetTest, NoSolvedDesignNoRowsAndEntriesChangedSinceGreysThem) {
  CalculationRecord empty;
  const FittingSheet none = ReadFittingSheet(empty, {}, {});
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.status, kFittingNoResults);

  record_.EntriesChanged();
  const FittingSheet old = Read();
  EXPECT_EQ(old.rows.size(), 7u) << "the last solved design's rows stay";
  EXPECT_EQ(old.status, kFittingOutOfDate);
}

// Typed and untyped cells mix in one tube: hole 1 is moved to 291.5 mm while hole 2 stays at the
// template's 330 and takes only a new diameter. The separator is set before Read because it
// governs both how typed text is parsed and how the sheet writes its own numbers.
TEST_F(FittingSheetTest, TypedCellsMakeTheTubeAsDrilledWithTheSeparatorInForce) {
  const ScopedSeparators comma({",", " "});
  DrilledEntries entries;
  entries.positions[0] = "291,5";
  entries.diameters[1] = "7,4";
  entries.diameters[5] = "";  // not drilled yet
  entries.measured[0] = "500";
  entries.length = "598";
  entries.bottomMeasured = "255";
  const FittingSheet sheet = Read(entries);
  ASSERT_TRUE(sheet.tube.has_value());
  EXPECT_EQ(sheet.tube->holes[0].position, 291.5);
  EXPECT_TRUE(sheet.rows[0].position.typed);
  EXPECT_EQ(sheet.tube->holes[1].diameter, 7.4);
  // An empty text differs from no entry at all. No entry means the page's 8 mm, while an empty one
  // means no hole there; the tube still stands, and the cell counts as no problem.
  EXPECT_FALSE(sheet.tube->holes[5].diameter.has_value()) << "left out of the model";
  EXPECT_EQ(sheet.rows[5].diameter.problem, CellProblem::kNone);
  EXPECT_EQ(sheet.tube->holes[0].measuredHz, 500.0);
  EXPECT_EQ(sheet.tube->length, 598.0);
  EXPECT_EQ(sheet.tube->bottomMeasuredHz, 255.0);
  // Measured against target without any fit: 1200·log2(500 / 493.88) = +21.32 and
  // 1200·log2(255 / 261.63) = −44.44 (worked by hand).
  EXPECT_EQ(sheet.rows[0].cents, "+21,3");
  // Cents are already in the sheet after Read, before any fit is shown. The sheet writes a plain
  // hyphen for the minus, so the expected text must use the same character.
  EXPECT_EQ(sheet.rows[6].cents, "-44,4");
  EXPECT_EQ(sheet.rows[1].position.text, "330,0") << "the template's, with the comma";
}

// In inches the cells write the template's lengths to the thousandth and the diameters with
// their nearest 1/64 drill, by hand: 290 mm = 11.4173 in, 600 mm = 23.6220 in, 8 mm = 0.3150 in
// and 5/16 in = 7.9375 mm, 0.06 mm under. The bench keeps mm: a position typed as 300 mm shows
// as 11.8110 in, and one typed as 11.811 in is the tube with that hole at 299.9994 mm.
TEST_F(FittingSheetTest, InInchesTheCellsWriteInchesAndATypedInchIsTheSameTubeInMillimetres) {
  const Spoken inches{Language::kRussian, LengthUnit::kInches};
  DrilledEntries typedInMm;
  typedInMm.positions[1] = "300";
  typedInMm.positions[2] = "abc";
  FittingSheet sheet = Read(typedInMm, inches);
  EXPECT_EQ(sheet.rows[0].position.text, "11.417");
  EXPECT_EQ(sheet.rows[6].position.text, "23.622") << "to the cut";
  EXPECT_EQ(sheet.rows[0].diameter.text, "0.315 (5/16 -0.06 мм)");
  EXPECT_EQ(sheet.rows[1].position.text, "11.811");
  EXPECT_TRUE(sheet.rows[1].position.typed);
  EXPECT_EQ(sheet.rows[2].position.text, "abc") << "what is no number shows as typed";
  EXPECT_EQ(sheet.rows[2].position.reason, "«abc» — не число.");

  const DrilledEntries typedInInches =
      WithTypedCell({}, 6, 0, FittingColumn::kPosition, "11.811", LengthUnit::kInches);
  EXPECT_EQ(typedInInches.positions[0], "299.9994");
  const DrilledEntries drilled =
      WithTypedCell(typedInInches, 6, 0, FittingColumn::kDiameter, "0.3125", LengthUnit::kInches);
  EXPECT_EQ(drilled.diameters[0], "7.9375");
  const DrilledEntries measured =
      WithTypedCell(drilled, 6, 0, FittingColumn::kMeasured, "500", LengthUnit::kInches);
  EXPECT_EQ(measured.measured[0], "500") << "hertz are hertz in any unit";
  sheet = Read(measured, inches);
  ASSERT_TRUE(sheet.tube.has_value());
  EXPECT_EQ(sheet.rows[0].position.text, "11.811");
  EXPECT_EQ(sheet.rows[0].diameter.text, "0.313 (5/16 +0.00 мм)");

  DrilledEntries inMm;
  inMm.positions[0] = "299.9994";
  inMm.diameters[0] = "7.9375";
  inMm.measured[0] = "500";
  const FittingSheet same = Read(inMm);
  ASSERT_TRUE(same.tube.has_value());
  EXPECT_EQ(sheet.tube->holes[0].position, same.tube->holes[0].position);
  EXPECT_EQ(sheet.tube->holes[0].diameter, same.tube->holes[0].diameter);
  EXPECT_EQ(same.rows[0].position.text, "299.9994") << "in mm the bench's text as it stands";
}

// One case is one faulty cell in an otherwise untouched sheet, so the reason found can only come
// from that cell set against the template's positions and the page's diameters.
struct BadCellCase {
  const char* name;
  int row;  // 0 … 5 tone holes 1 … 6, 6 the open end
  FittingColumn column;
  const char* text;
  CellProblem problem;
  const char* reason;
  bool tubeStands;  // a refused measured note leaves the rest of the tube to the model
};

class FittingBadCell : public FittingSheetTest,
                       public ::testing::WithParamInterface<BadCellCase> {};

TEST_P(FittingBadCell, IsMarkedWithItsReason) {
  const BadCellCase& bad = GetParam();
  const DrilledEntries entries = WithTypedCell({}, 6, bad.row, bad.column, bad.text);
  const FittingSheet sheet = Read(entries);
  ASSERT_EQ(sheet.rows.size(), 7u) << "a bad cell never takes the rows away";
  const FittingRow& row = sheet.rows[static_cast<std::size_t>(bad.row)];
  // The cell is chosen by column alone, and whatever is neither a position nor a diameter falls
  // through to the measured note. A case for another column would need its own branch here.
  const FittingCell& cell = bad.column == FittingColumn::kPosition   ? row.position
                            : bad.column == FittingColumn::kDiameter ? row.diameter
                                                                     : row.measured;
  // The refused text stays in the cell just as it was typed, so the maker can correct it instead
  // of finding it replaced by a template value.
  EXPECT_EQ(cell.text, bad.text);
  EXPECT_EQ(cell.problem, bad.problem);
  EXPECT_EQ(cell.reason, bad.reason);
  EXPECT_EQ(sheet.tube.has_value(), bad.tubeStands);
  if (!bad.tubeStands) {
    EXPECT_EQ(sheet.status, kFittingBadCells);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FittingBadCell,
    ::testing::Values(
        BadCellCase{"PositionAWord", 0, FittingColumn::kPosition, "abc", CellProblem::kNotNumber,
                    "«abc» — не число.", false},
        BadCellCase{"PositionNegative", 1, FittingColumn::kPosition, "-5", CellProblem::kNegative,
                    "Число не может быть меньше нуля.", false},
        // The blowing hole's rim is 5 mm from its centre, an 8 mm hole's 4 mm from its own.
        BadCellCase{"PositionOnTheBlowingHole", 0, FittingColumn::kPosition, "9",
                    CellProblem::kMeetsBlowingHole,
                    "Отверстие за пределами трубы: его край заходит на свисток.", false},
        BadCellCase{"PositionPastTheCut", 5, FittingColumn::kPosition, "600", CellProblem::kPastCut,
                    "Отверстие за пределами трубы: от центра свистка до среза всего 600.0 мм.",
                    false},
        BadCellCase{"PositionAboveTheHoleAbove", 2, FittingColumn::kPosition, "320",
                    CellProblem::kOutOfOrder,
                    "Отверстия не по порядку: отверстие должно быть дальше от свистка, чем "
                    "отверстие 2 (330.0 мм).",
                    false},
        BadCellCase{"LengthZero", 6, FittingColumn::kPosition, "0", CellProblem::kNotPositive,
                    "Нужно число больше нуля.", false},
        BadCellCase{"DiameterZero", 3, FittingColumn::kDiameter, "0", CellProblem::kNotPositive,
                    "Нужно число больше нуля.", false},
        BadCellCase{"DiameterWiderThanTheBore", 3, FittingColumn::kDiameter, "20",
                    CellProblem::kWiderThanBore, "Отверстие шире канала трубы (19.0 мм).", false},
        BadCellCase{"DiameterWithItsUnit", 3, FittingColumn::kDiameter, "8 мм",
                    CellProblem::kNotNumber, "«8 мм» — не число.", false},
        BadCellCase{"MeasuredWithItsUnit", 4, FittingColumn::kMeasured, "330Hz",
                    CellProblem::kNotNumber, "«330Hz» — не число.", true},
        BadCellCase{"MeasuredNegative", 4, FittingColumn::kMeasured, "-330", CellProblem::kNegative,
                    "Число не может быть меньше нуля.", true},
        BadCellCase{"BottomMeasuredZero", 6, FittingColumn::kMeasured, "0",
                    CellProblem::kNotPositive, "Нужно число больше нуля.", true},
        // Regression: 1e308 and 1e-300 Hz were taken, gave ±1.2 million cents and advice to
        // drill by them. Hole 5 is to sound E4, 329.63 Hz; the bottom C4, 261.63 Hz, whose
        // octaves are 523.26 and 130.815 Hz. The reason names the target as its column shows it.
        BadCellCase{"MeasuredFarAbove", 4, FittingColumn::kMeasured, "1E308",
                    CellProblem::kFarFromTarget,
                    "Нота дальше октавы от цели (329.6 Гц): измерена не та нота или не то "
                    "отверстие.",
                    true},
        BadCellCase{"MeasuredFarBelow", 4, FittingColumn::kMeasured, "1E-300",
                    CellProblem::kFarFromTarget,
                    "Нота дальше октавы от цели (329.6 Гц): измерена не та нота или не то "
                    "отверстие.",
                    true},
        BadCellCase{"BottomMeasuredJustOverAnOctaveUp", 6, FittingColumn::kMeasured, "524",
                    CellProblem::kFarFromTarget,
                    "Нота дальше октавы от цели (261.6 Гц): измерена не та нота или не то "
                    "отверстие.",
                    true},
        BadCellCase{"BottomMeasuredJustOverAnOctaveDown", 6, FittingColumn::kMeasured, "130.7",
                    CellProblem::kFarFromTarget,
                    "Нота дальше октавы от цели (261.6 Гц): измерена не та нота или не то "
                    "отверстие.",
                    true}),
    [](const ::testing::TestParamInfo<BadCellCase>& info) { return info.param.name; });

// Just within an octave of C4 (261.63 Hz) either way is still a note the fit hears: 523 Hz is
// 1200·log2(523/261.63) = +1199.14 cents and 131 Hz −1197.55, worked by hand, and the cents
// are written as the sheet writes them, to four figures and one decimal.
TEST_F(FittingSheetTest, ANoteJustWithinAnOctaveIsTaken) {
  for (const auto& [typed, cents] : {std::pair{"523", "+1199.0"}, std::pair{"131", "-1198.0"}}) {
    const FittingSheet sheet = Read(WithTypedCell({}, 6, 6, FittingColumn::kMeasured, typed));
    EXPECT_EQ(sheet.rows[6].measured.problem, CellProblem::kNone) << typed;
    EXPECT_EQ(sheet.rows[6].cents, cents) << typed;
    ASSERT_TRUE(sheet.tube.has_value());
    EXPECT_TRUE(sheet.tube->bottomMeasuredHz.has_value()) << typed;
  }
}

// A diameter typed as 1e18 in (the bench keeps it in mm, 2.54e19) used to be shown as
// "1000000000000000000.000 (0 -29060525777126739968.00 mm)", its drill counted past what a
// whole number holds. It is refused as wider than the bore, and shown without a drill.
TEST_F(FittingSheetTest, AHugeDiameterInInchesIsRefusedAndShownWithoutADrill) {
  DrilledEntries entries;
  entries.diameters[3] = "25400000000000000000";
  const FittingSheet sheet = Read(entries, {Language::kEnglish, LengthUnit::kInches});
  const FittingCell& cell = sheet.rows[3].diameter;
  EXPECT_EQ(cell.text, "1000000000000000000.000");
  EXPECT_EQ(cell.problem, CellProblem::kWiderThanBore);
  EXPECT_FALSE(sheet.tube.has_value());
}

// A bore as wide as the page lets one be typed (500 mm) does not carry a hole past the widest
// drill, 200 mm: beyond it a diameter is refused whatever the bore.
TEST_F(FittingSheetTest, ADiameterPastTheWidestDrillIsRefusedInAWideBore) {
  DesignState wide = design_;
  wide.BoreDiameter = 500.0;
  CalculationRecord record;
  HoleLayout layout = testing::WorkedLayout();
  record.RecordSolved(wide, layout);
  DrilledEntries entries;
  entries.diameters[2] = "200";
  entries.diameters[3] = "200.5";
  const FittingSheet sheet =
      ReadFittingSheet(record, MeasureTube(wide, layout), entries, kA4Frequency, {});
  EXPECT_EQ(sheet.rows[2].diameter.problem, CellProblem::kNone);
  EXPECT_EQ(sheet.rows[3].diameter.problem, CellProblem::kWiderThanDrills);
  EXPECT_EQ(sheet.rows[3].diameter.reason, "Отверстие шире самого широкого сверла (200.0 мм).");
  EXPECT_FALSE(sheet.tube.has_value());
}

// Two faults at once, to show that one bad cell does not stop the checks on the others. The
// shortened length is blamed on the hole it cuts off, even though hole 6 was never typed. Hole 5
// at 450 mm has its lower rim at 454, above the cut at 480, and passes.
TEST_F(FittingSheetTest, ACommaIsNoSeparatorUnderAPointAndALengthCutAboveAHoleRefusesIt) {
  DrilledEntries entries;
  entries.positions[0] = "291,5";
  entries.length = "480";  // hole 6 at 490 is now below the cut
  const FittingSheet sheet = Read(entries);
  EXPECT_EQ(sheet.rows[0].position.problem, CellProblem::kNotNumber);
  EXPECT_EQ(sheet.rows[5].position.problem, CellProblem::kPastCut);
  EXPECT_EQ(sheet.rows[4].position.problem, CellProblem::kNone);
  EXPECT_FALSE(sheet.tube.has_value());
}

// Rows count from 0, so row 2 is hole 3 and row 6, equal to the hole count passed in, is the open
// end. There a position goes to the length and a note to the bottom measurement.
TEST(FittingTypedCell, GoesWhereItBelongsAndAnEmptiedPlaceFollowsTheTemplateAgain) {
  DrilledEntries entries = WithTypedCell({}, 6, 2, FittingColumn::kPosition, "371");
  EXPECT_EQ(entries.positions[2], "371");
  // Emptying a position removes the entry, since a hole must be somewhere and the template knows
  // where. Emptying a diameter keeps the empty text, because that is how a hole is marked as not
  // drilled.
  entries = WithTypedCell(entries, 6, 2, FittingColumn::kPosition, "");
  EXPECT_FALSE(entries.positions[2].has_value());
  entries = WithTypedCell(entries, 6, 4, FittingColumn::kDiameter, "");
  EXPECT_EQ(entries.diameters[4], "") << "a hole not drilled, not the page's diameter";
  entries = WithTypedCell(entries, 6, 6, FittingColumn::kPosition, "598");
  entries = WithTypedCell(entries, 6, 6, FittingColumn::kMeasured, "262");
  EXPECT_EQ(entries.length, "598");
  EXPECT_EQ(entries.bottomMeasured, "262");
  // These two edits must leave no trace. Comparing the whole of the entries, not just single
  // fields, shows that they did not land in some other place either.
  entries = WithTypedCell(entries, 6, 6, FittingColumn::kDiameter, "9");
  entries = WithTypedCell(entries, 6, 1, FittingColumn::kAdvice, "9");
  DrilledEntries expected;
  expected.diameters[4] = "";
  expected.length = "598";
  expected.bottomMeasured = "262";
  EXPECT_EQ(entries, expected) << "the open end has no diameter, the advice is not typed";
}

// A fit as the fitting would give it for a tube with holes 1 and 2 measured and the bottom
// note, hole 3 not drilled, the rest played by the model alone.
fitting::TubeFit GivenFit() {
  fitting::TubeFit fit;
  fit.usable = true;
  fit.level = fitting::FitLevel::kCommon;
  // The corrections carry the blowing end of 52.3 mm, the shared tone hole correction of 1.25 mm
  // and two optional values left unset. The summary prints the first two, and the next tube
  // receives the whole set as what was taught.
  fit.corrections = {52.3, 1.25, {std::nullopt, std::nullopt}};
  // A negative value means the whistle sounds like a tube longer than calculated; the text turns
  // the sign into a word and prints 12.3 without it.
  fit.shorterThanCalculation = -12.34;
  fit.rmsBlowingEndOnly = 14.26;
  fit.rmsCommon = 3.04;
  fit.holes.resize(6);
  // Each hole's values run: whether the model has a note, its frequency, the cents against the
  // target, the uncertainty in cents, and the hole's own correction. The last two are optional,
  // and an absent one means unknown or not learned, not zero.
  fit.holes[0] = {true, 495.0, 8.0, std::nullopt, 0.5};
  fit.holes[1] = {true, 438.2, -7.1, std::nullopt, -0.25};
  fit.holes[1].ownAtBound = true;
  fit.holes[2] = {false, 0.0, 0.0, std::nullopt, std::nullopt};
  fit.holes[3] = {true, 350.57, 6.54, 4.4, std::nullopt};
  fit.holes[4] = {true, 329.0, -3.3, std::nullopt, std::nullopt};
  fit.holes[5] = {true, 293.0, -3.9, std::nullopt, std::nullopt};
  fit.bottom = {true, 262.0, 2.45, std::nullopt, std::nullopt};
  return fit;
}

// The fit's values are chosen to round visibly, so the test also fixes how each number is written.
// Exact halves go away from zero: 1.25 becomes +1.3 and -0.25 becomes -0.3, where rounding halves
// to even would give 1.2 and -0.2.
TEST_F(FittingSheetTest, AGivenFitFillsTheModelTheCentsTheAdviceAndTheNextTube) {
  DrilledEntries entries;
  entries.measured[0] = "497";
  entries.measured[1] = "438";
  entries.diameters[2] = "";
  entries.bottomMeasured = "262";
  FittingSheet sheet = Read(entries);
  ASSERT_TRUE(sheet.tube.has_value());
  std::vector<fitting::Advice> advice(3);
  // This advice names no hole, and it is expected in the open end's row. The other two carry page
  // numbers, so hole 2 is found in rows[1] and hole 3 in rows[2].
  advice[0].kind = fitting::AdviceKind::kCutEnd;
  advice[0].length = 1.5;
  advice[1].kind = fitting::AdviceKind::kEnlarge;
  advice[1].pageHole = 2;
  advice[1].diameter = 8.6;
  advice[1].centsGained = 7.2;
  advice[2].kind = fitting::AdviceKind::kNotDrilled;
  advice[2].pageHole = 3;
  fitting::NewTube next;
  next.found = true;
  next.length = 601.44;
  next.positions = {291.0, 331.0, 371.0, 411.0, 451.0, 491.04};
  // ShowFit changes the sheet in place, so it needs a sheet already read from the entries. The
  // calls further down that build the next tube and the printed template then take their results
  // from this same sheet.
  ShowFit(sheet, GivenFit(), advice, next);

  EXPECT_EQ(sheet.rows[0].model, "495.0") << "a measured note needs no ±";
  // The fit replaces the cents that Read worked out. The typed 497 Hz against 493.88 would be
  // about +10.9, and the row now shows the fit's +8.0.
  EXPECT_EQ(sheet.rows[0].cents, "+8.0");
  EXPECT_EQ(sheet.rows[1].cents, "-7.1");
  EXPECT_EQ(sheet.rows[2].model, "—") << "no note for a hole not drilled";
  EXPECT_EQ(sheet.rows[2].cents, "—");
  EXPECT_EQ(sheet.rows[3].model, "350.6 ± 4");
  EXPECT_EQ(sheet.rows[3].cents, "+6.5");
  // Hole 1 has no uncertainty either but shows no mark, because its note was measured. The
  // question mark is for a note that only the model supplies.
  EXPECT_EQ(sheet.rows[4].model, "329.0 ±?") << "the fit could not say how sure it is";
  EXPECT_EQ(sheet.rows[0].ownCorrection, "+0.5");
  EXPECT_EQ(sheet.rows[1].ownCorrection, "-0.3, предел") << "held at its bound";
  EXPECT_EQ(sheet.rows[3].ownCorrection, "") << "a hole not measured taught nothing of its own";
  EXPECT_EQ(sheet.rows[6].ownCorrection, "") << "the bottom note sets the blowing end";
  EXPECT_EQ(sheet.rows[6].model, "262.0");
  EXPECT_EQ(sheet.rows[6].advice, "подрезать на 1.5 мм");
  EXPECT_EQ(sheet.rows[1].advice, "рассверлить до 8.6 мм (+7 центов)");
  EXPECT_EQ(sheet.rows[2].advice, "не просверлено: сверлить по столбцу «для новой трубы»");
  EXPECT_TRUE(sheet.rows[0].advice.empty());
  EXPECT_EQ(sheet.rows[5].newTube, "491.0");
  EXPECT_EQ(sheet.rows[6].newTube, "601.4") << "where to cut";
  EXPECT_EQ(sheet.blowingEnd, "Свисток звучит как труба на 12.3 мм длиннее расчёта");
  EXPECT_EQ(sheet.fitSummary,
            "Подгонка: верх трубы 52.3 мм над центром свистка, общая поправка тоновых отверстий "
            "+1.3 мм. Отклонение измеренных нот (ср. кв.): до поправки отверстий 14.3, после "
            "3.0 цента.");
  EXPECT_TRUE(sheet.divergence.empty());

  FittingEntries played;
  played.tube = entries;
  // The new tube starts from what the old one taught and from the positions shown in the sheet, to
  // a tenth of a millimetre. What was typed for the old tube, including its undrilled hole 3, is
  // dropped.
  const FittingEntries nextTube = NextTubeEntries(played, sheet);
  ASSERT_TRUE(nextTube.taught.has_value());
  EXPECT_EQ(*nextTube.taught, GivenFit().corrections);
  EXPECT_EQ(nextTube.tube.positions[5], "491.0");
  EXPECT_EQ(nextTube.tube.length, "601.4");
  EXPECT_EQ(nextTube.tube.measured, DrilledEntries{}.measured) << "the new tube is not played";
  EXPECT_EQ(nextTube.tube.diameters, DrilledEntries{}.diameters) << "at the page's diameters";
  EXPECT_EQ(nextTube.tube.bottomMeasured, "");

  // The printed template keeps the full 601.44 and 491.04, not the rounded text of the cells. Its
  // holes are indexed by page number, so holes[6] is the hole the sheet has in rows[5]. The
  // distance from the cut is a subtraction, 601.44 - 491.04 = 110.4, and so is compared with a
  // floating-point tolerance.
  const std::optional<TubeMeasures> printed = FittedTemplateTube(sheet, template_);
  ASSERT_TRUE(printed.has_value());
  EXPECT_EQ(printed->source, PositionSource::kFitted);
  EXPECT_EQ(printed->length, 601.44);
  EXPECT_EQ(printed->holes[6].fromBlowing, 491.04);
  EXPECT_DOUBLE_EQ(printed->holes[6].fromCut, 110.4);
  EXPECT_EQ(printed->holes[6].diameter, 8.0);
}

// The sheet fits, advises and places the next tube with the physics it is given, the design's,
// not the model's defaults: a tube fitted with other physics than the design was refined with
// would teach corrections for a flute the maker never designed. The expectation is the core's
// own fit and placement of the same tube with the same choices; the default physics fit it
// differently, so a sheet that fell back to them would not match.
TEST_F(FittingSheetTest, FitsWithTheChoicesItIsGivenNotTheModelsDefaults) {
  FittingEntries entries;
  const FittingSheet read = Read();
  for (std::size_t i = 0; i < 6; ++i) {
    // Each note some 25 cents flat of its target, as a first tube from the template plays.
    entries.tube.measured[i] = std::to_string(std::lround(read.rows[i].target * 0.9857));
  }
  entries.tube.bottomMeasured = std::to_string(std::lround(read.rows[6].target * 0.9857));
  const acoustics::ModelChoices choices{.toneHole = acoustics::ToneHoleModel::kShuntOnly,
                                        .holeMouth = acoustics::HoleMouthRadiation::kUnflanged};

  const FittingSheet sheet = MakeFittingSheet(record_, template_, entries, choices);
  ASSERT_TRUE(sheet.tube.has_value());
  ASSERT_TRUE(sheet.fit.has_value());

  const acoustics::AirConditions air{entries.airTemperature};
  const fitting::TubeFit fit = fitting::FitTube(*sheet.tube, kBlowingFromTop, air, choices);
  const fitting::TubeFit byDefault =
      fitting::FitTube(*sheet.tube, kBlowingFromTop, air, acoustics::ModelChoices{});
  ASSERT_TRUE(fit.usable);
  ASSERT_NE(fit.corrections, byDefault.corrections) << "the choices must matter to this tube";
  EXPECT_EQ(sheet.fit->corrections, fit.corrections);
  EXPECT_EQ(sheet.fit->rmsCommon, fit.rmsCommon);
  const fitting::NewTube next =
      fitting::PlaceNewTube(*sheet.tube, sheet.designDiameters, fit, air, choices);
  EXPECT_EQ(sheet.newTube.found, next.found);
  EXPECT_EQ(sheet.newTube.positions, next.positions);
  EXPECT_EQ(sheet.newTube.length, next.length);
}

// A hole emptied of its diameter is not drilled: the model has no note for it, and a note typed
// for it anyway keeps the cents it has against its target rather than a model's nothing.
TEST_F(FittingSheetTest, AHoleNotDrilledKeepsTheCentsOfItsTypedNote) {
  DrilledEntries entries;
  entries.diameters[2] = "";
  entries.measured[2] = "395";
  FittingSheet sheet = Read(entries);
  ASSERT_TRUE(sheet.tube.has_value());
  const std::string typed = sheet.rows[2].cents;
  EXPECT_NE(typed, "0.0");
  ShowFit(sheet, GivenFit(), {}, {});
  EXPECT_EQ(sheet.rows[2].cents, typed);
  EXPECT_EQ(sheet.rows[2].model, "—");
}

// Every cell reads, but the fitting finds no tube in them (here: rims that the model sees
// meet): the maker is told, rather than left with empty columns.
TEST_F(FittingSheetTest, ATubeTheModelCannotTakeSaysSo) {
  // The status is empty before the fit is shown, so the message at the end can come only from the
  // refusal and not from a bad cell.
  FittingSheet sheet = Read();
  ASSERT_TRUE(sheet.tube.has_value());
  ASSERT_TRUE(sheet.status.empty());
  fitting::TubeFit refused;
  refused.usable = false;
  ShowFit(sheet, refused, {}, {});
  EXPECT_EQ(sheet.status, kFittingNoTube);
  EXPECT_TRUE(sheet.rows[0].model.empty());
}

// A blowing end or common correction held at its bound is said beside the fitted values, as a
// hole's own is marked «предел»: the model no longer plays what that length was fitted to. The
// tube here has a 9 mm blowing hole (its rim 4.5 mm from the centre), 300 mm of tube and a
// 3 mm wall.
TEST_F(FittingSheetTest, ABlowingEndOrCommonCorrectionHeldAtItsBoundIsSaid) {
  const std::string summary =
      "Подгонка: верх трубы 4.5 мм над центром свистка, общая поправка тоновых отверстий +3.0 мм. "
      "Отклонение измеренных нот (ср. кв.): до поправки отверстий 14.3, после 3.0 цента.";
  const std::string atRim =
      "Верх трубы держится на пределе, у края свистка (4.5 мм над центром): нижняя нота выше, "
      "чем даёт любая длина над свистком, — проверьте длину трубы и ноту.";
  const std::string longest =
      "Общая поправка тоновых отверстий держится на пределе, на толщину стенки (+3.0 мм): "
      "отверстия звучат ниже, чем модель может объяснить, и неизмеренные могут оказаться ниже "
      "модели.";
  struct Case {
    const char* what;
    fitting::FitLevel level;
    double blowingEnd;
    bool blowingEndAtBound;
    double common;
    bool commonAtBound;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing held", fitting::FitLevel::kPerHole, 4.5, false, 3.0, false, summary},
      {"the bottom note alone, too sharp for any blowing end", fitting::FitLevel::kBlowingEnd, 4.5,
       true, 0.0, false, atRim},
      {"the top at the rim, after the summary", fitting::FitLevel::kPerHole, 4.5, true, 3.0, false,
       summary + " " + atRim},
      {"the holes flatter than a chimney twice the wall", fitting::FitLevel::kCommon, 4.5, false,
       3.0, true, summary + " " + longest},
      {"both, the top at the tube's length, the holes sharper than no chimney",
       fitting::FitLevel::kPerHole, 300.0, true, -3.0, true,
       "Подгонка: верх трубы 300.0 мм над центром свистка, общая поправка тоновых отверстий "
       "-3.0 мм. Отклонение измеренных нот (ср. кв.): до поправки отверстий 14.3, после 3.0 "
       "цента. Верх трубы держится на пределе, на длину трубы над центром свистка (300.0 мм): "
       "нижняя нота ниже, чем может сыграть модель, — проверьте длину трубы и ноту. Общая "
       "поправка тоновых отверстий держится на пределе, на толщину стенки (-3.0 мм): отверстия "
       "звучат выше, чем модель может объяснить, и неизмеренные могут оказаться выше модели."},
  };
  for (const Case& c : cases) {
    FittingSheet sheet = Read();
    ASSERT_TRUE(sheet.tube);
    sheet.tube->embouchure = 9.0;
    sheet.tube->length = 300.0;
    sheet.tube->wall = 3.0;
    fitting::TubeFit fit = GivenFit();
    fit.level = c.level;
    fit.corrections.blowingEnd = c.blowingEnd;
    fit.corrections.commonHoleLength = c.common;
    fit.blowingEndAtBound = c.blowingEndAtBound;
    fit.commonAtBound = c.commonAtBound;
    ShowFit(sheet, fit, {}, {});
    EXPECT_EQ(sheet.fitSummary, c.expected) << c.what;
  }

  FittingSheet sheet = Read({}, {Language::kEnglish, LengthUnit::kInches});
  ASSERT_TRUE(sheet.tube);
  sheet.tube->embouchure = 9.0;
  sheet.tube->length = 300.0;
  fitting::TubeFit fit = GivenFit();
  fit.level = fitting::FitLevel::kBlowingEnd;
  fit.corrections.blowingEnd = 4.5;
  fit.blowingEndAtBound = true;
  ShowFit(sheet, fit, {}, {}, {Language::kEnglish, LengthUnit::kInches});
  // 4.5 mm = 0.1772 in.
  EXPECT_EQ(sheet.fitSummary,
            "The top of the tube is held at its limit, the blowing hole's rim (0.177 in above its "
            "centre): the bottom note is higher than any length above the blowing hole gives; "
            "check the tube's length and the note.");
}

// What the tube before taught and this tube's bounds held (TubeFit's taught…Held) is said under
// the table, after what the fit itself held, each with what was taught and what the model takes.
TEST_F(FittingSheetTest, ATaughtLengthHeldToThisTubesBoundsIsSaid) {
  const std::string summary =
      "Подгонка: верх трубы 4.5 мм над центром свистка, общая поправка тоновых отверстий +3.0 мм. "
      "Отклонение измеренных нот (ср. кв.): до поправки отверстий 14.3, после 3.0 цента.";
  struct Case {
    const char* what;
    fitting::FitLevel level;
    std::optional<fitting::HeldTaught> blowingEnd;
    std::optional<fitting::HeldTaught> common;
    std::optional<fitting::HeldTaught> hole3;
    std::string expected;
  };
  const Case cases[] = {
      {"the blowing hole typed wider",
       fitting::FitLevel::kNothingMeasured,
       fitting::HeldTaught{5.0, 5.5},
       {},
       {},
       "Перенесённый верх трубы (5.0 мм над центром свистка) ниже края свистка: модель берёт "
       "5.5 мм."},
      {"the tube cut shorter than the top taught",
       fitting::FitLevel::kNothingMeasured,
       fitting::HeldTaught{310.0, 300.0},
       {},
       {},
       "Перенесённый верх трубы (310.0 мм над центром свистка) дальше длины трубы: модель берёт "
       "300.0 мм."},
      {"the wall typed thinner, the bottom note measured",
       fitting::FitLevel::kBlowingEnd,
       {},
       fitting::HeldTaught{3.2, 3.0},
       {},
       "Перенесённая общая поправка (+3.2 мм) больше толщины стенки: модель берёт +3.0 мм."},
      {"a common correction taking away more than the wall, and a hole's own",
       fitting::FitLevel::kNothingMeasured,
       {},
       fitting::HeldTaught{-3.5, -3.0},
       fitting::HeldTaught{9.0, 8.0},
       "Перенесённая общая поправка (-3.5 мм) убавляет больше толщины стенки: модель берёт "
       "-3.0 мм. Перенесённая поправка отверстия 3 (+9.0 мм) за пределом его диаметра и стенки: "
       "модель берёт +8.0 мм."},
      {"after the summary of a common fit",
       fitting::FitLevel::kCommon,
       {},
       {},
       fitting::HeldTaught{9.0, 8.0},
       summary + " Перенесённая поправка отверстия 3 (+9.0 мм) за пределом его диаметра и "
                 "стенки: модель берёт +8.0 мм."},
  };
  for (const Case& c : cases) {
    FittingSheet sheet = Read();
    ASSERT_TRUE(sheet.tube);
    fitting::TubeFit fit = GivenFit();
    fit.level = c.level;
    fit.corrections.blowingEnd = 4.5;
    fit.corrections.commonHoleLength = 3.0;
    fit.taughtBlowingEndHeld = c.blowingEnd;
    fit.taughtCommonHeld = c.common;
    fit.taughtPerHoleHeld.assign(6, std::nullopt);
    fit.taughtPerHoleHeld[2] = c.hole3;
    ShowFit(sheet, fit, {}, {});
    EXPECT_EQ(sheet.fitSummary, c.expected) << c.what;
  }

  FittingSheet sheet = Read({}, {Language::kEnglish, LengthUnit::kMillimetres});
  ASSERT_TRUE(sheet.tube);
  fitting::TubeFit fit = GivenFit();
  fit.level = fitting::FitLevel::kNothingMeasured;
  fit.taughtBlowingEndHeld = fitting::HeldTaught{5.0, 5.5};
  fit.taughtCommonHeld = fitting::HeldTaught{3.2, 3.0};
  ShowFit(sheet, fit, {}, {}, {Language::kEnglish, LengthUnit::kMillimetres});
  EXPECT_EQ(sheet.fitSummary,
            "The top of the tube carried over (5.0 mm above the blowing hole's centre) lies below "
            "the blowing hole's rim: the model takes 5.5 mm. The common correction carried over "
            "(+3.2 mm) is more than the wall's thickness: the model takes +3.0 mm.");
}

// An empty «для новой трубы» says why under the table: the hole whose rim meets its
// neighbour's with its note still off, and the size that makes room, or that none does.
TEST_F(FittingSheetTest, NoNewTubeSaysWhichHoleHasNoRoom) {
  using HeldBy = fitting::NewTube::HeldBy;
  struct Case {
    const char* what;
    fitting::NewTube::NoPlace why;
    Language language;
    const char* expected;
  };
  const Case cases[] = {
      {"sharp on the hole below, a narrower one makes room",
       {1, HeldBy::kHoleBelow, 9.4, 8.5},
       Language::kRussian,
       "Для новой трубы мест нет: при диаметре со страницы параметров отверстие 1 сходится "
       "краем с отверстием 2 и всё ещё звучит выше на 9 центов. Место даст отверстие 1 в 8.5 "
       "мм."},
      {"flat under the hole above, a wider one makes room",
       {3, HeldBy::kHoleAbove, -3.2, 9.1},
       Language::kEnglish,
       "No places for a new tube: at the parameters page's diameter, hole 3 meets the rim of "
       "hole 2 and still sounds 3 cents flat. A hole 3 of 9.1 mm makes room."},
      {"no size makes room",
       {2, HeldBy::kHoleBelow, 12.2, std::nullopt},
       Language::kRussian,
       "Для новой трубы мест нет: при диаметрах со страницы параметров отверстие 2 сходится "
       "краем с отверстием 3 и всё ещё не в строю на 12 центов; места не даёт ни один диаметр "
       "отверстия 2."},
      {"the sweeps ran out",
       {0, HeldBy::kNothing, -4.6, std::nullopt},
       Language::kEnglish,
       "No places for a new tube: at the parameters page's diameters the model cannot bring "
       "every note on target (the farthest is -5 cents off)."},
  };
  fitting::TubeFit fit = GivenFit();
  fit.level = fitting::FitLevel::kBlowingEnd;
  for (const Case& c : cases) {
    const Spoken spoken{c.language, LengthUnit::kMillimetres};
    FittingSheet sheet = Read({}, spoken);
    fitting::NewTube next;
    next.why = c.why;
    ShowFit(sheet, fit, {}, next, spoken);
    EXPECT_EQ(sheet.fitSummary, c.expected) << c.what;
    EXPECT_EQ(sheet.rows[0].newTube, "—") << c.what;
  }
}

// One fit is altered step by step, and each step inherits the changes before it. The sheet is read
// afresh every time so that no text from an earlier fit remains.
TEST_F(FittingSheetTest, TheLabelsFollowWhatTheFitLearned) {
  fitting::TubeFit fit = GivenFit();
  fit.level = fitting::FitLevel::kBlowingEnd;
  fit.shorterThanCalculation = 12.3;
  FittingSheet sheet = Read();
  ShowFit(sheet, fit, {}, {});
  EXPECT_EQ(sheet.blowingEnd, "Свисток звучит как труба на 12.3 мм короче расчёта");
  // The fit still holds figures for the common correction, but the level says it was not reached,
  // so they are not printed. The level decides what is shown, not whether a number happens to be
  // filled in.
  EXPECT_TRUE(sheet.fitSummary.empty()) << "no common fit from the bottom note alone";
  EXPECT_EQ(sheet.rows[0].newTube, "—") << "no next tube found";

  fit.level = fitting::FitLevel::kPerHole;
  fit.rmsCommon = 10.5;
  sheet = Read();
  ShowFit(sheet, fit, {}, {});
  EXPECT_EQ(sheet.divergence, "измерения и модель расходятся: проверьте положения и диаметры");

  fit.level = fitting::FitLevel::kNothingMeasured;
  sheet = Read();
  ShowFit(sheet, fit, {}, {});
  // The difference of 12.3 mm is still set in the fit; with nothing measured it has no evidence
  // behind it, so no sentence is written.
  EXPECT_TRUE(sheet.blowingEnd.empty());

  fit.usable = false;
  sheet = Read();
  ShowFit(sheet, fit, {}, {});
  EXPECT_TRUE(sheet.rows[0].model.empty()) << "an unusable fit shows nothing of the model";
  // An unusable fit gives no positions for a new tube, and the result is absent rather than a copy
  // of the calculated template.
  EXPECT_FALSE(FittedTemplateTube(sheet, template_).has_value());
  const FittingEntries next = NextTubeEntries({}, sheet);
  EXPECT_FALSE(next.taught.has_value()) << "nothing measured taught nothing";
}

struct AdviceCase {
  const char* name;
  fitting::Advice advice;
  const char* text;
};

class FittingAdviceText : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(FittingAdviceText, SaysWhatToDoInTheMakersWords) {
  EXPECT_EQ(AdviceText(GetParam().advice), GetParam().text);
}

using fitting::AdviceKind;
INSTANTIATE_TEST_SUITE_P(
    Kinds, FittingAdviceText,
    ::testing::Values(
        AdviceCase{"InTune", MadeAdvice(AdviceKind::kInTune, 0, 0, 0, 0, 0, 0), "в строю"},
        AdviceCase{"NotDrilled", MadeAdvice(AdviceKind::kNotDrilled, 0, 0, 0, 0, 0, 0),
                   "не просверлено: сверлить по столбцу «для новой трубы»"},
        AdviceCase{"NoNote", MadeAdvice(AdviceKind::kNoNote, 0, 0, 0, 0, 0, 0),
                   "модель не находит ноту"},
        AdviceCase{"Enlarge", MadeAdvice(AdviceKind::kEnlarge, 7.4, 12.2, 0, 0, 0, 0),
                   "рассверлить до 7.4 мм (+12 центов)"},
        AdviceCase{"EnlargeOneCent", MadeAdvice(AdviceKind::kEnlarge, 8.1, 1.4, 0, 0, 0, 0),
                   "рассверлить до 8.1 мм (+1 цент)"},
        AdviceCase{"EnlargeShort",
                   MadeAdvice(AdviceKind::kEnlargeShort, 9.5, 20.0, -6.3, 402.25, 0, 0),
                   "рассверлить до 9.5 мм, останется -6 центов; или заделать и сверлить на 402.3 "
                   "мм"},
        AdviceCase{"Fill", MadeAdvice(AdviceKind::kFill, 0, 0, 0, 0, 0.8, 0),
                   "заделать 0.8 мм со стороны свистка"},
        AdviceCase{"CutEnd", MadeAdvice(AdviceKind::kCutEnd, 0, 0, 0, 0, 0, 3.25),
                   "подрезать на 3.3 мм"},
        AdviceCase{"CutEndAfterTheHoles",
                   testing::AfterHoles(MadeAdvice(AdviceKind::kCutEnd, 0, 0, 0, 0, 0, 3.25)),
                   "сначала отверстия, затем подрезать на 3.3 мм"},
        // 11.6 mm is 96.7 % of a 12 mm bore.
        AdviceCase{
            "EnlargeShortWithWhatItNeeds",
            testing::Needing(MadeAdvice(AdviceKind::kEnlargeShort, 10.2, 0, -6.3, 237.12, 0, 0),
                             11.6, 11.6 / 12.0, 17.9),
            "рассверлить до 10.2 мм, останется -6 центов; или заделать и сверлить на "
            "237.1 мм; на месте ноту даст отверстие 11.6 мм — 97 % канала, стенка между "
            "краями 17.9 мм"},
        // No new place a millimetre from the hole: the hole cannot reach, and 11.8 mm would.
        AdviceCase{"OutOfReach",
                   testing::Needing(MadeAdvice(AdviceKind::kEnlargeShort, 11.4, 0, -10.0, 0, 0, 0),
                                    11.8, 11.8 / 12.0, 1.2),
                   "в пределах не дотянуть: при 11.4 мм останется -10 центов; на месте ноту даст "
                   "отверстие 11.8 мм — 98 % канала, стенка между краями 1.2 мм"},
        AdviceCase{"OutOfReachWhateverTheHole",
                   MadeAdvice(AdviceKind::kEnlargeShort, 11.4, 0, -20.0, 0, 0, 0),
                   "в пределах не дотянуть: при 11.4 мм останется -20 центов; на этом месте ноту "
                   "не даст никакое отверстие, какое здесь поместится"},
        AdviceCase{"TubeShort", MadeAdvice(AdviceKind::kTubeShort, 0, 0, 0, 0, 0, 4.0),
                   "труба коротка на 4.0 мм"}),
    [](const ::testing::TestParamInfo<AdviceCase>& info) { return info.param.name; });

// The Russian word follows the last digits of the number: 1 and 21 take one form, 2 to 4 and 22
// another, the rest a third. The teens break the pattern, so 11, 12 and 111 take the third form
// despite ending in 1 or 2. The sign plays no part in the choice.
TEST(FittingTexts, CentsTakeTheirWordAndNumbersTheSeparatorInForce) {
  struct Count {
    double cents;
    const char* words;
  };
  // The value is rounded to a whole number before the word is chosen, so 4.4 reads as 4. Zero gets
  // no plus sign even when signs are asked for.
  const Count counts[] = {{0, "0 центов"},    {1, "+1 цент"},   {2, "+2 цента"},
                          {4.4, "+4 цента"},  {5, "+5 центов"}, {11, "+11 центов"},
                          {12, "+12 центов"}, {21, "+21 цент"}, {22, "+22 цента"},
                          {-1, "-1 цент"},    {-3, "-3 цента"}, {111, "+111 центов"}};
  for (const Count& count : counts) {
    EXPECT_EQ(CentsWords(count.cents, true), count.words) << count.cents;
  }
  EXPECT_EQ(CentsWords(12, false), "12 центов");
  const ScopedSeparators comma({",", " "});
  EXPECT_EQ(BlowingEndText(12.3), "Свисток звучит как труба на 12,3 мм короче расчёта");
  EXPECT_EQ(AdviceText(MadeAdvice(AdviceKind::kEnlarge, 7.4, 12, 0, 0, 0, 0)),
            "рассверлить до 7,4 мм (+12 центов)");
}

TEST(FittingBench, TellsItsFollowersOfAChangeOnly) {
  FittingBench bench;
  int told = 0;
  // The follower is declared after the bench and the counter, so it is destroyed before either of
  // them. Its callback holds the counter by reference and must not outlive it.
  const FittingBenchFollower follower(bench, [&told] { ++told; });
  // These three calls set values equal to those the bench already holds, including a whole set of
  // default entries, and none of them may notify. Otherwise a window that writes its own values
  // back on a notification could set off an endless round of updates.
  bench.SetAirTemperature(bench.Entries().airTemperature);
  bench.SetTemplatePositions(PositionSource::kCalculated);
  bench.Set(FittingEntries{});
  EXPECT_EQ(told, 0);
  bench.SetAirTemperature(30.0);
  bench.SetToleranceCents(5.0);
  bench.SetTemplatePositions(PositionSource::kFitted);
  DrilledEntries tube;
  tube.measured[0] = "494";
  bench.SetTube(tube);
  // Four real changes give four notifications, one per call, so a setter that told its followers
  // twice would fail here too.
  EXPECT_EQ(told, 4);
  EXPECT_EQ(bench.Entries().airTemperature, 30.0);
  EXPECT_EQ(bench.Entries().toleranceCents, 5.0);
  EXPECT_EQ(bench.Entries().templatePositions, PositionSource::kFitted);
  EXPECT_EQ(bench.Entries().tube, tube);
}

// Hole 3, 8 mm at 370 mm, filled 2 mm on the blowing-hole side: an oval 8 across and 6 along
// the tube, its centre 1 mm lower. Worked by hand: the round hole of its area, π/4·8·6, is
// √48 = 6.9282 mm across, at 371 mm. The cell shows the hole heard, the editor the fill typed.
TEST_F(FittingSheetTest, AFillRecordedMovesTheHoleAndTheRefitHearsIt) {
  DrilledEntries entries;
  entries.filled[2] = "2";
  const FittingSheet sheet = Read(entries);
  ASSERT_TRUE(sheet.tube.has_value());
  EXPECT_DOUBLE_EQ(sheet.tube->holes[2].position, 371.0);
  EXPECT_NEAR(*sheet.tube->holes[2].diameter, 6.928203230275509, 1e-12);
  EXPECT_DOUBLE_EQ(sheet.tube->holes[1].position, HandPosition(2)) << "only the filled hole";
  const FittingRow& row = sheet.rows[2];
  EXPECT_EQ(row.position.text, "370.0") << "the hole as drilled stays in its cells";
  EXPECT_EQ(row.diameter.text, "8.0");
  EXPECT_EQ(row.filled.text, "2 → ⌀ 6.9 на 371.0");
  EXPECT_TRUE(row.filled.editable);
  EXPECT_FALSE(sheet.rows[6].filled.editable) << "the open end has no hole to fill";
  EXPECT_EQ(row.filledAside.editText, "2");
  EXPECT_EQ(row.filledAside.note,
            "Модель слышит круглое отверстие той же площади, что оставшийся овал: ⌀ 6.9 мм, "
            "центр в 371.0 мм от центра свистка");
  const TableRows table = FittingTableRows(sheet, true);
  const auto filled = static_cast<std::size_t>(FittingColumn::kFilled);
  EXPECT_TRUE(table[2][filled].editable);
  EXPECT_EQ(table[2][filled].editText, "2");
  EXPECT_EQ(table[2][filled].toolTip, row.filledAside.note);
  EXPECT_FALSE(table[6][filled].editable);

  // The refit hears the tube with hole 3 as that round hole: as if it had been typed so.
  FittingEntries filledTube;
  filledTube.tube = entries;
  filledTube.tube.measured[0] = "497";
  filledTube.tube.measured[1] = "441";
  filledTube.tube.bottomMeasured = "262";
  FittingEntries typedTube = filledTube;
  typedTube.tube.filled[2] = "";
  typedTube.tube.positions[2] = "371";
  typedTube.tube.diameters[2] = "6.928203230275509";
  const FittingSheet heard =
      MakeFittingSheet(record_, template_, filledTube, acoustics::ModelChoices{});
  const FittingSheet typed =
      MakeFittingSheet(record_, template_, typedTube, acoustics::ModelChoices{});
  FittingEntries unfilled = filledTube;
  unfilled.tube.filled[2] = "";
  const FittingSheet before =
      MakeFittingSheet(record_, template_, unfilled, acoustics::ModelChoices{});
  ASSERT_TRUE(heard.fit && typed.fit && before.fit);
  EXPECT_NEAR(heard.fit->holes[2].modelHz, typed.fit->holes[2].modelHz, 1e-9);
  EXPECT_LT(heard.fit->holes[2].modelHz, before.fit->holes[2].modelHz - 1.0)
      << "a smaller hole, lower: the note flatter";
  EXPECT_EQ(heard.rows[2].model, typed.rows[2].model);
}

TEST_F(FittingSheetTest, AFillThatCannotBeTakenIsRefusedWithItsReason) {
  struct Case {
    const char* text;
    CellProblem problem;
    const char* reason;
  };
  for (const Case& c : {Case{"abc", CellProblem::kNotNumber, "«abc» — не число."},
                        Case{"-1", CellProblem::kNegative, "Число не может быть меньше нуля."},
                        Case{"8", CellProblem::kFilledShut,
                             "Заделано не меньше ширины отверстия (8.0 мм): отверстия не "
                             "осталось."}}) {
    SCOPED_TRACE(c.text);
    DrilledEntries entries;
    entries.filled[3] = c.text;
    const FittingSheet sheet = Read(entries);
    EXPECT_EQ(sheet.rows[3].filled.text, c.text);
    EXPECT_EQ(sheet.rows[3].filled.problem, c.problem);
    EXPECT_EQ(sheet.rows[3].filled.reason, c.reason);
    EXPECT_FALSE(sheet.tube.has_value()) << "the model would hear another hole than the tube's";
    EXPECT_EQ(sheet.status, kFittingBadCells);
  }
  DrilledEntries none;
  none.filled[3] = "0";
  EXPECT_DOUBLE_EQ(Read(none).tube->holes[3].position, HandPosition(4)) << "nothing filled";
}

// Hole 3 (G4, 392 Hz) captured three times, at 392, 393 (held with ±1.5 cents) and 391 Hz.
// Worked by hand (cents from 392: 0, +4.4081, −4.4193): the mean −0.0038 cents, 391.9991 Hz;
// s = 4.4164 cents over n − 1; each off by s, wider than the held 1.5; the mean by s/√3 = 2.5498.
TEST_F(FittingSheetTest, SeveralCapturesShowTheirMeanSpreadAndCount) {
  DrilledEntries entries;
  entries.measured[2] = "392; 393 ±1.5; 391";
  const FittingSheet sheet = Read(entries);
  ASSERT_TRUE(sheet.tube.has_value());
  const FittingRow& row = sheet.rows[2];
  EXPECT_EQ(row.measured.text, "392 ±4.4 (3)");
  EXPECT_EQ(row.measuredAside.editText, "392; 393 ±1.5; 391");
  EXPECT_EQ(row.measuredAside.note,
            "Замеров: 3, их разброс ±4.4 цента; среднее известно до ±2.5 цента");
  EXPECT_EQ(row.cents, "0.0");
  EXPECT_NEAR(*sheet.tube->holes[2].measuredHz, 391.99914965801935, 1e-9);
  EXPECT_NEAR(*sheet.tube->holes[2].measuredUncertainty, 2.5498236824163167, 1e-9);

  // One capture from the tuner shows as its frequency; its spread is in the tooltip.
  entries.measured[2] = "392.5 ±0.8";
  const FittingSheet one = Read(entries);
  EXPECT_EQ(one.rows[2].measured.text, "392.5");
  EXPECT_EQ(one.rows[2].measuredAside.editText, "392.5 ±0.8");
  EXPECT_EQ(one.rows[2].measuredAside.note,
            "Один замер: нота держалась с разбросом ±0.8 цента; замер известен до ±2.0 цента");
  EXPECT_NEAR(*one.tube->holes[2].measuredUncertainty, 2.0, 1e-12);
  // Typed once with nothing more, as always: shown as typed, nothing known of its spread.
  entries.measured[2] = "392.5";
  const FittingSheet typed = Read(entries);
  EXPECT_EQ(typed.rows[2].measured.text, "392.5");
  EXPECT_TRUE(typed.rows[2].measuredAside.editText.empty());
  EXPECT_FALSE(typed.tube->holes[2].measuredUncertainty.has_value());

  // The same under a comma, and a bad capture refused by itself.
  const ScopedSeparators comma({",", " "});
  entries.measured[2] = "392; 393 ±1,5; 391";
  EXPECT_EQ(Read(entries).rows[2].measured.text, "392 ±4,4 (3)");
  entries.measured[2] = "392; abc";
  const FittingSheet bad = Read(entries);
  EXPECT_EQ(bad.rows[2].measured.problem, CellProblem::kNotNumber);
  EXPECT_EQ(bad.rows[2].measured.reason, "«abc» — не число.");
  EXPECT_FALSE(bad.tube->holes[2].measuredHz.has_value());
  entries.measured[2] = "392 ±-1";
  EXPECT_EQ(Read(entries).rows[2].measured.problem, CellProblem::kNegative);
}

// Hole 3 drilled 8 mm at 370 and filled 2 mm, then drilled again at 9 mm: the drill took the
// plug out, and the tube has a round 9 mm hole at 370. Typed in, the new diameter (or a new
// position) clears the fill; kept, it was heard as √(9 · 7) = 7.94 mm at 371, an enlargement
// heard smaller than before. The same diameter typed again, or a note, is no new drilling.
TEST_F(FittingSheetTest, ADrillingTypedAgainIsRoundAndItsFillGoes) {
  DrilledEntries entries;
  entries.diameters[2] = "8";
  entries.filled[2] = "2";
  const FittingSheet filled = Read(entries);
  ASSERT_TRUE(filled.tube.has_value());
  ASSERT_EQ(filled.tube->underFill.size(), 6u);
  ASSERT_TRUE(filled.tube->underFill[2].has_value()) << "the round drilling under the plug";
  EXPECT_DOUBLE_EQ(filled.tube->underFill[2]->position, 370.0);
  EXPECT_DOUBLE_EQ(filled.tube->underFill[2]->diameter, 8.0);
  EXPECT_FALSE(filled.tube->underFill[1].has_value());

  const DrilledEntries wider =
      WithTypedCell(entries, 6, 2, FittingColumn::kDiameter, "9", LengthUnit::kMillimetres);
  EXPECT_EQ(wider.filled[2], "");
  const FittingSheet sheet = Read(wider);
  ASSERT_TRUE(sheet.tube.has_value());
  EXPECT_DOUBLE_EQ(*sheet.tube->holes[2].diameter, 9.0);
  EXPECT_DOUBLE_EQ(sheet.tube->holes[2].position, 370.0);
  EXPECT_FALSE(sheet.tube->underFill[2].has_value());

  EXPECT_EQ(WithTypedCell(entries, 6, 2, FittingColumn::kPosition, "372", LengthUnit::kMillimetres)
                .filled[2],
            "");
  for (const FittingColumn column : {FittingColumn::kDiameter, FittingColumn::kMeasured}) {
    EXPECT_EQ(WithTypedCell(entries, 6, 2, column, "8", LengthUnit::kMillimetres).filled[2], "2");
  }
  EXPECT_EQ(WithTypedCell(entries, 6, 1, FittingColumn::kDiameter, "9", LengthUnit::kMillimetres)
                .filled[2],
            "2")
      << "another hole's drilling";
}

// In inches the fill is shown and edited in inches, and kept in mm. 0.05 in is 1.27 mm; hole 3,
// 8 mm at 370 mm, filled so is heard as √(8 · 6.73) = 7.3376 mm (0.289 in) at 370.635 mm
// (14.592 in). It was shown and opened as "1.27", and "1.3" typed over it kept 33 mm.
TEST_F(FittingSheetTest, InInchesAFillIsShownAndEditedInInches) {
  const Spoken inches{Language::kRussian, LengthUnit::kInches};
  const DrilledEntries entries =
      WithTypedCell({}, 6, 2, FittingColumn::kFilled, "0.05", LengthUnit::kInches);
  const FittingSheet sheet = Read(entries, inches);
  ASSERT_TRUE(sheet.tube.has_value());
  EXPECT_NEAR(*sheet.tube->holes[2].diameter, std::sqrt(8.0 * 6.73), 1e-12);
  EXPECT_EQ(sheet.rows[2].filled.text, "0.050 → ⌀ 0.289 на 14.592");
  EXPECT_EQ(sheet.rows[2].filledAside.editText, "0.050");
  EXPECT_EQ(
      WithTypedCell(entries, 6, 2, FittingColumn::kFilled, "0.051", LengthUnit::kInches).filled[2],
      "1.2954");
  DrilledEntries notDrilled = entries;
  notDrilled.diameters[2] = "";
  EXPECT_EQ(Read(notDrilled, inches).rows[2].filled.text, "0.050")
      << "a fill on a hole not drilled is still shown in the unit";
  EXPECT_EQ(Read(entries).rows[2].filled.text, "1.27 → ⌀ 7.3 на 370.6") << "in mm as typed";
}

// One capture's ± is the typical player's, assumed: the tube says so, and the advice gives no
// in-spread verdict for it. Two captures' scatter is seen.
TEST_F(FittingSheetTest, OneCapturesSpreadIsAssumedAndSeveralsSeen) {
  DrilledEntries entries;
  entries.measured[2] = "392.5 ±0.8";
  entries.bottomMeasured = "262; 262.5";
  const FittingSheet one = Read(entries);
  ASSERT_TRUE(one.tube.has_value());
  ASSERT_EQ(one.tube->measuredOnce.size(), 6u);
  EXPECT_TRUE(one.tube->measuredOnce[2]);
  EXPECT_FALSE(one.tube->bottomMeasuredOnce);
  entries.measured[2] = "392.5 ±0.8; 392.5 ±0.8";
  entries.bottomMeasured = "262";
  const FittingSheet two = Read(entries);
  EXPECT_FALSE(two.tube->measuredOnce[2]);
  EXPECT_TRUE(two.tube->bottomMeasuredOnce);
  EXPECT_NEAR(*two.tube->holes[2].measuredUncertainty, 2.0 / std::sqrt(2.0), 1e-12)
      << "two alike are two typical captures";
}

TEST(FittingCaptures, AreAddedAfterThoseARowHoldsAndTakenAwayFromTheLast) {
  EXPECT_EQ(CaptureText(441.26), "441.26");
  EXPECT_EQ(CaptureText(441.26, 0.8), "441.26 ±0.80");
  DrilledEntries entries = WithCapture({}, 6, 1, CaptureText(440.0, 0.8));
  EXPECT_EQ(entries.measured[1], "440 ±0.80");
  entries = WithCapture(entries, 6, 1, CaptureText(441.26));
  EXPECT_EQ(entries.measured[1], "440 ±0.80; 441.26");
  entries = WithCapture(entries, 6, 6, "262");
  EXPECT_EQ(entries.bottomMeasured, "262") << "the open end's row";
  entries = WithCapture(entries, 6, 7, "300");
  EXPECT_EQ(entries, WithCapture(entries, 6, 7, "300")) << "no row past the open end";
  entries = WithoutLastCapture(entries, 6, 1);
  EXPECT_EQ(entries.measured[1], "440 ±0.80");
  entries = WithoutLastCapture(entries, 6, 1);
  EXPECT_EQ(entries.measured[1], "");
  entries = WithoutLastCapture(entries, 6, 6);
  EXPECT_EQ(entries.bottomMeasured, "");
  EXPECT_EQ(WithTypedCell({}, 6, 2, FittingColumn::kFilled, "0.05", LengthUnit::kInches).filled[2],
            "1.27")
      << "a fill in inches is kept in mm, as a position is";
}

TEST(FittingTexts, ANoteWithinItsSpreadIsSaidToBeInTune) {
  fitting::Advice advice;
  advice.kind = fitting::AdviceKind::kInTuneWithinSpread;
  advice.spreadCents = 4.0;
  EXPECT_EQ(AdviceText(advice), "в строю в пределах разброса замеров (±4.0 цента)");
  EXPECT_EQ(AdviceText(advice, {Language::kEnglish, LengthUnit::kMillimetres}),
            "in tune within its own spread (±4.0 cents)");
}

// A tube typed from a rule and a tuner: the next tube is given each hole's own correction as
// far as it repeats on a new drilling, shrunk from what this tube heard, and what the tubes
// taught each hole is pooled tube after tube.
TEST_F(FittingSheetTest, TheNextTubeGetsWhatRepeatsAndPoolsItTubeAfterTube) {
  const FittingSheet read = Read();
  FittingEntries entries;
  // Some 25 cents flat, every hole a little differently.
  const double flat[7] = {0.9857, 0.9850, 0.9866, 0.9846, 0.9861, 0.9853, 0.9857};
  const auto play = [&](FittingEntries& e) {
    for (std::size_t i = 0; i < 6; ++i) {
      e.tube.measured[i] = std::to_string(read.rows[i].target * flat[i]);
    }
    e.tube.bottomMeasured = std::to_string(read.rows[6].target * flat[6]);
  };
  play(entries);
  const FittingSheet first = MakeFittingSheet(record_, template_, entries, {});
  ASSERT_TRUE(first.fit.has_value());
  ASSERT_EQ(first.fit->level, fitting::FitLevel::kPerHole);
  ASSERT_TRUE(first.newTube.passedOn.has_value());
  const FittingEntries second = NextTubeEntries(entries, first);
  ASSERT_TRUE(second.taught.has_value());
  EXPECT_EQ(*second.taught, *first.newTube.passedOn);
  ASSERT_EQ(second.pooled.size(), 6u);
  bool shrunk = false;
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(second.pooled[i].has_value()) << "hole " << i + 1;
    EXPECT_EQ(second.pooled[i]->tubes, 1);
    const double heard = *first.fit->corrections.perHole[i];
    const double repeats = *second.taught->perHole[i];
    EXPECT_LE(std::abs(repeats), std::abs(heard) + 1e-12) << "hole " << i + 1;
    shrunk = shrunk || std::abs(repeats) < std::abs(heard) - 1e-6;
  }
  EXPECT_TRUE(shrunk) << "a hand-drilled tube's own corrections do not all repeat whole";

  FittingEntries played = second;
  play(played);
  const FittingSheet again = MakeFittingSheet(record_, template_, played, {});
  const FittingEntries third = NextTubeEntries(played, again);
  ASSERT_EQ(third.pooled.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(third.pooled[i].has_value());
    EXPECT_EQ(third.pooled[i]->tubes, 2) << "hole " << i + 1;
    EXPECT_LT(third.pooled[i]->varianceMm2, second.pooled[i]->varianceMm2);
  }
}

}  // namespace
}  // namespace sorvel

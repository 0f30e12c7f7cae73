// The tuning check's report: the model's notes beside the calculation's layout, in the
// maker's words, and what it says when there is nothing current to check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/FloatFaults.h"
#include "core/acoustics/TuningPrediction.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/numbers/LengthUnits.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/tuning/TuningReport.h"
#include "testing/FakeWindow.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"
#include "testing/WorkedWhistleEntry.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

class TuningReportTest : public ::testing::Test {
 protected:
  TuningReport Report(double celsius = kDefaultAirTemperature) {
    return MakeTuningReport(window.calculation, review.Review(window.calculation), refinements,
                            celsius, kA4Frequency, spoken);
  }

  Spoken spoken;  // what the tuning window hands the report

  FakeWindow window;
  DesignState& design = window.design;
  LayoutReviewCache review;
  RefinementCache refinements;
};

double Number(const std::string& text) {
  return static_cast<double>(TextToNumber(text));
}

TEST_F(TuningReportTest, SaysThereIsNothingToCheckBeforeACalculation) {
  const TuningReport report = Report();
  EXPECT_EQ(report.state, TuningReport::State::kNoResults);
  EXPECT_FALSE(report.status.empty());
  EXPECT_TRUE(report.rows.empty());
}

TEST_F(TuningReportTest, PutsEveryNoteBesideTheCalculationsLayout) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  const TuningReport report = Report();
  EXPECT_EQ(report.state, TuningReport::State::kCurrent);
  EXPECT_TRUE(report.status.empty());
  ASSERT_EQ(report.rows.size(), 7u);
  const char* notes[] = {"B4", "A4", "G4", "F4", "E4", "D4", "C4"};
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const TuningRow& row = report.rows[i];
    // Targets as the results sheet shows them (testing/WorkedWhistle.h), the open end's row
    // the sheet's last; positions the sheet's from the acoustic top less the blowing hole's
    // 46.959 mm below it (tests/core/HoleLayoutReference.h), each shown to the tenth.
    const auto& sheetRow = testing::kWorkedResults[i < 6 ? i + 1 : 7];
    EXPECT_EQ(row.hole, i < 6 ? std::to_string(i + 1) : std::string(kOpenEndLabel));
    EXPECT_EQ(row.note, notes[i]);
    EXPECT_EQ(row.targetHz, sheetRow[1]);
    const std::string position = sheetRow[2];
    EXPECT_NEAR(Number(row.position), Number(position.substr(0, position.find('/'))) - 46.95888,
                0.1)
        << row.hole;
    // The prediction, its cents and the shift hold to their definitions.
    const double target = Number(testing::kWorkedFrequencies[i]);
    const double cents = 1200.0 * std::log2(Number(row.predictedHz) / target);
    // The predicted frequency is shown to 0.1 Hz, the cents to 0.1 cent.
    const double shownHzStep = 1200.0 / std::log(2.0) * 0.05 / target;
    EXPECT_NEAR(Number(row.cents), cents, shownHzStep + 0.05) << row.hole;
    EXPECT_NEAR(row.centsValue, Number(row.cents), 0.05) << row.hole;
    EXPECT_NEAR(Number(row.shift), Number(row.refinedPosition) - Number(row.position), 0.11)
        << row.hole;
  }
  // The tube's length tunes the bottom note.
  EXPECT_NEAR(report.rows.back().centsAfterTrimValue, 0.0, 0.05);
  EXPECT_EQ(report.rows.back().centsAfterTrim, "0.0");
  ASSERT_TRUE(report.refinedLayout.has_value());
  EXPECT_NE(report.refinement.find("точнее"), std::string::npos) << report.refinement;
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_TRUE(report.diagnosis.empty());
}

// The report worded in the language and unit chosen when it is made. The refinement is kept
// between reports, so its line must be worded afresh, not in the language it was refined in.
class TuningReportInEnglishAndInches : public TuningReportTest {};

TEST_F(TuningReportInEnglishAndInches, WordsTheKeptRefinementAndThePositionsAfresh) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  const TuningReport russian = Report();
  EXPECT_NE(russian.refinement.find("точнее"), std::string::npos) << russian.refinement;

  spoken.language = Language::kEnglish;
  spoken.unit = LengthUnit::kInches;
  const TuningReport english = Report();
  EXPECT_EQ(refinements.RefinementsRun(), 1u) << "the refinement is the one kept";
  EXPECT_EQ(english.refinement,
            "The refined positions give every note of the model within 0.5 cents.");
  EXPECT_EQ(english.rows.back().hole, "Open end");
  EXPECT_EQ(english.air.rfind("Model: ", 0), 0u) << english.air;
  // Tone hole 1 and the cut of the worked whistle from the blowing hole's centre,
  // tests/core/HoleLayoutReference.h, in inches by hand: (319.526 − 46.959) mm / 25.4 =
  // 10.73101…, (652.704 − 46.959) mm / 25.4 = 23.84823….
  EXPECT_EQ(english.rows.front().position, "10.731");
  EXPECT_EQ(english.rows.back().position, "23.848");
  for (const TuningRow& row : english.rows) {
    // Both positions to the thousandth, so their difference is the shift to one of them.
    EXPECT_NEAR(Number(row.shift), Number(row.refinedPosition) - Number(row.position), 0.0011)
        << row.hole;
    EXPECT_EQ(row.shift.size() - row.shift.find('.'), 4u) << row.shift;
  }

  spoken.language = Language::kRussian;
  spoken.unit = LengthUnit::kMillimetres;
  const TuningReport back = Report();
  EXPECT_EQ(back.refinement, russian.refinement);
  EXPECT_EQ(back.rows.back().position, "605.7");
}

// The check measures where the drawing, the template and the fitting window measure: a maker
// who drills «Уточнённое» with a rule set at the blowing hole's centre drills the template's
// refined places, not 47 mm off them. The calculation puts the worked whistle's blowing hole
// 46.959 mm below the acoustic top (tests/core/HoleLayoutReference.h), so by hand tone hole 1
// lies 319.526 − 46.959 = 272.567 mm from it and the cut 652.704 − 46.959 = 605.745 mm.
TEST_F(TuningReportTest, MeasuresFromTheBlowingHoleAsTheTemplateDoes) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  const TuningReport report = Report();
  ASSERT_EQ(report.rows.size(), 7u);
  EXPECT_EQ(report.rows.front().position, "272.6");
  EXPECT_EQ(report.rows.back().position, "605.7");
  ASSERT_TRUE(report.refinedLayout.has_value());
  const SolvedDesign& solved = *window.calculation.LastSolved();
  const TubeMeasures calculated = MeasureTube(solved.design, solved.layout);
  const TubeMeasures refined =
      MeasureTube(solved.design, *report.refinedLayout, PositionSource::kRefined);
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    // The template's hole for the row: tone holes 1 … 6, then the cut.
    const bool cut = i + 1 == report.rows.size();
    const double templateAt = cut ? calculated.length : calculated.holes[i + 1].fromBlowing;
    const double refinedAt = cut ? refined.length : refined.holes[i + 1].fromBlowing;
    EXPECT_EQ(report.rows[i].position, FixedText(templateAt, 4)) << report.rows[i].hole;
    EXPECT_EQ(report.rows[i].refinedPosition, FixedText(refinedAt, 4)) << report.rows[i].hole;
  }
}

TEST_F(TuningReportInEnglishAndInches, SaysEachStateInEnglish) {
  spoken.language = Language::kEnglish;
  EXPECT_EQ(Report().status, "No results of the calculation: open the “Results” page.");
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  window.sheets.diameters.SetCell(1, 3, "9");
  EXPECT_EQ(Report().status,
            "The results belong to earlier entries. Open the “Results” page again to "
            "recalculate.");
}

// Every fingering of the worked whistle overblown: the second register against twice the
// target, and the cut-off of its first open hole as the results sheet gives it, which lies
// above every octave the whistle has (no more than 988 Hz and 50 cents).
TEST_F(TuningReportTest, GivesEveryFingeringsSecondRegister) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  const TuningReport report = Report();
  ASSERT_EQ(report.rows.size(), 7u);
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const TuningRow& row = report.rows[i];
    const double twiceTarget = 2.0 * Number(testing::kWorkedFrequencies[i]);
    const double cents = 1200.0 * std::log2(Number(row.octaveHz) / twiceTarget);
    const double shownHzStep = 1200.0 / std::log(2.0) * 0.05 / twiceTarget;
    EXPECT_NEAR(Number(row.octaveCents), cents, shownHzStep + 0.05) << row.hole;
    EXPECT_NEAR(row.octaveCentsValue, Number(row.octaveCents), 0.05) << row.hole;
    EXPECT_LT(std::abs(row.octaveCentsValue - row.centsValue), 50.0) << row.hole;
    if (i < 6) {
      EXPECT_EQ(row.cutoffHz, testing::kWorkedResults[i + 1][4]) << row.hole;
      EXPECT_EQ(row.aboveCutoff, "нет") << row.hole;
    } else {
      EXPECT_EQ(row.cutoffHz, "—") << "the open end's note has no open hole";
      EXPECT_EQ(row.aboveCutoff, "—");
    }
  }
}

// The cut-offs of the worked whistle's holes (772 to 1777 Hz on its results sheet) all lie
// above the model's octaves of their notes (at most about 988 Hz): no second register is weak.
// Lowered below tone hole 3's octave (near 784 Hz), that hole's cut-off marks its second
// register weak, and only its: the cut-off of the first open hole is the one that counts.
TEST(SecondRegisterWeakness, FollowsTheFirstOpenHolesCutoff) {
  const DesignState design = testing::WorkedDesign();
  HoleLayout layout = testing::PlacedByTheHoleCalculation(design);
  const acoustics::TuningPrediction prediction =
      acoustics::PredictTuning(design, layout, acoustics::ModelChoices{});
  layout.Cutoff[4] = 700.0;  // tone hole 3 of the pages
  for (const acoustics::NotePrediction& note : prediction.notes) {
    TuningRow row;
    FillSecondRegister(row, note, FingeringCutoff(design, layout, note.pageHole));
    const char* expected = note.pageHole == 0 ? "—" : note.pageHole == 3 ? "да" : "нет";
    EXPECT_EQ(row.aboveCutoff, expected) << "page hole " << note.pageHole;
  }
  EXPECT_EQ(FingeringCutoff(design, layout, 3), 700.0);
  EXPECT_EQ(FingeringCutoff(design, layout, 0), std::nullopt);
}

struct SecondRegisterCase {
  const char* name;
  acoustics::NotePrediction note;
  std::optional<double> cutoff;
  const char* octaveCents;
  const char* octaveHz;
  const char* cutoffHz;
  const char* aboveCutoff;
};

TEST(SecondRegisterCells, AreWrittenAsTheOtherCellsAre) {
  const auto overblown = [](bool found, double hz, double cents) {
    acoustics::NotePrediction note;
    note.octaveFound = found;
    note.octaveHz = hz;
    note.octaveCents = cents;
    return note;
  };
  const SecondRegisterCase cases[] = {
      {"a narrow octave below its hole's cut-off", overblown(true, 965.835, -38.86), 1187.6,
       "-38.9", "965.8", "1187.6", "нет"},
      {"a wide octave above its hole's cut-off", overblown(true, 1250.04, 12.34), 1100.0, "+12.3",
       "1250.0", "1100.0", "да"},
      {"the open end's note, with no hole open", overblown(true, 518.996, -14.17), std::nullopt,
       "-14.2", "519.0", "—", "—"},
      {"no second register near twice the note", overblown(false, 0.0, 0.0), 961.3, "—", "—",
       "961.3", "—"},
  };
  for (const SecondRegisterCase& c : cases) {
    TuningRow row;
    FillSecondRegister(row, c.note, c.cutoff);
    EXPECT_EQ(row.octaveCents, c.octaveCents) << c.name;
    EXPECT_EQ(row.octaveHz, c.octaveHz) << c.name;
    EXPECT_EQ(row.cutoffHz, c.cutoffHz) << c.name;
    EXPECT_EQ(row.aboveCutoff, c.aboveCutoff) << c.name;
    if (c.note.octaveFound) {
      EXPECT_EQ(row.octaveCentsValue, c.note.octaveCents) << c.name;
    } else {
      EXPECT_TRUE(std::isnan(row.octaveCentsValue)) << c.name << ": no mark on the chart";
    }
  }
}

TEST_F(TuningReportTest, WarmerAirRaisesEveryNote) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  const TuningReport cool = Report(15.0);
  const TuningReport warm = Report(30.0);
  ASSERT_EQ(cool.rows.size(), warm.rows.size());
  for (std::size_t i = 0; i < cool.rows.size(); ++i) {
    EXPECT_GT(warm.rows[i].centsValue, cool.rows[i].centsValue) << cool.rows[i].hole;
  }
  EXPECT_NE(cool.air, warm.air);
}

TEST_F(TuningReportTest, GreysOldResultsAndExplainsAFailure) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  window.sheets.diameters.SetCell(1, 3, "9");
  TuningReport report = Report();
  EXPECT_EQ(report.state, TuningReport::State::kOutOfDate);
  EXPECT_FALSE(report.status.empty());
  EXPECT_EQ(report.rows.size(), 7u) << "the old layout is still there to read";

  // Seven equal holes from C4 cannot be placed; the report says where and what would.
  testing::RetypeAsSevenHoleSemitone(window);
  window.sheets.diameters.SetCell(1, 3, "8");  // tone hole 2 back from 9 mm
  EXPECT_THROW(CalculateResults(window.bench, window), EInvalidOp);
  report = Report();
  EXPECT_EQ(report.state, TuningReport::State::kFailed);
  ASSERT_FALSE(report.diagnosis.empty());
  EXPECT_EQ(report.diagnosis.front(), "Расчёт остановился на тоновом отверстии 1.");
}

// The tuning check and the template both ask for the refinement, the check again at every
// change of the air; the model runs once for each calculation and temperature.
TEST_F(TuningReportTest, RefinesOnceForEachCalculationAndTemperature) {
  testing::EnterWorkedWhistle(window);
  CalculateResults(window.bench, window);
  Report(20.0);
  Report(20.0);
  refinements.Refined(window.calculation, 20.0);
  EXPECT_EQ(refinements.RefinementsRun(), 1u);
  Report(30.0);
  Report(20.0);
  EXPECT_EQ(refinements.RefinementsRun(), 2u) << "the air tried before is kept too";

  // Typing alone changes no refinement: it belongs to the calculation, which is still there.
  window.sheets.diameters.SetCell(1, 3, "9");
  Report(20.0);
  EXPECT_EQ(refinements.RefinementsRun(), 2u);

  // A new calculation of other entries is refined afresh, not shown the old design's positions.
  const HoleLayout before = *refinements.Refined(window.calculation, 20.0).layout;
  CalculateResults(window.bench, window);
  const RefinedPositions& after = refinements.Refined(window.calculation, 20.0);
  EXPECT_EQ(refinements.RefinementsRun(), 3u);
  ASSERT_TRUE(after.layout.has_value());
  const RefinedPositions fresh = RefinePositionsOf(*window.calculation.LastSolved(), 20.0);
  EXPECT_EQ(after.layout->Position, fresh.layout->Position);
  EXPECT_NE(after.layout->Position, before.Position) << "tone hole 2 is 9 mm now, not 8";
}

// The worked whistle a semitone low, at A4 = 415: B4 to C4 at 415 · 2^(n/12) written to five
// digits (465.82 … 246.76, each within 0.03 cents), but tone hole 1 at 473.96 Hz, 29.98 cents
// over that B4 (1200 · log2(473.96 / 465.82)).
TEST_F(TuningReportTest, NamesNotesFromTheDesignsReference) {
  testing::EnterWorkedWhistle(window);
  const char* frequencies[] = {"473.96", "415", "369.72", "329.39", "310.9", "276.98", "246.76"};
  for (int row = 0; row <= 6; ++row) {
    window.sheets.frequencies.SetCell(1, row, frequencies[row]);
  }
  CalculateResults(window.bench, window);
  const TuningReport at415 = MakeTuningReport(window.calculation, review.Review(window.calculation),
                                              refinements, kDefaultAirTemperature, 415.0);
  ASSERT_EQ(at415.rows.size(), 7u);
  const char* notes[] = {"B4 +30.0", "A4", "G4", "F4", "E4", "D4", "C4"};
  for (std::size_t i = 0; i < at415.rows.size(); ++i) {
    EXPECT_EQ(at415.rows[i].note, notes[i]) << at415.rows[i].hole;
  }
  // At 440 the names are those the check has always shown: 415 Hz is G4# (1.3 cents under
  // it), and 473.96 Hz, 28.7 cents over A4#, its frequency.
  const TuningReport at440 = Report();
  EXPECT_EQ(at440.rows[0].note, "473.96 Гц");
  EXPECT_EQ(at440.rows[1].note, "G4#");
  EXPECT_EQ(at440.rows[2].note, "F4#");
}

}  // namespace
}  // namespace sorvel

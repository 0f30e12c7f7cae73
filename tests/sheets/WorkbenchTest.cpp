// The open design without a window: which positions the drilling template prints and why it
// prints none, the drills applied and taken back, and the fitting sheet of the tube, all on the
// worked whistle typed into a fake screen.
#include "sheets/Workbench.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "sheets/file/DesignFile.h"
#include "sheets/history/EntryHistory.h"
#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/texts/Messages.h"
#include "testing/FakeWindow.h"
#include "testing/ScopedWording.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"
#include "testing/WorkedWhistleEntry.h"

namespace sorvel {
namespace {

using testing::FakeWindow;

// The drills a search might have chosen for the worked whistle, page order, and the places the
// model gave them, mm from the blowing hole's centre, with the cut 600 mm below it. Made by
// hand: the template must print exactly these.
constexpr std::array<double, 6> kChosenDrills = {7.0, 7.5, 6.5, 8.0, 7.0, 6.0};
constexpr std::array<const char*, 6> kChosenDrillTexts = {"7", "7.5", "6.5", "8", "7", "6"};
constexpr std::array<double, 6> kChosenPlaces = {270.0, 312.0, 357.0, 420.0, 441.0, 505.0};
constexpr double kBlowingHoleFromTop = 47.0;
constexpr double kChosenLength = 600.0;

acoustics::DiameterChoice ChoiceForWorkedWhistle() {
  acoustics::DiameterChoice choice;
  choice.outcome = acoustics::ChoiceOutcome::kWithinLimits;
  std::vector<double> frequencies;
  for (std::size_t h = 0; h < 6; ++h) {
    frequencies.push_back(testing::WorkedNumber(testing::kWorkedFrequencies[h]));
  }
  choice.design = testing::DesignFromPages(
      19.0, 3.0, 10.0, std::vector<double>(kChosenDrills.begin(), kChosenDrills.end()), frequencies,
      testing::WorkedNumber(testing::kWorkedFrequencies[6]));
  choice.layout.Position[kBlowingHolePosition] = kBlowingHoleFromTop;
  choice.layout.Position[kOpenEndPosition] = kBlowingHoleFromTop + kChosenLength;
  for (int h = 1; h <= 6; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    choice.layout.Position[ToneHolePosition(SolverIndexOf(choice.design, h))] =
        kBlowingHoleFromTop + kChosenPlaces[i];
    choice.holes.push_back({.pageHole = h,
                            .diameter = kChosenDrills[i],
                            .fromTop = kBlowingHoleFromTop + kChosenPlaces[i],
                            .fromBlowingHole = kChosenPlaces[i]});
  }
  choice.endFromBlowingHole = kChosenLength;
  return choice;
}

class WorkbenchTest : public ::testing::Test {
 protected:
  void EnterAndCalculate() {
    testing::EnterWorkedWhistle(window_);
    Calculate();
  }
  void Calculate() {
    window_.activePage = kResultsPage;
    CalculateResults(bench_, window_);
  }
  std::string ToneHoleCell(int h) const { return window_.sheets.diameters.Cell(1, h + 1); }

  FakeWindow window_;
  Workbench& bench_ = window_.bench;
};

// Every reason the template prints nothing, worded as the window has always worded it.
struct RefusalCase {
  const char* name;
  std::function<void(FakeWindow&)> make;
  PositionSource positions;
  TemplateRefusal refusal;
  const char* text;
};

const std::vector<RefusalCase> kRefusals = {
    {"NothingCalculated", [](FakeWindow&) {}, PositionSource::kCalculated,
     TemplateRefusal::kNotCalculated,
     "Отверстия ещё не рассчитаны: откройте страницу результатов !"},
    {"ChosenBeforeAnyCalculation", [](FakeWindow&) {}, PositionSource::kChosen,
     TemplateRefusal::kNotCalculated,
     "Отверстия ещё не рассчитаны: откройте страницу результатов !"},
    {"EntriesChangedSince",
     [](FakeWindow& w) {
       testing::EnterWorkedWhistle(w);
       CalculateResults(w.bench, w);
       w.sheets.diameters.SetCell(1, 2, "7");
     },
     PositionSource::kCalculated, TemplateRefusal::kEntriesChanged,
     "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !"},
    {"LastRunFailed",
     [](FakeWindow& w) {
       testing::EnterWorkedWhistle(w);
       CalculateResults(w.bench, w);
       testing::RetypeAsSevenHoleSemitone(w);
       // Tone hole 1 cannot be placed: the error box tells of it.
       EXPECT_THROW(CalculateResults(w.bench, w), EInvalidOp);
     },
     PositionSource::kRefined, TemplateRefusal::kLastRunFailed,
     "Последний расчёт не удался: исправьте данные и откройте страницу результатов !"},
    {"FittedTubeTheModelCannotTake",
     [](FakeWindow& w) {
       testing::EnterWorkedWhistle(w);
       CalculateResults(w.bench, w);
       // A position that is no number: the model places no next tube.
       DrilledEntries tube;
       tube.positions[1] = "abc";
       w.fitting.SetTube(tube);
     },
     PositionSource::kFitted, TemplateRefusal::kNoFittedPositions,
     "Положений по подгонке для этого расчёта нет: модель не смогла разместить отверстия новой "
     "трубы. Выберите положения по расчёту !"},
    {"NoDrillsApplied",
     [](FakeWindow& w) {
       testing::EnterWorkedWhistle(w);
       CalculateResults(w.bench, w);
     },
     PositionSource::kChosen, TemplateRefusal::kNoChosenPositions,
     "Подобранных положений для этого расчёта нет: подберите диаметры в окне «Проверка строя» и "
     "нажмите «Применить». Выберите положения по расчёту !"},
};

TEST_F(WorkbenchTest, TheTemplateSaysWhyItHasNoPositionsToPrint) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    FakeWindow window;
    c.make(window);
    window.messages.clear();
    window.bench.SetTemplatePositions(c.positions);
    const TemplateTube outcome = window.bench.TubeForTemplate();
    EXPECT_FALSE(outcome.tube.has_value());
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(TemplateTubeText(outcome), c.text);
    EXPECT_TRUE(window.messages.empty()) << "the window says it, not the workbench";
  }
}

TEST(TemplateTubeText, NoRefinedPositionsSaysWhyInTheLanguageSpoken) {
  TemplateTube outcome;
  outcome.refusal = TemplateRefusal::kNoRefinedPositions;
  outcome.refinement.stop = acoustics::RefinementStop::kNotInOrder;
  EXPECT_EQ(TemplateTubeText(outcome, Language::kRussian),
            "Уточнённых положений для этого расчёта нет: Уточнить положения нельзя: отверстия "
            "расчёта лежат вдоль трубы не по порядку. Выберите положения по расчёту !");
  EXPECT_EQ(TemplateTubeText(outcome, Language::kEnglish),
            "There are no refined positions for this calculation: The positions cannot be "
            "refined: the calculation's holes do not lie in order along the tube. Choose the "
            "positions as calculated!");
  EXPECT_EQ(TemplateTubeText(TemplateTube{}, Language::kEnglish), "");
}

// The worked whistle's results sheet: tone hole 1 at 319.5 mm from the top, the blowing hole
// at 47.0, the cut at 652.7 (testing/WorkedWhistle.h).
TEST_F(WorkbenchTest, TheCalculatedTubeIsNamedInTheDesignsPitch) {
  EnterAndCalculate();
  TuningSystem at415;
  at415.reference = 415.0;
  bench_.Tuning().Choose(at415);
  const TemplateTube outcome = bench_.TubeForTemplate();
  ASSERT_TRUE(outcome.tube.has_value());
  EXPECT_EQ(outcome.refusal, TemplateRefusal::kNone);
  EXPECT_EQ(outcome.tube->source, PositionSource::kCalculated);
  EXPECT_EQ(outcome.tube->noteReference, 415.0);
  ASSERT_EQ(outcome.tube->holes.size(), 7u);
  EXPECT_NEAR(outcome.tube->holes[1].fromBlowing, 319.5 - 47.0, 0.1);
  EXPECT_NEAR(outcome.tube->length, 652.7 - 47.0, 0.1);
}

// The check and the template ask the same workbench: the model refines a calculation once for
// each air.
TEST_F(WorkbenchTest, RefinedPositionsAreWorkedOutOnceForEachCalculationAndAir) {
  EnterAndCalculate();
  bench_.SetTemplatePositions(PositionSource::kRefined);
  const TemplateTube first = bench_.TubeForTemplate();
  ASSERT_TRUE(first.tube.has_value()) << TemplateTubeText(first);
  EXPECT_EQ(first.tube->source, PositionSource::kRefined);
  bench_.TubeForTemplate();
  EXPECT_EQ(bench_.Refinements().RefinementsRun(), 1u);
  bench_.SetAirTemperature(30.0);
  bench_.TubeForTemplate();
  EXPECT_EQ(bench_.Refinements().RefinementsRun(), 2u);
}

TEST_F(WorkbenchTest, AppliedDrillsGoIntoThePageAndComeBackOnce) {
  EnterAndCalculate();
  int changes = 0;
  FittingBenchFollower follower(bench_.Fitting(), [&changes] { ++changes; });
  EXPECT_FALSE(bench_.UndoChosenDiameters()) << "nothing applied yet";

  bench_.ApplyChosenDiameters(ChoiceForWorkedWhistle());
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(ToneHoleCell(h), kChosenDrillTexts[static_cast<std::size_t>(h - 1)]) << h;
  }
  EXPECT_EQ(window_.sheets.diameters.Cell(1, 1), testing::kWorkedBlowingHole);
  EXPECT_EQ(bench_.TemplatePositions(), PositionSource::kChosen);
  EXPECT_EQ(changes, 1) << "the corner menu follows the bench";
  ASSERT_TRUE(bench_.Chosen().has_value());

  EXPECT_TRUE(bench_.UndoChosenDiameters());
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(ToneHoleCell(h), testing::kWorkedToneHole) << h;
  }
  window_.sheets.diameters.SetCell(1, 2, "9");
  EXPECT_FALSE(bench_.UndoChosenDiameters()) << "one undo only";
  EXPECT_EQ(ToneHoleCell(1), "9");
}

// The fault seen: after the drills were taken back the template stayed on «подобранные», and
// printing refused the design; the template's choice and the drills applied go back with them.
TEST_F(WorkbenchTest, TakingAppliedDrillsBackTakesTheTemplatesChoiceBack) {
  EnterAndCalculate();
  bench_.SetTemplatePositions(PositionSource::kRefined);
  bench_.ApplyChosenDiameters(ChoiceForWorkedWhistle());
  ASSERT_EQ(bench_.TemplatePositions(), PositionSource::kChosen);
  ASSERT_TRUE(bench_.UndoChosenDiameters());
  EXPECT_EQ(bench_.TemplatePositions(), PositionSource::kRefined);
  EXPECT_FALSE(bench_.Chosen().has_value());
}

TEST_F(WorkbenchTest, AppliedDrillsArePrintedWhileTheyAreTheDesigns) {
  EnterAndCalculate();
  bench_.ApplyChosenDiameters(ChoiceForWorkedWhistle());
  // The drills now typed are not calculated yet.
  EXPECT_EQ(bench_.TubeForTemplate().refusal, TemplateRefusal::kEntriesChanged);
  Calculate();
  const TemplateTube outcome = bench_.TubeForTemplate();
  ASSERT_TRUE(outcome.tube.has_value()) << TemplateTubeText(outcome);
  EXPECT_EQ(outcome.tube->source, PositionSource::kChosen);
  EXPECT_EQ(outcome.tube->length, kChosenLength);
  ASSERT_EQ(outcome.tube->holes.size(), 7u);
  for (int h = 1; h <= 6; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    EXPECT_EQ(outcome.tube->holes[h].fromBlowing, kChosenPlaces[i]) << h;
    EXPECT_EQ(outcome.tube->holes[h].diameter, kChosenDrills[i]) << h;
  }

  // Another drill typed over one of them: the places are no longer the design's.
  window_.sheets.diameters.SetCell(1, 4, "6");
  Calculate();
  EXPECT_EQ(bench_.TubeForTemplate().refusal, TemplateRefusal::kNoChosenPositions);
  // Typed back, they are again.
  window_.sheets.diameters.SetCell(1, 4, "6.5");
  Calculate();
  EXPECT_TRUE(bench_.TubeForTemplate().tube.has_value());
}

// The design file keeps the drills applied: the template prints the same places after the design
// is saved and opened into another window, and a design opened over it without drills applied
// leaves none.
TEST_F(WorkbenchTest, AppliedDrillsSurviveSavingAndOpening) {
  EnterAndCalculate();
  bench_.ApplyChosenDiameters(ChoiceForWorkedWhistle());
  const std::string file = WriteDesignFile(CaptureEntries(bench_, window_));

  FakeWindow opened;
  const auto read = ReadDesignFile(file);
  ASSERT_TRUE(std::holds_alternative<DesignEntries>(read));
  ApplyEntries(opened.bench, opened, std::get<DesignEntries>(read));
  EXPECT_EQ(opened.bench.TemplatePositions(), PositionSource::kChosen);
  opened.activePage = kResultsPage;
  CalculateResults(opened.bench, opened);
  const TemplateTube outcome = opened.bench.TubeForTemplate();
  ASSERT_TRUE(outcome.tube.has_value()) << TemplateTubeText(outcome);
  EXPECT_EQ(outcome.tube->source, PositionSource::kChosen);
  EXPECT_EQ(outcome.tube->length, kChosenLength);
  for (int h = 1; h <= 6; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    EXPECT_EQ(outcome.tube->holes[h].fromBlowing, kChosenPlaces[i]) << h;
  }

  // A design kept before any drills were applied has none.
  FakeWindow plain;
  testing::EnterWorkedWhistle(plain);
  ApplyEntries(opened.bench, opened, CaptureEntries(plain.bench, plain));
  EXPECT_FALSE(opened.bench.Chosen().has_value());
}

TEST_F(WorkbenchTest, TheFittingSheetFollowsTheCalculation) {
  EXPECT_TRUE(bench_.FittingSheetOfTube().rows.empty()) << "nothing calculated";
  EnterAndCalculate();
  const FittingSheet sheet = bench_.FittingSheetOfTube();
  ASSERT_EQ(sheet.rows.size(), 7u) << "six tone holes and the open end";
  EXPECT_TRUE(sheet.status.empty());
  // Drilled from the calculated template while nothing says otherwise: the tube is the
  // results sheet's.
  const TubeMeasures drilled = bench_.DrilledFromTemplate();
  EXPECT_EQ(drilled.source, PositionSource::kCalculated);
  EXPECT_NEAR(drilled.holes[1].fromBlowing, 319.5 - 47.0, 0.1);
}

// The window keeps a step of the entries at every change of the sheets and of the fitting
// bench (ui/files/DesignFileActions.cpp): a second «Применить», which leaves the template on
// «подобранные», was kept with the first one's drills beside the second one's diameters, and
// undoing a frequency typed after it put the first drills back.
class HistoryOfEachChange : public SheetObserver {
 public:
  HistoryOfEachChange(Workbench& bench, FakeWindow& window, EntryHistory& history)
      : bench_(bench),
        window_(window),
        history_(history),
        fitting_(bench.Fitting(), [this] { Keep(); }) {
    window_.sheets.diameters.AddObserver(this);
    window_.sheets.frequencies.AddObserver(this);
  }
  ~HistoryOfEachChange() override {
    window_.sheets.diameters.RemoveObserver(this);
    window_.sheets.frequencies.RemoveObserver(this);
  }
  void CellChanged(int /*column*/, int /*row*/) override { Keep(); }
  void RowCountChanged() override { Keep(); }
  void ColumnWidthChanged(int /*column*/) override {}
  void SelectionChanged() override {}

 private:
  void Keep() { history_.Record(CaptureEntries(bench_, window_)); }

  Workbench& bench_;
  FakeWindow& window_;
  EntryHistory& history_;
  FittingBenchFollower fitting_;
};

TEST_F(WorkbenchTest, ASecondApplyIsKeptWithItsOwnDrills) {
  EnterAndCalculate();
  EntryHistory history;
  history.Start(CaptureEntries(bench_, window_));
  const HistoryOfEachChange keeping(bench_, window_, history);
  bench_.ApplyChosenDiameters(ChoiceForWorkedWhistle());
  history.Break();
  // The second choice: hole 1 a 7.5 mm drill at 275 mm from the blowing hole's centre, the
  // acoustic top 47 mm above it.
  acoustics::DiameterChoice second = ChoiceForWorkedWhistle();
  second.holes[0].diameter = 7.5;
  second.design.HoleDiameter[SolverIndexOf(second.design, 1)] = 7.5;
  second.holes[0].fromBlowingHole = 275.0;
  second.holes[0].fromTop = 47.0 + 275.0;
  second.layout.Position[ToneHolePosition(SolverIndexOf(second.design, 1))] = 47.0 + 275.0;
  bench_.ApplyChosenDiameters(second);
  history.Break();
  const auto afterSecond = bench_.Chosen();
  ASSERT_TRUE(afterSecond.has_value());
  EXPECT_EQ(history.Current(), CaptureEntries(bench_, window_))
      << "the step kept is not the design after the second «Применить»";

  window_.sheets.frequencies.SetCell(1, 2, "600");
  history.Break();
  ASSERT_TRUE(UndoEntries(history, bench_, window_));
  EXPECT_EQ(bench_.Chosen(), afterSecond) << "undoing the frequency put the first drills back";
  EXPECT_EQ(bench_.TemplatePositions(), PositionSource::kChosen);
}

}  // namespace
}  // namespace sorvel

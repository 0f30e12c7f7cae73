// The tuning check as a maker opens it beside the pages, and the refined positions it gives
// the drilling template.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

#include "sheets/pages/ResultsCalculation.h"
#include "testing/FakeWindow.h"
#include "testing/WorkedWhistleEntry.h"
#include "tests/ui/ModelTesterReports.h"
#include "tests/ui/SaveDialogAnswer.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/WindowTest.h"
#include "ui/LayoutActions.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/tuning/CentsChart.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

class TuningWindowTest : public testing::WindowTest {
 protected:
  TuningWindow* Tuning() const { return form_->findChild<TuningWindow*>("TuningWindow"); }
  QTableView* Table() const { return Tuning()->findChild<QTableView*>("TuningTable"); }
  QString Status() const { return Tuning()->findChild<QLabel*>("TuningStatus")->text(); }
  QDoubleSpinBox* Temperature() const {
    return Tuning()->findChild<QDoubleSpinBox*>("AirTemperature");
  }
  LayoutActions* Layout() const { return form_->findChild<LayoutActions*>("LayoutActions"); }
  unsigned long RefinementsRun() const { return form_->Bench().Refinements().RefinementsRun(); }

  void Calculate() {
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    ClickTab(kParametersPage);
    ClickTab(kResultsPage);
  }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  // Exports the template through its dialog, answered as a maker would; the file's bytes.
  QByteArray ExportTemplate(const QString& path) {
    const testing::SaveDialogAnswer answer(path);
    Trigger("ActionExportTemplatePdf");
    EXPECT_TRUE(answer.Answered()) << "no save dialog came up";
    QFile pdf(path);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
  }
};

TEST_F(TuningWindowTest, CtrlTOpensItBesideThePagesAndItFollowsTheCalculation) {
  QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(Tuning(), nullptr);
  EXPECT_TRUE(Tuning()->isVisible());
  EXPECT_TRUE(Tuning()->isWindow());
  EXPECT_EQ(testing::RowCount(*Table()), 0);
  EXPECT_FALSE(Status().isEmpty()) << "says there is nothing to check yet";

  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  EXPECT_EQ(testing::CellText(*Table(), 0, 1), "B4");
  EXPECT_EQ(testing::CellText(*Table(), 6, 1), "C4");
  EXPECT_EQ(testing::CellText(*Table(), 0, 6), "272.6")
      << "the calculation's position from the blowing hole's centre, as the template has it: "
         "the sheet's 319.5 less its 47.0";
  EXPECT_EQ(testing::CellText(*Table(), 6, 5), "0.0") << "the bottom note, tuned by the length";
  EXPECT_EQ(Tuning()->findChild<CentsChart*>("TuningChart")->Bars().size(), 7u);
  EXPECT_TRUE(Tuning()->findChild<QLabel*>("TuningStatus")->isHidden());

  // Warmer air raises the model's notes; the hole calculation's sheet is untouched.
  const double coolCents = Tuning()->Report().rows[0].centsValue;
  Tuning()->findChild<QDoubleSpinBox*>("AirTemperature")->setValue(30.0);
  EXPECT_GT(Tuning()->Report().rows[0].centsValue, coolCents);
  EXPECT_EQ(Results(), testing::kWorkedResultRows);

  ClickTab(kParametersPage);
  TypeInto("Edit1", "0");
  EXPECT_EQ(Tuning()->Report().state, TuningReport::State::kOutOfDate);
  EXPECT_FALSE(Tuning()->findChild<QLabel*>("TuningStatus")->isHidden());
  EXPECT_EQ(testing::CellForeground(*Table(), 0, 0).color(), QColor(Qt::gray));
  EXPECT_TRUE(Messages().empty());
}

// The table's model kept to Qt's rules through what the window does to it: filled by the
// calculation, worded again in other air and greyed for entries changed, with the maker's row
// selected throughout.
TEST_F(TuningWindowTest, ItsTableKeepsQtsModelRules) {
  testing::TesterReports reports;
  testing::TesterReports::Reports().clear();
  QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(Tuning(), nullptr);
  QAbstractItemModelTester tester(Table()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  Table()->selectRow(2);
  Tuning()->findChild<QDoubleSpinBox*>("AirTemperature")->setValue(30.0);
  ClickTab(kParametersPage);
  TypeInto("Edit1", "0");
  EXPECT_EQ(testing::CellForeground(*Table(), 0, 0).color(), QColor(Qt::gray));
  EXPECT_EQ(Table()->currentIndex().row(), 2) << "the row the maker selected";
  EXPECT_TRUE(testing::TesterReports::Reports().empty())
      << (testing::TesterReports::Reports().empty() ? ""
                                                    : testing::TesterReports::Reports().front());
}

TEST_F(TuningWindowTest, TemplateTakesTheRefinedPositionsWhenChosen) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto* refined = form_->findChild<QAction*>("ActionTemplateRefined");
  auto* calculated = form_->findChild<QAction*>("ActionTemplateCalculated");
  ASSERT_NE(refined, nullptr);
  EXPECT_TRUE(calculated->isChecked()) << "the calculation's positions unless the maker chooses";

  const QByteArray byCalculation = ExportTemplate(folder.filePath("по-расчёту.pdf"));
  refined->trigger();
  EXPECT_TRUE(refined->isChecked());
  EXPECT_FALSE(calculated->isChecked());
  const QByteArray byModel = ExportTemplate(folder.filePath("уточнённые.pdf"));
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(byCalculation.startsWith("%PDF"));
  ASSERT_TRUE(byModel.startsWith("%PDF"));
  EXPECT_NE(byCalculation, byModel);
}

// The design's reference names the check's notes and the template's as soon as it is chosen:
// the worked whistle's 440 Hz is A4 at 440, and 101.26 cents over the A4 of 415.
TEST_F(TuningWindowTest, NotesAreNamedFromTheDesignsReference) {
  EnterWorkedDesign();
  Trigger("ActionTuningCheck");
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  EXPECT_EQ(testing::CellText(*Table(), 1, 1), "A4");
  TuningSystem at415;
  at415.reference = 415.0;
  form_->Bench().Tuning().Choose(at415);
  EXPECT_EQ(testing::CellText(*Table(), 1, 1), "A4# +1.3");
  const std::optional<TubeMeasures> tube = form_->TubeForTemplate();
  ASSERT_TRUE(tube.has_value());
  EXPECT_EQ(tube->noteReference, 415.0);
  form_->Bench().Tuning().Choose(TuningSystem{});
  EXPECT_EQ(testing::CellText(*Table(), 1, 1), "A4");
}

// The check and the template both ask for the refined positions; the model refines each
// calculation once for each air, however often it is asked.
TEST_F(TuningWindowTest, RefinesOnceForEachCalculationAndAirHoweverOftenAsked) {
  Trigger("ActionTuningCheck");
  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  EXPECT_EQ(RefinementsRun(), 1u);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Trigger("ActionTemplateRefined");
  ExportTemplate(folder.filePath("первый.pdf"));
  ExportTemplate(folder.filePath("второй.pdf"));
  Tuning()->close();
  Trigger("ActionTuningCheck");
  EXPECT_EQ(RefinementsRun(), 1u) << "the template prints in the air the check was run in";

  Temperature()->setValue(30.0);
  Temperature()->setValue(25.0);
  Temperature()->setValue(30.0);
  ExportTemplate(folder.filePath("третий.pdf"));
  EXPECT_EQ(RefinementsRun(), 3u) << "30 °C and 25 °C, each once";
  EXPECT_EQ(form_->Bench().AirTemperature(), 30.0) << "the air the check was last run in";

  // A new calculation is refined again, once.
  Calculate();
  EXPECT_EQ(RefinementsRun(), 4u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TuningWindowTest, TypedTemperatureIsRefinedInOnceItIsWhole) {
  Trigger("ActionTuningCheck");
  EnterWorkedDesign();
  Calculate();
  const unsigned long before = RefinementsRun();
  const std::string airBefore = Tuning()->Report().air;

  Tuning()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Tuning()));
  Temperature()->setFocus(Qt::OtherFocusReason);
  Temperature()->selectAll();
  QTest::keyClick(Temperature(), Qt::Key_2);
  EXPECT_EQ(RefinementsRun(), before) << "\"2\" is no air to refine in";
  QTest::keyClick(Temperature(), Qt::Key_5);
  EXPECT_EQ(RefinementsRun(), before) << "nor is \"25\" before the maker has finished";
  EXPECT_EQ(Tuning()->Report().air, airBefore);

  QTest::keyClick(Temperature(), Qt::Key_Return);
  EXPECT_EQ(RefinementsRun(), before + 1);
  EXPECT_EQ(form_->Bench().AirTemperature(), 25.0);
  EXPECT_NE(Tuning()->Report().air, airBefore);

  // Each step of the arrows is an air of its own.
  QTest::keyClick(Temperature(), Qt::Key_Up);
  EXPECT_EQ(form_->Bench().AirTemperature(), 25.5);
  EXPECT_EQ(RefinementsRun(), before + 2);
}

TEST_F(TuningWindowTest, HiddenCheckDoesNoWorkUntilShownAgain) {
  Trigger("ActionTuningCheck");
  Tuning()->close();
  EnterWorkedDesign();
  Calculate();
  EXPECT_EQ(RefinementsRun(), 0u);
  EXPECT_TRUE(Tuning()->Report().rows.empty()) << "still the report it was closed with";

  Trigger("ActionTuningCheck");
  EXPECT_EQ(testing::RowCount(*Table()), 7) << "catches up with the calculation it missed";
  EXPECT_EQ(Tuning()->Report().state, TuningReport::State::kCurrent);
  EXPECT_EQ(RefinementsRun(), 1u);
}

TEST_F(TuningWindowTest, ExplainsItsColumnsAndWhatTheTemplatePrints) {
  Trigger("ActionTuningCheck");
  for (int column = 0; column < testing::ColumnCount(*Table()); ++column) {
    EXPECT_FALSE(testing::HeaderTip(*Table(), column).isEmpty())
        << testing::HeaderText(*Table(), column).toStdString();
  }
  const QString legend = Tuning()->findChild<QLabel*>("TuningLegend")->text();
  EXPECT_TRUE(legend.contains(QStringLiteral("Отрицательные центы — нота ниже цели")))
      << legend.toStdString();
  EXPECT_TRUE(legend.contains(QStringLiteral("«Сдвиг»"))) << legend.toStdString();

  auto* positions = Tuning()->findChild<QLabel*>("TuningTemplatePositions");
  EXPECT_TRUE(positions->text().contains(QStringLiteral("по расчёту")))
      << positions->text().toStdString();
  Trigger("ActionTemplateRefined");
  EXPECT_TRUE(positions->text().contains(QStringLiteral("уточнённые")))
      << positions->text().toStdString();
  Trigger("ActionTemplateCalculated");
  EXPECT_TRUE(positions->text().contains(QStringLiteral("по расчёту")));
}

// The column whose header names it, or −1.
int ColumnHeaded(const QTableView& table, const QString& first, const QString& second) {
  for (int column = 0; column < testing::ColumnCount(table); ++column) {
    const QString header = testing::HeaderText(table, column);
    if (header.contains(first) && header.contains(second)) {
      return column;
    }
  }
  return -1;
}

// The worked whistle overblown: every row has its second register beside the columns the
// check had before, which keep their places, and the chart marks it on every bar.
TEST_F(TuningWindowTest, EveryRowShowsItsSecondRegisterAfterTheOtherColumns) {
  Trigger("ActionTuningCheck");
  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  const int cents = ColumnHeaded(*Table(), QStringLiteral("октава"), QStringLiteral("центы"));
  const int hz = ColumnHeaded(*Table(), QStringLiteral("октава"), QStringLiteral("Гц"));
  ASSERT_GE(cents, 0);
  ASSERT_GE(hz, 0);
  QHeaderView* header = Table()->horizontalHeader();
  for (int column : {cents, hz}) {
    EXPECT_GE(column, 9) << "after the nine columns the check had";
    EXPECT_GE(header->visualIndex(column), 9) << "and shown after them too";
  }
  EXPECT_EQ(testing::HeaderText(*Table(), 8), QStringLiteral("Сдвиг, мм"));
  EXPECT_EQ(header->visualIndex(8), 3) << "the shift still beside the positions";

  const double twiceTargets[] = {987.76, 880, 784, 698.46, 659.26, 587.32, 523.26};
  const auto& bars = Tuning()->findChild<CentsChart*>("TuningChart")->Bars();
  ASSERT_EQ(bars.size(), 7u);
  for (int row = 0; row < 7; ++row) {
    const QString centsText = testing::CellText(*Table(), row, cents);
    const QString hzText = testing::CellText(*Table(), row, hz);
    const TuningRow& reported = Tuning()->Report().rows[static_cast<std::size_t>(row)];
    EXPECT_EQ(centsText.toStdString(), reported.octaveCents) << row;
    EXPECT_EQ(hzText.toStdString(), reported.octaveHz) << row;
    bool isNumber = false;
    const double octave = hzText.toDouble(&isNumber);
    ASSERT_TRUE(isNumber) << hzText.toStdString();
    EXPECT_NEAR(1200.0 * std::log2(octave / twiceTargets[row]), centsText.toDouble(), 0.2) << row;
    EXPECT_EQ(bars[static_cast<std::size_t>(row)].octaveCents, reported.octaveCentsValue) << row;
    EXPECT_TRUE(std::isfinite(bars[static_cast<std::size_t>(row)].octaveCents)) << row;
  }
  const int above = ColumnHeaded(*Table(), QStringLiteral("Выше"), QStringLiteral("отсечки"));
  ASSERT_GE(above, 0);
  EXPECT_EQ(testing::CellText(*Table(), 0, above), QStringLiteral("нет"));
  EXPECT_EQ(testing::CellText(*Table(), 6, above), QStringLiteral("—")) << "no hole open";
  EXPECT_TRUE(Messages().empty());
}

// A screen of 1600 by 900 pixels at twice the scale leaves 800 by 450 for windows (less the
// panel); the check wishes for 1180 by 440.
struct PlaceCase {
  const char* name;
  QRect wished;
  QRect available;
  QRect placed;
};

TEST(PlaceOnScreenTest, FitsTheFreePartOfTheScreen) {
  const PlaceCase cases[] = {
      {"room to spare: as wished",
       {100, 100, 1180, 440},
       {0, 0, 1920, 1050},
       {100, 100, 1180, 440}},
      {"twice the scale: as wide as the screen",
       {-190, 0, 1180, 440},
       {0, 0, 800, 420},
       {0, 0, 800, 420}},
      {"past the right edge: moved back in",
       {1000, 50, 1180, 440},
       {0, 0, 1920, 1050},
       {740, 50, 1180, 440}},
      {"a second screen to the right",
       {1500, -20, 1180, 440},
       {1920, 30, 1280, 994},
       {1920, 30, 1180, 440}},
      {"past the bottom: moved up", {0, 900, 600, 300}, {0, 0, 1920, 1050}, {0, 750, 600, 300}},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PlaceOnScreen(c.wished, c.available), c.placed) << c.name;
  }
}

TEST_F(TuningWindowTest, OnASmallScreenKeepsThePositionsAndTheChartInView) {
  Trigger("ActionTuningCheck");
  const QRect screen(0, 0, 800, 420);
  Tuning()->FitScreen(screen, form_->geometry().center());
  EnterWorkedDesign();
  Calculate();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect frame = Tuning()->frameGeometry();
  EXPECT_TRUE(screen.contains(frame))
      << "the close button is off the screen: " << frame.x() << ", " << frame.y() << ", "
      << frame.width() << " by " << frame.height();

  // The hole and its positions are read without scrolling.
  QHeaderView* header = Table()->horizontalHeader();
  EXPECT_EQ(header->offset(), 0);
  for (int column : {0, 6, 7, 8}) {
    EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
              Table()->viewport()->width())
        << testing::HeaderText(*Table(), column).toStdString();
  }
  const auto* chart = Tuning()->findChild<CentsChart*>("TuningChart");
  EXPECT_TRUE(chart->isVisible());
  EXPECT_LE(QFontMetrics(chart->LabelFont()).horizontalAdvance(QStringLiteral("конец")),
            chart->Slot());
}

// Under every bar its label, the open end's «конец» the widest, whatever the chart's width.
TEST(CentsChartTest, EveryLabelFitsUnderItsBar) {
  for (int bars : {7, 12}) {
    CentsChart chart;
    std::vector<CentsChart::Bar> shown;
    for (int hole = 1; hole < bars; ++hole) {
      shown.push_back({QString::number(hole), 1.0, 0.0});
    }
    shown.push_back({QStringLiteral("конец"), -2.0, 0.0});
    chart.SetBars(shown);
    for (int width : {chart.minimumSizeHint().width(), 900}) {
      chart.resize(width, 220);
      EXPECT_LE(QFontMetrics(chart.LabelFont()).horizontalAdvance(QStringLiteral("конец")),
                chart.Slot())
          << bars << " bars, " << width << " px";
    }
    chart.resize(900, 220);
    EXPECT_EQ(chart.LabelFont(), chart.font()) << "no smaller than it need be, " << bars;
  }
}

// The second register is a series of its own, named in the legend and drawn over the bars:
// the same bars with it and without it do not look alike.
TEST(CentsChartTest, DrawsTheSecondRegisterAsASeriesOfItsOwn) {
  const std::vector<QString>& legend = CentsChart::LegendTexts();
  EXPECT_EQ(std::count_if(legend.begin(), legend.end(),
                          [](const QString& text) { return text.contains("октава"); }),
            1);
  EXPECT_EQ(legend.size(), 3u) << "the note, after the trim, the second register";

  const auto drawn = [](bool withOctave) {
    CentsChart chart;
    chart.resize(400, 240);
    std::vector<CentsChart::Bar> bars;
    for (int hole = 1; hole <= 6; ++hole) {
      bars.push_back({QString::number(hole), 2.0, 1.0});
      if (withOctave) {
        bars.back().octaveCents = -8.0;
      }
    }
    chart.SetBars(bars);
    return chart.grab().toImage();
  };
  const QImage without = drawn(false);
  EXPECT_EQ(without, drawn(false)) << "the same bars are drawn alike";
  EXPECT_NE(drawn(true), without);
}

// The drawing and the check are windows of their own: the maker closes them, or the form
// takes them down, in any order against the record they follow.
TEST_F(TuningWindowTest, WindowsTakenDownFirstLeaveTheFormWhole) {
  Trigger("ActionTuningCheck");
  Trigger("ActionShowDrawing");
  delete form_->findChild<DrawingWindow*>("DrawingWindow");
  delete Tuning();
  EnterWorkedDesign();
  Calculate();
  EXPECT_EQ(Results(), testing::kWorkedResultRows);

  Trigger("ActionTuningCheck");
  ASSERT_NE(Tuning(), nullptr) << "opened afresh";
  EXPECT_EQ(testing::RowCount(*Table()), 7);
}

TEST_F(TuningWindowTest, FormTakenDownWithItsWindowsOpen) {
  EnterWorkedDesign();
  Calculate();
  Trigger("ActionTuningCheck");
  Trigger("ActionShowDrawing");
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  form_.reset();
}

TEST(LayoutActionsTest, RecordMayGoBeforeOrAfterTheWindows) {
  for (const bool recordFirst : {true, false}) {
    auto window = std::make_unique<testing::FakeWindow>();
    auto host = std::make_unique<QWidget>();
    auto* pages = new QTabWidget(host.get());
    pages->addTab(new QWidget, QStringLiteral("Параметры и размеры"));
    const MenuActions menu = CreateCornerMenu(pages, host.get());
    auto* layout = new LayoutActions(host.get(), window->bench, menu);
    layout->ShowDrawing();
    layout->ShowTuningCheck();
    if (recordFirst) {
      window.reset();
      host.reset();
    } else {
      delete layout;
      EXPECT_EQ(host->findChild<TuningWindow*>("TuningWindow"), nullptr);
      testing::EnterWorkedWhistle(*window);
      CalculateResults(window->bench, *window);
      host.reset();
      window.reset();
    }
  }
}

}  // namespace
}  // namespace sorvel

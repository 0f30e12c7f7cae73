// «Подбор диаметров» as a maker uses it, in the tuning check under its table: the search run on
// the latest calculation's entries (a design the calculation stops on too), each set of drills,
// stopped, refused for own drills that do not read, the drills written into the parameters page,
// and the window closed under a search still running. Every control is found by its name from
// the tuning check, as the maker's scripts find them.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cmath>

#include "sheets/texts/DiameterChoiceTexts.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/WindowTest.h"
#include "ui/LayoutActions.h"
#include "ui/tuning/DiameterChoicePanel.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

class DiameterChoiceTest : public testing::WindowTest {
 protected:
  TuningWindow* Tuning() const { return form_->findChild<TuningWindow*>("TuningWindow"); }
  DiameterChoicePanel* Diameters() const {
    return Tuning()->findChild<DiameterChoicePanel*>(QStringLiteral("DiameterChoicePanel"));
  }
  template <typename Control>
  Control* InWindow(const char* name) const {
    auto* control = Tuning()->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }
  QTableView* Table() const { return InWindow<QTableView>("DiameterFitTable"); }
  QString Outcome() const { return InWindow<QLabel>("ChoiceOutcome")->text(); }
  // The column whose header holds `word`, as a script finds it; -1 for none.
  int ColumnOf(const char* word) const {
    for (int column = 0; column < testing::ColumnCount(*Table()); ++column) {
      if (testing::HeaderText(*Table(), column).contains(QString::fromUtf8(word))) {
        return column;
      }
    }
    return -1;
  }
  double Number(int row, int column) const {
    return testing::CellText(*Table(), row, column).toDouble();
  }

  void OpenDiameters() {
    BackToForm();
    auto* action = Find<QAction>("ActionTuningCheck");
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_NE(Tuning(), nullptr) << "the action opened no tuning check";
    ASSERT_NE(Diameters(), nullptr) << "no choice of diameters in the tuning check";
  }

  // Presses «Подобрать диаметры» and waits for the search to end.
  void Choose() {
    QSignalSpy finished(Diameters(), &DiameterChoicePanel::ChoiceFinished);
    QTest::mouseClick(InWindow<QPushButton>("FitDiametersButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000))
        << "the search never ended";
    ASSERT_FALSE(Diameters()->Searching());
  }
};

TEST_F(DiameterChoiceTest, TheTuningCheckHoldsItBesideItsTable) {
  EXPECT_EQ(form_->findChild<QAction*>("ActionChooseDiameters"), nullptr)
      << "no separate window any more";
  OpenDiameters();
  EXPECT_FALSE(Diameters()->isWindow());
  EXPECT_NE(Tuning()->findChild<QTableView*>("TuningTable"), nullptr);
  EXPECT_EQ(InWindow<QPushButton>("FitDiametersButton")->text(), "Подобрать диаметры");
  EXPECT_EQ(InWindow<QPushButton>("ApplyFittedDiameters")->text(), "Применить");
  EXPECT_EQ(Outcome(), "Задайте пределы и свёрла и нажмите «Подобрать диаметры».");
  // The limits start at the search's own defaults; the largest hole follows the bore.
  EXPECT_EQ(InWindow<QDoubleSpinBox>("MaxGapEdit")->value(), 30.0);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("SmallestHole")->value(), 3.0);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("LargestHole")->text(), "85 % канала");
  EXPECT_EQ(InWindow<QDoubleSpinBox>("RimWall")->value(), 2.0);
  auto* drills = InWindow<QComboBox>("DrillSetCombo");
  QStringList items;
  for (int item = 0; item < drills->count(); ++item) {
    items << drills->itemText(item);
  }
  EXPECT_EQ(items, QStringList({"любой, шаг 0,1 мм", "метрические, шаг 0,5 мм",
                                "дюймовые, шаг 1/64", "мои свёрла…"}));
  EXPECT_FALSE(InWindow<QLineEdit>("OwnDrills")->isEnabled()) << "only for the maker's own";
  for (const char* word : {"диаметр", "положение", "зазор", "центы"}) {
    EXPECT_GE(ColumnOf(word), 0) << word;
  }

  // The settings are the design's: what the maker sets goes with it into the file, and a
  // design opened brings its own back into the boxes.
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(27.5);
  drills->setCurrentIndex(2);
  EXPECT_EQ(form_->Bench().Fitting().Entries().diameterChoice.largestGap, 27.5);
  EXPECT_EQ(form_->Bench().Fitting().Entries().diameterChoice.drills,
            acoustics::DrillKind::kFractionalInch);
  FittingEntries opened = form_->Bench().Fitting().Entries();
  opened.diameterChoice = {};
  opened.diameterChoice.smallestHole = 4.5;
  opened.diameterChoice.largestHole = 12.0;
  form_->Bench().Fitting().Set(opened);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("MaxGapEdit")->value(), 30.0);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("SmallestHole")->value(), 4.5);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("LargestHole")->value(), 12.0);
  EXPECT_EQ(drills->currentIndex(), 0);
  form_->Bench().Fitting().Set(FittingEntries{});
  EXPECT_EQ(InWindow<QDoubleSpinBox>("LargestHole")->text(), "85 % канала");

  // Before any calculation there is nothing to choose for.
  Choose();
  EXPECT_EQ(Outcome(), "Нет расчёта: откройте страницу «Результаты», подбор возьмёт её данные.");
  EXPECT_EQ(testing::RowCount(*Table()), 0);
  EXPECT_FALSE(InWindow<QPushButton>("ApplyFittedDiameters")->isEnabled());
  EXPECT_TRUE(Messages().empty());
}

// Each set of drills the combo offers: every drill chosen is one of the set, as its text reads,
// and every gap keeps the reach. A drill of 1/64 inch is 0.396875 mm; the table gives
// hundredths, so a fraction's text lies within 0.005 mm of a whole number of 64ths.
struct DrillSetCase {
  int item;
  bool (*inSet)(double mm);
};
bool TenthOfMillimetre(double mm) {
  return std::abs(mm * 10.0 - std::round(mm * 10.0)) < 1e-6;
}
bool HalfMillimetre(double mm) {
  return std::abs(mm * 2.0 - std::round(mm * 2.0)) < 1e-6;
}
bool SixtyFourthOfInch(double mm) {
  const double sixtyFourths = mm / 25.4 * 64.0;
  return std::abs(sixtyFourths - std::round(sixtyFourths)) < 0.005 / 0.396875 + 1e-9;
}

TEST_F(DiameterChoiceTest, EveryDrillSetGivesDrillsOfItsOwnWithinTheReach) {
  EnterWorkedDesign();
  Calculate();
  OpenDiameters();
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(32.0);
  const int diameter = ColumnOf("диаметр");
  const int gap = ColumnOf("зазор");
  ASSERT_GE(diameter, 0);
  ASSERT_GE(gap, 0);
  const DrillSetCase cases[] = {
      {0, TenthOfMillimetre}, {1, HalfMillimetre}, {2, SixtyFourthOfInch}};
  for (const DrillSetCase& drillSet : cases) {
    SCOPED_TRACE(drillSet.item);
    InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(drillSet.item);
    Choose();
    EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
    ASSERT_EQ(testing::RowCount(*Table()), 7);
    for (int row = 0; row < 6; ++row) {
      EXPECT_TRUE(drillSet.inSet(Number(row, diameter)))
          << "row " << row << ": " << testing::CellText(*Table(), row, diameter).toStdString();
    }
    for (int row = 0; row < 5; ++row) {
      EXPECT_GT(Number(row, gap), 0.0) << "row " << row;
      EXPECT_LE(Number(row, gap), 32.0) << "row " << row;
    }
  }
}

// The worked whistle's 8 mm holes leave over 60 mm from hole 3 to 4: the drills chosen bring
// every gap within 30 mm, and «Применить» types them into the parameters page.
// (The hole calculation, with its own corrections, need not place those drills: for these it
// stops. The table's places are the model's, and the maker drills by them.)
TEST_F(DiameterChoiceTest, ChosenDrillsKeepTheReachAndGoToTheParametersPage) {
  EnterWorkedDesign();
  Calculate();
  ASSERT_GT(Cell("StringGrid4", 3, 4).split('/')[0].toDouble(), 60.0) << "hole 3 to 4";
  OpenDiameters();
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  for (int row = 0; row + 2 < testing::RowCount(*Table()); ++row) {
    const double gap = testing::CellText(*Table(), row, ColumnOf("зазор")).toDouble();
    EXPECT_GT(gap, 0.0) << "row " << row;
    EXPECT_LE(gap, 30.0) << "row " << row;
  }
  EXPECT_EQ(testing::CellText(*Table(), 6, 0), "Выходное отверстие");
  EXPECT_EQ(InWindow<QProgressBar>("ChoiceProgress")->value(), 100);

  auto* apply = InWindow<QPushButton>("ApplyFittedDiameters");
  ASSERT_TRUE(apply->isEnabled());
  QTest::mouseClick(apply, Qt::LeftButton);
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(Cell("StringGrid1", 1, h + 1),
              testing::CellText(*Table(), h - 1, ColumnOf("диаметр")))
        << h;
  }
  EXPECT_EQ(Cell("StringGrid1", 1, 1), testing::kWorkedBlowingHole) << "the blowing hole stays";
  // The entries changed: the choice was made for the entries before, and goes no further.
  EXPECT_EQ(InWindow<QLabel>("DiameterStatus")->text(),
            "Данные изменились после расчёта. Снова откройте страницу «Результаты», чтобы "
            "подбор взял новые.");
  EXPECT_FALSE(apply->isEnabled());
  // A calculation of the new entries, placed or stopped, is the current word again; the
  // choice shown was made for the entries before it, and goes no further until chosen again.
  Calculate();
  if (!Messages().empty()) {
    BackFromMessage();
  }
  EXPECT_TRUE(InWindow<QLabel>("DiameterStatus")->text().isEmpty());
  EXPECT_FALSE(apply->isEnabled());
}

// «Применить» as a maker uses it: the drills go into the parameters page, the template prints
// the table's places with them («подобранные» checked), and Ctrl+Z, in the tuning check or in
// the main window while the check is open, gives back the texts that were typed before, to the
// character (here "8.0", which the drills' own texts never are).
TEST_F(DiameterChoiceTest, AppliedDrillsGoToTheTemplateAndAreTakenBackWithCtrlZ) {
  EnterWorkedDesign();
  TypeIntoCell("StringGrid1", 1, 3, "8.0");
  Calculate();
  QStringList before;
  for (int h = 1; h <= 6; ++h) {
    before << Cell("StringGrid1", 1, h + 1);
  }
  ASSERT_EQ(before[1], "8.0");
  OpenDiameters();
  const int diameter = ColumnOf("диаметр");
  const int place = ColumnOf("положение");
  ASSERT_GE(place, 0);
  auto* chosenAction = form_->findChild<QAction*>("ActionTemplateChosen");
  ASSERT_NE(chosenAction, nullptr);
  EXPECT_EQ(chosenAction->text(), "подобранные");
  EXPECT_TRUE(form_->findChild<QMenu*>("TemplatePositionsMenu")->actions().contains(chosenAction));
  EXPECT_FALSE(chosenAction->isChecked());

  for (const bool fromMainWindow : {false, true}) {
    SCOPED_TRACE(fromMainWindow ? "Ctrl+Z in the main window" : "Ctrl+Z in the tuning check");
    // A choice is applied to the entries it was made for, so it is made again each time.
    Choose();
    ASSERT_EQ(testing::RowCount(*Table()), 7);
    QTest::mouseClick(InWindow<QPushButton>("ApplyFittedDiameters"), Qt::LeftButton);
    for (int h = 1; h <= 6; ++h) {
      EXPECT_EQ(Cell("StringGrid1", 1, h + 1), testing::CellText(*Table(), h - 1, diameter)) << h;
    }
    EXPECT_TRUE(chosenAction->isChecked());
    EXPECT_TRUE(Tuning()
                    ->findChild<QLabel*>("TuningTemplatePositions")
                    ->text()
                    .contains("подобранные положения"));

    // The template, after the calculation of the drills now entered (which may stop: its
    // message is the calculation's), drills at the table's places with the table's drills.
    Calculate();
    if (!Messages().empty()) {
      BackFromMessage();
    }
    const std::optional<TubeMeasures> tube = form_->TubeForTemplate();
    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->source, PositionSource::kChosen);
    ASSERT_EQ(tube->holes.size(), 7u);
    for (int h = 1; h <= 6; ++h) {
      EXPECT_NEAR(tube->holes[h].fromBlowing, Number(h - 1, place), 0.05) << h;
      EXPECT_EQ(QString::number(tube->holes[h].diameter),
                testing::CellText(*Table(), h - 1, diameter))
          << h;
    }

    if (fromMainWindow) {
      BackToForm();
      QTest::keyClick(Find<QTabWidget>("PageControl1")->tabBar(), Qt::Key_Z, Qt::ControlModifier);
    } else {
      Tuning()->activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Tuning(); }));
      QTest::keyClick(InWindow<QPushButton>("FitDiametersButton"), Qt::Key_Z, Qt::ControlModifier);
    }
    for (int h = 1; h <= 6; ++h) {
      EXPECT_EQ(Cell("StringGrid1", 1, h + 1), before[h - 1]) << h;
    }
    // The entries are the old ones again, and so is the template's choice: left on
    // «подобранные» it refused to print them, the chosen places being no longer theirs.
    EXPECT_FALSE(chosenAction->isChecked());
    EXPECT_TRUE(form_->findChild<QAction*>("ActionTemplateCalculated")->isChecked());
    Calculate();
    if (!Messages().empty()) {
      BackFromMessage();
    }
    const std::size_t shown = Messages().size();
    const std::optional<TubeMeasures> undone = form_->TubeForTemplate();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->source, PositionSource::kCalculated);
    EXPECT_EQ(Messages().size(), shown);
    Tuning()->activateWindow();
  }
}

// Seven 8 mm holes a semitone apart at the top: the calculation stops with its error box, and
// the search still finds drills and places for them.
TEST_F(DiameterChoiceTest, ADesignTheCalculationCannotPlaceGetsItsDrills) {
  ChooseHoleCount(7);
  TypeInto("Edit1", testing::kWorkedBore);
  TypeInto("Edit2", testing::kWorkedWall);
  TypeIntoCell("StringGrid1", 1, 1, testing::kWorkedBlowingHole);
  for (int hole = 1; hole <= 7; ++hole) {
    TypeIntoCell("StringGrid1", 1, hole + 1, testing::kWorkedToneHole);
  }
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");
  ClickTab(kResultsPage);
  BackFromMessage();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Invalid floating point operation.");
  OpenDiameters();
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
  EXPECT_EQ(testing::RowCount(*Table()), 8);
  EXPECT_TRUE(InWindow<QPushButton>("ApplyFittedDiameters")->isEnabled());
}

// 25 mm between every two fingers is more than the worked whistle can be given; with 45 mm
// allowed between the hands, below tone hole 3, it can, and the wider gap is used.
TEST_F(DiameterChoiceTest, AWiderGapBetweenTheHandsIsAllowedWhereChosen) {
  EnterWorkedDesign();
  Calculate();
  OpenDiameters();
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(25.0);
  auto* wideHole = InWindow<QSpinBox>("WideGapHole");
  EXPECT_EQ(wideHole->text(), "нигде");
  EXPECT_EQ(wideHole->maximum(), 5) << "six holes, five gaps";
  EXPECT_FALSE(InWindow<QDoubleSpinBox>("WideGap")->isEnabled());
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все пределы сразу не выполнить: промежуток между "))
      << Outcome().toStdString();
  ASSERT_EQ(testing::RowCount(*Table()), 7) << "the nearest layout";

  // 5 mm is less than any two 3 mm holes and the wall between them need: the limit that binds
  // is named, and the nearest layout is still shown.
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(5.0);
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все пределы сразу не выполнить: промежуток между "))
      << Outcome().toStdString();
  ASSERT_EQ(testing::RowCount(*Table()), 7) << "the nearest layout";
  // By how much: the longest gap of the nearest layout, less the 5 mm allowed.
  double longest = 0.0;
  for (int row = 0; row < 5; ++row) {
    longest = std::max(longest, Number(row, ColumnOf("зазор")));
  }
  EXPECT_TRUE(Outcome().contains(
      QStringLiteral("длиннее заданного на %1 мм").arg(longest - 5.0, 0, 'f', 1)))
      << Outcome().toStdString();
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(25.0);

  wideHole->setValue(3);
  ASSERT_TRUE(InWindow<QDoubleSpinBox>("WideGap")->isEnabled());
  EXPECT_EQ(InWindow<QDoubleSpinBox>("WideGap")->value(), 45.0);
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  for (int row = 0; row < 5; ++row) {
    const double gap = testing::CellText(*Table(), row, ColumnOf("зазор")).toDouble();
    EXPECT_LE(gap, row == 2 ? 45.0 : 25.0) << "row " << row;
    EXPECT_EQ(row == 2, gap > 25.0) << "row " << row;
  }
}

TEST_F(DiameterChoiceTest, OwnDrillsThatDoNotReadAreRefusedWithTheirReason) {
  EnterWorkedDesign();
  Calculate();
  OpenDiameters();
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(3);
  auto* own = InWindow<QLineEdit>("OwnDrills");
  ASSERT_TRUE(own->isEnabled());
  Choose();
  EXPECT_EQ(Outcome(), "Не заданы свои свёрла !");
  own->setText(QStringLiteral("5 6 сверло"));
  Choose();
  EXPECT_EQ(Outcome(), "Ошибка при задании своих свёрл: «сверло» — не число !");
  EXPECT_EQ(testing::RowCount(*Table()), 0);

  // A box of drills in half millimetres to 6 mm and whole ones above keeps 30 mm too.
  own->setText(QStringLiteral("3 3.5 4 4.5 5 5.5 6 7 8 9 10 11 12"));
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
  const QStringList box = own->text().split(' ');
  for (int row = 0; row < 6; ++row) {
    EXPECT_TRUE(box.contains(testing::CellText(*Table(), row, ColumnOf("диаметр")))) << row;
  }
}

// «Остановить» pressed at once: the search is told at its first report and gives up there.
TEST_F(DiameterChoiceTest, StopEndsTheSearch) {
  EnterWorkedDesign();
  Calculate();
  OpenDiameters();
  QSignalSpy finished(Diameters(), &DiameterChoicePanel::ChoiceFinished);
  QTest::mouseClick(InWindow<QPushButton>("FitDiametersButton"), Qt::LeftButton);
  ASSERT_TRUE(Diameters()->Searching());
  EXPECT_FALSE(InWindow<QPushButton>("FitDiametersButton")->isEnabled());
  EXPECT_EQ(Outcome(), "Идёт подбор…");
  QTest::mouseClick(InWindow<QPushButton>("StopChoice"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(Outcome().startsWith("Подбор остановлен.")) << Outcome().toStdString();
  ASSERT_TRUE(Diameters()->Choice());
  EXPECT_EQ(Diameters()->Choice()->outcome, acoustics::ChoiceOutcome::kStopped);
  EXPECT_TRUE(InWindow<QPushButton>("FitDiametersButton")->isEnabled());
  EXPECT_FALSE(InWindow<QPushButton>("StopChoice")->isEnabled());
}

// The window closed under a running search, opened again and searched in, and the program closed
// under a search too: each search is told to stop and waited for, and the next one runs as the
// first did.
TEST_F(DiameterChoiceTest, ClosingUnderARunningSearchStopsIt) {
  EnterWorkedDesign();
  Calculate();
  OpenDiameters();
  QTest::mouseClick(InWindow<QPushButton>("FitDiametersButton"), Qt::LeftButton);
  ASSERT_TRUE(Diameters()->Searching());
  delete Tuning();
  OpenDiameters();
  Choose();
  EXPECT_TRUE(Outcome().startsWith("Все ноты модели в строю")) << Outcome().toStdString();
  QTest::mouseClick(InWindow<QPushButton>("FitDiametersButton"), Qt::LeftButton);
  ASSERT_TRUE(Diameters()->Searching());
  form_.reset();
}

}  // namespace
}  // namespace sorvel

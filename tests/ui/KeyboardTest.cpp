// The whole job without a mouse, and the wheel where a maker reaches for it: each key goes
// through the handler of the button or arrow it stands for, so its rules and messages are
// those of the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "tests/ui/WindowTest.h"
#include "ui/pages/SpinButton.h"

#include <QImage>

namespace sorvel {
namespace {

using KeyboardTest = testing::WindowTest;

void TurnWheel(QWidget* widget, int notches) {
  const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

TEST_F(KeyboardTest, KeysTypedAtStartGoIntoTheBore) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), "19");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "19");
}

TEST_F(KeyboardTest, EnterAndADoubleClickPickTheNoteAsThePickButtonDoes) {
  ChooseHoleCount(6);
  ClickTab(kFrequenciesPage);
  ClickCell("StringGrid3", 1, 0);
  ClickCell("StringGrid2", 1, 9);  // A4
  QTest::keyClick(Grid("StringGrid2"), Qt::Key_Return);
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "440");

  // The same rule as the button: A4 does not fall below tone hole 1's A4.
  ClickCell("StringGrid3", 1, 1);
  ClickCell("StringGrid2", 1, 9);
  QTest::keyClick(Grid("StringGrid2"), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Неверная частота !");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "");
  BackFromMessage();

  QTableView* list = Grid("StringGrid2");
  const QRect g4 = list->visualRect(list->model()->index(7, 1));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, g4.center());
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "392");
}

TEST_F(KeyboardTest, DeleteClearsTheSelectedFrequency) {
  ChooseHoleCount(6);
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");
  ClickCell("StringGrid3", 1, 2);
  QTest::keyClick(Grid("StringGrid3"), Qt::Key_Delete);
  EXPECT_EQ(Cell("StringGrid3", 1, 2), "");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "440");
  EXPECT_EQ(Cell("StringGrid3", 1, 3), "349.23");
}

TEST_F(KeyboardTest, ArrowsPastTheEndsOfTheListAndTheWheelMoveTheList) {
  ClickTab(kFrequenciesPage);
  QTableView* list = Grid("StringGrid2");
  ClickCell("StringGrid2", 1, 0);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "B3") << "Up on the first row shows the note below";
  EXPECT_EQ(list->currentIndex().row(), 0);

  ClickCell("StringGrid2", 1, 15);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "C4") << "Down on the last row shows the note above";
  EXPECT_EQ(list->currentIndex().row(), 15);

  QTest::keyClick(list, Qt::Key_Up);  // inside the list the cursor moves, the list stays
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "C4");
  EXPECT_EQ(list->currentIndex().row(), 14);

  TurnWheel(list->viewport(), 2);  // away from the maker: earlier, lower notes
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "A3#");
  TurnWheel(list->viewport(), -1);
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "B3");
  TurnWheel(Find<SpinButton>("SpinButton1"), 1);  // a spin box's wheel: away is up
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "C4");
  for (int turn = 0; turn < 5; ++turn) {
    TurnWheel(list->viewport(), 1);
  }
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "A3") << "the scale's end holds, as for the arrows";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(KeyboardTest, ArrowKeysChooseTheHoleCountAlsoWhenNoneIsChosen) {
  Find<QLineEdit>("Edit2")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), HoleCountItem(6));
  ASSERT_EQ(form_->HoleCountItem(), -1);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(form_->HoleCountItem(), 1);
  EXPECT_EQ(form_->Bench().Design().HoleCount, 7);
  EXPECT_EQ(form_->Bench().Sheets().diameters.RowCount(), 9) << "the sheets follow, as for a click";
  EXPECT_EQ(QApplication::focusWidget(), HoleCountItem(7));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // 7 and 9 share a row
  EXPECT_EQ(form_->Bench().Design().HoleCount, 9);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(form_->Bench().Design().HoleCount, 10);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(form_->Bench().Design().HoleCount, 7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(form_->Bench().Design().HoleCount, 6) << "the first item holds";
  EXPECT_EQ(form_->Bench().Sheets().diameters.RowCount(), 8);
}

// Regression: auto-pick and clear-all could not be reached without the mouse, the buttons
// never taking the focus and having no keys of their own.
TEST_F(KeyboardTest, TheFrequencyButtonsHaveKeysNamedInTheirTooltips) {
  struct Button {
    const char* name;
    const char* caption;
    const char* tooltip;
  };
  const Button buttons[] = {
      {"SpeedButton1", "Выбрать частоту", "Выбрать частоту (Ctrl+E)"},
      {"SpeedButton2", "Очистить частоту", "Очистить частоту (Ctrl+D)"},
      {"SpeedButton3", "Автовыбор частот", "Автовыбор частот (Ctrl+G)"},
      {"SpeedButton4", "Очистить все", "Очистить все (Ctrl+Shift+D)"},
  };
  ClickTab(kFrequenciesPage);
  for (const Button& button : buttons) {
    auto* control = Find<QToolButton>(button.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(), QString::fromUtf8(button.caption)) << button.name;
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(button.tooltip)) << button.name;
    EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << "the buttons keep the sheets' focus";
  }
}

TEST_F(KeyboardTest, TheFrequencyKeysActAsTheButtonsDoWhileThePageIsShown) {
  ChooseHoleCount(6);
  auto frequencies = [this] {
    std::vector<QString> column;
    for (int row = 0; row <= 6; ++row) {
      column.push_back(Cell("StringGrid3", 1, row));
    }
    return column;
  };
  const std::vector<QString> empty(7);
  std::vector<QString> scale;
  for (const char* frequency : testing::kWorkedFrequencies) {
    scale.push_back(QString::fromUtf8(frequency));
  }

  // On another page the keys are not the page's.
  ClickTab(kFrequenciesPage);
  ClickTab(kParametersPage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(frequencies(), empty);

  ClickTab(kFrequenciesPage);
  QTest::keyClick(form_.get(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(frequencies(), scale) << "auto-pick from C4";
  QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(frequencies(), empty) << "clear all";

  ClickCell("StringGrid3", 1, 0);
  ClickCell("StringGrid2", 1, 9);  // A4
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "440") << "pick";
  ClickCell("StringGrid3", 1, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "") << "clear the selected frequency";
  EXPECT_TRUE(Messages().empty());
}

// Regression: the note list's arrows, the note list, the frequency sheet and the other sheets
// showed nothing while they held the focus, so a maker could not see where a key would go.
TEST_F(KeyboardTest, EveryControlThatTakesTheFocusShowsIt) {
  VisitEveryPage();
  struct Control {
    const char* name;
    int page;
    QWidget* widget;
  };
  const std::vector<Control> controls = {
      {"bore", kParametersPage, Find<QWidget>("Edit1")},
      {"wall", kParametersPage, Find<QWidget>("Edit2")},
      {"hole count item", kParametersPage, HoleCountItem(6)},
      {"diameter sheet", kParametersPage, Grid("StringGrid1")},
      {"note list arrows", kFrequenciesPage, Find<QWidget>("SpinButton1")},
      {"note list", kFrequenciesPage, Grid("StringGrid2")},
      {"frequency sheet", kFrequenciesPage, Grid("StringGrid3")},
      {"results sheet", kResultsPage, Grid("StringGrid4")},
  };
  for (const Control& control : controls) {
    ASSERT_NE(control.widget, nullptr) << control.name;
    const char* name = control.name;
    form_->SetActivePageIndex(control.page);
    control.widget->clearFocus();
    ASSERT_FALSE(control.widget->hasFocus()) << name;
    const QImage without = control.widget->grab().toImage();
    // A click gives the focus as much as the Tab key does.
    control.widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(control.widget->hasFocus()) << name;
    const QImage with = control.widget->grab().toImage();
    EXPECT_NE(with, without) << name << " looks the same with the focus";
    control.widget->clearFocus();
    EXPECT_EQ(control.widget->grab().toImage(), without) << name << " keeps the mark";
  }
}

// Regression: Enter kept the typed diameter but left the cursor on its cell, so a column of
// diameters took a click for every hole.
TEST_F(KeyboardTest, EnterInTheDiameterSheetKeepsTheDiameterAndGoesDown) {
  ChooseHoleCount(6);
  QTableView* grid = Grid("StringGrid1");
  const Sheet& sheet = form_->Bench().Sheets().diameters;
  TypeIntoCell("StringGrid1", 1, 1, "10");
  EXPECT_EQ(sheet.Cell(1, 1), "10");
  EXPECT_EQ(sheet.SelectedRow(), 2);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  // The next diameter goes straight in, and the next Enter goes down again.
  for (int row = 2; row <= 7; ++row) {
    QTest::keyClicks(grid, "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(sheet.Cell(1, row), "8") << row;
    EXPECT_EQ(sheet.SelectedRow(), std::min(row + 1, 7)) << "the last row is the last stop";
  }
  // Escape closes the editor where it is.
  ClickCell("StringGrid1", 1, 3);
  QTest::keyClicks(grid, "9");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(sheet.SelectedRow(), 3);
  // Enter on a cell not being typed into goes down too.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(sheet.SelectedRow(), 4);
}

TEST(KeyboardLayoutTest, WindowIsLaidOutLeftToRightUnderAReversedApplication) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    TMainForm form;
    form.show();
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);
    auto* bore = form.findChild<QLineEdit*>("Edit1");
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore->geometry(), QRect(192, 8, 97, 24));
    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    EXPECT_LT(pages->tabBar()->tabRect(0).x(), pages->tabBar()->tabRect(1).x());
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace sorvel

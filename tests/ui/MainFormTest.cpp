// The window as the maker uses it: controls found by name, typed into and clicked, message
// boxes answered by the recorder. Expected texts are the window's design and the worked
// six-hole flute of testing/WorkedWhistle.h.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>
#include <QUrl>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/MessageRecorder.h"
#include "tests/ui/QtPrinters.h"
#include "tests/ui/WindowTest.h"
#include "ui/MessageBoxes.h"
#include "ui/pages/Main.h"
#include "ui/pages/SpinButton.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After <windows.h>, which it needs.
#include <psapi.h>
#endif

namespace sorvel {
namespace {

using testing::MessageRecorder;
using testing::Rows;
using testing::ShownMessage;

// Compared cell by cell with Results(). Tests that change an input expect a difference from this
// table, which shows that a fresh calculation replaced the old rows.
const Rows& kWorkedResults = testing::kWorkedResultRows;

using MainFormTest = testing::WindowTest;

TEST_F(MainFormTest, OpensOnTheParametersPageWithNothingEntered) {
  EXPECT_EQ(ActivePage(), kParametersPage);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "");
  for (int holes = 6; holes <= 11; ++holes) {
    EXPECT_FALSE(HoleCountItem(holes)->isChecked()) << holes;
  }
  // With no item chosen the form reports -1, so 0 must not be taken for "no count".
  EXPECT_EQ(form_->HoleCountItem(), -1);

  // A grid is made when its page is first shown, so the pages have to be visited before any cell
  // can be read. The visit must leave no message behind, as the last check of this test shows.
  VisitEveryPage();
  for (const char* grid : {"StringGrid1", "StringGrid3", "StringGrid4"}) {
    EXPECT_EQ(Grid(grid)->model()->rowCount(), 2) << grid;
  }
  // Cell takes the column first and then the row, the reverse of QAbstractItemModel::index. Here
  // 1, 1 is the value column of the first row below the headings.
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "");
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "");
  EXPECT_EQ(Cell("StringGrid4", 1, 1), "");

  // Sixteen semitones in a row: C4 stands in row 0, C5 would be row 12, and so D5# is row 15. This
  // sheet has no heading row.
  EXPECT_EQ(Grid("StringGrid2")->model()->rowCount(), 16);
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "C4");
  EXPECT_EQ(Cell("StringGrid2", 1, 0), "261.63");
  EXPECT_EQ(Cell("StringGrid2", 0, 15), "D5#");

  EXPECT_EQ(Cell("StringGrid1", 0, 0), "Тип отверстия");
  EXPECT_EQ(Cell("StringGrid1", 1, 0), "Диаметр");
  const QStringList headers = {"Тип отверстия", "Диаметр", "Частота",
                               "Положение",     "Зазор",   "Частота отсечки"};
  for (int column = 0; column < headers.size(); ++column) {
    EXPECT_EQ(Cell("StringGrid4", column, 0), headers[column]) << column;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, HasOneFixedSizeAndNoMaximiseButton) {
  EXPECT_EQ(form_->windowTitle(), "Sorvel");
  // Equal minimum and maximum sizes are what keep the window from being resized; size() alone
  // would only show how it opened.
  EXPECT_EQ(form_->minimumSize(), QSize(602, 436));
  EXPECT_EQ(form_->maximumSize(), QSize(602, 436));
  EXPECT_EQ(form_->size(), QSize(602, 436));
  EXPECT_EQ(form_->pos(), QPoint(376, 228));
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(form_->windowIcon().isNull());
  EXPECT_EQ(Pages()->geometry(), QRect(0, 0, 602, 436));
}

TEST_F(MainFormTest, PlacesEveryControlOfItsDesign) {
  VisitEveryPage();
  struct Place {
    // The geometry is relative to the parent, so the page is checked with it: the same numbers on
    // another page would put the control in the wrong place.
    const char* name;
    const char* page;
    QRect geometry;
  };
  // Controls whose size is their own; labels are placed here and sized to their texts.
  const Place places[] = {
      {"Edit1", "TabSheet1", {192, 8, 97, 24}},
      {"Edit2", "TabSheet1", {192, 40, 97, 24}},
      {"RadioGroup1", "TabSheet1", {296, 0, 297, 65}},
      {"SpinButton1", "TabSheet2", {120, 8, 25, 30}},
      {"SpeedButton1", "TabSheet2", {8, 48, 161, 33}},
      {"SpeedButton2", "TabSheet2", {8, 88, 161, 33}},
      {"SpeedButton3", "TabSheet2", {8, 128, 161, 33}},
      {"SpeedButton4", "TabSheet2", {8, 168, 161, 33}},
      {"StringGrid2", "TabSheet2", {176, 0, 105, 410}},
      {"Bevel1", "TabSheet4", {8, 8, 187, 201}},
      {"Image1", "TabSheet4", {16, 16, 172, 186}},
      {"Bevel2", "TabSheet4", {208, 136, 377, 9}},
  };
  for (const Place& place : places) {
    auto* control = Find<QWidget>(place.name);
    // Stops the test here, since the next line reads through the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    EXPECT_EQ(control->parentWidget()->objectName(), place.page) << place.name;
  }

  struct Caption {
    // A null QString marks a text that this test leaves unchecked, such as the memory figures,
    // which differ from one computer to the next. Its place and width are still checked.
    const char* name;
    QPoint place;
    QString text;
  };
  const Caption captions[] = {
      {"Label1", {8, 8}, "Внутренний диаметр (мм) :"},
      {"Label2", {8, 40}, "Толщина стенок (мм) :"},
      {"Label3", {8, 16}, "Выбор частоты :"},
      {"Label4", {264, 16}, "Sorvel 1.2"},
      {"Label5", {256, 64}, QString()},
      {"Label6", {424, 64}, "sorvel@example.org"},
      {"Label7", {216, 88}, QString()},
      {"Label8", {216, 112}, "original version :"},
      {"Label9", {320, 112}, "https://newt.phys.unsw.edu.au/jw/fluteacoustics.html"},
      {"Label10", {208, 152}, "Total memory :"},
      {"Label11", {208, 176}, "Free memory :"},
      {"Label12", {312, 152}, QString()},
      {"Label13", {312, 176}, QString()},
  };
  for (const Caption& caption : captions) {
    auto* label = Find<QLabel>(caption.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), caption.place) << caption.name;
    // isNull() is true for QString() but not for an empty literal, so a caption that must be empty
    // can be listed as "" and will be compared.
    if (!caption.text.isNull()) {
      EXPECT_EQ(label->text(), caption.text) << caption.name;
    }
    // The whole caption shows: none is cut off by its own width.
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
        << caption.name;
  }
  EXPECT_TRUE(Find<QLabel>("Label4")->font().bold());
  EXPECT_TRUE(Find<QLabel>("Label4")->font().italic());
  // Qt gives -1 as the pixel size of a font set in points, so this also holds the fonts to sizes
  // in pixels, which do not change with the screen's resolution.
  EXPECT_EQ(Find<QLabel>("Label4")->font().pixelSize(), 32);
  EXPECT_EQ(form_->font().pixelSize(), 13);

  const QStringList tabs = {"Параметры и размеры", "Частоты", "Результаты", "О программе"};
  // The count is asserted first because the loop uses the page number as an index into the list of
  // tab texts.
  ASSERT_EQ(Pages()->count(), 4);
  for (int page = 0; page < 4; ++page) {
    EXPECT_EQ(Pages()->tabText(page), tabs[page]);
    // Object names count from 1 and page indexes from 0, so page 0 is TabSheet1.
    EXPECT_EQ(Pages()->widget(page)->objectName(), QStringLiteral("TabSheet%1").arg(page + 1));
  }
  EXPECT_EQ(Find<QGroupBox>("RadioGroup1")->title(), " Количество тоновых отверстий ");
  const QStringList speedCaptions = {"Выбрать частоту", "Очистить частоту", "Автовыбор частот",
                                     "Очистить все"};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("SpeedButton%1").arg(i + 1);
    // qPrintable points into a temporary that lives until the end of this statement, which is long
    // enough for the lookup.
    EXPECT_EQ(Find<QToolButton>(qPrintable(name))->text(), speedCaptions[i]);
  }
}

TEST_F(MainFormTest, LaysTheHoleCountsOutColumnByColumn) {
  // 6 over 7, then 8 over 9, then 10 over 11.
  for (int holes : {6, 8, 10}) {
    QRadioButton* upper = HoleCountItem(holes);
    QRadioButton* lower = HoleCountItem(holes + 1);
    EXPECT_EQ(upper->x(), lower->x()) << holes;
    EXPECT_LT(upper->y(), lower->y()) << holes;
    // The column of 10 and 11 is the last one: there is no item for 12 to compare it with.
    if (holes < 10) {
      EXPECT_LT(upper->x(), HoleCountItem(holes + 2)->x()) << holes;
    }
  }
}

TEST_F(MainFormTest, ShapesTheSheetsAsDesigned) {
  // Each grid is made after FormCreate has set its sheet's widths, and takes them from it.
  VisitEveryPage();
  struct Shape {
    const char* grid;
    std::vector<int> columnWidths;
  };
  const Shape shapes[] = {
      {"StringGrid1", {200, 110}},
      {"StringGrid2", {50, 50}},
      {"StringGrid3", {250, 64}},
      {"StringGrid4", {190, 60, 60, 90, 70, 115}},
  };
  for (const Shape& shape : shapes) {
    QTableView* view = Grid(shape.grid);
    // Must hold before the loop, which uses the model's column number as an index into the
    // expected widths.
    ASSERT_EQ(view->model()->columnCount(), static_cast<int>(shape.columnWidths.size()));
    for (int column = 0; column < view->model()->columnCount(); ++column) {
      EXPECT_EQ(view->columnWidth(column), shape.columnWidths[column]) << shape.grid;
    }
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      EXPECT_EQ(view->rowHeight(row), 24) << shape.grid << " row " << row;
    }
    EXPECT_EQ(view->frameShape(), QFrame::NoFrame) << shape.grid;
    EXPECT_TRUE(view->showGrid()) << shape.grid;
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << shape.grid;
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << shape.grid;
    EXPECT_TRUE(view->horizontalHeader()->isHidden()) << shape.grid;
    EXPECT_TRUE(view->verticalHeader()->isHidden()) << shape.grid;
  }

  // The sheets aligned to an edge of their page keep to it.
  ClickTab(kResultsPage);
  ClickTab(kFrequenciesPage);
  const QWidget* page = Find<QWidget>("TabSheet2");
  // Both values are inclusive edges, x + width - 1, and the grid's geometry is in its page's
  // coordinates. Equal numbers therefore mean that the grid touches the right edge.
  EXPECT_EQ(Grid("StringGrid3")->geometry().right(), page->rect().right());
  EXPECT_EQ(Grid("StringGrid3")->height(), page->height());
  ClickTab(kParametersPage);
  EXPECT_EQ(Grid("StringGrid1")->geometry().bottom(), Find<QWidget>("TabSheet1")->rect().bottom());
  EXPECT_EQ(Grid("StringGrid1")->width(), Find<QWidget>("TabSheet1")->width());
  // The width follows the page, but the height is the sheet's own, counted up from the bottom
  // edge.
  EXPECT_EQ(Grid("StringGrid1")->height(), 333);
}

TEST_F(MainFormTest, WorkedDesignTypedAndPickedGivesItsResults) {
  EnterWorkedDesign();
  // The frequency sheet has no heading row, so row 0 belongs to tone hole 1 and the table's index
  // is the row itself.
  for (int row = 0; row < static_cast<int>(testing::kWorkedFrequencies.size()); ++row) {
    EXPECT_EQ(Cell("StringGrid3", 1, row), QString::fromUtf8(testing::kWorkedFrequencies[row]))
        << row;
  }

  ClickTab(kResultsPage);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ActivePage(), kResultsPage);
  // The results sheet has three rows more than there are holes: a heading, one row before the
  // first tone hole, and the outlet at the end. Six holes give 9 rows, with hole n in row n + 1
  // and the outlet in row 8.
  ASSERT_EQ(Grid("StringGrid4")->model()->rowCount(), 9);
  EXPECT_EQ(Results(), kWorkedResults);
  EXPECT_EQ(Cell("StringGrid4", 0, 8), "Выходное отверстие");
}

TEST_F(MainFormTest, EveryVisitOfTheResultsPageRecalculates) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(Results(), kWorkedResults);

  ClickTab(kParametersPage);
  // Row 1 is the first diameter under the heading. The results repeat it with one decimal, so the
  // typed "12" comes back as "12.0".
  TypeIntoCell("StringGrid1", 1, 1, "12");
  ClickTab(kResultsPage);
  EXPECT_EQ(Cell("StringGrid4", 1, 1), "12.0");
  // The diameter column alone could have been copied over; the whole table is compared to show
  // that it no longer matches the worked design.
  EXPECT_NE(Results(), kWorkedResults);
}

// Declared ahead because StopCase holds functions that take a StopTest, while StopTest needs the
// complete StopCase as its parameter type.
class StopTest;

// An entry spoiled after a full calculation, and then mended with another value.
struct StopCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  const char* name;
  // Called while the results page is showing. It has to go to the entry's page itself, which also
  // makes the next click on the results tab a real change of page.
  std::function<void(StopTest&)> spoil;
  QString message;
  // The page on which the maker must land once the message is answered.
  int page;
  // Called on the page the stop led to, so it needs no tab click. It must enter something other
  // than the worked value, because the test then expects different results.
  std::function<void(StopTest&)> mend;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StopCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StopCase& stop, std::ostream* out) {
  *out << stop.name;
}

// The lambdas in the case list are not members, so they can reach only what is public. The
// using-declarations give them the inherited helpers they need.
class StopTest : public MainFormTest, public ::testing::WithParamInterface<StopCase> {
 public:
  using MainFormTest::ClearEdit;
  using MainFormTest::ClickTab;
  using MainFormTest::PressButton;
  using MainFormTest::TypeInto;
  void PressUpArrow() { Find<SpinButton>("SpinButton1")->UpButton()->click(); }
};

// Calculates once, spoils one entry, checks the message and the landing page, then mends the entry
// and calculates again. The first calculation is needed so that there are results which the stop
// could wrongly wipe.
TEST_P(StopTest, SendsTheMakerToTheEntryAndKeepsTheResults) {
  const StopCase& stop = GetParam();
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(Results(), kWorkedResults);

  stop.spoil(*this);
  ClickTab(kResultsPage);

  // Asserted rather than expected, because front() on an empty list is undefined.
  ASSERT_EQ(Messages().size(), 1U);
  const ShownMessage& shown = Messages().front();
  EXPECT_EQ(shown.caption, "Sorvel");
  // A stopped entry gives a plain message without an icon; the critical icon belongs to faults in
  // the calculation and to a refused frequency.
  EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
  EXPECT_EQ(shown.text, stop.message);
  EXPECT_EQ(shown.buttons, QStringList{"OK"});
  EXPECT_EQ(shown.modality, Qt::ApplicationModal);
  // The results page was shown when the check stopped; the maker then lands on the entry.
  EXPECT_EQ(shown.pageWhenShown, kResultsPage);
  EXPECT_EQ(ActivePage(), stop.page);
  EXPECT_EQ(Results(), kWorkedResults);

  // Forgets the first message, so that the emptiness checked below speaks for the second
  // calculation alone.
  recorder_.Clear();
  stop.mend(*this);
  ClickTab(kResultsPage);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ActivePage(), kResultsPage);
  EXPECT_NE(Results(), kWorkedResults);
}

INSTANTIATE_TEST_SUITE_P(
    MissingAndMalformedEntries, StopTest,
    ::testing::Values(StopCase{"WallMissing",
                               [](StopTest& t) {
                                 t.ClickTab(kParametersPage);
                                 // The worked wall thickness is removed and nothing typed in its
                                 // place, so the mending step can type 3.5 without clearing first.
                                 t.ClearEdit("Edit2");
                               },
                               "Не задана толщина стенок трубы !", kParametersPage,
                               [](StopTest& t) { t.TypeInto("Edit2", "3.5"); }},
                      StopCase{"BoreWithAUnit",
                               [](StopTest& t) {
                                 t.ClickTab(kParametersPage);
                                 // Typed without clearing the field, so the unit follows the bore
                                 // already there and the entry is malformed rather than missing.
                                 t.TypeInto("Edit1", " mm");
                               },
                               "Ошибка при задании внутреннего диаметра трубы !", kParametersPage,
                               [](StopTest& t) {
                                 t.ClearEdit("Edit1");
                                 t.TypeInto("Edit1", "20");
                               }},
                      StopCase{"FrequenciesCleared",
                               [](StopTest& t) {
                                 t.ClickTab(kFrequenciesPage);
                                 // Empties every row, so the check meets tone hole 1 first and the
                                 // message names that one.
                                 t.PressButton("SpeedButton4");
                               },
                               "Не задана частота для отверстия 1 !", kFrequenciesPage,
                               [](StopTest& t) {
                                 // Moves the note list up a semitone before the automatic choice,
                                 // so that the frequencies filled in can differ from the worked
                                 // ones.
                                 t.PressUpArrow();
                                 t.PressButton("SpeedButton3");
                               }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, SolverFaultShowsTheErrorBoxAndKeepsTheResults) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(Results(), kWorkedResults);

  ClickTab(kParametersPage);
  ClearEdit("Edit1");
  // Zero is a well-formed number, so it passes the check of the entries and fails only inside the
  // calculation. That is why the maker stays on the results page here instead of being sent back
  // to the bore.
  TypeInto("Edit1", "0");
  ClickTab(kResultsPage);

  ASSERT_EQ(Messages().size(), 1U);
  const ShownMessage& shown = Messages().front();
  EXPECT_EQ(shown.caption, "Sorvel");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  // The full stop at the end is the one that ApplicationErrorText adds to a message lacking it.
  EXPECT_EQ(shown.text, "Floating point division by zero.");
  EXPECT_EQ(shown.buttons, QStringList{"OK"});
  EXPECT_EQ(ActivePage(), kResultsPage);
  EXPECT_EQ(Results(), kWorkedResults);
}

TEST_F(MainFormTest, DiameterStillInItsEditorIsCalculatedWith) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  // Row 7 of the diameter sheet is tone hole 6, since hole n stands in row n + 1. The results
  // sheet numbers it the same way, so the value is looked for in row 7 there too.
  TypeIntoCell("StringGrid1", 1, 7, "7.5", /*closeEditor=*/false);
  // The open cell editor is a line edit inside the grid and holds the focus. Had it closed
  // already, the value would have been committed and the test would prove nothing about an
  // unfinished edit.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(qobject_cast<QLineEdit*>(focus) != nullptr &&
              Grid("StringGrid1")->isAncestorOf(focus))
      << "the cell editor must still be open when the tab is clicked";
  // Already the cell's text, keystroke by keystroke, with nothing committed yet.
  EXPECT_EQ(form_->Bench().Sheets().diameters.Cell(1, 7), "7.5");

  ClickTab(kResultsPage);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ActivePage(), kResultsPage);
  EXPECT_EQ(Cell("StringGrid4", 1, 7), "7.5");
}

TEST_F(MainFormTest, KeyboardChangeOfPageRunsTheCalculation) {
  QTest::mouseClick(Find<QLineEdit>("Edit1"), Qt::LeftButton);
  // The key goes to whichever widget has the focus and travels up to the tab widget, which turns
  // the page. The focus widget is asked for anew each time because turning the page can move the
  // focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(ActivePage(), kFrequenciesPage);
  EXPECT_TRUE(Messages().empty());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);

  ASSERT_EQ(Messages().size(), 1U);
  // Bore, wall and frequencies are empty too, so this message also shows that the hole count is
  // checked before them.
  EXPECT_EQ(Messages().front().text, "Не выбрано количество тоновых отверстий !");
  EXPECT_EQ(ActivePage(), kParametersPage);
}

TEST_F(MainFormTest, PageSetFromCodeRunsNoCalculation) {
  // The entries are as empty as in the keyboard test, where the same page brings up a message. The
  // calculation hangs on the maker's change of page, not on the page index itself.
  form_->SetActivePageIndex(kResultsPage);
  EXPECT_EQ(ActivePage(), kResultsPage);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell("StringGrid4", 1, 1), "");
}

TEST_F(MainFormTest, PicksIntoTheSelectedRowUnderTheFallingOrder) {
  ChooseHoleCount(6);
  ClickTab(kFrequenciesPage);
  // A4 into tone hole 1.
  ClickCell("StringGrid2", 1, 9);
  ClickCell("StringGrid3", 1, 0);
  PressButton("SpeedButton1");
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "440");

  // A4 again into tone hole 2 would not fall below tone hole 1.
  ClickCell("StringGrid3", 1, 1);
  // An equal frequency is refused as well: each hole has to lie strictly below the one before it.
  // The refused row stays empty.
  PressButton("SpeedButton1");
  ASSERT_EQ(Messages().size(), 1U);
  EXPECT_EQ(Messages().front().caption, "Error");
  EXPECT_EQ(Messages().front().icon, QMessageBox::Critical);
  EXPECT_EQ(Messages().front().text, "Неверная частота !");
  EXPECT_EQ(Messages().front().buttons, QStringList{"OK"});
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "");

  // G4 falls below it.
  ClickCell("StringGrid2", 1, 7);
  // The selection in the frequency sheet is still on tone hole 2, as clicking in the note list
  // moves only that list's selection.
  PressButton("SpeedButton1");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "392");

  // Clears the selected row alone; the frequency of tone hole 1 has to survive.
  PressButton("SpeedButton2");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "");
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "440");
}

TEST_F(MainFormTest, OnlyTheParameterSheetTakesTyping) {
  ChooseHoleCount(6);
  struct Typing {
    const char* grid;
    int page;
    int row;
    bool takesIt;
  };
  const Typing cases[] = {
      {"StringGrid1", kParametersPage, 2, true},
      {"StringGrid2", kFrequenciesPage, 3, false},
      {"StringGrid3", kFrequenciesPage, 3, false},
  };
  for (const Typing& typing : cases) {
    ClickTab(typing.page);
    const QString before = Cell(typing.grid, 1, typing.row);
    ClickCell(typing.grid, 1, typing.row);
    QTest::keyClicks(Grid(typing.grid), "5");
    // The key goes to the cell's editor if the typing opened one, and commits it. In the read-only
    // sheets no editor opens and the grid itself receives it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cell(typing.grid, 1, typing.row), typing.takesIt ? "5" : before) << typing.grid;
  }
  VisitEveryPage();
  for (const char* grid : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4"}) {
    QAbstractItemModel* model = Grid(grid)->model();
    // Column 0 holds fixed cells in each of the four sheets, the parameter sheet included,
    // although its value column can be edited.
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable) << grid;
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable) << grid;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, FixedCellsAreNeverSelected) {
  ChooseHoleCount(6);
  ClickTab(kFrequenciesPage);
  ClickCell("StringGrid3", 1, 2);
  // Column 0 is fixed, so this click must not even move the selection to row 4 of the value
  // column.
  ClickCell("StringGrid3", 0, 4);
  EXPECT_EQ(form_->Bench().Sheets().frequencies.SelectedRow(), 2);
  EXPECT_EQ(Grid("StringGrid3")->currentIndex().row(), 2);
  EXPECT_EQ(Grid("StringGrid3")->currentIndex().column(), 1);
}

TEST_F(MainFormTest, SelectionFollowsTheSheetWhenRowsGo) {
  ChooseHoleCount(11);
  ClickTab(kFrequenciesPage);
  // Eleven holes give twelve rows here, so row 11 is the last one, the open end. With six holes it
  // no longer exists and the selection has to move to row 6.
  ClickCell("StringGrid3", 1, 11);
  ASSERT_EQ(form_->Bench().Sheets().frequencies.SelectedRow(), 11);

  ClickTab(kParametersPage);
  ChooseHoleCount(6);

  // Seven rows are left, and the open end of six holes is selected, highlighted, in both.
  QTableView* view = Grid("StringGrid3");
  EXPECT_EQ(view->model()->rowCount(), 7);
  EXPECT_EQ(form_->Bench().Sheets().frequencies.SelectedRow(), 6);
  EXPECT_EQ(view->currentIndex(), view->model()->index(6, 1));
  EXPECT_TRUE(view->selectionModel()->isSelected(view->model()->index(6, 1)));
  // Exactly one selected cell: no highlight may remain from the row that went away.
  EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(MainFormTest, ChoosingFewerHolesHidesRowsAndMoreBringsThemBack) {
  // Every grid is there to follow its sheet as the rows go and come back.
  VisitEveryPage();
  ChooseHoleCount(9);
  // Row 10 is tone hole 9, which disappears when six holes are chosen. Its value has to stay in
  // the sheet meanwhile, or it could not come back below.
  TypeIntoCell("StringGrid1", 1, 10, "6.5");
  ChooseHoleCount(6);
  // For n holes the diameter sheet has n + 2 rows, the frequency sheet n + 1 and the results n +
  // 3, so six holes give 8, 7 and 9.
  EXPECT_EQ(Grid("StringGrid1")->model()->rowCount(), 8);
  EXPECT_EQ(Grid("StringGrid3")->model()->rowCount(), 7);
  EXPECT_EQ(Grid("StringGrid4")->model()->rowCount(), 9);
  ChooseHoleCount(9);
  EXPECT_EQ(Grid("StringGrid1")->model()->rowCount(), 11);
  EXPECT_EQ(Cell("StringGrid1", 1, 10), "6.5");
  EXPECT_EQ(Cell("StringGrid1", 0, 10), "Тоновое отверстие 9");
}

TEST_F(MainFormTest, PageFirstOpenedLateShowsItsSheetAsItIsThen) {
  // Eleven holes are chosen before the frequencies and results pages were ever shown; their
  // grids, made only now, take the rows, labels and selected cell from the sheets.
  ChooseHoleCount(11);
  ClickTab(kFrequenciesPage);
  QTableView* frequencies = Grid("StringGrid3");
  ASSERT_EQ(frequencies->model()->rowCount(), 12);
  EXPECT_EQ(Cell("StringGrid3", 0, 10), "Частота для тонового отверстия 11");
  EXPECT_EQ(Cell("StringGrid3", 0, 11), "Частота для выходного отверстия");
  const Sheet& sheet = form_->Bench().Sheets().frequencies;
  const QModelIndex selected =
      frequencies->model()->index(sheet.SelectedRow(), sheet.SelectedColumn());
  EXPECT_EQ(frequencies->currentIndex(), selected);
  EXPECT_TRUE(frequencies->selectionModel()->isSelected(selected));
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(frequencies->rowHeight(row), 24) << row;
  }

  // Set from code because a click on the tab would run the check, and the missing entries would
  // bring up a message.
  form_->SetActivePageIndex(kResultsPage);
  ASSERT_EQ(Grid("StringGrid4")->model()->rowCount(), 14);
  EXPECT_EQ(Cell("StringGrid4", 0, 12), "Тоновое отверстие 11");
  EXPECT_EQ(Cell("StringGrid4", 0, 13), "Выходное отверстие");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, FocusMovesInTheOrderOfEachPage) {
  // Sends Tab to whichever widget has the focus and returns the one that has it afterwards, so
  // every call goes one stop further and the order of the calls matters.
  auto nextFocus = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  Find<QLineEdit>("Edit1")->setFocus();
  // setFocus takes effect at once only in an active window; without the focus here, every later
  // step would start from the wrong place.
  ASSERT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Edit1"));
  EXPECT_EQ(nextFocus(), Find<QLineEdit>("Edit2"));
  QWidget* selector = nextFocus();
  EXPECT_EQ(selector, HoleCountItem(6)) << "the selector is one stop, at its first item";
  EXPECT_EQ(nextFocus(), Grid("StringGrid1"));

  // Once a count is chosen, the selector's stop is the chosen item.
  ChooseHoleCount(9);
  Find<QLineEdit>("Edit2")->setFocus();
  EXPECT_EQ(nextFocus(), HoleCountItem(9));
  EXPECT_EQ(nextFocus(), Grid("StringGrid1"));

  ClickTab(kFrequenciesPage);
  Find<QWidget>("SpinButton1")->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Find<QWidget>("SpinButton1"));
  EXPECT_EQ(nextFocus(), Grid("StringGrid2"));
  EXPECT_EQ(nextFocus(), Grid("StringGrid3"));
}

// The repeat timer a held arrow has running, if any. The test fires it at once through
// RepeatNow, so that a repeat never waits on the clock and a slow machine cannot add one.
std::optional<QAbstractEventDispatcher::TimerInfo> RepeatTimer(QToolButton* arrow) {
  const QList<QAbstractEventDispatcher::TimerInfo> timers =
      QAbstractEventDispatcher::instance()->registeredTimers(arrow);
  // A held arrow runs a single timer. None, or more than one, gives no answer rather than a guess
  // at which is the repeat.
  if (timers.size() != 1) {
    return std::nullopt;
  }
  return timers.front();
}

void RepeatNow(QToolButton* arrow, int timerId) {
  QTimerEvent tick(timerId);
  // Delivered directly, so the click count is up to date on return. QAbstractButton acts only on
  // the identifier of its running timer, so timerId has to be the current one.
  QCoreApplication::sendEvent(arrow, &tick);
}

TEST_F(MainFormTest, SpinArrowsRepeatWhileHeld) {
  ClickTab(kFrequenciesPage);
  auto* spin = Find<SpinButton>("SpinButton1");
  for (QToolButton* arrow : {spin->UpButton(), spin->DownButton()}) {
    EXPECT_TRUE(arrow->autoRepeat());
    EXPECT_EQ(arrow->autoRepeatDelay(), 400);
    EXPECT_EQ(arrow->autoRepeatInterval(), 100);
    EXPECT_EQ(arrow->iconSize(), QSize(9, 6));
  }
  // Stacked in the control's 25 × 30, up above down.
  EXPECT_EQ(spin->UpButton()->geometry(), QRect(0, 0, 25, 15));
  EXPECT_EQ(spin->DownButton()->geometry(), QRect(0, 15, 25, 15));

  // Has to exist before the press, because the first call comes with the press itself.
  QSignalSpy calls(spin, &SpinButton::UpClick);
  QToolButton* up = spin->UpButton();
  QTest::mousePress(up, Qt::LeftButton);
  // One call as the arrow goes down, then one per repeat: the first after the delay, every
  // later one after the interval.
  EXPECT_EQ(calls.count(), 1);
  std::optional<QAbstractEventDispatcher::TimerInfo> repeat = RepeatTimer(up);
  ASSERT_TRUE(repeat) << "a held arrow waits for its first repeat";
  EXPECT_EQ(repeat->interval, 400);
  for (int repeats = 1; repeats <= 3; ++repeats) {
    RepeatNow(up, repeat->timerId);
    EXPECT_EQ(calls.count(), 1 + repeats);
    // Each repeat restarts the timer, which may give it a new identifier, so it is looked up again
    // before the next tick.
    repeat = RepeatTimer(up);
    ASSERT_TRUE(repeat) << "still held after repeat " << repeats;
    EXPECT_EQ(repeat->interval, 100);
  }
  QTest::mouseRelease(up, Qt::LeftButton);
  const int held = static_cast<int>(calls.count());
  // One call for the press and three for the repeats. The release adds none.
  EXPECT_EQ(held, 4);

  // The list starts at note 48, C4. Four steps make it 52, and names[4] is E4.
  EXPECT_EQ(form_->Bench().Design().FirstNote, 48 + held) << "one step of the list per call";
  const QStringList names = {"C4", "C4#", "D4", "D4#", "E4", "F4", "F4#", "G4", "G4#", "A4"};
  ASSERT_LT(held, names.size());
  EXPECT_EQ(Cell("StringGrid2", 0, 0), names[held]);

  // Let go, it stops: a button repeats only while it is down, and no repeat is left queued.
  EXPECT_FALSE(up->isDown());
  EXPECT_FALSE(RepeatTimer(up)) << "a repeat left running after the arrow was let go";
  // Runs anything still waiting in the event queue; a repeat left there would raise the count now.
  QCoreApplication::processEvents();
  EXPECT_EQ(calls.count(), held);
}

TEST_F(MainFormTest, SpinArrowsStopAtTheEndsOfTheScale) {
  ClickTab(kFrequenciesPage);
  auto* spin = Find<SpinButton>("SpinButton1");
  // A3 is three semitones below C4, so the fourth press has nowhere to go and must change nothing.
  for (int press = 0; press < 4; ++press) {
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
  }
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "A3");
  // From A3 to D5 is 17 steps; the last three presses meet the upper end. With D5 in row 0, row 15
  // is fifteen semitones higher, F6.
  for (int press = 0; press < 20; ++press) {
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  }
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "D5");
  EXPECT_EQ(Cell("StringGrid2", 0, 15), "F6");
  spin->setFocus();
  // The arrow keys step the list like the buttons, here one semitone down from D5.
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "C5#");
}

// Records what the window asks the desktop to open.
class OpenedAddresses : public QObject {
  Q_OBJECT

 public:
  OpenedAddresses() {
    // Qt calls the handler by its name through the meta-object, so Open has to remain a slot of a
    // Q_OBJECT class, and the name given here has to match it.
    QDesktopServices::setUrlHandler("mailto", this, "Open");
    QDesktopServices::setUrlHandler("https", this, "Open");
  }
  ~OpenedAddresses() override {
    // Handlers are registered for the whole process. Left in place, they would point to a
    // destroyed object and would also catch the links of later tests.
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("https");
  }
  QStringList addresses;

 public slots:
  void Open(const QUrl& url) { addresses << url.toString(); }
};

TEST_F(MainFormTest, LinksOpenTheAddressesTheyShow) {
  ClickTab(kAboutPage);
  auto* mail = Find<QLabel>("Label6");
  auto* page = Find<QLabel>("Label9");
  EXPECT_EQ(mail->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(page->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(mail->palette().color(QPalette::WindowText), QColor("#008080"));
  EXPECT_EQ(page->palette().color(QPalette::WindowText), QColor("#008080"));

  OpenedAddresses opened;
  QTest::mouseClick(mail, Qt::LeftButton);
  QTest::mouseClick(page, Qt::LeftButton);
  // The mail label shows the bare address, so the scheme is added here; the page's label already
  // shows its complete address. Comparing the whole list also proves one opening per click, in
  // order.
  EXPECT_EQ(opened.addresses, QStringList({"mailto:" + mail->text(), page->text()}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, LinkThatCannotOpenSaysNothing) {
  // The offscreen screen has no mail program and no browser.
  ClickTab(kAboutPage);
  QTest::mouseClick(Find<QLabel>("Label6"), Qt::LeftButton);
  QTest::mouseClick(Find<QLabel>("Label9"), Qt::LeftButton);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ActivePage(), kAboutPage);
}

// The computer's memory as the system tells it another way than the about page asks: Linux's
// /proc/meminfo read here, Windows' count of physical pages (the about page asks
// GlobalMemoryStatusEx).
std::uint64_t MemTotalKilobytes() {
#ifdef _WIN32
  PERFORMANCE_INFORMATION performance{};
  // Windows reads the structure's size from this field, so it must be set before the call.
  performance.cb = sizeof(performance);
  if (!K32GetPerformanceInfo(&performance, sizeof(performance))) {
    // Zero stands for a figure that could not be read, here and at the end of the function.
    return 0;
  }
  // Widened before multiplying, since the byte count of more than 4 GB would overflow a 32-bit
  // size. For example, 2097152 pages of 4096 bytes are 8388608 KB.
  return static_cast<std::uint64_t>(performance.PhysicalTotal) * performance.PageSize / 1024;
#endif
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t value = 0;
  std::string unit;
  // Each pass takes a name, a number and a unit. MemTotal is the first line of the file, so the
  // loop returns before it reaches the lines that have no unit.
  while (meminfo >> key >> value >> unit) {
    if (key == "MemTotal:") {
      return value;
    }
  }
  return 0;
}

TEST_F(MainFormTest, ShowsThePhysicalMemoryInKilobytes) {
  ClickTab(kAboutPage);
  const QString total = Find<QLabel>("Label12")->text();
  const QString free = Find<QLabel>("Label13")->text();
  ASSERT_TRUE(total.endsWith(" KB")) << total.toStdString();
  ASSERT_TRUE(free.endsWith(" KB")) << free.toStdString();
  // Drops the three characters of " KB". The thousands separators go next, as toULongLong does not
  // accept them.
  QString digits = total.chopped(3);
  digits.remove(QString::fromStdString(CurrentSeparators().thousands));
  EXPECT_EQ(digits.toULongLong(), MemTotalKilobytes());

  // Taken once: the figures stay as they were while the maker works.
  EnterWorkedDesign();
  ClickTab(kAboutPage);
  // Free memory changes all the time, so an unchanged text after a whole design has been entered
  // shows that the figure is not read again.
  EXPECT_EQ(Find<QLabel>("Label13")->text(), free);
}

// Uses no fixture because the form must be built after LC_ALL is set: it reads the locale as it
// starts.
TEST(MainFormLocaleTest, TakesTheSeparatorsFromTheLocaleAtStartAndOnAChange) {
  const QByteArray savedAll = qgetenv("LC_ALL");
  qputenv("LC_ALL", "C");
  // Wrong on purpose, so that the "." found below can only have been set by the form.
  SetCurrentSeparators({",", " "});
  {
    TMainForm form;
    EXPECT_EQ(CurrentSeparators().decimal, ".");

    // Spoiled again, so that the second check depends on the LocaleChange event and not on what
    // the constructor did.
    SetCurrentSeparators({",", " "});
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form, &change);
    EXPECT_EQ(CurrentSeparators().decimal, ".");
  }
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing, so each is put back as it was.
  if (savedAll.isNull()) {
    qunsetenv("LC_ALL");
  } else {
    qputenv("LC_ALL", savedAll);
  }
  // The separators are shared by the whole process. They are read again after LC_ALL is restored,
  // or later tests would go on with those of the C locale.
  SetCurrentSeparators(SeparatorsFromEnvironment());
}

TEST(ApplicationErrorTextTest, AddsOneFullStop) {
  struct Case {
    std::string message;
    std::string shown;
  };
  const Case cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'12,5' is not a valid floating point value", "'12,5' is not a valid floating point value."},
      {"Already ends in a full stop.", "Already ends in a full stop."},
      {"", "."},
  };
  for (const Case& c : cases) {
    // A stop is added only where the message does not already end in one, and an empty message
    // becomes a lone ".".
    EXPECT_EQ(ApplicationErrorText(c.message), c.shown) << c.message;
  }
}

}  // namespace
}  // namespace sorvel

#include "MainFormTest.moc"

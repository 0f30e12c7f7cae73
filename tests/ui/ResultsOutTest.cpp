// Taking the results out of the window and keeping them honest: the corner menu, copying,
// pasting diameters, and results marked as those of earlier entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DiagnosisNoteText.h"
#include "sheets/pages/ResultsSheetNotes.h"
#include "sheets/pages/ResultsTable.h"
#include "tests/ui/WindowTest.h"
#include "ui/pages/DiagnosisNote.h"
#include "ui/pages/SheetModel.h"

namespace sorvel {
namespace {

using ResultsOutTest = testing::WindowTest;

QString Tsv(const std::vector<std::vector<QString>>& rows) {
  QString text;
  for (const auto& row : rows) {
    text += QStringList(row.begin(), row.end()).join('\t') + '\n';
  }
  return text;
}

TEST_F(ResultsOutTest, CornerMenuSitsRightOfTheTabsWithEveryAction) {
  auto* button = Find<QToolButton>("MenuButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Pages()->cornerWidget(Qt::TopRightCorner), button);
  const QRect lastTab = Pages()->tabBar()->tabRect(kAboutPage);
  const QPoint buttonLeft = button->mapTo(form_.get(), QPoint(0, 0));
  EXPECT_GT(buttonLeft.x(), Pages()->tabBar()->mapTo(form_.get(), lastTab.topRight()).x());
  EXPECT_LE(button->mapTo(form_.get(), QPoint(button->width(), 0)).x(), form_->width());

  struct Expected {
    const char* name;
    QKeySequence shortcut;
  };
  const Expected actions[] = {
      {"ActionCopyResults", {}},
      {"ActionOpenDesign", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"ActionSaveDesign", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"ActionSaveDesignAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"ActionOpenLastDesign", {}},
      {"ActionShowDrawing", {}},
      {"ActionPrintTemplate", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"ActionExportTemplatePdf", {}},
      {"ActionTuningCheck", QKeySequence(Qt::CTRL | Qt::Key_T)},
  };
  for (const Expected& expected : actions) {
    auto* action = form_->findChild<QAction*>(expected.name);
    ASSERT_NE(action, nullptr) << expected.name;
    EXPECT_EQ(action->shortcut(), expected.shortcut) << expected.name;
    EXPECT_TRUE(button->menu()->actions().contains(action)) << expected.name;
    EXPECT_FALSE(action->text().isEmpty()) << expected.name;
  }
  // The pages themselves keep their places under the tab bar.
  EXPECT_EQ(Pages()->geometry(), QRect(0, 0, 602, 436));
}

TEST_F(ResultsOutTest, CtrlCCopiesTheSelectedRangeAsShown) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(Results(), testing::kWorkedResultRows);
  QTableView* grid = Grid("StringGrid4");
  ClickCell("StringGrid4", 1, 2);
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  const auto& rows = testing::kWorkedResultRows;
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Tsv({{rows[1][0], rows[1][1], rows[1][2]}, {rows[2][0], rows[2][1], rows[2][2]}}));
  // The page's own selected cell is the grid's current cell, where the range ended.
  EXPECT_EQ(form_->Bench().Sheets().results.SelectedRow(), 3);
  EXPECT_EQ(form_->Bench().Sheets().results.SelectedColumn(), 3);

  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Tsv(rows));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ResultsOutTest, CopyResultsGivesNumbersAndATable) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  auto* action = form_->findChild<QAction*>("ActionCopyResults");
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(Grid("StringGrid4")->actions().contains(action)) << "in the sheet's context menu";
  action->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0],
            "Тип отверстия\tДиаметр\tЧастота\tПоложение от верха\tПоложение от "
            "конца\tЗазор\tЧастота отсечки");
  EXPECT_EQ(lines[2], "Тоновое отверстие 1\t8.0\t493.9\t319.5\t333.2\t42.1\t1187.6");
  EXPECT_EQ(lines[8], "Выходное отверстие\t19.0\t261.6\t652.7\t0.0\t\t");
  EXPECT_TRUE(data->hasHtml());
  EXPECT_TRUE(data->html().contains("<th>Положение от конца</th>"));
  EXPECT_TRUE(data->html().contains("<td>319.5</td>"));
}

// Regression: the HTML named no character set, and a spreadsheet pasting it showed every
// Russian label as "Ð¢Ð¸Ð¿…" (tests/sheets/ClipboardSpreadsheetTest.cpp reads it with one).
TEST_F(ResultsOutTest, CopiedHtmlNamesItsCharacterSet) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  form_->findChild<QAction*>("ActionCopyResults")->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->html().startsWith("<html><head><meta charset=\"utf-8\">"))
      << data->html().toStdString();
  EXPECT_TRUE(data->html().contains("<td>Входное отверстие свистка</td>"));
}

TEST_F(ResultsOutTest, CopyResultsRefusesResultsOfEarlierEntries) {
  auto* action = form_->findChild<QAction*>("ActionCopyResults");
  QGuiApplication::clipboard()->setText("before");
  action->trigger();
  BackFromMessage();
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ClickTab(kParametersPage);
  TypeInto("Edit1", "5");
  action->trigger();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text, "Отверстия ещё не рассчитаны: откройте страницу результатов !");
  EXPECT_EQ(Messages()[1].text,
            "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// Regression: after a failed calculation the sheet showed the previous design's numbers under
// the new labels as if they were valid.
TEST_F(ResultsOutTest, OldResultsAreGreyWithANoteUntilTheNextCalculation) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  QAbstractItemModel* model = Grid("StringGrid4")->model();
  const QModelIndex cell = model->index(2, 3);
  EXPECT_FALSE(cell.data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());

  ClickTab(kParametersPage);
  TypeIntoCell("StringGrid1", 1, 3, "0");  // tone hole 2 of no width: division by zero
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Floating point division by zero.");
  BackFromMessage();
  EXPECT_EQ(Results(), testing::kWorkedResultRows) << "the texts stay";
  EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
  const QString note = cell.data(Qt::ToolTipRole).toString();
  EXPECT_TRUE(note.startsWith(QString::fromUtf8(kResultsOutOfDateNote))) << note.toStdString();
  // The note goes on to say where the calculation stopped and why.
  EXPECT_TRUE(note.contains("Расчёт остановился на тоновом отверстии 2.")) << note.toStdString();
  EXPECT_TRUE(note.contains("Диаметр отверстия 2 равен нулю.")) << note.toStdString();
  EXPECT_FALSE(model->index(0, 3).data(Qt::ForegroundRole).isValid()) << "headers stay";

  ClickTab(kParametersPage);
  TypeIntoCell("StringGrid1", 1, 3, "8");
  ClickTab(kResultsPage);
  EXPECT_FALSE(cell.data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
}

TEST_F(ResultsOutTest, AnyEntryChangedMarksTheResults) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  const QModelIndex cell = Grid("StringGrid4")->model()->index(1, 1);
  // Each change, and what puts the worked whistle back for the next.
  struct Change {
    const char* what;
    std::function<void()> make;
    std::function<void()> restore;
  };
  const Change changes[] = {
      {"bore", [this] { ClearEdit("Edit1"); }, [this] { TypeInto("Edit1", "19"); }},
      {"wall", [this] { ClearEdit("Edit2"); }, [this] { TypeInto("Edit2", "3"); }},
      {"hole count", [this] { ChooseHoleCount(7); }, [this] { ChooseHoleCount(6); }},
      {"diameter", [this] { TypeIntoCell("StringGrid1", 1, 2, "7"); },
       [this] { TypeIntoCell("StringGrid1", 1, 2, "8"); }},
      {"frequency",
       [this] {
         ClickTab(kFrequenciesPage);
         PressButton("SpeedButton4");
       },
       [this] { PressButton("SpeedButton3"); }},
  };
  for (const Change& change : changes) {
    ClickTab(kParametersPage);
    change.make();
    EXPECT_TRUE(cell.data(Qt::ForegroundRole).isValid()) << change.what;
    change.restore();
    ClickTab(kResultsPage);
    ASSERT_FALSE(cell.data(Qt::ForegroundRole).isValid()) << change.what;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ResultsOutTest, PastedColumnFillsTheDiametersFromTheSelectedRow) {
  ChooseHoleCount(6);
  QGuiApplication::clipboard()->setText("10\r\n8\r\n7.5\r\n");
  ClickCell("StringGrid1", 1, 1);
  QTest::keyClick(Grid("StringGrid1"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "10");
  EXPECT_EQ(Cell("StringGrid1", 1, 2), "8");
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "7.5");
  EXPECT_EQ(Cell("StringGrid1", 1, 4), "");
  EXPECT_EQ(form_->Bench().Sheets().diameters.Cell(1, 3), "7.5");
}

// Regression: diameters copied from a spreadsheet with decimal commas went in as "7,5", on
// which the results page stopped as on a text that is no number.
TEST_F(ResultsOutTest, PastedCommasBecomeTheSeparatorInForce) {
  ChooseHoleCount(6);
  const ScopedSeparators point({.decimal = ".", .thousands = ","});
  QGuiApplication::clipboard()->setText("10,5\r\n7,5\r\nabc\r\n");
  ClickCell("StringGrid1", 1, 1);
  QTest::keyClick(Grid("StringGrid1"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "10.5");
  EXPECT_EQ(Cell("StringGrid1", 1, 2), "7.5");
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "abc") << "what is no number stays as it came";
}

// Notes whether a widget was visible each time a message box came up.
class VisibleUnderBoxes : public QObject {
 public:
  explicit VisibleUnderBoxes(const QWidget* widget) : widget_(widget) {
    qApp->installEventFilter(this);
  }
  ~VisibleUnderBoxes() override { qApp->removeEventFilter(this); }
  std::vector<bool> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
      seen.push_back(widget_->isVisible());
    }
    return false;
  }

 private:
  const QWidget* widget_;
};

// Regression: the diagnosis of a design that cannot be placed lay in the sheet's tooltip and
// the tuning check, and a maker who had just closed the error box saw the old numbers and
// nothing else.
TEST_F(ResultsOutTest, AfterTheErrorBoxANoteOverTheSheetGivesTheDiagnosis) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  auto* note = Find<DiagnosisNote>("DiagnosisNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->parentWidget(), Grid("StringGrid4")) << "over the results sheet";
  EXPECT_FALSE(note->isVisible()) << "a placed design has nothing to diagnose";

  // Seven equal holes from C4: tone hole 1 a semitone above tone hole 2, and no place for it.
  auto failSevenHoles = [this] {
    ClickTab(kParametersPage);
    ChooseHoleCount(7);
    TypeIntoCell("StringGrid1", 1, 8, "8");
    ClickTab(kFrequenciesPage);
    PressButton("SpeedButton3");
    ClickTab(kResultsPage);
    BackFromMessage();
  };
  VisibleUnderBoxes underBoxes(note);
  failSevenHoles();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(underBoxes.seen, std::vector<bool>{false}) << "the note waits for the box";
  EXPECT_FALSE(Messages()[0].text.contains("Ctrl+T")) << "the box as it was";
  EXPECT_EQ(Results(), testing::kWorkedResultRows) << "the sheet's texts as they were";
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->Text(), "Расчёт остановился на тоновом отверстии 1.\nCtrl+T — подробнее");
  EXPECT_TRUE(Grid("StringGrid4")->rect().contains(note->geometry()));
  EXPECT_FALSE(note->isWindow());

  // Esc and a click put it away.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                  Qt::Key_Escape);
  EXPECT_FALSE(note->isVisible()) << "Esc";
  ClickTab(kParametersPage);
  ClickTab(kResultsPage);
  BackFromMessage();
  ASSERT_TRUE(note->isVisible()) << "the same failure again";
  QTest::mouseClick(note, Qt::LeftButton);
  EXPECT_FALSE(note->isVisible()) << "a click";

  // Any entry changed, or the design placed, and it is gone.
  ClickTab(kParametersPage);
  ClickTab(kResultsPage);
  BackFromMessage();
  ASSERT_TRUE(note->isVisible());
  TypeIntoCell("StringGrid1", 1, 2, "7");
  EXPECT_FALSE(note->isVisibleTo(Grid("StringGrid4"))) << "an entry changed";
  ClickTab(kResultsPage);
  BackFromMessage();
  ClickTab(kParametersPage);
  ChooseHoleCount(6);
  TypeIntoCell("StringGrid1", 1, 2, "8");
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");
  ClickTab(kResultsPage);
  EXPECT_EQ(Results(), testing::kWorkedResultRows);
  EXPECT_FALSE(note->isVisible()) << "placed";
}

TEST_F(ResultsOutTest, StopPutsTheKeyboardOnTheEntry) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  TypeIntoCell("StringGrid1", 1, 4, "-8");
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Отрицательный диаметр отверстия 3 !");
  BackFromMessage();
  EXPECT_EQ(ActivePage(), kParametersPage);
  EXPECT_EQ(QApplication::focusWidget(), Grid("StringGrid1"));
  EXPECT_EQ(Grid("StringGrid1")->currentIndex().row(), 4);
  // Typing mends it at once.
  QTest::keyClicks(Grid("StringGrid1"), "8");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(form_->Bench().Sheets().diameters.Cell(1, 4), "8");

  ClearEdit("Edit2");
  ClickTab(kResultsPage);
  BackFromMessage();
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Edit2"));

  ClickTab(kParametersPage);
  TypeInto("Edit2", "3");
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton4");
  ClickTab(kResultsPage);
  BackFromMessage();
  EXPECT_EQ(ActivePage(), kFrequenciesPage);
  EXPECT_EQ(QApplication::focusWidget(), Grid("StringGrid3"));
  EXPECT_EQ(form_->Bench().Sheets().frequencies.SelectedRow(), 0);
}

}  // namespace
}  // namespace sorvel

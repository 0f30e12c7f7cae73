// Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y as a maker uses them: a bore typed, a diameter cell, a paste,
// «Очистить все», a fill from a tuning system and a «Новая труба» taken back and brought again;
// a line edit's own typing taken back first; the corner menu's items on only while there is a
// step, saying what it is; a design opened or begun starting afresh, and one taken back to what
// was saved no longer changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "sheets/file/DesignFile.h"
#include "sheets/fitting/FittingColumns.h"
#include "sheets/pages/DesignEntries.h"
#include "tests/ui/WindowTest.h"
#include "ui/WindowLanguage.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/KeptChoices.h"
#include "ui/fitting/FittingWindow.h"

namespace sorvel {
namespace {

class EntryUndoTest : public testing::WindowTest {
 protected:
  QAction* UndoAction() const { return Find<QAction>("ActionUndo"); }
  QAction* RedoAction() const { return Find<QAction>("ActionRedo"); }

  // The keys go where the keyboard is, as a maker's do.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  static void CtrlZ() { Press(Qt::Key_Z, Qt::ControlModifier); }
  static void CtrlShiftZ() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  static void CtrlY() { Press(Qt::Key_Y, Qt::ControlModifier); }

  QString Bore() const { return Find<QLineEdit>("Edit1")->text(); }
  QString Wall() const { return Find<QLineEdit>("Edit2")->text(); }

  std::vector<QString> FrequencyColumn() const {
    std::vector<QString> texts;
    for (int row = 0; row <= 6; ++row) {
      texts.push_back(Cell("StringGrid3", 1, row));
    }
    return texts;
  }

  DesignFileActions* Files() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  QTemporaryDir folder_;
};

TEST_F(EntryUndoTest, TheCornerMenuHasUndoAndRedoOnOnlyWithAStep) {
  auto* menu = Find<QMenu>("CornerMenu");
  EXPECT_TRUE(menu->actions().contains(UndoAction()));
  EXPECT_TRUE(menu->actions().contains(RedoAction()));
  EXPECT_EQ(UndoAction()->text(), "Отменить");
  EXPECT_EQ(RedoAction()->text(), "Повторить");
  EXPECT_EQ(UndoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(RedoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  EXPECT_TRUE(RedoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
  EXPECT_FALSE(UndoAction()->isEnabled()) << "nothing to undo in a window just opened";
  EXPECT_FALSE(RedoAction()->isEnabled());
}

// The bore typed, the keyboard gone on to the sheet: Ctrl+Z takes it back, both redo keys bring
// it again, and the items say what they take back, in either language.
TEST_F(EntryUndoTest, ABoreTypedGoesBackAndComesAgain) {
  TypeInto("Edit1", "19");
  ClickCell("StringGrid1", 1, 2);
  EXPECT_TRUE(UndoAction()->isEnabled());
  EXPECT_EQ(UndoAction()->text(), "Отменить: внутренний диаметр");
  CtrlZ();
  EXPECT_EQ(Bore(), "");
  EXPECT_FALSE(UndoAction()->isEnabled());
  EXPECT_TRUE(RedoAction()->isEnabled());
  EXPECT_EQ(RedoAction()->text(), "Повторить: внутренний диаметр");
  CtrlShiftZ();
  EXPECT_EQ(Bore(), "19");
  CtrlZ();
  EXPECT_EQ(Bore(), "");
  CtrlY();
  EXPECT_EQ(Bore(), "19");

  Find<QAction>("ActionLanguageEnglish")->trigger();
  EXPECT_EQ(UndoAction()->text(), "Undo bore");
  EXPECT_EQ(RedoAction()->text(), "Redo");
  SpeakLanguage(Language::kRussian, QtDialogWords::kQtsOwn);
  KeepLanguage(Language::kRussian);
  EXPECT_EQ(UndoAction()->text(), "Отменить: внутренний диаметр");
}

// In a line edit with typing of its own, Ctrl+Z is the line edit's, as in any editor; once it
// has none left, the design's.
TEST_F(EntryUndoTest, ALineEditsOwnTypingIsTakenBackFirst) {
  TypeInto("Edit1", "19");
  TypeInto("Edit2", "3");
  ASSERT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Edit2"));
  CtrlZ();
  EXPECT_EQ(Wall(), "");
  EXPECT_EQ(Bore(), "19") << "the design's undo acted inside a line edit with typing to undo";
  CtrlZ();
  EXPECT_EQ(Bore(), "");
  EXPECT_FALSE(UndoAction()->isEnabled());
}

TEST_F(EntryUndoTest, ADiameterCellGoesBack) {
  ChooseHoleCount(6);
  TypeIntoCell("StringGrid1", 1, 3, "8");
  TypeIntoCell("StringGrid1", 1, 4, "7.5");
  EXPECT_EQ(UndoAction()->text(), "Отменить: диаметр отверстия 3");
  CtrlZ();
  EXPECT_EQ(Cell("StringGrid1", 1, 4), "");
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "8");
  EXPECT_EQ(UndoAction()->text(), "Отменить: диаметр отверстия 2");
  CtrlZ();
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "");
  EXPECT_EQ(UndoAction()->text(), "Отменить: количество тоновых отверстий");
}

// A cell's editor opened with F2 and nothing typed: Ctrl+Z is the design's, and the editor, as
// the maker goes on to another cell, does not write its old text back over the cell taken back.
TEST_F(EntryUndoTest, AnEditorOpenedWithNothingTypedLetsTheCellGoBack) {
  ChooseHoleCount(6);
  TypeIntoCell("StringGrid1", 1, 3, "8");
  ClickCell("StringGrid1", 1, 3);
  QTest::keyClick(Grid("StringGrid1"), Qt::Key_F2);
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
      << "F2 opened no editor";
  CtrlZ();
  // The maker goes on to another cell.
  ClickCell("StringGrid1", 1, 5);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "");
  EXPECT_EQ(form_->Bench().Sheets().diameters.Cell(1, 3), "");
}

TEST_F(EntryUndoTest, APasteGoesBackAtOnce) {
  ChooseHoleCount(6);
  TypeIntoCell("StringGrid1", 1, 2, "9");
  QGuiApplication::clipboard()->setText("10\r\n8\r\n7.5\r\n");
  ClickCell("StringGrid1", 1, 1);
  QTest::keyClick(Grid("StringGrid1"), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Cell("StringGrid1", 1, 3), "7.5");
  EXPECT_EQ(UndoAction()->text(), "Отменить: диаметры");
  CtrlZ();
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "");
  EXPECT_EQ(Cell("StringGrid1", 1, 2), "9");
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "");
}

// «Очистить все» and «Автовыбор частот» each go back whole, and come again whole.
TEST_F(EntryUndoTest, ClearingAllTheFrequenciesGoesBackAtOnce) {
  EnterWorkedDesign();
  const std::vector<QString> picked = FrequencyColumn();
  ASSERT_EQ(picked.front(), "493.88");
  PressButton("SpeedButton4");
  ASSERT_EQ(FrequencyColumn(), std::vector<QString>(7));
  EXPECT_EQ(UndoAction()->text(), "Отменить: частоты");
  CtrlZ();
  EXPECT_EQ(FrequencyColumn(), picked);
  EXPECT_EQ(ActivePage(), kFrequenciesPage) << "the maker stays on the page";
  CtrlZ();
  EXPECT_EQ(FrequencyColumn(), std::vector<QString>(7)) << "the auto-pick taken back";
  CtrlShiftZ();
  EXPECT_EQ(FrequencyColumn(), picked);
}

TEST_F(EntryUndoTest, AFillFromATuningSystemGoesBackWithTheSystem) {
  EnterWorkedDesign();
  const std::vector<QString> picked = FrequencyColumn();
  const TuningSystem system = form_->Bench().Tuning().Current();
  Find<QAction>("ActionTuningSystem")->trigger();
  auto* key = form_->findChild<QComboBox*>("KeyCombo");
  ASSERT_NE(key, nullptr);
  // The event loop runs between two actions of a maker, as it runs here before the key is
  // chosen from code.
  QCoreApplication::processEvents();
  key->setCurrentIndex(key->findText("F"));
  QTest::mouseClick(form_->findChild<QPushButton*>("FillFrequencies"), Qt::LeftButton);
  ASSERT_NE(FrequencyColumn(), picked);
  ASSERT_NE(form_->Bench().Tuning().Current(), system);
  // The fill taken back from the dialog, the key chosen in it from the main window: the key is a
  // step, and the fill another.
  auto* fill = form_->findChild<QPushButton*>("FillFrequencies");
  Activate(fill->window());
  fill->setFocus();
  EXPECT_EQ(UndoAction()->text(), "Отменить: частоты");
  CtrlZ();
  EXPECT_EQ(FrequencyColumn(), picked);
  BackToForm();
  ClickCell("StringGrid3", 1, 0);
  EXPECT_EQ(UndoAction()->text(), "Отменить: строй");
  CtrlZ();
  EXPECT_EQ(form_->Bench().Tuning().Current(), system);
  EXPECT_EQ(FrequencyColumn(), picked);
}

// «Новая труба» in the fitting window, and Ctrl+Z there: the notes measured of the tube before
// are back, and what it taught is the bench's as before.
TEST_F(EntryUndoTest, ANewTubeGoesBackFromTheFittingWindow) {
  EnterWorkedDesign();
  Calculate();
  BackToForm();
  QTest::keyClick(form_.get(), Qt::Key_M, Qt::ControlModifier);
  auto* fitting = form_->findChild<FittingWindow*>("FittingWindow");
  ASSERT_NE(fitting, nullptr);
  Activate(fitting);
  TypeIntoCell("FittingTable", static_cast<int>(FittingColumn::kMeasured), 1, "441");
  const FittingEntries before = form_->Bench().Fitting().Entries();
  ASSERT_NE(before.tube.measured, DrilledEntries{}.measured);
  auto* newTube = fitting->findChild<QPushButton*>("NewTube");
  QTest::mouseClick(newTube, Qt::LeftButton);
  ASSERT_NE(form_->Bench().Fitting().Entries(), before);
  newTube->setFocus();
  CtrlZ();
  EXPECT_EQ(form_->Bench().Fitting().Entries(), before);
  CtrlY();
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured, DrilledEntries{}.measured);
}

// Ctrl+N and a design opened start afresh: nothing of the design before comes back.
TEST_F(EntryUndoTest, ADesignOpenedOrANewOneStartsAfresh) {
  TypeInto("Edit1", "19");
  ClickCell("StringGrid1", 1, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Bore(), "");
  EXPECT_FALSE(UndoAction()->isEnabled());
  EXPECT_FALSE(RedoAction()->isEnabled());

  TypeInto("Edit1", "21");
  ClickCell("StringGrid1", 1, 2);
  CtrlZ();
  ASSERT_TRUE(RedoAction()->isEnabled());
  DesignEntries kept;
  kept.bore = "25";
  kept.holeCount = 6;
  const QString path = folder_.filePath("kept.sorvel");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(WriteDesignFile(kept)));
  file.close();
  ASSERT_TRUE(Files()->Open(path));
  EXPECT_FALSE(UndoAction()->isEnabled());
  EXPECT_FALSE(RedoAction()->isEnabled());
  ClickCell("StringGrid1", 1, 2);
  CtrlZ();
  EXPECT_EQ(Bore(), "25");
}

// Back to the entries saved, the design is no longer changed; a step on, it is again.
TEST_F(EntryUndoTest, TakenBackToWhatWasSavedTheDesignIsUnchanged) {
  TypeInto("Edit1", "19");
  const QString path = folder_.filePath("saved.sorvel");
  Files()->askSavePath = [path](const QString&) { return path; };
  ASSERT_TRUE(Files()->SaveAs());
  TypeInto("Edit2", "3");
  ClickCell("StringGrid1", 1, 2);
  ASSERT_TRUE(form_->isWindowModified());
  CtrlZ();
  EXPECT_EQ(Wall(), "");
  EXPECT_FALSE(form_->isWindowModified());
  CtrlZ();
  EXPECT_EQ(Bore(), "") << "saving is no step: the bore typed before it still goes back";
  EXPECT_TRUE(form_->isWindowModified());
}

}  // namespace
}  // namespace sorvel

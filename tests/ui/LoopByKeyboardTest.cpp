// The maker's loop by keyboard alone: a design opened, the fitting window, what was drilled typed
// into it, the tuner, a recording opened and its note captured into the row chosen, the advice
// read, the design kept; every step a keystroke sent where the maker's would go, to the control
// with the focus in the window that is active. And the keys each window beside the pages shares:
// Tab out of its tables, the corner menu's shortcuts, Esc and Ctrl+W to close it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>

#include <sndfile.h>

#include "sheets/file/DesignFile.h"
#include "sheets/texts/FittingTexts.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/WindowTest.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/files/DesignFileActions.h"
#include "ui/fitting/FittingWindow.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/tuner/TunerWindow.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

constexpr int kPosition = static_cast<int>(FittingColumn::kPosition);
constexpr int kMeasured = static_cast<int>(FittingColumn::kMeasured);
constexpr int kCents = static_cast<int>(FittingColumn::kCents);
constexpr int kAdvice = static_cast<int>(FittingColumn::kAdvice);

class LoopByKeyboardTest : public testing::WindowTest {
 protected:
  template <typename Window>
  Window* Opened(const char* name) const {
    return form_->findChild<Window*>(QString::fromLatin1(name));
  }
  FittingWindow* Fitting() const { return Opened<FittingWindow>("FittingWindow"); }
  TunerWindow* Tuner() const { return Opened<TunerWindow>("TunerWindow"); }
  QTableView* FittingTable() const { return Fitting()->findChild<QTableView*>("FittingTable"); }
  DesignFileActions* Files() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  // A keystroke as the maker's goes: to the control with the focus. A cell editor closes
  // through the event loop, which runs between one keystroke and the next.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Type(const QString& text) {
    for (const QChar character : text) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, character.toLatin1());
    }
  }
  // Tab until `control` has the focus, as a maker walks a window's controls.
  void TabTo(QWidget* control) {
    for (int presses = 0; presses < 12 && QApplication::focusWidget() != control; ++presses) {
      Press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control)
        << "Tab never reached " << control->objectName().toStdString();
  }
  // The window a key opened is the active one: the program asks for it, and there is no window
  // manager off screen to refuse.
  static void WaitActive(QWidget* window) {
    ASSERT_NE(window, nullptr) << "the key opened no window";
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        << window->objectName().toStdString() << " is not active";
  }

  // The worked whistle, kept as a design file the test writes and opened by Ctrl+O, the file
  // dialog answered; then the results page, Ctrl+Tab twice from the parameters page, calculates.
  void OpenAndCalculateTheWorkedWhistle() {
    DesignEntries entries;
    entries.bore = testing::kWorkedBore;
    entries.wall = testing::kWorkedWall;
    entries.holeCount = 6;
    entries.blowingHole = testing::kWorkedBlowingHole;
    for (std::size_t hole = 0; hole < 6; ++hole) {
      entries.toneHoleDiameters[hole] = testing::kWorkedToneHole;
      entries.frequencyRows[hole] = testing::kWorkedFrequencies[hole];
    }
    entries.frequencyRows[6] = testing::kWorkedFrequencies[6];
    const QString path = folder_.filePath(QStringLiteral("whistle.sorvel"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteDesignFile(entries)));
    file.close();
    Files()->askOpenPath = [path](const QString&) { return path; };

    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(ActivePage(), kParametersPage);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(ActivePage(), kResultsPage);
    ASSERT_EQ(Results(), testing::kWorkedResultRows);
  }

  QTemporaryDir folder_;
};

// The loop of the README, every step a key. The tube's hole 1 was drilled at 272.0 mm from the
// blowing hole's centre, 0.6 mm above the template's 272.6; its bottom note plays on target; its
// hole 2 plays 15 cents flat of A4, recorded on a phone. A flat note wants its hole wider
// (Benade, 1960, "On the mathematical theory of woodwind finger holes").
TEST_F(LoopByKeyboardTest, TheWholeLoopByKeyboardAlone) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCalculateTheWorkedWhistle());

  Press(Qt::Key_M, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Fitting()));
  QTableView* table = FittingTable();
  ASSERT_EQ(testing::RowCount(*table), 7);
  ASSERT_NO_FATAL_FAILURE(TabTo(table));
  // Tab into the table puts the cursor on its first cell; the arrows go to hole 1's position.
  for (int column = table->currentIndex().column(); column < kPosition; ++column) {
    Press(Qt::Key_Right);
  }
  ASSERT_EQ(table->currentIndex(), table->model()->index(0, kPosition));
  Type(QStringLiteral("272.0"));
  Press(Qt::Key_Return);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.positions[0], "272.0");
  EXPECT_EQ(table->currentIndex(), table->model()->index(1, kPosition)) << "Enter went down";

  // The bottom note on target, in the last row's measured cell; then back up to hole 2.
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  for (int row = 1; row < 6; ++row) {
    Press(Qt::Key_Down);
  }
  ASSERT_EQ(table->currentIndex(), table->model()->index(6, kMeasured));
  Type(QStringLiteral("261.63"));
  Press(Qt::Key_Return);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.bottomMeasured, "261.63");
  EXPECT_EQ(table->currentIndex().row(), 6) << "the last row is the last stop";
  for (int row = 6; row > 1; --row) {
    Press(Qt::Key_Up);
  }
  ASSERT_EQ(Fitting()->SelectedTargetHz(), 440.0) << "hole 2 is the row chosen";

  // The tuner, from the fitting window's own keys.
  Press(Qt::Key_U, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Tuner()));
  const double played = 440.0 * std::exp2(-15.0 / 1200.0);
  const testing::RecordingFolder recordings;
  const std::string recording = recordings.Write("hole-2.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                                 testing::Samples({.hz = played, .seconds = 1.5}));
  Tuner()->askRecordingPath = [recording] { return QString::fromStdString(recording); };
  ASSERT_NO_FATAL_FAILURE(TabTo(Tuner()->findChild<QPushButton*>("TunerOpenRecording")));
  Press(Qt::Key_Space);
  ASSERT_TRUE(Tuner()->Steady().has_value()) << "the recording gave no steady note";
  EXPECT_TRUE(Tuner()->findChild<QLabel*>("TunerCents")->text().contains("-15.0 от цели"))
      << Tuner()->findChild<QLabel*>("TunerCents")->text().toStdString();
  Press(Qt::Key_Return, Qt::ControlModifier);

  // Back in the fitting window, the note is hole 2's and the advice is there to read.
  Press(Qt::Key_M, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Fitting()));
  EXPECT_NEAR(testing::CellText(*table, 1, kMeasured).toDouble(), played, 0.05 + 1e-9);
  EXPECT_TRUE(testing::CellText(*table, 0, kMeasured).isEmpty()) << "only the chosen row";
  EXPECT_NEAR(testing::CellText(*table, 1, kCents).toDouble(), -15.0, 0.3);
  EXPECT_TRUE(testing::CellText(*table, 1, kAdvice).startsWith(QString::fromUtf8("рассверлить")))
      << testing::CellText(*table, 1, kAdvice).toStdString();

  // And the design, with the tube as drilled and played, is kept in its file from where the
  // maker is.
  Press(Qt::Key_S, Qt::ControlModifier);
  QFile kept(folder_.filePath(QStringLiteral("whistle.sorvel")));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "Ctrl+S kept nothing";
  EXPECT_TRUE(kept.readAll().contains("272.0"));
  EXPECT_TRUE(Messages().empty());
}

// Regression: the tool windows' tables kept Tab for moving between their own cells, so a maker
// at the keyboard could never leave them for the controls below.
TEST_F(LoopByKeyboardTest, TabLeavesTheToolWindowsTables) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCalculateTheWorkedWhistle());
  struct Case {
    Qt::Key key;
    const char* window;
    const char* table;
  };
  for (const Case& tool : {Case{Qt::Key_M, "FittingWindow", "FittingTable"},
                           Case{Qt::Key_T, "TuningWindow", "TuningTable"}}) {
    BackToForm();
    Press(tool.key, Qt::ControlModifier);
    auto* window = Opened<QWidget>(tool.window);
    ASSERT_NO_FATAL_FAILURE(WaitActive(window));
    auto* table = window->findChild<QTableView*>(tool.table);
    ASSERT_GT(testing::RowCount(*table), 1) << tool.table;
    table->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), table) << tool.table << " kept Tab";
    EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget())) << tool.table;
    // Every other table of the window too, the choice of diameters' among them.
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
      if (qobject_cast<const QTableView*>(view) != nullptr) {
        EXPECT_FALSE(view->tabKeyNavigation()) << view->objectName().toStdString();
      }
    }
  }

  // The tuner's notes, once a recording has filled them.
  BackToForm();
  Press(Qt::Key_U, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Tuner()));
  const testing::RecordingFolder recordings;
  std::vector<float> two = testing::Samples({.hz = 440.0, .seconds = 1.5});
  const std::vector<float> second = testing::Samples({.hz = 494.0, .seconds = 1.5});
  two.insert(two.end(), second.begin(), second.end());
  const std::string recording = recordings.Write("two.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, two);
  ASSERT_TRUE(Tuner()->OpenRecording(QString::fromStdString(recording)));
  auto* notes = Tuner()->findChild<QTableWidget*>("TunerNotes");
  ASSERT_GE(notes->rowCount(), 2);
  notes->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), notes) << "the tuner's notes kept Tab";
}

// Regression: Ctrl+U, Ctrl+M and Ctrl+T worked only while the main window was active, and no
// window beside the pages closed by Esc or Ctrl+W.
TEST_F(LoopByKeyboardTest, EveryToolWindowTakesTheMenusKeysAndClosesByEscOrCtrlW) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCalculateTheWorkedWhistle());
  struct Case {
    const char* action;  // the corner menu's, which opens the window
    const char* window;
  };
  const Case tools[] = {{"ActionFitToTube", "FittingWindow"},
                        {"ActionTuner", "TunerWindow"},
                        {"ActionTuningCheck", "TuningWindow"},
                        {"ActionShowDrawing", "DrawingWindow"}};
  for (const Case& tool : tools) {
    for (const bool escape : {true, false}) {
      BackToForm();
      form_->findChild<QAction*>(QString::fromLatin1(tool.action))->trigger();
      auto* window = Opened<QWidget>(tool.window);
      ASSERT_NO_FATAL_FAILURE(WaitActive(window));
      // The fitting window, from wherever the maker is, with the menu's key.
      Press(Qt::Key_M, Qt::ControlModifier);
      ASSERT_NO_FATAL_FAILURE(WaitActive(Fitting()));
      Activate(window);
      if (escape) {
        Press(Qt::Key_Escape);
      } else {
        Press(Qt::Key_W, Qt::ControlModifier);
      }
      EXPECT_FALSE(window->isVisible()) << tool.window << (escape ? " Esc" : " Ctrl+W");
      EXPECT_TRUE(form_->isVisible());
    }
  }
  // Every key of the corner menu, the ones added since as well: the tool windows take them all,
  // but F1, which each window answers with its own section, and F10, which opens the menu of
  // the main window.
  const QStringList ownKeys = {QStringLiteral("ActionHelp"),
                               QStringLiteral("ActionOpenCornerMenu")};
  for (const Case& tool : tools) {
    auto* window = Opened<QWidget>(tool.window);
    for (const QAction* action :
         form_->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (action->objectName().startsWith(QStringLiteral("Action")) &&
          !ownKeys.contains(action->objectName()) && !action->shortcut().isEmpty() &&
          action->shortcutContext() == Qt::WindowShortcut) {
        EXPECT_TRUE(window->actions().contains(action))
            << tool.window << " lacks " << action->objectName().toStdString() << " ("
            << action->shortcut().toString().toStdString() << ")";
      }
    }
  }
  // A window closed opens again as it was, by its key.
  BackToForm();
  Press(Qt::Key_T, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Opened<QWidget>("TuningWindow")));
  EXPECT_EQ(
      testing::RowCount(*Opened<QWidget>("TuningWindow")->findChild<QTableView*>("TuningTable")),
      7);
  EXPECT_TRUE(Messages().empty());
}

// Esc while a cell is typed into takes the cell back, as in the pages' sheets; only the next Esc
// closes the window.
TEST_F(LoopByKeyboardTest, EscInACellTakesTheCellBackBeforeTheWindowCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCalculateTheWorkedWhistle());
  Press(Qt::Key_M, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Fitting()));
  QTableView* table = FittingTable();
  table->setFocus(Qt::TabFocusReason);
  table->setCurrentIndex(table->model()->index(2, kMeasured));
  Type(QStringLiteral("39"));
  ASSERT_NE(QApplication::focusWidget(), table) << "typing opened no editor";
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Fitting()->isVisible());
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[2], "");
  EXPECT_EQ(table->currentIndex(), table->model()->index(2, kMeasured)) << "Esc stays put";
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Fitting()->isVisible());
}

// Regression: the menu's keys, shared with the windows beside the pages, saved the design while a
// cell was being typed into and left out what was typed: the maker's note was lost. Whatever the
// window a key comes from, a cell open there is taken first, as Enter would take it.
TEST_F(LoopByKeyboardTest, TheMenusKeysTakeTheCellBeingTypedFirst) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCalculateTheWorkedWhistle());
  struct Case {
    Qt::KeyboardModifiers modifiers;
    const char* typed;  // hole 1's note, in Hz
    const char* file;
  };
  const QString savedAs = folder_.filePath(QStringLiteral("whistle-2.sorvel"));
  Files()->askSavePath = [savedAs](const QString&) { return savedAs; };
  for (const Case& key :
       {Case{Qt::ControlModifier, "494.5", "whistle.sorvel"},
        Case{Qt::ControlModifier | Qt::ShiftModifier, "493.9", "whistle-2.sorvel"}}) {
    Press(Qt::Key_M, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Fitting()));
    QTableView* table = FittingTable();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(0, kMeasured));
    Type(QString::fromLatin1(key.typed));
    ASSERT_NE(QApplication::focusWidget(), table) << "typing opened no editor";
    Press(Qt::Key_S, key.modifiers);
    EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[0], key.typed) << key.file;
    QFile kept(folder_.filePath(QString::fromLatin1(key.file)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << key.file << " kept nothing";
    EXPECT_TRUE(kept.readAll().contains(key.typed)) << key.file << " left out " << key.typed;
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, kMeasured))
        << "the cell is taken where it is, not moved down";
  }
  EXPECT_TRUE(Messages().empty());
}

// «Записать»'s key is named in its tooltip, as the frequency page's buttons name theirs.
TEST_F(LoopByKeyboardTest, TheCaptureKeyIsNamedInItsTooltip) {
  Press(Qt::Key_U, Qt::ControlModifier);
  ASSERT_NO_FATAL_FAILURE(WaitActive(Tuner()));
  EXPECT_TRUE(Tuner()
                  ->findChild<QPushButton*>("TunerCapture")
                  ->toolTip()
                  .endsWith(QStringLiteral(" (Ctrl+Return)")))
      << Tuner()->findChild<QPushButton*>("TunerCapture")->toolTip().toStdString();
}

}  // namespace
}  // namespace sorvel

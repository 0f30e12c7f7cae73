// What every document program has, tried in the real window by its keys: a new design.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

#include "sheets/pages/DesignEntries.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/WindowTest.h"
#include "ui/files/DesignFileActions.h"

namespace sorvel {
namespace {

class DocumentHabitsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    WindowTest::SetUp();
    AnswerDialogs();
  }

  void TearDown() override { WindowTest::TearDown(); }

  DesignFileActions* Files() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  void AnswerDialogs() {
    Files()->askSavePath = [this](const QString&) { return savePath_; };
    Files()->askOpenPath = [this](const QString&) { return openPath_; };
    Files()->lastDesignFolder = folder_.filePath(QStringLiteral("data"));
  }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  void SaveAs(const QString& path) {
    savePath_ = path;
    Trigger("ActionSaveDesignAs");
  }

  DesignEntries Entries() { return CaptureEntries(form_->Bench(), *form_); }

  QTemporaryDir folder_;
  QString savePath_;
  QString openPath_;
};

// --- A new design

TEST_F(DocumentHabitsTest, CtrlNGivesTheEntriesOfAFirstStartWithNothingAskedWithoutAFile) {
  const DesignEntries atStart = Entries();
  const QString blowingHoleLabel = Cell("StringGrid1", 0, 1);
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  ASSERT_NE(Entries(), atStart);

  QTest::keyClick(form_.get(), Qt::Key_N, Qt::ControlModifier);

  EXPECT_TRUE(Messages().empty()) << "no file, nothing to ask about";
  EXPECT_EQ(Entries(), atStart);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QString());
  EXPECT_EQ(Cell("StringGrid1", 1, 2), QString());
  EXPECT_EQ(Cell("StringGrid1", 0, 1), blowingHoleLabel);
  EXPECT_EQ(ActivePage(), kParametersPage);
}

TEST_F(DocumentHabitsTest, CtrlNAsksAboutChangesToTheOpenFileAsOpeningAnotherDoes) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  SaveAs(Path("свисток.sorvel"));
  ClearEdit("Edit1");
  TypeInto("Edit1", "21");
  const DesignEntries changed = Entries();
  const QString changedTitle = form_->windowTitle();

  recorder_.AnswerNextWith(QStringLiteral("Отмена"));
  QTest::keyClick(form_.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.contains(QStringLiteral("свисток.sorvel")))
      << Messages()[0].text.toStdString();
  EXPECT_EQ(Entries(), changed) << "cancelled: the design stays";
  BackFromMessage();

  recorder_.AnswerNextWith(QStringLiteral("Не сохранять"));
  QTest::keyClick(form_.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Entries(), DesignEntries{});
  EXPECT_FALSE(form_->windowTitle().contains(QStringLiteral("свисток"))) << "no file is open";
  EXPECT_NE(form_->windowTitle(), changedTitle);
}

}  // namespace
}  // namespace sorvel

// Keeping, opening and copying designs in a window switched to English: every box the maker
// reads says its whole sentence in English, the design named in English too, and the copied
// results put a column in inches beside each length once inches are chosen. Files go to a
// folder of the test's own; the program's data folder is never touched.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "sheets/file/DesignFile.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DesignEntries.h"
#include "tests/ui/EnglishWindow.h"
#include "tests/ui/FullDisk.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/WholeFile.h"

namespace sorvel::testing {
namespace {

class DesignFileEnglishTest : public EnglishWindowTest {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(folder_.isValid());
    SetCurrentSeparators({".", ","});
    EnglishWindowTest::SetUp();
    auto* actions = form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
    ASSERT_NE(actions, nullptr);
    actions->askOpenPath = [this](const QString&) { return openPath_; };
    actions->askSavePath = [this](const QString& suggested) {
      suggested_ = suggested;
      return savePath_;
    };
    actions->lastDesignFolder = Path("data");
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  void Write(const QString& name, const std::string& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  void Trigger(const char* action) { Find<QAction>(action)->trigger(); }

  // The one box the action raised: its text, which must hold no Russian word.
  QString OnlyMessage() {
    EXPECT_EQ(Messages().size(), 1u);
    if (Messages().empty()) {
      return {};
    }
    const QString text = Messages().back().text;
    EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    return text;
  }

  QTemporaryDir folder_;
  QString openPath_;
  QString savePath_;
  QString suggested_;
};

// What a damaged file says, whichever way it is damaged: each in its own English sentence.
struct DamagedFile {
  const char* name;
  const char* file;
  std::string bytes;
  const char* message;
};

class DamagedDesignInEnglish : public DesignFileEnglishTest,
                               public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedDesignInEnglish, IsRefusedInEnglish) {
  Write(QString::fromUtf8(GetParam().file), GetParam().bytes);
  openPath_ = Path(QString::fromUtf8(GetParam().file));
  Trigger("ActionOpenDesign");
  EXPECT_EQ(OnlyMessage().toStdString(), GetParam().message);
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Sorvel"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDesignInEnglish,
    ::testing::Values(
        DamagedFile{"CutShort", "cut.sorvel", "{\"format\": \"sorvel-design\", \"vers",
                    "Could not open the design \u201ccut.sorvel\u201d: the file is damaged or is "
                    "not a Sorvel design!"},
        DamagedFile{"BadField", "bore.sorvel",
                    [] {
                      std::string text = WriteDesignFile(DesignEntries{});
                      text.replace(text.find("\"bore\": \"\""), 10, "\"bore\": 19");
                      return text;
                    }(),
                    "Could not open the design \u201cbore.sorvel\u201d: the file is damaged "
                    "(field \u201cbore\u201d)!"},
        DamagedFile{"LaterVersion", "later.sorvel",
                    "{\"format\": \"sorvel-design\", \"version\": 9}",
                    "Could not open the design \u201clater.sorvel\u201d: the design's version 9 "
                    "is not known to this program!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFileEnglishTest, AMissingFileAndNoLastDesignAreToldInEnglish) {
  openPath_ = Path("gone.sorvel");
  Trigger("ActionOpenDesign");
  EXPECT_EQ(OnlyMessage(), QString::fromUtf8("Could not open the design \u201cgone.sorvel\u201d: "
                                             "there is no such file!"));
  BackFromMessage();
  recorder_.Clear();
  Trigger("ActionOpenLastDesign");
  EXPECT_EQ(OnlyMessage(), QStringLiteral("There is no last design yet!"));
}

// Back in Russian the boxes say what they always said, byte for byte.
TEST_F(DesignFileEnglishTest, BackInRussianTheBoxesAreRussianAgain) {
  ChooseLanguage("ActionLanguageRussian");
  openPath_ = Path("gone.sorvel");
  Trigger("ActionOpenDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text.toStdString(),
            "Не удалось открыть проект «gone.sorvel»: такого файла нет !");
  BackFromMessage();
  Trigger("ActionCopyResults");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].text.toStdString(),
            "Отверстия ещё не рассчитаны: откройте страницу результатов !");
  EXPECT_EQ(WriteFailureText(QStringLiteral("/nowhere/tube.svg")),
            "Не удалось записать файл /nowhere/tube.svg !");
}

TEST_F(DesignFileEnglishTest, ADamagedLastDesignIsNamedAsTheLastDesign) {
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  Write("data/last.sorvel", "not a design");
  Trigger("ActionOpenLastDesign");
  EXPECT_EQ(OnlyMessage(), QStringLiteral("Could not open the last design: the file is damaged "
                                          "or is not a Sorvel design!"));
}

// A full disk is injected in the test's own process: no file may grow past 100 bytes.
TEST_F(DesignFileEnglishTest, ASaveOntoAFullDiskIsToldInEnglish) {
  EnterWorkedDesign();
  savePath_ = Path("whistle.sorvel");
  {
    const FullDisk full(100);
    SORVEL_ASSERT_DISK_FILLED(full);
    Trigger("ActionSaveDesignAs");
  }
  EXPECT_EQ(OnlyMessage(),
            QString::fromUtf8("Could not save the design \u201cwhistle.sorvel\u201d: there is no "
                              "room left on the disk; the previous file is unchanged!"));
  EXPECT_FALSE(QFile::exists(savePath_));
  EXPECT_EQ(suggested_, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QStringLiteral("design.sorvel")))
      << "a design with no file yet is offered under an English name";
}

TEST_F(DesignFileEnglishTest, UnsavedChangesAreAskedAboutInEnglish) {
  EnterWorkedDesign();
  savePath_ = Path("whistle.sorvel");
  Trigger("ActionSaveDesignAs");
  ASSERT_TRUE(Messages().empty());
  ClickTab(kParametersPage);
  ClearEdit("Edit1");
  TypeInto("Edit1", QStringLiteral("25"));

  recorder_.AnswerNextWith(QStringLiteral("Cancel"));
  Trigger("ActionOpenDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QString::fromUtf8("Save the changes to \u201cwhistle.sorvel\u201d?"));
  // The buttons stand in the order of the platform's dialogs.
  QStringList buttons = Messages()[0].buttons;
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Don't save"),
                                  QStringLiteral("Save")}));
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("25"));
}

TEST_F(DesignFileEnglishTest, AFileThatCannotBeWrittenIsToldInEnglish) {
  EXPECT_EQ(WriteFailureText(QStringLiteral("/nowhere/tube.svg")),
            "Could not write the file /nowhere/tube.svg!");
}

TEST_F(DesignFileEnglishTest, CopyingBeforeACalculationSaysWhereToGoOnInEnglish) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Trigger("ActionCopyResults");
  EXPECT_EQ(OnlyMessage(), QStringLiteral("The holes are not calculated yet: open the results "
                                          "page!"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// The worked whistle's results copied with inches chosen: each length's column in mm, headed
// with its unit, and beside it the same length in inches, to the thousandth.
TEST_F(DesignFileEnglishTest, CopiedResultsInInchesGiveBothUnits) {
  ChooseUnit("ActionUnitsInches");
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  Trigger("ActionCopyResults");
  ASSERT_TRUE(Messages().empty());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 9);
  const QStringList headers = lines[0].split('\t');
  ASSERT_EQ(headers.size(), 11);
  for (int column : {1, 4, 6, 8}) {
    EXPECT_TRUE(headers[column].endsWith(QStringLiteral(", mm"))) << headers[column].toStdString();
    const QString base = headers[column].chopped(4);
    EXPECT_EQ(headers[column + 1], base + QStringLiteral(", in"));
  }
  // Tone hole 1 of the worked whistle: 8.0 mm, 319.5 mm from the top, 333.2 from the end and
  // 42.1 to the next hole, each within the mm cell's last digit of its inches.
  const QStringList hole1 = lines[2].split('\t');
  ASSERT_EQ(hole1.size(), 11);
  EXPECT_EQ(hole1[1], QStringLiteral("8.0"));
  EXPECT_EQ(hole1[4], QStringLiteral("319.5"));
  for (int column : {1, 4, 6, 8}) {
    const double mm = hole1[column].toDouble();
    const double inches = hole1[column + 1].toDouble();
    EXPECT_EQ(hole1[column + 1].section('.', 1).size(), 3) << hole1[column + 1].toStdString();
    EXPECT_NEAR(inches, mm / 25.4, 0.0005 + 0.05 / 25.4) << "column " << column;
  }
  EXPECT_TRUE(data->html().contains(QStringLiteral(", in</th>")));
  // The open end has no gap below it, in either unit.
  const QStringList end = lines[8].split('\t');
  ASSERT_EQ(end.size(), 11);
  EXPECT_EQ(end[8], QString());
  EXPECT_EQ(end[9], QString());
}

}  // namespace
}  // namespace sorvel::testing

// Keeping and opening designs as the maker does it: entries typed and picked in the real
// window, the corner menu's actions triggered by name, the file dialogs answered by the test,
// message boxes answered by the recorder. Files go to a folder of the test's own, and the
// last design to another; the program's data folder is never touched.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "sheets/DesignEntries.h"
#include "sheets/DesignFile.h"
#include "sheets/NumberSeparators.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/QtPrinters.h"
#include "tests/ui/WindowTest.h"
#include "ui/DesignFileActions.h"
#include "ui/Main.h"
#include "ui/SpinButton.h"

namespace sorvel {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "\u00a0"};

// Root writes into any folder whatever its permissions. For as long as this lives, the thread
// is held to them as any other maker is; for anyone else it does nothing.
class HeldToFolderPermissions {
 public:
  HeldToFolderPermissions() {
    if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) {
      return;
    }
    __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
    held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = syscall(SYS_capset, &header_, held) == 0;
  }
  ~HeldToFolderPermissions() {
    if (dropped_) {
      syscall(SYS_capset, &header_, saved_);
    }
  }
  HeldToFolderPermissions(const HeldToFolderPermissions&) = delete;
  HeldToFolderPermissions& operator=(const HeldToFolderPermissions&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll().toStdString();
}

void WriteAll(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

class DesignFileWindowTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(folder_.isValid());
    WindowTest::SetUp();
    AnswerDialogs(*form_);
    SetCurrentSeparators(kPoint);
  }

  void TearDown() override {
    other_.reset();
    WindowTest::TearDown();
    SetCurrentSeparators(kPoint);
  }

  // The window's file dialogs answered from `openPath_` and `savePath_`, and its last design
  // kept in the test's folder.
  void AnswerDialogs(TMainForm& form) {
    auto* actions = form.findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
    ASSERT_NE(actions, nullptr);
    actions->askOpenPath = [this](const QString&) {
      ++openDialogs_;
      return openPath_;
    };
    actions->askSavePath = [this](const QString& suggested) {
      suggestedPaths_.push_back(suggested);
      return savePath_;
    };
    actions->lastDesignFolder = Path("data");
  }

  // Another window, as a later start of the program opens it, under `separators`.
  std::unique_ptr<TMainForm> MakeForm(const NumberSeparators& separators = kPoint) {
    auto form = std::make_unique<TMainForm>();
    SetCurrentSeparators(separators);
    AnswerDialogs(*form);
    return form;
  }

  // The window the test types into, opened afresh under `separators`.
  void ReopenUnder(const NumberSeparators& separators) {
    form_ = MakeForm(separators);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  static void Trigger(TMainForm& form, const char* action) {
    auto* found = form.findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }

  // The controls of any window, the other one included.
  template <typename Control>
  static Control* FindIn(const TMainForm& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }

  static QString CellOf(const TMainForm& form, const char* grid, int column, int row) {
    const auto* view = FindIn<QTableView>(form, grid);
    return view != nullptr ? view->model()->index(row, column).data().toString() : QString();
  }

  // The hole count the selector shows, 0 for none.
  static int CheckedHoleCount(const TMainForm& form) {
    int checked = 0;
    for (auto* item : FindIn<QGroupBox>(form, "RadioGroup1")->findChildren<QRadioButton*>()) {
      if (item->isChecked()) {
        EXPECT_EQ(checked, 0) << "two items checked";
        checked = item->text().toInt();
      }
    }
    return checked;
  }

  void Retype(const char* edit, const QString& text) {
    ClearEdit(edit);
    TypeInto(edit, text);
  }

  // The worked whistle, typed and picked, and back on the parameters page.
  void EnterWorkedDesignOnParameters() {
    EnterWorkedDesign();
    ClickTab(kParametersPage);
  }

  // The worked whistle as its file must keep it, written out by hand.
  static DesignEntries WorkedEntries() {
    DesignEntries entries;
    entries.bore = "19";
    entries.wall = "3";
    entries.holeCount = 6;
    entries.blowingHole = "10";
    entries.toneHoleDiameters = {"8", "8", "8", "8", "8", "8", "", "", "", "", ""};
    entries.frequencyRows = {"493.88", "440", "392", "349.23", "329.63", "293.66",
                             "261.63", "",    "",    "",       "",       ""};
    entries.firstNote = 48;
    entries.decimalSeparator = ".";
    return entries;
  }

  static DesignEntries EntriesOf(TMainForm& form) { return CaptureEntries(form, form.Design()); }

  static DesignEntries FileEntries(const QString& path) {
    const auto read = ReadDesignFile(ReadAll(path));
    if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
      ADD_FAILURE() << "file refused: " << problem->kind;
      return {};
    }
    return std::get<DesignEntries>(read);
  }

  QTemporaryDir folder_;
  std::unique_ptr<TMainForm> other_;
  QString openPath_;
  QString savePath_;
  int openDialogs_ = 0;
  std::vector<QString> suggestedPaths_;
};

TEST_F(DesignFileWindowTest, SavedDesignOpensInAnotherWindowAsTypedAndCalculatesThere) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("свисток");
  Trigger(*form_, "ActionSaveDesignAs");

  ASSERT_TRUE(Messages().empty());
  const QString saved = Path("свисток.sorvel");
  EXPECT_EQ(FileEntries(saved), WorkedEntries());

  other_ = MakeForm();
  openPath_ = saved;
  Trigger(*other_, "ActionOpenDesign");

  EXPECT_EQ(openDialogs_, 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FindIn<QLineEdit>(*other_, "Edit1")->text(), "19");
  EXPECT_EQ(FindIn<QLineEdit>(*other_, "Edit2")->text(), "3");
  EXPECT_EQ(CheckedHoleCount(*other_), 6);
  EXPECT_EQ(CellOf(*other_, "StringGrid1", 0, 7), "Тоновое отверстие 6");
  EXPECT_EQ(CellOf(*other_, "StringGrid1", 1, 1), "10");
  EXPECT_EQ(CellOf(*other_, "StringGrid1", 1, 7), "8");
  EXPECT_EQ(EntriesOf(*other_), WorkedEntries());
  EXPECT_EQ(other_->ActivePageIndex(), kParametersPage);

  // The results page works the opened entries out on its visit, as it does typed ones.
  other_->show();
  other_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other_.get()));
  QTabBar* bar = FindIn<QTabWidget>(*other_, "PageControl1")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kFrequenciesPage).center());
  EXPECT_EQ(CellOf(*other_, "StringGrid3", 1, 6), "261.63");
  EXPECT_EQ(CellOf(*other_, "StringGrid2", 0, 0), "C4");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kResultsPage).center());
  EXPECT_TRUE(Messages().empty());
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 5; ++column) {
      EXPECT_EQ(Utf8(CellOf(*other_, "StringGrid4", column, row)),
                testing::kWorkedResults[row - 1][column - 1])
          << "row " << row << " column " << column;
    }
  }
}

TEST_F(DesignFileWindowTest, SaveAsksOnlyWhileThereIsNoCurrentFile) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("a.sorvel");
  Trigger(*form_, "ActionSaveDesign");
  ASSERT_EQ(suggestedPaths_.size(), 1u);
  EXPECT_TRUE(suggestedPaths_[0].endsWith(QStringLiteral("/проект.sorvel")));

  Retype("Edit1", "21");
  savePath_ = Path("elsewhere.sorvel");
  Trigger(*form_, "ActionSaveDesign");

  EXPECT_EQ(suggestedPaths_.size(), 1u);
  EXPECT_EQ(FileEntries(Path("a.sorvel")).bore, "21");
  EXPECT_FALSE(QFile::exists(Path("elsewhere.sorvel")));

  // Save As suggests the current file and moves on to the new one.
  Trigger(*form_, "ActionSaveDesignAs");
  ASSERT_EQ(suggestedPaths_.size(), 2u);
  EXPECT_EQ(suggestedPaths_[1], Path("a.sorvel"));
  Retype("Edit2", "2.5");
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(FileEntries(Path("elsewhere.sorvel")).wall, "2.5");
  EXPECT_EQ(FileEntries(Path("a.sorvel")).wall, "3");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DesignFileWindowTest, CancelledDialogsDoNothing) {
  EnterWorkedDesignOnParameters();
  const DesignEntries before = EntriesOf(*form_);
  Trigger(*form_, "ActionSaveDesignAs");
  Trigger(*form_, "ActionOpenDesign");

  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{});
  EXPECT_EQ(EntriesOf(*form_), before);
  EXPECT_TRUE(Messages().empty());
}

// An eleven-hole flute typed in full, then a seven-hole one opened over it, typed under a
// comma locale: every entry of the window is the opened design's, the hidden rows too.
TEST_F(DesignFileWindowTest, DesignOpenedOverAnotherLeavesNothingOfIt) {
  ChooseHoleCount(11);
  Retype("Edit1", "22");
  Retype("Edit2", "4");
  for (int row = 1; row <= 12; ++row) {
    TypeIntoCell("StringGrid1", 1, row, QString::number(row + 3));
  }
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");
  ClickTab(kParametersPage);

  WriteAll(Path("seven.sorvel"), R"({"format": "sorvel-design", "version": 1,
    "decimalSeparator": ",", "bore": "16,5", "wall": "", "holeCount": 7, "blowingHole": "8,5",
    "toneHoleDiameters": ["6", "6", "6,5", "", "7", "7", "7,5", "", "", "", ""],
    "frequencyRows": ["587,33", "", "493,88", "440", "392", "369,99", "329,63", "293,66",
                      "", "", "", ""],
    "firstNote": 50})");
  openPath_ = Path("seven.sorvel");
  Trigger(*form_, "ActionOpenDesign");

  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(CheckedHoleCount(*form_), 7);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "16.5");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "");
  EXPECT_EQ(Find<QTableView>("StringGrid1")->model()->rowCount(), 9);
  EXPECT_EQ(Cell("StringGrid1", 1, 4), "6.5");
  ClickTab(kFrequenciesPage);
  EXPECT_EQ(Find<QTableView>("StringGrid3")->model()->rowCount(), 8);
  EXPECT_EQ(Cell("StringGrid3", 1, 0), "587.33");
  EXPECT_EQ(Cell("StringGrid3", 1, 1), "");
  EXPECT_EQ(Cell("StringGrid3", 0, 7), "Частота для выходного отверстия");
  EXPECT_EQ(Cell("StringGrid2", 0, 0), "D4");

  // Eleven holes again: the rows the seven-hole design hides are its own, empty ones.
  ClickTab(kParametersPage);
  ChooseHoleCount(11);
  for (int row = 9; row <= 12; ++row) {
    EXPECT_EQ(Cell("StringGrid1", 1, row), "") << row;
  }
  ClickTab(kFrequenciesPage);
  for (int row = 8; row <= 11; ++row) {
    EXPECT_EQ(Cell("StringGrid3", 1, row), "") << row;
  }
}

TEST_F(DesignFileWindowTest, DesignWithNoHoleCountClearsTheChoice) {
  EnterWorkedDesignOnParameters();
  WriteAll(Path("unchosen.sorvel"), R"({"format": "sorvel-design", "version": 1,
    "decimalSeparator": ".", "bore": "19", "wall": "3", "holeCount": null, "blowingHole": "",
    "toneHoleDiameters": ["", "", "", "", "", "", "", "", "", "", ""],
    "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""], "firstNote": 48})");
  openPath_ = Path("unchosen.sorvel");
  Trigger(*form_, "ActionOpenDesign");

  EXPECT_EQ(CheckedHoleCount(*form_), 0);
  EXPECT_EQ(form_->HoleCountItem(), -1);
  EXPECT_EQ(form_->Design().HoleCount, 0);
  EXPECT_EQ(Find<QTableView>("StringGrid1")->model()->rowCount(), 2);
  EXPECT_EQ(Cell("StringGrid1", 0, 1), "");
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "");

  // As at start, the results page stops on the missing hole count.
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Не выбрано количество тоновых отверстий !");
}

TEST_F(DesignFileWindowTest, OpenedOnTheResultsPageShowsTheEntriesAndCalculatesNothing) {
  EnterWorkedDesignOnParameters();
  ClickTab(kResultsPage);
  ASSERT_EQ(Cell("StringGrid4", 3, 1), testing::kWorkedResults[0][2]);
  WriteAll(Path("empty.sorvel"), WriteDesignFile(DesignEntries{}));
  openPath_ = Path("empty.sorvel");
  Trigger(*form_, "ActionOpenDesign");

  EXPECT_EQ(ActivePage(), kParametersPage);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "");
  // The next visit of the results page works the opened design out, which has no hole count.
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), "Не выбрано количество тоновых отверстий !");
}

// A file written under one decimal separator, opened under the other.
struct LocaleCase {
  const char* name;
  NumberSeparators savedWith;
  NumberSeparators openedWith;
  const char* typedBore;
  const char* openedBore;
  const char* openedFrequency;  // the open end's C4 from the note list
};

class DesignFileBetweenLocales : public DesignFileWindowTest,
                                 public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DesignFileBetweenLocales, OpensWithItsNumbersIntact) {
  const LocaleCase& c = GetParam();
  ReopenUnder(c.savedWith);
  // The window wrote its note list before the test's separator was put in force: a step of the
  // list up and back writes it again under that separator, before auto-pick copies from it.
  EnterWorkedDesignOnParameters();
  Retype("Edit1", QString::fromUtf8(c.typedBore));
  ClickTab(kFrequenciesPage);
  QTest::mouseClick(Find<SpinButton>("SpinButton1")->UpButton(), Qt::LeftButton);
  QTest::mouseClick(Find<SpinButton>("SpinButton1")->DownButton(), Qt::LeftButton);
  PressButton("SpeedButton3");
  savePath_ = Path("d.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  ASSERT_TRUE(Messages().empty());

  other_ = MakeForm(c.openedWith);
  openPath_ = savePath_;
  Trigger(*other_, "ActionOpenDesign");

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Utf8(FindIn<QLineEdit>(*other_, "Edit1")->text()), c.openedBore);
  EXPECT_EQ(EntriesOf(*other_).frequencyRows[6], c.openedFrequency);
  EXPECT_EQ(EntriesOf(*other_).frequencyRows[6], other_->Sheets().StringGrid2.Cell(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Separators, DesignFileBetweenLocales,
    ::testing::Values(LocaleCase{"CommaToPoint", kComma, kPoint, "19,5", "19.5", "261.63"},
                      LocaleCase{"PointToComma", kPoint, kComma, "19.5", "19,5", "261,63"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFileCase {
  const char* name;
  const char* file;      // in the test's folder
  std::string contents;  // written there unless the case makes the file otherwise
  const char* message;
};

class BadDesignFile : public DesignFileWindowTest,
                      public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadDesignFile, IsToldOfAndChangesNothing) {
  const BadFileCase& c = GetParam();
  EnterWorkedDesignOnParameters();
  savePath_ = Path("kept.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const DesignEntries before = EntriesOf(*form_);
  const QString path = Path(QString::fromUtf8(c.file));
  if (c.contents == "<folder>") {
    ASSERT_TRUE(QDir().mkpath(path));
  } else if (c.contents != "<none>") {
    WriteAll(path, c.contents);
  }

  openPath_ = path;
  Trigger(*form_, "ActionOpenDesign");

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, "Sorvel");
  EXPECT_EQ(Messages()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(Utf8(Messages()[0].text), c.message);
  EXPECT_EQ(EntriesOf(*form_), before);
  EXPECT_EQ(CheckedHoleCount(*form_), 6);

  // The current file is still the one saved before.
  Retype("Edit1", "20");
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(FileEntries(Path("kept.sorvel")).bore, "20");
}

const std::string kGoodHead =
    R"({"format": "sorvel-design", "version": 1, "decimalSeparator": ".", "bore": "19",
    "wall": "3", "blowingHole": "10", "firstNote": 48,
    "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
    "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""], )";

INSTANTIATE_TEST_SUITE_P(
    Files, BadDesignFile,
    ::testing::Values(
        BadFileCase{"NotJson", "notes.sorvel", "Внутренний диаметр 19 мм",
                    "Не удалось открыть проект «notes.sorvel»: файл повреждён или это не проект "
                    "Sorvel !"},
        BadFileCase{"Truncated", "cut.sorvel", kGoodHead + R"("holeCount": )",
                    "Не удалось открыть проект «cut.sorvel»: файл повреждён или это не проект "
                    "Sorvel !"},
        BadFileCase{"UnknownVersion", "new.sorvel",
                    R"({"format": "sorvel-design", "version": 2, "holeCount": 6})",
                    "Не удалось открыть проект «new.sorvel»: неизвестная версия проекта 2 !"},
        BadFileCase{"HoleCountTwelve", "twelve.sorvel", kGoodHead + R"("holeCount": 12})",
                    "Не удалось открыть проект «twelve.sorvel»: неверное количество тоновых "
                    "отверстий 12 !"},
        BadFileCase{"WrongType", "typed.sorvel", kGoodHead + R"("holeCount": "7"})",
                    "Не удалось открыть проект «typed.sorvel»: файл повреждён (поле «holeCount») "
                    "!"},
        BadFileCase{"TooLarge", "big.sorvel",
                    kGoodHead + R"("holeCount": 7})" + std::string(kMaxDesignFileBytes, ' '),
                    "Не удалось открыть проект «big.sorvel»: файл слишком велик для проекта !"},
        BadFileCase{"Missing", "gone.sorvel", "<none>",
                    "Не удалось открыть проект «gone.sorvel»: такого файла нет !"},
        BadFileCase{"AFolder", "folder.sorvel", "<folder>",
                    "Не удалось открыть проект «folder.sorvel»: файл не читается !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFileWindowTest, FailedSaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  EnterWorkedDesignOnParameters();
  const QString folder = Path("locked");
  ASSERT_TRUE(QDir().mkpath(folder));
  savePath_ = folder + "/whistle.sorvel";
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string old = ReadAll(savePath_);
  ASSERT_EQ(FileEntries(savePath_), WorkedEntries());

  Retype("Edit1", "25");
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  {
    const HeldToFolderPermissions held;
    Trigger(*form_, "ActionSaveDesign");
  }
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «whistle.sorvel»: запись в эту папку невозможна, "
            "прежний файл не изменён !");
  EXPECT_EQ(ReadAll(savePath_), old);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"whistle.sorvel"});
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "25");
}

TEST_F(DesignFileWindowTest, ClosingKeepsTheLastDesignWhichTheNextWindowOpensOnlyWhenAsked) {
  EnterWorkedDesignOnParameters();
  Retype("Edit1", "18");
  form_->close();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(QFile::exists(Path("data/last.sorvel")));

  other_ = MakeForm();
  EXPECT_EQ(FindIn<QLineEdit>(*other_, "Edit1")->text(), "");
  EXPECT_EQ(CheckedHoleCount(*other_), 0);

  Trigger(*other_, "ActionOpenLastDesign");
  EXPECT_TRUE(Messages().empty());
  DesignEntries expected = WorkedEntries();
  expected.bore = "18";
  EXPECT_EQ(EntriesOf(*other_), expected);
  EXPECT_EQ(CheckedHoleCount(*other_), 6);

  // The kept copy is not the maker's file: saving asks where to.
  savePath_ = Path("mine.sorvel");
  Trigger(*other_, "ActionSaveDesign");
  EXPECT_EQ(suggestedPaths_.size(), 1u);
  EXPECT_EQ(FileEntries(Path("mine.sorvel")), expected);
}

TEST_F(DesignFileWindowTest, NoLastDesignYetIsToldOf) {
  Trigger(*form_, "ActionOpenLastDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), "Последнего проекта ещё нет !");
  EXPECT_EQ(Messages()[0].icon, QMessageBox::NoIcon);
}

TEST_F(DesignFileWindowTest, DamagedLastDesignIsToldOfAsTheLastDesign) {
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  WriteAll(Path("data/last.sorvel"), "{\"format\": \"sorvel-design\", \"vers");
  Trigger(*form_, "ActionOpenLastDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось открыть последний проект: файл повреждён или это не проект Sorvel !");
}

TEST_F(DesignFileWindowTest, DesignNamedAtStartOpensBeforeTheWindowShows) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("start.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");

  other_ = MakeForm();
  other_->OpenDesignAtStart(Path("start.sorvel"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(EntriesOf(*other_), WorkedEntries());
  // It is the current file: Save writes there without asking.
  Trigger(*other_, "ActionSaveDesign");
  EXPECT_EQ(suggestedPaths_.size(), 1u);
}

TEST_F(DesignFileWindowTest, BadFileNamedAtStartIsToldOfAndTheWindowOpensAsAlways) {
  WriteAll(Path("bad.sorvel"), "[]");
  other_ = MakeForm();
  other_->OpenDesignAtStart(Path("bad.sorvel"));

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось открыть проект «bad.sorvel»: файл повреждён или это не проект Sorvel !");
  EXPECT_EQ(FindIn<QLineEdit>(*other_, "Edit1")->text(), "");
  EXPECT_EQ(CheckedHoleCount(*other_), 0);
  EXPECT_EQ(other_->ActivePageIndex(), kParametersPage);
  EXPECT_EQ(other_->Sheets().StringGrid2.Cell(0, 0), "C4");
  EXPECT_EQ(FindIn<QTableView>(*other_, "StringGrid1")->model()->rowCount(), 2);
}

}  // namespace
}  // namespace sorvel

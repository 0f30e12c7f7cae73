// Keeping and opening designs as the maker does it: entries typed and picked in the real
// window, the corner menu's actions triggered by name, the file dialogs answered by the test,
// message boxes answered by the recorder. Files go to a folder of the test's own, and the
// last design to another; the program's data folder is never touched.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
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

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheets/file/DesignFile.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DesignEntries.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/FullDisk.h"
#include "tests/ui/QtPrinters.h"
#include "tests/ui/WindowTest.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/WholeFile.h"
#include "ui/pages/Main.h"
#include "ui/pages/SpinButton.h"

namespace sorvel {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "\u00a0"};

// What Windows has not: the pipes, symbolic links and devices among files, and names that are
// bytes rather than UTF-16 (the disk filled by RLIMIT_FSIZE is tests/ui/FullDisk.h's). Its own
// faults are tested below.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << (why)
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(why)
#endif

#ifdef _WIN32
// Windows keeps who may write into a folder in its access list, which Wine, run as root,
// does not hold to; where it does not, the test says so and is skipped.
class HeldToFolderPermissions {
 public:
  HeldToFolderPermissions() {}  // user-provided, so that holding one is no unused variable
};
#else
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
#endif

bool IsPipe([[maybe_unused]] const QString& path) {
#ifdef _WIN32
  return false;
#else
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
#endif
}

// A pipe by that name, where the system has them.
bool MakePipe([[maybe_unused]] const QString& path) {
#ifdef _WIN32
  return false;
#else
  return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#endif
}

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
    actions->askOpenPath = [this](const QString& folder) {
      ++openDialogs_;
      openFolders_.push_back(folder);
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

  void ChooseHoleCountFromParameters(int holes) {
    ClickTab(kParametersPage);
    ChooseHoleCount(holes);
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

  static DesignEntries EntriesOf(TMainForm& form) { return CaptureEntries(form.Bench(), form); }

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
  std::vector<QString> openFolders_;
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
  EXPECT_EQ(form_->Bench().Design().HoleCount, 0);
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
  EXPECT_EQ(EntriesOf(*other_).frequencyRows[6], other_->Bench().Sheets().noteList.Cell(1, 0));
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
  if (c.contents == "<pipe>" || c.contents.starts_with("<link")) {
    SKIP_ON_WINDOWS("Windows has no pipes among files, and QFile::link makes a shortcut there");
  }
  if (c.contents == "<folder>") {
    ASSERT_TRUE(QDir().mkpath(path));
  } else if (c.contents == "<pipe>") {
    ASSERT_TRUE(MakePipe(path));
  } else if (c.contents == "<link to itself>") {
    ASSERT_TRUE(QFile::link(path, path));
  } else if (c.contents == "<link to a device>") {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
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
                    R"({"format": "sorvel-design", "version": 3, "holeCount": 6})",
                    "Не удалось открыть проект «new.sorvel»: неизвестная версия проекта 3 !"},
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
                    "Не удалось открыть проект «folder.sorvel»: файл не читается !"},
        // Opening a pipe waited for a writer, and the window with it, for good.
        BadFileCase{"APipe", "pipe.sorvel", "<pipe>",
                    "Не удалось открыть проект «pipe.sorvel»: файл не читается !"},
        // A device read as a file of a mebibyte of zeros, too large for a design.
        BadFileCase{"ADevice", "zero.sorvel", "<link to a device>",
                    "Не удалось открыть проект «zero.sorvel»: файл не читается !"},
        // A link that leads round to itself was said to be no file at all.
        BadFileCase{"ALinkLoop", "loop.sorvel", "<link to itself>",
                    "Не удалось открыть проект «loop.sorvel»: символьные ссылки на файл "
                    "замыкаются в кольцо !"},
        // The edit box cut a longer bore short without a word.
        BadFileCase{"BoreLongerThanItsEditBox", "long.sorvel",
                    [] {
                      DesignEntries entries;
                      entries.bore = std::string(32768, '1');
                      return WriteDesignFile(entries);
                    }(),
                    "Не удалось открыть проект «long.sorvel»: файл повреждён (поле «bore») !"},
        BadFileCase{"GarbageAfterAZeroByte", "zero-byte.sorvel",
                    WriteDesignFile(DesignEntries{}) + std::string("\0garbage", 8),
                    "Не удалось открыть проект «zero-byte.sorvel»: файл повреждён или это не "
                    "проект Sorvel !"}),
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
#ifdef _WIN32
  if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
    probe.close();
    probe.remove();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "this Windows writes into the folder all the same (Wine run as root)";
  }
#endif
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

// A quarter-comma meantone (the format's own example pitches) as a Scala file, under
// `commentBytes` of comment lines and with `description` on its description line.
std::string MeantoneScale(std::size_t commentBytes, const std::string& description) {
  std::string text;
  const std::string line = "! " + std::string(77, '-') + "\n";  // 80 bytes a line
  while (text.size() + line.size() <= commentBytes) {
    text += line;
  }
  if (commentBytes >= text.size() + 2) {
    text += "!" + std::string(commentBytes - text.size() - 2, '~') + "\n";
  }
  text += description +
          "\n12\n76.049\n193.15686\n310.26471\n5/4\n503.42157\n579.47057\n"
          "696.57843\n25/16\n889.73529\n1006.84314\n1082.89214\n2/1\n";
  return text;
}

// The design's text with no line breaks and no indentation: JSON as compact as a program other
// than Sorvel may write it. A text inside holds no line break of its own, JSON escapes them.
std::string Compact(const std::string& text) {
  std::string compact;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n') {
      compact += text[at];
      continue;
    }
    while (at + 1 < text.size() && text[at + 1] == ' ') {
      ++at;
    }
  }
  return compact + "\n";
}

TuningSystem ScaleSystem(const std::string& text) {
  TuningSystem system;
  system.fromScala = true;
  system.scala = ScalaText{"meantone.scl", text};
  return system;
}

// A design holding a meantone scale under 1 041 614 bytes of comments used to be saved as
// 1 055 662 bytes without a word, and then refused as too large, the last design kept on closing
// too. The scale is kept without its comments: the file opens, with the same scale and name.
TEST_F(DesignFileWindowTest, AScaleUnderAMegabyteOfCommentsIsSavedWithoutThemAndOpens) {
  EnterWorkedDesignOnParameters();
  const std::string scale = MeantoneScale(1041614, "Quarter-comma meantone");
  ASSERT_EQ(std::count(scale.begin(), scale.end(), '!'), 13021);
  form_->Bench().Tuning().Choose(ScaleSystem(scale));
  savePath_ = Path("meantone.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_TRUE(Messages().empty());
  const std::string saved = ReadAll(savePath_);
  EXPECT_LT(saved.size(), 8192u);
  const TuningSystem kept = FileEntries(savePath_).tuning;
  ASSERT_TRUE(kept.scala.has_value());
  EXPECT_EQ(kept.scala->fileName, "meantone.scl");
  EXPECT_EQ(kept.scala->text,
            std::string("Quarter-comma meantone\n12\n76.049\n193.15686\n310.26471\n"
                        "5/4\n503.42157\n579.47057\n696.57843\n25/16\n"
                        "889.73529\n1006.84314\n1082.89214\n2/1\n"));
  EXPECT_FALSE(form_->isWindowModified());

  form_->close();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FileEntries(Path("data/last.sorvel")).tuning, kept);
}

// What no Sorvel would open again is not kept: a scale whose description alone is a megabyte
// leaves the design's file, and the last design kept on closing, as they were.
TEST_F(DesignFileWindowTest, ADesignTooLargeToOpenAgainIsNotSavedAndTheOldFilesStay) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string old = ReadAll(savePath_);
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  WriteAll(Path("data/last.sorvel"), old);

  form_->Bench().Tuning().Choose(
      ScaleSystem(MeantoneScale(0, std::string(kMaxDesignFileBytes - 200, 'x'))));
  Trigger(*form_, "ActionSaveDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «whistle.sorvel»: проект больше 1 МБ и не открылся бы "
            "снова, прежний файл не изменён !");
  EXPECT_EQ(ReadAll(savePath_), old);
  EXPECT_TRUE(form_->isWindowModified());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"whistle.sorvel"});

  // Closing asks to save, the save fails as before, and the window stays; told to go without
  // saving, it keeps no last design it could not open.
  recorder_.AnswerNextWith(QStringLiteral("Не сохранять"));
  form_->close();
  EXPECT_EQ(ReadAll(Path("data/last.sorvel")), old);
}

// A design read at exactly the limit, written as compactly as JSON allows, used to be written
// back laid out, past the limit, over the file it came from.
TEST_F(DesignFileWindowTest, ADesignReadAtTheLimitIsNotWrittenBackPastIt) {
  DesignEntries entries = WorkedEntries();
  entries.tuning = ScaleSystem(MeantoneScale(0, "x"));
  const std::size_t compact = Compact(WriteDesignFile(entries)).size();
  entries.tuning.scala->text =
      MeantoneScale(0, std::string(kMaxDesignFileBytes - compact + 1, 'x'));
  const std::string atLimit = Compact(WriteDesignFile(entries));
  ASSERT_EQ(atLimit.size(), kMaxDesignFileBytes);
  const QString path = Path("limit.sorvel");
  WriteAll(path, atLimit);
  openPath_ = path;
  Trigger(*form_, "ActionOpenDesign");
  ASSERT_TRUE(Messages().empty());
  Retype("Edit1", "18");
  Trigger(*form_, "ActionSaveDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «limit.sorvel»: проект больше 1 МБ и не открылся бы "
            "снова, прежний файл не изменён !");
  EXPECT_EQ(ReadAll(path), atLimit);
}

// A design file another program replaced while it was open used to be written over by Ctrl+S
// without a word. It is asked about; «Отмена» leaves the other program's file, «Перезаписать»
// writes the design, and the next save, the file being ours again, asks nothing.
TEST_F(DesignFileWindowTest, AFileReplacedOnTheDiskIsAskedAboutBeforeItIsWrittenOver) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  ASSERT_TRUE(Messages().empty());

  DesignEntries theirs = WorkedEntries();
  theirs.bore = "21.5";
  const std::string theirBytes = WriteDesignFile(theirs);
  WriteAll(Path("theirs.tmp"), theirBytes);
  ASSERT_TRUE(QFile::remove(savePath_));
  ASSERT_TRUE(QFile::rename(Path("theirs.tmp"), savePath_));

  const QString question = QString::fromUtf8(
      "Файл «whistle.sorvel» изменён на диске другой программой после того, как его открыли "
      "или сохранили здесь. Записать проект поверх него?");
  Retype("Edit1", "18");
  recorder_.AnswerNextWith(QStringLiteral("Отмена"));
  Trigger(*form_, "ActionSaveDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, question);
  EXPECT_EQ(ReadAll(savePath_), theirBytes);
  EXPECT_TRUE(form_->isWindowModified());

  recorder_.AnswerNextWith(QStringLiteral("Перезаписать"));
  Trigger(*form_, "ActionSaveDesign");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].text, question);
  DesignEntries ours = WorkedEntries();
  ours.bore = "18";
  EXPECT_EQ(FileEntries(savePath_), ours);

  Retype("Edit1", "17");
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(Messages().size(), 2u) << "our own save is no other program's";

  // Written again in place, longer, by another program: asked again.
  WriteAll(savePath_, theirBytes + "\n\n");
  Retype("Edit1", "16");
  recorder_.AnswerNextWith(QStringLiteral("Отмена"));
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_EQ(ReadAll(savePath_), theirBytes + "\n\n");
}

// A file cut short, last written `minutesAgo`.
void WriteOlder(const QString& path, int minutesAgo) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write("{\"format\": \"sorvel-design\", \"ver");
  ASSERT_TRUE(file.flush());
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                               QFileDevice::FileModificationTime));
}

// A save killed with kill -9 left its hidden file beside the design for good. The next save into
// the folder clears those that are stale: ours by name, untouched for five minutes, and of a
// process that is gone (no process has a number as high as 2147483646). A fresh one, one of a
// running Sorvel (this test's own), and any other file stay.
TEST_F(DesignFileWindowTest, ASaveClearsTheStaleHiddenFilesOfSavesCutShort) {
  const QString ours = QString::number(QCoreApplication::applicationPid());
  const QStringList kept = {".sorvel-2147483646-1.tmp", ".sorvel-" + ours + "-99.tmp",
                            ".sorvel-x-1.tmp", "notes.tmp", ".other-2147483646-0.tmp"};
  WriteOlder(Path(".sorvel-2147483646-0.tmp"), 10);
  WriteOlder(Path(".sorvel-2147483646-1.tmp"), 1);
  for (const QString& name : kept.mid(1)) {
    WriteOlder(Path(name), 10);
  }
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_TRUE(Messages().empty());
  QStringList expected = kept;
  expected << "whistle.sorvel";
  expected.sort();
  QStringList found = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  found.sort();
  EXPECT_EQ(found, expected);

  EXPECT_EQ(TemporaryWriterOf(".sorvel-123-4.tmp"), 123u);
  for (const char* other : {".sorvel--4.tmp", ".sorvel-123-.tmp", ".sorvel-123.tmp",
                            ".sorvel-1-2-3.tmp", ".sorvel-12345678901-0.tmp", "sorvel-1-2.tmp"}) {
    EXPECT_FALSE(TemporaryWriterOf(other).has_value()) << other;
  }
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
  EXPECT_EQ(other_->Bench().Sheets().noteList.Cell(0, 0), "C4");
  EXPECT_EQ(FindIn<QTableView>(*other_, "StringGrid1")->model()->rowCount(), 2);
}

// Saving onto a full disk: the disk filled as the new file was written beside the old one.
struct FullDiskCase {
  const char* name;
  const char* action;
  const char* target;  // the file the save goes to
  const char* message;
};

class SaveOntoAFullDisk : public DesignFileWindowTest,
                          public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(SaveOntoAFullDisk, KeepsEveryFileAsItWasAndSaysSo) {
  const FullDiskCase& c = GetParam();
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  WriteAll(Path("other.sorvel"), WriteDesignFile(DesignEntries{}));
  const std::string whistle = ReadAll(Path("whistle.sorvel"));
  const std::string other = ReadAll(Path("other.sorvel"));
  const QStringList files = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);

  Retype("Edit1", "25");
  savePath_ = Path(QString::fromUtf8(c.target));
  {
    const testing::FullDisk full(100);
    SORVEL_ASSERT_DISK_FILLED(full);
    Trigger(*form_, c.action);
  }

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), c.message);
  EXPECT_EQ(ReadAll(Path("whistle.sorvel")), whistle);
  EXPECT_EQ(ReadAll(Path("other.sorvel")), other);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), files);
  EXPECT_EQ(form_->windowTitle(), "whistle.sorvel[*] — Sorvel");
  EXPECT_TRUE(form_->isWindowModified());

  // The file that failed did not become the design's: Save goes on to the one before.
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(FileEntries(Path("whistle.sorvel")).bore, "25");
  EXPECT_EQ(ReadAll(Path("other.sorvel")), other);
  EXPECT_FALSE(form_->isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveOntoAFullDisk,
    ::testing::Values(
        FullDiskCase{"IntoTheCurrentFile", "ActionSaveDesign", "unused.sorvel",
                     "Не удалось сохранить проект «whistle.sorvel»: на диске нет места, прежний "
                     "файл не изменён !"},
        FullDiskCase{"AsAnotherFile", "ActionSaveDesignAs", "other.sorvel",
                     "Не удалось сохранить проект «other.sorvel»: на диске нет места, прежний "
                     "файл не изменён !"},
        FullDiskCase{"AsANewFile", "ActionSaveDesignAs", "new.sorvel",
                     "Не удалось сохранить проект «new.sorvel»: на диске нет места, прежний "
                     "файл не изменён !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFileWindowTest, ClosingOntoAFullDiskKeepsTheOlderLastDesign) {
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  const std::string older = WriteDesignFile(WorkedEntries());
  WriteAll(Path("data/last.sorvel"), older);
  Retype("Edit1", "18");
  {
    const testing::FullDisk full(100);
    SORVEL_ASSERT_DISK_FILLED(full);
    form_->close();
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(ReadAll(Path("data/last.sorvel")), older);
  EXPECT_EQ(QDir(Path("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"last.sorvel"});
}

// What the name to save to is, and what the maker is told.
struct UnsavableCase {
  const char* name;
  const char* file;
  const char* makes;  // "<read-only>", "<pipe>" or "<folder>"
  const char* message;
};

class UnsavableFile : public DesignFileWindowTest,
                      public ::testing::WithParamInterface<UnsavableCase> {};

TEST_P(UnsavableFile, IsLeftAsItWasAndToldOf) {
  const UnsavableCase& c = GetParam();
  EnterWorkedDesignOnParameters();
  const QString path = Path(QString::fromUtf8(c.file));
  const std::string old = WriteDesignFile(DesignEntries{});
  if (std::string_view(c.makes) == "<read-only>") {
    WriteAll(path, old);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  } else if (std::string_view(c.makes) == "<pipe>") {
    SKIP_ON_WINDOWS("Windows has no pipes among files");
    ASSERT_TRUE(MakePipe(path));
  } else {
    ASSERT_TRUE(QDir().mkpath(path));
  }

  savePath_ = path;
  {
    const HeldToFolderPermissions held;
    Trigger(*form_, "ActionSaveDesignAs");
  }

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), c.message);
  if (std::string_view(c.makes) == "<read-only>") {
    EXPECT_EQ(ReadAll(path), old);
  } else if (std::string_view(c.makes) == "<pipe>") {
    EXPECT_TRUE(IsPipe(path));
  } else {
    EXPECT_TRUE(QFileInfo(path).isDir());
  }
  EXPECT_EQ(form_->windowTitle(), "Sorvel");
  // Nothing was left beside it.
  EXPECT_EQ(QDir(folder_.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QString::fromUtf8(c.file)});
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnsavableFile,
    ::testing::Values(
        // A file made read-only in a writable folder was said to be in an unwritable folder.
        UnsavableCase{"ReadOnly", "locked.sorvel", "<read-only>",
                      "Не удалось сохранить проект «locked.sorvel»: файл только для чтения, "
                      "прежний файл не изменён !"},
        UnsavableCase{"APipe", "pipe.sorvel", "<pipe>",
                      "Не удалось сохранить проект «pipe.sorvel»: под этим именем не файл, а "
                      "папка или устройство, прежний файл не изменён !"},
        UnsavableCase{"AFolder", "folder.sorvel", "<folder>",
                      "Не удалось сохранить проект «folder.sorvel»: под этим именем не файл, а "
                      "папка или устройство, прежний файл не изменён !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFileWindowTest, APipeWhereTheLastDesignIsKeptNeverHoldsTheWindow) {
  SKIP_ON_WINDOWS("Windows has no pipes among files");
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  ASSERT_TRUE(MakePipe(Path("data/last.sorvel")));
  EnterWorkedDesignOnParameters();

  Trigger(*form_, "ActionOpenLastDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), "Не удалось открыть последний проект: файл не читается !");
  EXPECT_EQ(EntriesOf(*form_), WorkedEntries());

  form_->close();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(IsPipe(Path("data/last.sorvel")));
}

TEST_F(DesignFileWindowTest, APipeNamedAtStartIsToldOf) {
  SKIP_ON_WINDOWS("Windows has no pipes among files");
  ASSERT_TRUE(MakePipe(Path("pipe.sorvel")));
  other_ = MakeForm();
  other_->OpenDesignAtStart(Path("pipe.sorvel"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось открыть проект «pipe.sorvel»: файл не читается !");
}

// A name from the command line is bytes; as text, one that is not UTF-8 named no file.
TEST_F(DesignFileWindowTest, FileNamedAtStartInBytesThatAreNotUtf8Opens) {
  SKIP_ON_WINDOWS("Windows names files in UTF-16, never in bytes");
  const QByteArray name = QFile::encodeName(folder_.path()) + "/fl\xf6te.sorvel";
  {
    std::ofstream file(name.toStdString(), std::ios::binary);
    file << WriteDesignFile(WorkedEntries());
  }
  other_ = MakeForm();
  other_->OpenDesignAtStart(std::filesystem::path(name.toStdString()));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(EntriesOf(*other_), WorkedEntries());
  EXPECT_EQ(other_->windowTitle(), QStringLiteral("fl\ufffdte.sorvel[*] — Sorvel"));

  // Save writes back to that very file.
  FindIn<QLineEdit>(*other_, "Edit2")->setText(QStringLiteral("2"));
  Trigger(*other_, "ActionSaveDesign");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(suggestedPaths_.empty());
  std::ifstream file(name.toStdString(), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  DesignEntries expected = WorkedEntries();
  expected.wall = "2";
  EXPECT_EQ(std::get<DesignEntries>(ReadDesignFile(saved)), expected);

  // A name like it that is not there is told of as missing, shown as best it can be.
  other_->OpenDesignAtStart(std::filesystem::path(
      (QFile::encodeName(folder_.path()) + "/gone\xf6.sorvel").toStdString()));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QStringLiteral("Не удалось открыть проект «gone\ufffd.sorvel»: такого файла нет !"));
}

TEST_F(DesignFileWindowTest, TitleNamesTheOpenDesignAndMarksItsChanges) {
  EXPECT_EQ(form_->windowTitle(), "Sorvel");
  EnterWorkedDesignOnParameters();
  EXPECT_FALSE(form_->isWindowModified());
  savePath_ = Path("свисток.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_EQ(form_->windowTitle(), "свисток.sorvel[*] — Sorvel");
  EXPECT_FALSE(form_->isWindowModified());

  Retype("Edit1", "20");
  EXPECT_TRUE(form_->isWindowModified());
  // Typed back as it was, the design is the file's again.
  Retype("Edit1", "19");
  EXPECT_FALSE(form_->isWindowModified());
  TypeIntoCell("StringGrid1", 1, 3, "7");
  EXPECT_TRUE(form_->isWindowModified());
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_FALSE(form_->isWindowModified());

  // The first note of the note list is an entry too.
  ClickTab(kFrequenciesPage);
  QTest::mouseClick(Find<SpinButton>("SpinButton1")->UpButton(), Qt::LeftButton);
  EXPECT_TRUE(form_->isWindowModified());
  QTest::mouseClick(Find<SpinButton>("SpinButton1")->DownButton(), Qt::LeftButton);
  EXPECT_FALSE(form_->isWindowModified());
  ChooseHoleCountFromParameters(7);
  EXPECT_TRUE(form_->isWindowModified());

  // Another file opened names itself; the last design is no file of the maker's.
  Trigger(*form_, "ActionSaveDesign");
  WriteAll(Path("other.sorvel"), WriteDesignFile(DesignEntries{}));
  openPath_ = Path("other.sorvel");
  Trigger(*form_, "ActionOpenDesign");
  EXPECT_EQ(form_->windowTitle(), "other.sorvel[*] — Sorvel");
  EXPECT_FALSE(form_->isWindowModified());
  form_->close();
  other_ = MakeForm();
  Trigger(*other_, "ActionOpenLastDesign");
  EXPECT_EQ(other_->windowTitle(), "Sorvel");
  EXPECT_TRUE(Messages().empty());
}

// Closing, or opening another design, with changes to the maker's file unsaved.
struct UnsavedCase {
  const char* name;
  const char* answer;
  const char* leaving;  // "close", "open" or "open last"
  bool left;            // the window closed, or the other design opened
  bool saved;           // the changes went to the file
};

class UnsavedChanges : public DesignFileWindowTest,
                       public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChanges, AreAskedAbout) {
  const UnsavedCase& c = GetParam();
  ASSERT_TRUE(QDir().mkpath(Path("data")));
  const std::string olderLast = WriteDesignFile(DesignEntries{});
  WriteAll(Path("data/last.sorvel"), olderLast);
  DesignEntries other = WorkedEntries();
  other.bore = "16";
  WriteAll(Path("other.sorvel"), WriteDesignFile(other));
  EnterWorkedDesignOnParameters();
  savePath_ = Path("a.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  Retype("Edit1", "21");
  DesignEntries changed = WorkedEntries();
  changed.bore = "21";

  recorder_.AnswerNextWith(QString::fromUtf8(c.answer));
  openPath_ = Path("other.sorvel");
  const std::string_view leaving = c.leaving;
  if (leaving == "close") {
    form_->close();
  } else {
    Trigger(*form_, leaving == "open" ? "ActionOpenDesign" : "ActionOpenLastDesign");
  }

  ASSERT_GE(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), "Сохранить изменения в «a.sorvel»?");
  EXPECT_EQ(Messages()[0].caption, "Sorvel");
  EXPECT_EQ(Messages()[0].modality, Qt::ApplicationModal);
  QStringList buttons = Messages()[0].buttons;
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Не сохранять", "Отмена", "Сохранить"}));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(FileEntries(Path("a.sorvel")), c.saved ? changed : WorkedEntries());

  if (leaving == "close") {
    EXPECT_EQ(form_->isVisible(), !c.left);
    EXPECT_EQ(FileEntries(Path("data/last.sorvel")), c.left ? changed : DesignEntries{});
  } else {
    EXPECT_EQ(openDialogs_, c.left && leaving == "open" ? 1 : 0);
    const DesignEntries opened = leaving == "open" ? other : DesignEntries{};
    EXPECT_EQ(EntriesOf(*form_), c.left ? opened : changed);
    EXPECT_EQ(ReadAll(Path("data/last.sorvel")), olderLast);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChanges,
    ::testing::Values(UnsavedCase{"SavedOnClosing", "Сохранить", "close", true, true},
                      UnsavedCase{"LeftOnClosing", "Не сохранять", "close", true, false},
                      UnsavedCase{"CancelledClosing", "Отмена", "close", false, false},
                      UnsavedCase{"SavedOnOpening", "Сохранить", "open", true, true},
                      UnsavedCase{"LeftOnOpening", "Не сохранять", "open", true, false},
                      UnsavedCase{"CancelledOpening", "Отмена", "open", false, false},
                      UnsavedCase{"SavedOnOpeningTheLast", "Сохранить", "open last", true, true},
                      UnsavedCase{"CancelledOpeningTheLast", "Отмена", "open last", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFileWindowTest, ASaveThatFailsOnClosingKeepsTheWindowOpen) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("a.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string saved = ReadAll(Path("a.sorvel"));
  Retype("Edit1", "21");

  recorder_.AnswerNextWith(QStringLiteral("Сохранить"));
  {
    const testing::FullDisk full(100);
    SORVEL_ASSERT_DISK_FILLED(full);
    form_->close();
  }

  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Utf8(Messages()[1].text),
            "Не удалось сохранить проект «a.sorvel»: на диске нет места, прежний файл не "
            "изменён !");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(ReadAll(Path("a.sorvel")), saved);
  EXPECT_FALSE(QFile::exists(Path("data/last.sorvel")));
  EXPECT_TRUE(form_->isWindowModified());
}

TEST_F(DesignFileWindowTest, NothingIsAskedWithoutChangesOrWithoutAFile) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("a.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  WriteAll(Path("other.sorvel"), WriteDesignFile(DesignEntries{}));
  openPath_ = Path("other.sorvel");
  Trigger(*form_, "ActionOpenDesign");
  Trigger(*form_, "ActionOpenLastDesign");  // none kept yet: told of, not asked
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text), "Последнего проекта ещё нет !");

  // A design with no file of the maker's closes without a word, as it always did.
  other_ = MakeForm();
  FindIn<QLineEdit>(*other_, "Edit1")->setText(QStringLiteral("17"));
  other_->close();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(FileEntries(Path("data/last.sorvel")).bore, "17");
}

// Every dialog of designs starts in the open design's folder, else the last folder chosen,
// else the maker's documents.
TEST_F(DesignFileWindowTest, DialogsStartWhereTheMakerLastWas) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(QDir().mkpath(Path("first")));
  ASSERT_TRUE(QDir().mkpath(Path("second")));
  EnterWorkedDesignOnParameters();

  Trigger(*form_, "ActionOpenDesign");    // cancelled
  Trigger(*form_, "ActionSaveDesignAs");  // cancelled
  ASSERT_EQ(openFolders_.size(), 1u);
  EXPECT_EQ(openFolders_[0], documents);
  EXPECT_EQ(suggestedPaths_.back(), documents + "/проект.sorvel");

  savePath_ = Path("first/a.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  Trigger(*form_, "ActionOpenDesign");
  EXPECT_EQ(openFolders_.back(), Path("first"));
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_EQ(suggestedPaths_.back(), Path("first/a.sorvel"));

  // The last design has no folder of its own: the folder last chosen.
  form_->close();
  ReopenUnder(kPoint);
  openPath_ = Path("second/none.sorvel");
  Trigger(*form_, "ActionOpenDesign");
  ASSERT_EQ(Messages().size(), 1u);
  Trigger(*form_, "ActionOpenLastDesign");
  openPath_.clear();
  Trigger(*form_, "ActionOpenDesign");
  EXPECT_EQ(openFolders_.back(), Path("second"));
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_EQ(suggestedPaths_.back(), Path("second/проект.sorvel"));
}

// A design saved under the name of a symbolic link goes into the file the link leads to, and
// the link stays: a maker who keeps designs in one folder and links to them from another
// found the link replaced by a plain file when it led to a file not made yet.
TEST_F(DesignFileWindowTest, SavingThroughALinkWritesWhereItLeadsAndKeepsTheLink) {
  SKIP_ON_WINDOWS("QFile::link makes a shortcut on Windows, which no program follows as a link");
  ASSERT_TRUE(QDir().mkpath(Path("kept")));
  WriteAll(Path("kept/made.sorvel"), WriteDesignFile(DesignEntries{}));
  ASSERT_TRUE(QFile::link(QStringLiteral("kept/made.sorvel"), Path("made.sorvel")));
  ASSERT_TRUE(QFile::link(QStringLiteral("kept/new.sorvel"), Path("new.sorvel")));
  EnterWorkedDesignOnParameters();

  for (const char* name : {"made.sorvel", "new.sorvel"}) {
    SCOPED_TRACE(name);
    savePath_ = Path(QString::fromLatin1(name));
    Trigger(*form_, "ActionSaveDesignAs");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(QFileInfo(Path(QString::fromLatin1(name))).isSymLink());
    EXPECT_EQ(FileEntries(Path(QStringLiteral("kept/") + QString::fromLatin1(name))).bore,
              WorkedEntries().bore);
  }
}

TEST_F(DesignFileWindowTest, SaveIntoAFolderThatIsNotThereMakesNothing) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("gone/whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «whistle.sorvel»: такой папки нет, прежний файл не "
            "изменён !");
  EXPECT_FALSE(QFileInfo::exists(Path("gone")));
  EXPECT_EQ(form_->windowTitle(), "Sorvel");
}

// A maker's names are in their own alphabet; on Windows a name that went through the ANSI
// code page came out as question marks, and the design went into another file or none.
TEST_F(DesignFileWindowTest, ANameInAnyAlphabetIsSavedAndOpenedByThatName) {
  const QString name = QString::fromUtf8("флейта ёлка λ.sorvel");
  EnterWorkedDesignOnParameters();
  savePath_ = Path(name);
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  EXPECT_EQ(FileEntries(Path(name)), WorkedEntries());
  EXPECT_EQ(form_->windowTitle(), name + QStringLiteral("[*] — Sorvel"));

  other_ = MakeForm();
  other_->OpenDesignAtStart(Path(name));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(EntriesOf(*other_), WorkedEntries());
  EXPECT_EQ(other_->windowTitle(), name + QStringLiteral("[*] — Sorvel"));
}

// A name as long as a folder holds was lengthened for the file written beside it, which no
// folder then took: the design could not be saved at all. Linux holds 255 bytes a name, which
// is 124 Cyrillic letters of two bytes each and ".sorvel"; Windows holds 255 UTF-16 units, and
// Wine keeps them on a Linux disk in UTF-8, where Latin letters of one byte each fit all 255.
TEST_F(DesignFileWindowTest, ANameAsLongAsTheFolderHoldsIsSavedAndOpened) {
#ifdef _WIN32
  const QString name = QString(248, QLatin1Char('f')) + QStringLiteral(".sorvel");
  ASSERT_EQ(name.size(), 255);
#else
  const QString name = QString(124, QChar(0x0444)) + QStringLiteral(".sorvel");  // ф
  ASSERT_EQ(QFile::encodeName(name).size(), 255);
#endif
  EnterWorkedDesignOnParameters();
  savePath_ = Path(name);
  Trigger(*form_, "ActionSaveDesignAs");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  EXPECT_EQ(FileEntries(Path(name)), WorkedEntries());

  // Saved again over itself, as the next save is.
  Retype("Edit1", "20");
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

  other_ = MakeForm();
  openPath_ = Path(name);
  Trigger(*other_, "ActionOpenDesign");
  EXPECT_TRUE(Messages().empty());
  DesignEntries expected = WorkedEntries();
  expected.bore = "20";
  EXPECT_EQ(EntriesOf(*other_), expected);
}

// The file is the same on every system, to the byte: written in the order and layout
// docs/design-file.md gives, lines ending in a line feed alone, with none of the carriage
// returns a file opened as text gets on Windows.
TEST_F(DesignFileWindowTest, SavedBytesAreTheSameOnEverySystem) {
  const std::string expected = R"({
  "format": "sorvel-design",
  "version": 1,
  "decimalSeparator": ".",
  "bore": "19",
  "wall": "3",
  "holeCount": 6,
  "blowingHole": "10",
  "toneHoleDiameters": [
    "8",
    "8",
    "8",
    "8",
    "8",
    "8",
    "",
    "",
    "",
    "",
    ""
  ],
  "frequencyRows": [
    "493.88",
    "440",
    "392",
    "349.23",
    "329.63",
    "293.66",
    "261.63",
    "",
    "",
    "",
    "",
    ""
  ],
  "firstNote": 48
}
)";
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  form_->close();
  const std::string saved = ReadAll(savePath_);
  EXPECT_EQ(saved.find('\r'), std::string::npos);
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(ReadAll(Path("data/last.sorvel")), expected);
}

#ifdef _WIN32
// Another program holds the design open and shares it with nobody, as a spreadsheet or a
// backup program may: the save must leave the file whole, say why, and leave nothing beside it.
TEST_F(DesignFileWindowTest, AFileAnotherProgramHoldsStaysAsItWas) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("held.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string old = ReadAll(savePath_);
  Retype("Edit1", "25");
  const HANDLE held =
      CreateFileW(QDir::toNativeSeparators(savePath_).toStdWString().c_str(), GENERIC_READ, 0,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Trigger(*form_, "ActionSaveDesign");
  CloseHandle(held);

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «held.sorvel»: файл открыт в другой программе, прежний "
            "файл не изменён !");
  EXPECT_EQ(ReadAll(savePath_), old);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"held.sorvel"});
  EXPECT_TRUE(form_->isWindowModified());

  // Once it is let go, the same save goes through.
  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(FileEntries(savePath_).bore, "25");
}

// A program that holds the design open sharing its reading and writing but not its deleting
// (a viewer, a virus checker, a cloud folder's sync) let the first check through, and the move
// over it then failed: the maker was told the folder could not be written. One that shares
// everything still holds the file open, which Wine, like Windows before its POSIX renames,
// will not write a name over: that save fails at the move itself. Either way the old file
// stays whole, the maker is told it is open elsewhere, and nothing is left beside it.
struct HeldCase {
  const char* name;
  DWORD sharing;
};

class HeldByAnotherProgram : public DesignFileWindowTest,
                             public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldByAnotherProgram, StaysAsItWasAndIsToldOfAsInUse) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("held.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string old = ReadAll(savePath_);
  Retype("Edit1", "25");
  const HANDLE held =
      CreateFileW(QDir::toNativeSeparators(savePath_).toStdWString().c_str(), GENERIC_READ,
                  GetParam().sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Trigger(*form_, "ActionSaveDesign");
  CloseHandle(held);

  const QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  if (Messages().empty() && (GetParam().sharing & FILE_SHARE_DELETE) != 0) {
    // A Windows that writes a name over an open file as Linux does: the save went through,
    // and the other program still reads the old file it opened.
    EXPECT_EQ(FileEntries(savePath_).bore, "25");
    EXPECT_EQ(left, QStringList{"held.sorvel"});
    return;
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «held.sorvel»: файл открыт в другой программе, прежний "
            "файл не изменён !");
  EXPECT_EQ(ReadAll(savePath_), old);
  EXPECT_EQ(left, QStringList{"held.sorvel"});
  EXPECT_TRUE(form_->isWindowModified());

  Trigger(*form_, "ActionSaveDesign");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(FileEntries(savePath_).bore, "25");
}

INSTANTIATE_TEST_SUITE_P(
    Sharing, HeldByAnotherProgram,
    ::testing::Values(HeldCase{"ReadingAndWriting", FILE_SHARE_READ | FILE_SHARE_WRITE},
                      HeldCase{"Everything",
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows' WriteFile as this test program calls it, through its own table of imports, replaced
// for as long as this lives.
class WriteFileReplaced {
 public:
  using Call = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

  explicit WriteFileReplaced(Call with) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + table.VirtualAddress);
         library->Name != 0 && slot_ == nullptr; ++library) {
      const auto* named =
          reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
      auto* bound = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
      for (; named->u1.AddressOfData != 0; ++named, ++bound) {
        if (IMAGE_SNAP_BY_ORDINAL(named->u1.Ordinal)) {
          continue;
        }
        const auto* byName =
            reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + named->u1.AddressOfData);
        if (std::string_view(reinterpret_cast<const char*>(byName->Name)) == "WriteFile") {
          slot_ = bound;
          break;
        }
      }
    }
    if (slot_ != nullptr) {
      Put(reinterpret_cast<ULONG_PTR>(with));
    }
  }
  ~WriteFileReplaced() {
    if (slot_ != nullptr) {
      Put(real_);
    }
  }
  WriteFileReplaced(const WriteFileReplaced&) = delete;
  WriteFileReplaced& operator=(const WriteFileReplaced&) = delete;

  bool Replaced() const { return slot_ != nullptr; }

 private:
  void Put(ULONG_PTR call) {
    DWORD was = 0;
    VirtualProtect(&slot_->u1.Function, sizeof(slot_->u1.Function), PAGE_READWRITE, &was);
    if (real_ == 0) {
      real_ = slot_->u1.Function;
    }
    slot_->u1.Function = call;
    VirtualProtect(&slot_->u1.Function, sizeof(slot_->u1.Function), was, &was);
  }

  IMAGE_THUNK_DATA* slot_ = nullptr;
  ULONG_PTR real_ = 0;
};

int g_writesOfNothing = 0;

// A disk, or a driver of one, that takes no byte and reports success, never failing.
BOOL WINAPI WriteNothing(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
  ++g_writesOfNothing;
  if (written != nullptr) {
    *written = 0;
  }
  return g_writesOfNothing < 1000 ? TRUE : FALSE;
}

// The save asked such a disk again and again for good, and the window hung.
TEST_F(DesignFileWindowTest, ADiskThatWritesNothingIsAFailedWrite) {
  EnterWorkedDesignOnParameters();
  savePath_ = Path("whistle.sorvel");
  Trigger(*form_, "ActionSaveDesignAs");
  const std::string old = ReadAll(savePath_);
  Retype("Edit1", "25");
  g_writesOfNothing = 0;
  {
    const WriteFileReplaced nothing(WriteNothing);
    ASSERT_TRUE(nothing.Replaced());
    Trigger(*form_, "ActionSaveDesign");
  }

  EXPECT_EQ(g_writesOfNothing, 1) << "asked again after it wrote nothing";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Utf8(Messages()[0].text),
            "Не удалось сохранить проект «whistle.sorvel»: ошибка записи на диск, прежний файл "
            "не изменён !");
  EXPECT_EQ(ReadAll(savePath_), old);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"whistle.sorvel"});
}
#endif

}  // namespace
}  // namespace sorvel

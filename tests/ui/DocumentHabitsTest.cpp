// What every document program has, tried in the real window by its keys: a new design, the
// recent designs across a restart, the manual at the section of the window it is asked from,
// the results worked out again from any page or window, and the corner menu from the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <optional>
#include <vector>

#include "sheets/pages/DesignEntries.h"
#include "testing/DesignEntriesPrinter.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/WindowTest.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/KeptChoices.h"
#include "ui/fitting/FittingWindow.h"
#include "ui/help/Manual.h"
#include "ui/pages/MnemonicMenu.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/tuner/TunerWindow.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

class DocumentHabitsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The kept choices in a folder of the test's own, never the maker's.
    KeepChoicesIn(folder_.filePath(QStringLiteral("config")));
    WindowTest::SetUp();
    AnswerDialogs();
    SetManualOpener([this](QWidget*, const QString& anchor) { anchors_.push_back(anchor); });
  }

  void TearDown() override {
    SetManualOpener({});
    WindowTest::TearDown();
    KeepChoicesIn(QString());
  }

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

  // The recent designs' items as the submenu shows them when it opens.
  QList<QAction*> RecentItems() {
    QMenu* menu = Find<QMenu>("RecentDesignsMenu");
    QMetaObject::invokeMethod(menu, "aboutToShow");
    return menu->actions();
  }

  QStringList RecentPaths() {
    QStringList paths;
    for (QAction* item : RecentItems()) {
      paths << item->data().toString();
    }
    return paths;
  }

  DesignEntries Entries() { return CaptureEntries(form_->Bench(), *form_); }

  QTemporaryDir folder_;
  QString savePath_;
  QString openPath_;
  std::vector<QString> anchors_;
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

// --- Recent designs

TEST_F(DocumentHabitsTest, TheLastTenDesignsAreKeptLatestFirstAcrossARestart) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  QStringList saved;
  for (int design = 1; design <= 11; ++design) {
    saved.prepend(
        QFileInfo(Path(QStringLiteral("design-%1.sorvel").arg(design))).absoluteFilePath());
    SaveAs(saved.front());
  }
  // Opening the third latest brings it to the front.
  openPath_ = saved[2];
  Trigger("ActionOpenDesign");
  const QStringList expected = {saved[2], saved[0], saved[1], saved[3], saved[4],
                                saved[5], saved[6], saved[7], saved[8], saved[9]};
  EXPECT_EQ(KeptRecentDesigns(), expected);

  // The next start reads them from the settings file.
  form_ = std::make_unique<TMainForm>();
  form_->show();
  AnswerDialogs();
  EXPECT_EQ(RecentPaths(), expected);
  EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("config/settings.ini"))));

  RecentItems()[3]->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Files()->CurrentPath(), saved[3]);
  EXPECT_EQ(RecentPaths().front(), saved[3]);
}

TEST_F(DocumentHabitsTest, AMissingRecentDesignIsTakenOffTheListWithAWord) {
  SaveAs(Path("a.sorvel"));
  SaveAs(Path("b.sorvel"));
  ASSERT_TRUE(QFile::remove(Path("a.sorvel")));
  TypeInto("Edit1", "19");
  const DesignEntries before = Entries();

  QList<QAction*> items = RecentItems();
  ASSERT_EQ(items.size(), 2);
  items[1]->trigger();

  ASSERT_EQ(Messages().size(), 1u) << "told, and nothing asked";
  EXPECT_EQ(Messages()[0].text,
            QStringLiteral("Файла «%1» больше нет; он убран из недавних проектов.")
                .arg(QDir::toNativeSeparators(QFileInfo(Path("a.sorvel")).absoluteFilePath())));
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(RecentPaths(), QStringList{QFileInfo(Path("b.sorvel")).absoluteFilePath()});
}

TEST_F(DocumentHabitsTest, NoRecentDesignsIsOneItemThatSaysSo) {
  const QList<QAction*> items = RecentItems();
  ASSERT_EQ(items.size(), 1);
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_EQ(items[0]->text(), QStringLiteral("Недавних проектов нет"));
}

// --- The manual

// The anchors GitHub gives the README's headings, written out by hand from its pages.
TEST(ManualTest, EachWindowsSectionIsAHeadingOfItsReadme) {
  struct Case {
    ManualSection section;
    Language language;
    const char* anchor;
  };
  const Case cases[] = {
      {ManualSection::kTemplate, Language::kEnglish, "taking-the-layout-to-the-tube"},
      {ManualSection::kTuningCheck, Language::kEnglish, "the-tuning-check"},
      {ManualSection::kDiameters, Language::kEnglish, "choosing-diameters"},
      {ManualSection::kFitting, Language::kEnglish, "fitting-to-the-real-tube--подгонка-по-трубе"},
      {ManualSection::kTuner, Language::kEnglish, "the-tuner"},
      {ManualSection::kTemplate, Language::kRussian, "как-перенести-расчёт-на-трубку"},
      {ManualSection::kTuningCheck, Language::kRussian, "проверка-строя"},
      {ManualSection::kDiameters, Language::kRussian, "подбор-диаметров"},
      {ManualSection::kFitting, Language::kRussian, "подгонка-по-трубе"},
      {ManualSection::kTuner, Language::kRussian, "тюнер"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor);
    const QString heading = ManualHeading(c.section, c.language);
    EXPECT_EQ(HeadingAnchor(heading), QString::fromUtf8(c.anchor));
    QFile readme(ManualFile(c.language));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << "the manual is found from the build";
    const QString text = QString::fromUtf8(readme.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\n## ") + heading + QLatin1Char('\n')) ||
                text.contains(QStringLiteral("\n### ") + heading + QLatin1Char('\n')));
  }
}

TEST(ManualTest, TheMakersPartLeavesOutBuildingAndDeveloping) {
  const QString readme = QStringLiteral(
      "# Sorvel\nintro\n## Set up and start\n```sh\n## not a heading\n```\nbuild it\n"
      "## Designing a whistle\ntype the bore\n## For developers\nlayers\n");
  EXPECT_EQ(MakersPart(readme), QStringLiteral("# Sorvel\nintro\n## Designing a whistle\n"
                                               "type the bore"));
}

TEST_F(DocumentHabitsTest, F1OpensTheManualAndEachToolWindowItsOwnSection) {
  QTest::keyClick(form_.get(), Qt::Key_F1);
  ASSERT_EQ(anchors_.size(), 1u);
  EXPECT_EQ(anchors_[0], QString()) << "the main window: the manual from its start";

  struct Case {
    const char* action;
    const char* window;
    const char* anchor;
  };
  const Case cases[] = {
      {"ActionShowDrawing", "DrawingWindow", "как-перенести-расчёт-на-трубку"},
      {"ActionTuningCheck", "TuningWindow", "проверка-строя"},
      {"ActionFitToTube", "FittingWindow", "подгонка-по-трубе"},
      {"ActionTuner", "TunerWindow", "тюнер"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    anchors_.clear();
    BackToForm();
    Trigger(c.action);
    auto* window = form_->findChild<QWidget*>(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr);
    Activate(window);
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_EQ(anchors_.size(), 1u);
    EXPECT_EQ(anchors_[0], QString::fromUtf8(c.anchor));
  }
  // The tuning check's second tab chooses the drills.
  auto* tuning = form_->findChild<TuningWindow*>();
  tuning->findChild<QTabWidget*>(QStringLiteral("TuningViews"))->setCurrentIndex(1);
  anchors_.clear();
  Activate(tuning);
  QTest::keyClick(tuning, Qt::Key_F1);
  ASSERT_EQ(anchors_.size(), 1u);
  EXPECT_EQ(anchors_[0], QStringLiteral("подбор-диаметров"));
}

TEST_F(DocumentHabitsTest, TheManualWindowShowsTheSectionWithItsPictures) {
  SetManualOpener({});
  Trigger("ActionFitToTube");
  auto* fitting = form_->findChild<FittingWindow*>();
  Activate(fitting);
  QTest::keyClick(fitting, Qt::Key_F1);
  auto* manual = qobject_cast<QWidget*>(form_->findChild<QWidget*>(QStringLiteral("ManualWindow")));
  ASSERT_NE(manual, nullptr);
  auto* text = manual->findChild<QTextBrowser*>(QStringLiteral("ManualText"));
  ASSERT_NE(text, nullptr);
  QTextDocument* document = text->document();
  EXPECT_FALSE(document->toPlainText().contains(QStringLiteral("Сборка пакета")));
  EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Подгонка по трубе")));
  // The heading carries its anchor, and the view has scrolled down to it.
  bool anchored = false;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      anchored = anchored || fragment.fragment().charFormat().anchorNames().contains(
                                 QStringLiteral("подгонка-по-трубе"));
    }
  }
  EXPECT_TRUE(anchored);
  EXPECT_GT(text->verticalScrollBar()->value(), 0);
  // The pictures are read from beside the README.
  const QVariant picture =
      document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../fitting.png")));
  EXPECT_TRUE(picture.isValid());
  manual->close();
}

// --- Recalculating in place

TEST_F(DocumentHabitsTest, F5WorksTheResultsOutOnThePageShownAndLeavesItShown) {
  EnterWorkedDesign();
  ASSERT_EQ(ActivePage(), kFrequenciesPage);
  QTest::keyClick(form_.get(), Qt::Key_F5);
  EXPECT_EQ(ActivePage(), kFrequenciesPage);
  EXPECT_TRUE(Messages().empty());
  ASSERT_NE(form_->Bench().Calculation().LastSolved(), nullptr);
  EXPECT_EQ(form_->Bench().Sheets().results.Cell(1, 1), testing::kWorkedResults[0][0]);
}

TEST_F(DocumentHabitsTest, F5OverAToolWindowBringsItUpToTheEntries) {
  EnterWorkedDesign();
  Calculate();
  Trigger("ActionShowDrawing");
  auto* drawing = form_->findChild<DrawingWindow*>();
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->Shown(), LayoutAvailability::kCurrent);
  BackToForm();
  ClickTab(kParametersPage);
  ClearEdit("Edit1");
  TypeInto("Edit1", "20");
  ASSERT_EQ(drawing->Shown(), LayoutAvailability::kOutOfDate);

  Activate(drawing);
  QTest::keyClick(drawing, Qt::Key_F5);
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kCurrent);
  EXPECT_EQ(ActivePage(), kParametersPage);
  EXPECT_EQ(form_->Bench().Calculation().LastSolved()->design.BoreDiameter, 20.0);
}

TEST_F(DocumentHabitsTest, F5OnAnEntryThatStopsShowsItsPageAsTheResultsPageDoes) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  ClearEdit("Edit2");
  ClickTab(kFrequenciesPage);
  QTest::keyClick(form_.get(), Qt::Key_F5);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ActivePage(), kParametersPage);
}

// --- The corner menu from the keyboard

TEST(MnemonicsTest, EveryItemGetsALetterOfItsOwnWordStartsFirst) {
  const QStringList texts = {QStringLiteral("Новый проект"), QStringLiteral("Открыть проект…"),
                             QStringLiteral("Печать"), QStringLiteral("Проверка строя"),
                             QStringLiteral("ПП")};
  // Н, О, П by their first letters; «Проверка строя» takes С, the start of its second word;
  // «ПП» has only П, which «Печать» gives up for its Е.
  EXPECT_EQ(MnemonicPositions(texts), (std::vector<int>{0, 0, 1, 9, 0}));
  // Nothing left for a third item of the one letter.
  EXPECT_EQ(MnemonicPositions({QStringLiteral("А"), QStringLiteral("а"), QStringLiteral("Аа")}),
            (std::vector<int>{0, -1, -1}));
}

TEST_F(DocumentHabitsTest, F10OpensTheCornerMenuAndItsLettersChooseItsItems) {
  EnterWorkedDesign();
  QTest::keyClick(form_.get(), Qt::Key_F10);
  auto* menu = qobject_cast<MnemonicMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("CornerMenu"));

  QSet<QChar> letters;
  for (QAction* item : menu->actions()) {
    if (item->isSeparator()) {
      continue;
    }
    SCOPED_TRACE(item->text().toStdString());
    const QChar letter = menu->MnemonicOf(item);
    ASSERT_FALSE(letter.isNull());
    EXPECT_TRUE(item->text().toUpper().contains(letter));
    EXPECT_FALSE(letters.contains(letter)) << "two items share a letter";
    letters.insert(letter);
  }
  auto* recalculate = form_->findChild<QAction*>(QStringLiteral("ActionRecalculate"));
  EXPECT_EQ(recalculate->text(), QStringLiteral("Пересчитать")) << "the text stays as written";
  // A Cyrillic letter as the keyboard sends it: QTest types Latin-1 only.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                   QString(menu->MnemonicOf(recalculate).toLower()));
  QApplication::sendEvent(menu, &letter);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  EXPECT_NE(form_->Bench().Calculation().LastSolved(), nullptr) << "the letter recalculated";
}

}  // namespace
}  // namespace sorvel

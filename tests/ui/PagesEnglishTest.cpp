// The four pages in English: every page, empty and with the worked design calculated, with no
// Russian word left; each caption within its room; a switch on the results page rewording
// the sheet from the record as it stands; and Russian back exactly as it was, nothing typed
// or calculated lost.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>

#include "sheets/pages/ResultsSheetNotes.h"
#include "sheets/texts/PageTexts.h"
#include "tests/ui/EnglishWindow.h"
#include "ui/pages/DiagnosisNote.h"
#include "ui/pages/Glyphs.h"
#include "ui/pages/SheetModel.h"

namespace sorvel::testing {
namespace {

class PagesEnglishTest : public EnglishWindowTest {
 protected:
  // What a maker can read, and where and in what face each caption stands.
  struct Look {
    QStringList texts;
    std::vector<std::pair<QRect, QFont>> labels;
    bool operator==(const Look&) const = default;
  };

  Look LookOfWindow() const {
    Look look{VisibleTexts(form_.get()), {}};
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
      look.labels.emplace_back(label->geometry(), label->font());
    }
    return look;
  }

  void ExpectNoRussian(const char* state) const {
    const QStringList russian = CyrillicTexts(form_.get());
    EXPECT_TRUE(russian.isEmpty()) << state << ":\n" << russian.join('\n').toStdString();
  }

  // Each page opened in turn, the results page by its tab (so that it calculates), and back
  // to the parameters page.
  void ClickEveryPage() {
    for (int page : {kFrequenciesPage, kResultsPage, kAboutPage, kParametersPage}) {
      ClickTab(page);
      if (!Messages().empty()) {
        BackFromMessage();
      }
    }
  }
};

TEST_F(PagesEnglishTest, EveryPageSpeaksEnglishEmptyAndWithTheWorkedDesign) {
  VisitEveryPage();
  ExpectNoRussian("empty");
  EXPECT_EQ(Pages()->tabText(kParametersPage), "Parameters and sizes");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "Bore diameter (mm):");
  EXPECT_EQ(Cell("StringGrid4", 5, 0), "Cut-off frequency");
  EXPECT_EQ(form_->windowTitle(), "Sorvel");

  EnterWorkedDesign();
  ClickEveryPage();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Results(), kWorkedResultRows) << "numbers are the same in every language";
  EXPECT_EQ(Cell("StringGrid3", 0, 6), "Frequency for the open end");
  EXPECT_EQ(Cell("StringGrid4", 0, 8), "Open end");
  ExpectNoRussian("the worked design calculated");
}

// Started with --language en or the kept choice: the window is made while English is spoken.
TEST_F(PagesEnglishTest, AWindowMadeInEnglishSpeaksItFromTheStart) {
  form_ = std::make_unique<TMainForm>();
  form_->show();
  VisitEveryPage();
  ExpectNoRussian("made in English");
  EXPECT_EQ(Cell("StringGrid1", 0, 0), "Hole");
  EXPECT_EQ(Find<QToolButton>("SpeedButton3")->toolTip(), "Pick a whole scale (Ctrl+G)");
}

TEST_F(PagesEnglishTest, AMissingEntryIsToldInEnglish) {
  EnterWorkedDesign();
  ClickTab(kParametersPage);
  ClearEdit("Edit1");
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "The bore of the tube is not given!");
  EXPECT_FALSE(HasCyrillic(Messages()[0].caption));
  EXPECT_EQ(ActivePage(), kParametersPage) << "back to the entry, as in Russian";
  BackFromMessage();
  ExpectNoRussian("after the stop");
}

TEST_F(PagesEnglishTest, TheFrequencyPagesRefusalsAreInEnglish) {
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");  // no hole count chosen yet
  BackFromMessage();
  EnterWorkedDesign();
  // The last note of the list picked for the open end, above every tone hole's.
  ClickCell("StringGrid3", 1, 6);
  ClickCell("StringGrid2", 1, 15);
  PressButton("SpeedButton1");
  BackFromMessage();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text, "The number of tone holes is not chosen!");
  EXPECT_EQ(Messages()[1].text,
            "Wrong frequency: the notes must fall from tone hole 1 to the open end!");
  EXPECT_EQ(Messages()[1].icon, QMessageBox::Critical);
}

// Every caption stands whole in its own face, short of the control beside it; the tabs end
// before the menu button; a speed button holds its picture and caption; a label of a sheet is
// no wider than its column.
TEST_F(PagesEnglishTest, EveryCaptionFitsItsRoomInBothLanguages) {
  VisitEveryPage();
  ChooseHoleCount(11);
  for (const char* language : {"ActionLanguageEnglish", "ActionLanguageRussian"}) {
    ChooseLanguage(language);
    struct Room {
      const char* label;
      int right;  // the left edge of what stands beside it, or the end of its line
    };
    const Room rooms[] = {
        {"Label1", Find<QWidget>("Edit1")->x()},
        {"Label2", Find<QWidget>("Edit2")->x()},
        {"Label3", Find<QWidget>("SpinButton1")->x()},
        {"Label5", Find<QWidget>("Label6")->x()},
        {"Label7", Find<QWidget>("Bevel2")->geometry().right() + 1},
    };
    for (const Room& room : rooms) {
      const QLabel* label = Find<QLabel>(room.label);
      EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
          << language << " " << room.label;
      EXPECT_LE(label->geometry().right(), room.right) << language << " " << room.label;
    }

    const QTabBar* bar = Pages()->tabBar();
    const int tabsEnd = bar->mapTo(form_.get(), bar->tabRect(bar->count() - 1).topRight()).x();
    const QWidget* menu = Find<QWidget>("MenuButton");
    EXPECT_LT(tabsEnd, menu->mapTo(form_.get(), QPoint(0, 0)).x()) << language;
    for (int tab = 0; tab < bar->count(); ++tab) {
      EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
          << language << " tab " << tab;
    }

    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
      const auto* button = Find<QToolButton>(name);
      const int needed =
          kSpeedButtonPictureSize + button->fontMetrics().horizontalAdvance(button->text());
      EXPECT_LT(needed, button->width()) << language << " " << name;
    }

    for (const char* name : {"StringGrid1", "StringGrid3", "StringGrid4"}) {
      const QTableView* grid = Grid(name);
      const QAbstractItemModel* model = grid->model();
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          const QModelIndex cell = model->index(row, column);
          if (!cell.data(SheetModel::FixedCellRole).toBool()) {
            continue;
          }
          const QString text = cell.data().toString();
          EXPECT_LT(grid->fontMetrics().horizontalAdvance(text), grid->columnWidth(column))
              << language << " " << name << " " << text.toStdString();
        }
      }
    }
  }
}

TEST_F(PagesEnglishTest, RussianEnglishRussianLeavesTheFilledWindowAsItWas) {
  ChooseLanguage("ActionLanguageRussian");
  EnterWorkedDesign();
  ClickEveryPage();
  ASSERT_TRUE(Messages().empty());
  ASSERT_TRUE(form_->Bench().Calculation().IsCurrent());
  ClickCell("StringGrid3", 1, 2);
  ClickTab(kAboutPage);
  const Look russian = LookOfWindow();

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_NE(LookOfWindow().texts, russian.texts);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), kWorkedBore);
  EXPECT_EQ(Cell("StringGrid1", 1, 7), kWorkedToneHole);
  ChooseLanguage("ActionLanguageRussian");

  EXPECT_EQ(LookOfWindow(), russian);
  EXPECT_EQ(ActivePage(), kAboutPage);
  EXPECT_EQ(form_->HoleCountItem(), 0);
  EXPECT_EQ(form_->Bench().Sheets().frequencies.SelectedRow(), 2);
  EXPECT_TRUE(form_->Bench().Calculation().IsCurrent()) << "no entry changed";
  EXPECT_TRUE(form_->Bench().Calculation().EntriesUnchanged());
  EXPECT_FALSE(form_->isWindowModified());
  ClickTab(kResultsPage);
  EXPECT_EQ(Results(), kWorkedResultRows);
}

TEST_F(PagesEnglishTest, ASwitchOnTheResultsPageRewordsTheSheet) {
  ChooseLanguage("ActionLanguageRussian");
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  // Results of earlier entries: the bore cleared and the calculation stopped at it.
  ClickTab(kParametersPage);
  ClearEdit("Edit1");
  ClickTab(kResultsPage);
  BackFromMessage();
  form_->SetActivePageIndex(kResultsPage);
  const QModelIndex cell = Grid("StringGrid4")->model()->index(2, 3);
  ASSERT_EQ(cell.data(Qt::ToolTipRole).toString(), QString::fromUtf8(kResultsOutOfDateNote));

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(Cell("StringGrid4", 0, 0), "Hole");
  EXPECT_EQ(Cell("StringGrid4", 3, 0), "Position");
  EXPECT_EQ(Cell("StringGrid4", 0, 1), "Blowing hole");
  EXPECT_EQ(Cell("StringGrid4", 0, 4), "Tone hole 3");
  EXPECT_EQ(Results(), kWorkedResultRows) << "the old numbers stay, grey";
  EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
  EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
            QString::fromUtf8(PageTextPattern(PageTextId::kResultsOutOfDate, Language::kEnglish)));
  ExpectNoRussian("old results");
}

TEST_F(PagesEnglishTest, TheNoteOverTheResultsSheetFollowsTheLanguage) {
  EnterWorkedDesign();
  // Seven equal holes from C4: tone hole 1 a semitone above tone hole 2, and no place for it.
  ClickTab(kParametersPage);
  ChooseHoleCount(7);
  TypeIntoCell("StringGrid1", 1, 8, "8");
  ClickTab(kFrequenciesPage);
  PressButton("SpeedButton3");
  ClickTab(kResultsPage);
  BackFromMessage();
  auto* note = Find<DiagnosisNote>("DiagnosisNote");
  ASSERT_TRUE(note->isVisible());
  EXPECT_TRUE(note->Text().endsWith("\nCtrl+T for details")) << note->Text().toStdString();

  ChooseLanguage("ActionLanguageRussian");
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->Text(), "Расчёт остановился на тоновом отверстии 1.\nCtrl+T — подробнее");
  EXPECT_TRUE(Grid("StringGrid4")->rect().contains(note->geometry()));
}

}  // namespace
}  // namespace sorvel::testing

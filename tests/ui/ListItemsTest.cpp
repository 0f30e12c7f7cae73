// Every value of the lists a window offers (the temperaments and modes of «Строй и высота…»,
// the template's position sources of the corner menu and the tuning check's line naming them,
// the drill sets of «Подбор диаметров»), walked through its window: each is an item there, in
// the list's order, worded in Russian and in English, and choosing it chooses that value. A
// value added to its list and not to its window, or offered under another's text, fails here;
// one given no text at all fails to build.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringList>

#include <functional>

#include "core/acoustics/DrillSet.h"
#include "core/tuning/Mode.h"
#include "core/tuning/Temperament.h"
#include "sheets/drawing/TubeMeasures.h"
#include "tests/ui/EnglishWindow.h"
#include "tests/ui/VisibleTexts.h"
#include "ui/tuning/TuningSystemDialog.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

class ListItemsTest : public testing::EnglishWindowTest {
 protected:
  // The texts `read` gives with the window speaking Russian, then English, switched as a maker
  // switches it; each text non-empty, told apart from the others, and in its language.
  void ExpectWordedInBothLanguages(const std::function<QStringList()>& read, qsizetype count) {
    ChooseLanguage("ActionLanguageRussian");
    const QStringList russian = read();
    ChooseLanguage("ActionLanguageEnglish");
    const QStringList english = read();
    ASSERT_EQ(russian.size(), count);
    ASSERT_EQ(english.size(), count);
    for (qsizetype item = 0; item < count; ++item) {
      SCOPED_TRACE(russian[item].toStdString());
      EXPECT_TRUE(testing::HasCyrillic(russian[item]));
      EXPECT_FALSE(english[item].isEmpty());
      EXPECT_FALSE(testing::HasCyrillic(english[item])) << english[item].toStdString();
    }
    EXPECT_EQ(QSet<QString>(russian.begin(), russian.end()).size(), count) << "two items alike";
    EXPECT_EQ(QSet<QString>(english.begin(), english.end()).size(), count) << "two items alike";
  }

  static QStringList Items(const QComboBox* combo, int count) {
    QStringList items;
    for (int item = 0; item < count; ++item) {
      items << combo->itemText(item);
    }
    return items;
  }

  TuningSystemDialog* OpenTuningSystem() {
    Find<QAction>("ActionTuningSystem")->trigger();
    return form_->findChild<TuningSystemDialog*>("TuningSystemDialog");
  }

  TuningWindow* OpenTuningCheck() {
    Find<QAction>("ActionTuningCheck")->trigger();
    return form_->findChild<TuningWindow*>("TuningWindow");
  }
};

TEST_F(ListItemsTest, EveryTemperamentIsAnItemOfTheTuningSystemDialog) {
  TuningSystemDialog* dialog = OpenTuningSystem();
  ASSERT_NE(dialog, nullptr);
  auto* combo = Find<QComboBox>("TemperamentCombo");
  const int count = static_cast<int>(kTemperaments.size());
  ASSERT_EQ(combo->count(), count + 1) << "every temperament, then the Scala file";
  for (int item = 0; item < count; ++item) {
    SCOPED_TRACE(item);
    combo->setCurrentIndex(item);
    EXPECT_FALSE(dialog->ChosenSystem().fromScala);
    EXPECT_EQ(dialog->ChosenSystem().temperament, kTemperaments[static_cast<std::size_t>(item)]);
  }
  ExpectWordedInBothLanguages([&] { return Items(combo, count + 1); }, count + 1);
}

TEST_F(ListItemsTest, EveryModeIsAnItemOfTheTuningSystemDialog) {
  TuningSystemDialog* dialog = OpenTuningSystem();
  ASSERT_NE(dialog, nullptr);
  auto* combo = Find<QComboBox>("ModeCombo");
  const int count = static_cast<int>(kModes.size());
  ASSERT_EQ(combo->count(), count);
  for (int item = 0; item < count; ++item) {
    SCOPED_TRACE(item);
    combo->setCurrentIndex(item);
    EXPECT_EQ(dialog->ChosenSystem().mode, kModes[static_cast<std::size_t>(item)]);
  }
  ExpectWordedInBothLanguages([&] { return Items(combo, count); }, count);
}

// Each source is an action of «Положения в шаблоне», and the tuning check's line under its
// table says which the template prints.
TEST_F(ListItemsTest, EveryTemplateSourceIsAnActionOfTheCornerMenuAndALineOfTheTuningCheck) {
  TuningWindow* tuning = OpenTuningCheck();
  ASSERT_NE(tuning, nullptr);
  auto* line = tuning->findChild<QLabel*>("TuningTemplatePositions");
  ASSERT_NE(line, nullptr);
  const QList<QAction*> actions = Find<QMenu>("TemplatePositionsMenu")->actions();
  const auto count = static_cast<qsizetype>(kPositionSources.size());
  ASSERT_EQ(actions.size(), count);
  for (qsizetype item = 0; item < count; ++item) {
    SCOPED_TRACE(item);
    actions[item]->trigger();
    EXPECT_TRUE(actions[item]->isChecked());
    EXPECT_EQ(form_->Bench().Fitting().Entries().templatePositions,
              kPositionSources[static_cast<std::size_t>(item)]);
  }
  ExpectWordedInBothLanguages(
      [&] {
        QStringList texts;
        for (QAction* action : actions) {
          texts << action->text();
        }
        return texts;
      },
      count);
  ExpectWordedInBothLanguages(
      [&] {
        QStringList lines;
        for (QAction* action : actions) {
          action->trigger();
          lines << line->text();
        }
        return lines;
      },
      count);
}

TEST_F(ListItemsTest, EveryDrillSetIsAnItemOfTheChoiceOfDiameters) {
  TuningWindow* tuning = OpenTuningCheck();
  ASSERT_NE(tuning, nullptr);
  auto* combo = tuning->findChild<QComboBox*>("DrillSetCombo");
  ASSERT_NE(combo, nullptr);
  const int count = static_cast<int>(acoustics::kDrillKinds.size());
  ASSERT_EQ(combo->count(), count);
  for (int item = 0; item < count; ++item) {
    SCOPED_TRACE(item);
    combo->setCurrentIndex(item);
    EXPECT_EQ(form_->Bench().Fitting().Entries().diameterChoice.drills,
              acoustics::kDrillKinds[static_cast<std::size_t>(item)]);
  }
  ExpectWordedInBothLanguages([&] { return Items(combo, count); }, count);
}

}  // namespace
}  // namespace sorvel

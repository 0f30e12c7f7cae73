// The whole window in English, driven through every page and every window a maker can open:
// not one Russian word left in a caption, a cell, a tooltip, a menu or a message box.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>

#include "tests/ui/EnglishWindow.h"

namespace sorvel::testing {
namespace {

class EnglishEverywhereTest : public EnglishWindowTest {
 protected:
  void OpenEveryWindow() {
    for (const char* action : {"ActionShowDrawing", "ActionTuningCheck", "ActionFitToTube",
                               "ActionTuner", "ActionTuningSystem"}) {
      Find<QAction>(action)->trigger();
    }
    // Every tab of every window, so that the tabs made when first shown are made.
    for (QTabWidget* tabs : form_->findChildren<QTabWidget*>()) {
      const int shown = tabs->currentIndex();
      for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
      }
      tabs->setCurrentIndex(shown);
    }
  }

  void ExpectNoRussian() {
    const QStringList russian = CyrillicTexts(form_.get());
    EXPECT_TRUE(russian.isEmpty()) << russian.join(QLatin1Char('\n')).toStdString();
    for (const ShownMessage& message : Messages()) {
      EXPECT_FALSE(HasCyrillic(message.caption + message.text + message.buttons.join(QString())))
          << message.caption.toStdString() << ": " << message.text.toStdString();
    }
  }
};

TEST_F(EnglishEverywhereTest, TheWorkedWhistleWithEveryWindowOpen) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  VisitEveryPage();
  OpenEveryWindow();
  ExpectNoRussian();
}

TEST_F(EnglishEverywhereTest, AnEmptyWindowWithEveryWindowOpen) {
  VisitEveryPage();
  OpenEveryWindow();
  ExpectNoRussian();
}

TEST_F(EnglishEverywhereTest, AMissingEntryIsToldInEnglish) {
  EnterWorkedDesign();
  ClearEdit("Edit2");
  ClickTab(kResultsPage);
  BackFromMessage();
  ASSERT_FALSE(Messages().empty());
  ExpectNoRussian();
}

TEST_F(EnglishEverywhereTest, SwitchingWithEveryWindowOpenComesBackToTheSameRussian) {
  ChooseLanguage("ActionLanguageRussian");
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  VisitEveryPage();
  OpenEveryWindow();
  const QStringList russian = VisibleTexts(form_.get());
  ChooseLanguage("ActionLanguageEnglish");
  ExpectNoRussian();
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(VisibleTexts(form_.get()), russian);
}

}  // namespace
}  // namespace sorvel::testing

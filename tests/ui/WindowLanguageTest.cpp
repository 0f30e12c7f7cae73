// Switching the window's language and unit from the corner menu: at once, kept, and with
// nothing the maker typed lost; Russian comes back byte for byte.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "tests/ui/EnglishWindow.h"

namespace sorvel::testing {
namespace {

using WindowLanguageTest = EnglishWindowTest;

TEST_F(WindowLanguageTest, TheCornerMenuSpeaksTheChosenLanguageAtOnce) {
  EXPECT_EQ(Find<QToolButton>("MenuButton")->text(), QStringLiteral("Menu"));
  EXPECT_EQ(Find<QAction>("ActionTuningCheck")->text(), QStringLiteral("Tuning check"));
  EXPECT_EQ(Find<QMenu>("UnitsMenu")->title(), QStringLiteral("Units: mm / inches"));
  EXPECT_TRUE(Find<QAction>("ActionLanguageEnglish")->isChecked());
  EXPECT_EQ(KeptLanguage(), Language::kEnglish);
  EXPECT_EQ(form_->Speaks().language, Language::kEnglish);

  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(Find<QToolButton>("MenuButton")->text(), QString::fromUtf8("Меню"));
  EXPECT_EQ(Find<QAction>("ActionTuningCheck")->text(), QString::fromUtf8("Проверка строя"));
  EXPECT_EQ(Find<QMenu>("UnitsMenu")->title(), QString::fromUtf8("Единицы: мм / дюймы"));
  EXPECT_EQ(KeptLanguage(), Language::kRussian);
  EXPECT_EQ(form_->Speaks().language, Language::kRussian);
}

TEST_F(WindowLanguageTest, TheLanguageMenuReadsTheSameInBothLanguages) {
  EXPECT_EQ(Find<QMenu>("LanguageMenu")->title(), QString::fromUtf8("Язык / Language"));
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(Find<QMenu>("LanguageMenu")->title(), QString::fromUtf8("Язык / Language"));
  EXPECT_EQ(Find<QAction>("ActionLanguageRussian")->text(), QString::fromUtf8("Русский"));
  EXPECT_EQ(Find<QAction>("ActionLanguageEnglish")->text(), QStringLiteral("English"));
}

TEST_F(WindowLanguageTest, SwitchingLosesNothingTypedAndRussianComesBackUnchanged) {
  ChooseLanguage("ActionLanguageRussian");
  TypeInto("Edit1", QStringLiteral("19"));
  TypeIntoCell("StringGrid1", 1, 1, QStringLiteral("10"));
  VisitEveryPage();
  const QStringList russian = VisibleTexts(form_.get());

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("19"));
  EXPECT_EQ(Cell("StringGrid1", 1, 1), QStringLiteral("10"));
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(VisibleTexts(form_.get()), russian);
}

TEST_F(WindowLanguageTest, QtsOwnDialogsSpeakTheWindowsLanguage) {
  const auto cancel = [] {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
  };
  EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(cancel(), QString::fromUtf8("Отмена"));
  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

TEST_F(WindowLanguageTest, TheUnitIsChosenAndKept) {
  EXPECT_TRUE(Find<QAction>("ActionUnitsMillimetres")->isChecked());
  ChooseUnit("ActionUnitsInches");
  EXPECT_EQ(WindowSpoken().unit, LengthUnit::kInches);
  EXPECT_EQ(KeptUnit(), LengthUnit::kInches);
  ChooseUnit("ActionUnitsMillimetres");
  EXPECT_EQ(WindowSpoken().unit, LengthUnit::kMillimetres);
  EXPECT_EQ(KeptUnit(), LengthUnit::kMillimetres);
}

TEST(KeptLanguageTest, RussianWhateverTheSystemSpeaks) {
  const QLocale system;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  KeepLanguage(Language::kRussian);
  EXPECT_EQ(KeptLanguage(), Language::kRussian);
  QLocale::setDefault(system);
}

}  // namespace
}  // namespace sorvel::testing

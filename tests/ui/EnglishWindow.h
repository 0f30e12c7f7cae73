// The window switched to English the way a maker does it, through «Язык / Language» in the
// corner menu, and back to Russian after the test, so that every other test sees the window
// as it ships.
#pragma once

#include <QAction>

#include "tests/ui/VisibleTexts.h"
#include "tests/ui/WindowTest.h"
#include "ui/WindowLanguage.h"
#include "ui/files/KeptChoices.h"

namespace sorvel::testing {

class EnglishWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ChooseLanguage("ActionLanguageEnglish");
  }

  void TearDown() override {
    // As the other window tests see Qt: its dialogs in its own English.
    SpeakLanguage(Language::kRussian, QtDialogWords::kQtsOwn);
    KeepLanguage(Language::kRussian);
    MeasureIn(LengthUnit::kMillimetres);
    KeepUnit(LengthUnit::kMillimetres);
    WindowTest::TearDown();
  }

  void ChooseLanguage(const char* action) { Find<QAction>(action)->trigger(); }
  void ChooseUnit(const char* action) { Find<QAction>(action)->trigger(); }
};

}  // namespace sorvel::testing

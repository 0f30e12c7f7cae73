// Switching the window's language with every window open: the four pages with the worked
// whistle calculated, the tuning check, the fitting window, the tuner, the drawing and the
// tuning-system dialog, all retranslated and refilled before the switch returns.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <cstddef>

#include "sheets/SheetSetup.h"
#include "testing/WorkedWhistle.h"
#include "ui/Main.h"
#include "ui/WindowLanguage.h"

namespace sorvel {
namespace {

void EnterWorkedWhistle(TMainForm& form) {
  form.SetHoleCountItem(0);
  form.SetBoreText(testing::kWorkedBore);
  form.SetWallText(testing::kWorkedWall);
  FormSheets& sheets = form.Sheets();
  sheets.StringGrid1.SetCell(1, 1, testing::kWorkedBlowingHole);
  for (int hole = 1; hole <= 6; ++hole) {
    sheets.StringGrid1.SetCell(1, hole + 1, testing::kWorkedToneHole);
  }
  for (int row = 0; row <= 6; ++row) {
    sheets.StringGrid3.SetCell(1, row, testing::kWorkedFrequencies[static_cast<std::size_t>(row)]);
  }
  form.SetActivePageIndex(kResultsPage);
}

void BM_SwitchLanguageEveryWindowOpen(benchmark::State& state) {
  TMainForm form;
  form.show();
  EnterWorkedWhistle(form);
  for (const char* name : {"ActionShowDrawing", "ActionTuningCheck", "ActionFitToTube",
                           "ActionTuner", "ActionTuningSystem"}) {
    form.findChild<QAction*>(QString::fromLatin1(name))->trigger();
  }
  QApplication::processEvents();
  bool english = false;
  for (auto _ : state) {
    english = !english;
    SpeakLanguage(english ? Language::kEnglish : Language::kRussian);
    // What the switch left for the event loop (a repaint asked for) is part of it.
    QApplication::processEvents();
  }
  SpeakLanguage(Language::kRussian);
}
BENCHMARK(BM_SwitchLanguageEveryWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

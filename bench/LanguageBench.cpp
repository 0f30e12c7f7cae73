// Switching the window's language with every window open: the four pages with the worked
// whistle calculated, the tuning check, the fitting window, the tuner, the drawing and the
// tuning-system dialog, all retranslated and refilled before the switch returns.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstddef>
#include <vector>

#include "sheets/pages/SheetSetup.h"
#include "testing/WorkedWhistle.h"
#include "ui/WindowLanguage.h"
#include "ui/pages/Main.h"

namespace sorvel {
namespace {

// Typed through the controls, as a maker does: six holes, the bore and the wall, the blowing
// hole and the tone holes, the scale auto-pick gives, and the results page turned to.
void EnterWorkedWhistle(TMainForm& form) {
  form.findChild<QWidget*>(QStringLiteral("RadioGroup1"))
      ->findChildren<QRadioButton*>()
      .first()
      ->click();
  form.findChild<QLineEdit*>(QStringLiteral("Edit1"))
      ->setText(QString::fromUtf8(testing::kWorkedBore));
  form.findChild<QLineEdit*>(QStringLiteral("Edit2"))
      ->setText(QString::fromUtf8(testing::kWorkedWall));
  Sheet& parameters = form.Bench().Sheets().diameters;
  parameters.SetCell(1, 1, testing::kWorkedBlowingHole);
  for (int hole = 1; hole <= 6; ++hole) {
    parameters.SetCell(1, hole + 1, testing::kWorkedToneHole);
  }
  auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  pages->setCurrentIndex(kFrequenciesPage);
  form.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
  pages->setCurrentIndex(kResultsPage);
}

void BM_SwitchLanguageEveryWindowOpen(benchmark::State& state) {
  TMainForm form;
  form.show();
  EnterWorkedWhistle(form);
  const std::vector<const char*> windows = {"ActionShowDrawing", "ActionTuningCheck",
                                            "ActionFitToTube", "ActionTuner", "ActionTuningSystem"};
  const auto open = static_cast<std::size_t>(state.range(0));
  for (std::size_t window = 0; window < windows.size(); ++window) {
    if (open == windows.size() + 1 || open == window + 1) {
      form.findChild<QAction*>(QString::fromLatin1(windows[window]))->trigger();
    }
  }
  QApplication::processEvents();
  // The results page holds the worked whistle's positions, or the switch would refill less
  // than a maker's window has.
  if (form.Bench().Sheets().results.Cell(3, 1).empty()) {
    state.SkipWithError("the worked whistle was not calculated");
    return;
  }
  int shown = 0;
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    shown += top->isVisible() ? 1 : 0;
  }
  state.counters["windows"] = shown;
  bool english = false;
  for (auto _ : state) {
    english = !english;
    SpeakLanguage(english ? Language::kEnglish : Language::kRussian);
    // What the switch left for the event loop (a repaint asked for) is part of it.
    QApplication::processEvents();
  }
  SpeakLanguage(Language::kRussian);
}
// 0: the main window alone; 1 to 5: it and one other window (the drawing, the tuning check, the
// fitting window, the tuner, the tuning-system dialog); 6: every window open.
BENCHMARK(BM_SwitchLanguageEveryWindowOpen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

// How long keeping and opening a design takes: the file's text alone, then the real window's
// actions with the file on the disk (QSaveFile writes, syncs and renames; opening reads, checks
// and sets every entry and grid). Either must stay well under 10 ms, so that the maker never
// waits on it.
//   build/bench/sorvel_design_file_bench [benchmark options]
#include <benchmark/benchmark.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <variant>

#include "sheets/file/DesignFile.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "ui/files/DesignFileActions.h"
#include "ui/pages/Main.h"

namespace sorvel {
namespace {

// An eleven-hole design with every cell typed: the largest file a maker writes.
DesignEntries ElevenHoleDesign(const std::string& decimal) {
  DesignEntries entries;
  entries.bore = "19" + decimal + "5";
  entries.wall = "3" + decimal + "25";
  entries.holeCount = 11;
  entries.blowingHole = "10" + decimal + "5";
  for (std::size_t i = 0; i < entries.toneHoleDiameters.size(); ++i) {
    entries.toneHoleDiameters[i] = std::to_string(6 + i % 3) + decimal + "5";
  }
  for (std::size_t i = 0; i < entries.frequencyRows.size(); ++i) {
    entries.frequencyRows[i] = std::to_string(900 - 40 * i) + decimal + "63";
  }
  entries.firstNote = 50;
  entries.decimalSeparator = decimal;
  return entries;
}

void BM_SaveDesignText(benchmark::State& state) {
  testing::FakeWindow window;
  ApplyEntries(window.bench, window, ElevenHoleDesign("."));
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteDesignFile(CaptureEntries(window.bench, window)));
  }
}
BENCHMARK(BM_SaveDesignText)->Unit(benchmark::kMicrosecond);

// Opened under the other separator, so that every number text is rewritten on the way in.
void BM_OpenDesignText(benchmark::State& state) {
  const std::string file = WriteDesignFile(ElevenHoleDesign(","));
  const ScopedSeparators point({".", ","});
  testing::FakeWindow window;
  for (auto _ : state) {
    const auto read = ReadDesignFile(file);
    ApplyEntries(window.bench, window, std::get<DesignEntries>(read));
  }
}
BENCHMARK(BM_OpenDesignText)->Unit(benchmark::kMicrosecond);

// The real window with an eleven-hole design opened into it, its dialogs answered with a file
// in a folder of its own.
struct WindowWithDesign {
  WindowWithDesign() {
    form.show();
    SetCurrentSeparators({".", ","});
    actions = form.findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
    actions->askSavePath = [this](const QString&) { return path; };
    actions->askOpenPath = [this](const QString&) { return path; };
    actions->lastDesignFolder = folder.path();
    const std::string text = WriteDesignFile(ElevenHoleDesign(","));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    Trigger("ActionOpenDesign");
  }
  void Trigger(const char* name) { form.findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("design.sorvel"));
  TMainForm form;
  DesignFileActions* actions = nullptr;
};

void BM_SaveDesignFromTheWindow(benchmark::State& state) {
  WindowWithDesign window;
  for (auto _ : state) {
    window.Trigger("ActionSaveDesign");
  }
}
BENCHMARK(BM_SaveDesignFromTheWindow)->Unit(benchmark::kMillisecond);

void BM_OpenDesignIntoTheWindow(benchmark::State& state) {
  WindowWithDesign window;
  for (auto _ : state) {
    window.Trigger("ActionOpenDesign");
  }
}
BENCHMARK(BM_OpenDesignIntoTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

// How long the window takes to open, and how much memory it takes, beside a bare Qt window of
// the same size holding only a four-page tab widget: what any window with these pages costs.
//
// Each opening runs in a fresh process of its own, so that neither the fonts and styles Qt
// caches nor the memory an earlier window left behind favour the one measured second. The
// process opens the window offscreen, waits for its first paint, and reports the time the
// window took to construct, the time from the start of its construction to its first paint,
// and the peak resident memory of the whole process (VmHWM). The two kinds of window take
// turns.
//
//   build/bench/sorvel_startup_bench [--runs N]
//
// prints the median of N openings of each (11 unless given) and their ratios.
#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ui/pages/AboutSettings.h"
#include "ui/pages/Main.h"

namespace {

constexpr const char* kSorvel = "sorvel";
constexpr const char* kBare = "bare";

// Peak resident memory of this process so far, in kilobytes.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::atol(line.c_str() + 6);
    }
  }
  return -1;
}

// Notes the first paint of the watched window.
class FirstPaint : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted = true;
    }
    return QObject::eventFilter(watched, event);
  }
};

std::unique_ptr<QWidget> BareWindow() {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Sorvel"));
  window->setFixedSize(sorvel::TMainForm::ClientWidth, sorvel::TMainForm::ClientHeight);
  auto* pages = new QTabWidget(window.get());
  pages->setGeometry(0, 0, sorvel::TMainForm::ClientWidth, sorvel::TMainForm::ClientHeight);
  for (const char* caption : {"Параметры и размеры", "Частоты", "Результаты", "О программе"}) {
    pages->addTab(new QWidget, QString::fromUtf8(caption));
  }
  return window;
}

// One opening, in this process: prints the nanoseconds to the first paint and the peak memory.
int OpenOnce(const std::string& kind, int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
  // The style the program itself uses.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  FirstPaint firstPaint;
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<QWidget> window;
  if (kind == kSorvel) {
    window = std::make_unique<sorvel::TMainForm>();
  } else {
    window = BareWindow();
  }
  const auto constructed = std::chrono::steady_clock::now();
  window->installEventFilter(&firstPaint);
  window->show();
  const auto limit = start + std::chrono::seconds(10);
  while (!firstPaint.painted && std::chrono::steady_clock::now() < limit) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (!firstPaint.painted) {
    std::fprintf(stderr, "the %s window was never painted\n", kind.c_str());
    return 1;
  }
  const auto nanoseconds = [](auto duration) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count());
  };
  std::printf("%lld %lld %ld\n", nanoseconds(constructed - start), nanoseconds(elapsed),
              PeakKilobytes());
  return 0;
}

struct Opening {
  double constructionMilliseconds = 0;
  double milliseconds = 0;
  long peakKilobytes = 0;
};

bool OpenInFreshProcess(const std::string& self, const std::string& kind, Opening& opening) {
  const std::string command = "'" + self + "' --open " + kind;
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) {
    return false;
  }
  long long construction = 0;
  long long nanoseconds = 0;
  long peak = 0;
  const bool read = std::fscanf(child, "%lld %lld %ld", &construction, &nanoseconds, &peak) == 3;
  const int status = pclose(child);
  if (!read || status != 0) {
    return false;
  }
  opening = {static_cast<double>(construction) / 1e6, static_cast<double>(nanoseconds) / 1e6, peak};
  return true;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--open") {
    return OpenOnce(argv[2], 1, argv);
  }
  int runs = 11;
  if (argc == 3 && std::string(argv[1]) == "--runs") {
    runs = std::max(1, std::atoi(argv[2]));
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
    return 2;
  }
  // No display is needed, and none is used even where there is one, so that the figures
  // do not depend on a window manager.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) {
    std::perror("readlink /proc/self/exe");
    return 1;
  }
  const std::string self(path.data(), static_cast<std::size_t>(length));

  std::vector<double> sorvelConstruction, bareConstruction;
  std::vector<double> sorvelTimes, bareTimes;
  std::vector<long> sorvelPeaks, barePeaks;
  for (int run = 0; run < runs; ++run) {
    Opening sorvel, bare;
    if (!OpenInFreshProcess(self, kSorvel, sorvel) || !OpenInFreshProcess(self, kBare, bare)) {
      std::fprintf(stderr, "an opening failed\n");
      return 1;
    }
    sorvelConstruction.push_back(sorvel.constructionMilliseconds);
    bareConstruction.push_back(bare.constructionMilliseconds);
    sorvelTimes.push_back(sorvel.milliseconds);
    sorvelPeaks.push_back(sorvel.peakKilobytes);
    bareTimes.push_back(bare.milliseconds);
    barePeaks.push_back(bare.peakKilobytes);
  }

  const double sorvelBuilt = Median(sorvelConstruction), bareBuilt = Median(bareConstruction);
  const double sorvelTime = Median(sorvelTimes), bareTime = Median(bareTimes);
  const long sorvelPeak = Median(sorvelPeaks), barePeak = Median(barePeaks);
  std::printf("Median of %d openings, each in a fresh process (offscreen)\n", runs);
  std::printf("%-24s %14s %16s %14s\n", "", "constructed", "first paint", "peak memory");
  std::printf("%-24s %11.2f ms %13.2f ms %11ld KB\n", "Sorvel main window", sorvelBuilt, sorvelTime,
              sorvelPeak);
  std::printf("%-24s %11.2f ms %13.2f ms %11ld KB\n", "bare window, four tabs", bareBuilt, bareTime,
              barePeak);
  std::printf("%-24s %14.3f %16.3f %14.3f\n", "ratio", sorvelBuilt / bareBuilt,
              sorvelTime / bareTime,
              static_cast<double>(sorvelPeak) / static_cast<double>(barePeak));
  return 0;
}

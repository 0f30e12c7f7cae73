// The time to hear a minute of sound as the tuner's window hears a recording opened: read and
// heard off the window's thread, its steady notes found there, and listed when it is done. Beside
// it, how long OpenRecording holds the window's own thread (held_ms: the reader's check of the
// recording's length), and the same minute heard in place, as the window heard every recording
// before, holding its thread the whole time; with the bar told as it goes, and only read.
#include <benchmark/benchmark.h>

#include <QSignalSpy>

#include <chrono>
#include <filesystem>
#include <numbers>
#include <vector>

#include "core/pitch/SteadyNotes.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/audio/RecordingFile.h"
#include "ui/tuner/TunerWindow.h"

namespace sorvel {
namespace {

constexpr int kRate = 48000;

// A minute of a whistle's scale as a phone records it: eight notes of 7.5 s each, a weak
// fundamental under its second and third harmonics, a little breath.
std::vector<float> AMinuteOfNotes() {
  std::vector<float> samples(static_cast<std::size_t>(60 * kRate));
  unsigned noise = 12345;
  double phase = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const int note = static_cast<int>(i / (samples.size() / 8));
    constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
    const double hz = 587.33 * std::exp2(kMajorScale[note] / 12.0);
    phase += 2.0 * std::numbers::pi * hz / kRate;
    noise = noise * 1103515245u + 12345u;
    const double breath = (static_cast<double>(noise >> 16) / 32768.0 - 1.0) * 0.02;
    samples[i] = static_cast<float>(
        0.2 * (0.3 * std::sin(phase) + std::sin(2 * phase) + 0.4 * std::sin(3 * phase)) + breath);
  }
  return samples;
}

std::string AMinuteFile(const testing::RecordingFolder& folder) {
  return folder.Write("minute.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, AMinuteOfNotes());
}

void BM_HearAMinuteOffTheWindowsThread(benchmark::State& state) {
  const testing::RecordingFolder folder;
  const QString path = QString::fromStdString(AMinuteFile(folder));
  TunerWindow window([] { return 440.0; });
  window.listInputs = [] { return QList<QAudioDevice>(); };
  double heldSeconds = 0.0;
  for (auto _ : state) {
    QSignalSpy heard(&window, &TunerWindow::RecordingHeard);
    const auto start = std::chrono::steady_clock::now();
    window.OpenRecording(path);
    heldSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (heard.isEmpty() && !heard.wait(60000)) {
      state.SkipWithError("the recording was never heard");
      break;
    }
  }
  state.counters["held_ms"] =
      benchmark::Counter(heldSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HearAMinuteOffTheWindowsThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HearAMinuteInPlace(benchmark::State& state) {
  const testing::RecordingFolder folder;
  const std::filesystem::path path = AMinuteFile(folder);
  for (auto _ : state) {
    const auto track = HearRecording(path);
    benchmark::DoNotOptimize(FindSteadyNotes(std::get<PitchTrack>(track)));
  }
}
BENCHMARK(BM_HearAMinuteInPlace)->Unit(benchmark::kMillisecond);

// The same with the bar told how far the hearing has got, every tenth of a second of sound: the
// telling should cost nothing beside the hearing.
void BM_HearAMinuteTellingTheBar(benchmark::State& state) {
  const testing::RecordingFolder folder;
  const std::filesystem::path path = AMinuteFile(folder);
  int told = 0;
  for (auto _ : state) {
    const auto track = HearRecording(path, {}, [&told](double) {
      ++told;
      return true;
    });
    benchmark::DoNotOptimize(FindSteadyNotes(std::get<PitchTrack>(track)));
  }
  state.counters["told"] = benchmark::Counter(told, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HearAMinuteTellingTheBar)->Unit(benchmark::kMillisecond);

// The minute only read, not heard: the reading's share of the bar (kReadingShareOfHearing).
void BM_ReadAMinute(benchmark::State& state) {
  const testing::RecordingFolder folder;
  const std::filesystem::path path = AMinuteFile(folder);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadRecording(path));
  }
}
BENCHMARK(BM_ReadAMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

// The tuner's ear against the clock. Listening, the detector must keep up with the microphone
// with room to spare for the window: one point, the pitch of the last 2048 samples (43 ms) at
// 48 kHz, should take no more than 0.2 ms. A recording is heard whole before its notes are
// listed, so a minute of sound is timed too, and the steady-note finder over it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/pitch/PitchDetector.h"
#include "core/pitch/SteadyNotes.h"

namespace sorvel {
namespace {

constexpr int kRate = 48000;

// A low whistle's A4 with a weak fundamental and a little breath, `seconds` long.
std::vector<float> Note(double seconds, double hz = 440.0) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  unsigned noise = 12345;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
    noise = noise * 1103515245u + 12345u;
    const double breath = (static_cast<double>(noise >> 16) / 32768.0 - 1.0) * 0.02;
    samples[i] = static_cast<float>(
        0.2 * (0.3 * std::sin(phase) + std::sin(2 * phase) + 0.4 * std::sin(3 * phase)) + breath);
  }
  return samples;
}

// One step of the detector: the step's new samples heard, the 2048-sample frame ending with
// them looked at, one point out.
void BM_DetectorPoint(benchmark::State& state) {
  const auto hz = static_cast<double>(state.range(0));
  PitchDetector detector(kRate);
  const std::vector<float> sound = Note(2.0, hz);
  PitchTrack track;
  detector.Hear(sound, track);
  const std::size_t step = detector.StepSamples();
  std::size_t at = 0;
  for (auto _ : state) {
    if (at + step > sound.size()) {
      at = 0;
    }
    track.clear();
    detector.Hear(std::span<const float>(sound).subspan(at, step), track);
    benchmark::DoNotOptimize(track.data());
    at += step;
  }
  state.counters["frame"] = static_cast<double>(detector.FrameSamples());
}
BENCHMARK(BM_DetectorPoint)->Arg(80)->Arg(440)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_HearAMinute(benchmark::State& state) {
  const std::vector<float> sound = Note(60.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(HearAll(sound, kRate));
  }
}
BENCHMARK(BM_HearAMinute)->Unit(benchmark::kMillisecond);

void BM_SteadyNotesOfAMinute(benchmark::State& state) {
  const PitchTrack track = HearAll(Note(60.0), kRate);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindSteadyNotes(track));
  }
}
BENCHMARK(BM_SteadyNotesOfAMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvel

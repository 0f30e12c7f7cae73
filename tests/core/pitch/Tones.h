// Wind-like sounds made for the tests, sample by sample from their description: a few
// harmonics of a fundamental, the player's vibrato, breath noise, the mains hum of a charger.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace sorvel::testing {

struct Tone {
  double hz = 440.0;
  // The harmonics' amplitudes, the fundamental first; 0 leaves one out.
  std::vector<double> harmonics = {1.0, 0.5, 0.25};
  double seconds = 1.2;
  // ±cents at vibratoHz.
  double vibratoCents = 0.0;
  double vibratoHz = 5.0;
  // White noise's standard deviation, against a fundamental of amplitude 1.
  double noise = 0.0;
  // The noise rising 6 dB an octave (white noise differenced, the same standard deviation) in
  // place of flat: the breath at the embouchure hisses more than it rumbles.
  bool noiseRises = false;
  // Mains hum's amplitude at humHz.
  double hum = 0.0;
  double humHz = 50.0;
  // A breathy attack: this long of noise alone, then the tone growing out of it.
  double breathSeconds = 0.0;
  // An attack off the note: the tone's first attackSeconds this many cents from its pitch, then
  // a glide of 50 ms into it.
  double attackCents = 0.0;
  double attackSeconds = 0.0;
  double level = 0.25;
};

inline std::vector<float> Samples(const Tone& tone, int rate = 48000, unsigned seed = 7) {
  std::mt19937 random(seed);
  std::normal_distribution<double> gauss(0.0, 1.0);
  const double total = tone.breathSeconds + tone.seconds;
  std::vector<float> out(static_cast<std::size_t>(total * rate));
  double phase = 0.0;
  double lastGauss = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double white = gauss(random);
    if (tone.noiseRises) {
      // The difference of two independent samples has twice their variance.
      const double rising = (white - lastGauss) / std::numbers::sqrt2;
      lastGauss = white;
      white = rising;
    }
    double value =
        tone.noise * white + tone.hum * std::sin(2.0 * std::numbers::pi * tone.humHz * t);
    if (t >= tone.breathSeconds) {
      const double sounding = t - tone.breathSeconds;
      constexpr double kGlideSeconds = 0.05;
      const double settling = std::clamp((sounding - tone.attackSeconds) / kGlideSeconds, 0.0, 1.0);
      const double cents =
          tone.vibratoCents * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * sounding) +
          tone.attackCents * (1.0 - settling);
      phase += 2.0 * std::numbers::pi * tone.hz * std::exp2(cents / 1200.0) / rate;
      // The breath's noise fades as the tone grows over 0.1 s.
      const double grown = std::min(1.0, sounding / 0.1);
      double harmonics = 0.0;
      for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
        harmonics += tone.harmonics[k] * std::sin(static_cast<double>(k + 1) * phase);
      }
      value += grown * harmonics;
    } else {
      value += gauss(random) * 0.5;
    }
    out[i] = static_cast<float>(tone.level * value);
  }
  return out;
}

// Two sounds played at once.
inline std::vector<float> Together(const std::vector<float>& a, const std::vector<float>& b) {
  std::vector<float> out(std::min(a.size(), b.size()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = a[i] + b[i];
  }
  return out;
}

}  // namespace sorvel::testing

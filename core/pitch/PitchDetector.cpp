#include "core/pitch/PitchDetector.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sorvel {

namespace {

// YIN's period is found to a fraction of a sample; at this rate or above, that fraction is
// under half a cent for the highest notes heard.
constexpr double kDetectorRate = 88000.0;
// Taps of each phase of the raising filter, a Blackman window's worth: the images of all a
// note has below 20 kHz come out some 70 dB down, far below anything taken for a note.
constexpr std::size_t kTapsPerPhase = 24;
// aubio's own tolerance for YIN: the first period whose normalised difference falls below it.
constexpr float kYinTolerance = 0.15f;
// Quieter than this (dB of full scale) is silence, not a note played far from the phone.
constexpr float kSilenceDb = -60.0f;
// A multiple of the period takes over when it repeats this much better (normalised
// difference, 0 for a perfect repeat, 1 for none)...
constexpr double kClearlyBetter = 0.05;
// ... and a sub-multiple when it repeats within this of the period found.
constexpr double kAsWell = 0.02;
// The share of a frame's power a note's first three harmonics hold at least: over half in
// every wind sound tested, weak or missing fundamental and breath noise included; none for two
// notes at once read as their common fundamental.
constexpr double kOneNoteShare = 0.2;
// The lags searched round aubio's period for the lowest difference: a quarter tone either way.
constexpr std::pair<double, double> kQuarterTone = {0.9715, 1.0293};

// A notch for one mains frequency, Q = 2: an 80 Hz note, the lowest the tuner is tested on,
// loses a third of its level through both notches and none of its pitch. Bristow-Johnson, R.
// (2005), "Cookbook formulae for audio EQ biquad filter coefficients", the notch.
class Notch {
 public:
  Notch(double hz, double sampleRate) {
    const double w0 = 2.0 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * 2.0);
    const double a0 = 1.0 + alpha;
    b0_ = 1.0 / a0;
    b1_ = -2.0 * std::cos(w0) / a0;
    b2_ = b0_;
    a1_ = b1_;
    a2_ = (1.0 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// The band the detector hears: from below the lowest fundamental (the rumble of handling, wind
// on the microphone and a recording's offset cut away) to a little past the second harmonic
// of the highest, which YIN needs where a fundamental is weak. A breathy player's hiss rises
// with frequency and most of it lies above a flute's notes: 3 dB below the note across the
// whole band of a 48 kHz recording, it leaves no period YIN trusts, and is 16 dB below once the
// band is cut (tests/core/pitch/PitchDetectorTest.cpp). Butterworth filters of aubio's
// biquads, their coefficients from Bristow-Johnson, R. (2005), "Cookbook formulae for audio EQ
// biquad filter coefficients", the low and high passes; the fourth-order low pass is two in a
// row, Q = 1 / (2 cos(π/8)) and 1 / (2 cos(3π/8)) (Butterworth's poles, paired).
class BandLimit {
 public:
  explicit BandLimit(double sampleRate) {
    // Past 0.4 of the rate a filter has little left to cut (an 8 kHz phone call's band ends at
    // 4 kHz), and the biquad's edge crowds against the Nyquist frequency.
    if (kHighPassHz < 0.4 * sampleRate) {
      Add(false, kHighPassHz, std::numbers::sqrt2 / 2.0, sampleRate);
    }
    if (kLowPassHz < 0.4 * sampleRate) {
      Add(true, kLowPassHz, 1.0 / (2.0 * std::cos(std::numbers::pi / 8.0)), sampleRate);
      Add(true, kLowPassHz, 1.0 / (2.0 * std::cos(3.0 * std::numbers::pi / 8.0)), sampleRate);
    }
    if (block_ == nullptr) {
      throw std::runtime_error("the pitch detector's filter could not be made");
    }
  }

  // Filters `samples` a block at a time and hands each filtered sample to `out`.
  template <typename Out>
  void Cut(std::span<const float> samples, Out&& out) {
    while (!samples.empty()) {
      const std::size_t n = std::min<std::size_t>(samples.size(), kBlock);
      std::copy_n(samples.begin(), n, block_->data);
      block_->length = static_cast<uint_t>(n);
      for (const Filter& filter : filters_) {
        aubio_filter_do(filter.get(), block_.get());
      }
      for (std::size_t i = 0; i < n; ++i) {
        out(block_->data[i]);
      }
      samples = samples.subspan(n);
    }
  }

  // 7 kHz: the second harmonic of the highest note heard, 6.4 kHz, loses 2 dB; the third
  // harmonic of a 2.5 kHz note whose fundamental is lost, 7.5 kHz, loses 4 dB and still shows
  // YIN the note's period beside the second's, not the octave above.
  static constexpr double kLowPassHz = 7000.0;
  // Half an octave below the lowest fundamental heard.
  static constexpr double kHighPassHz = 35.0;

 private:
  // The samples filtered at a time: aubio's filters take a vector.
  static constexpr uint_t kBlock = 1024;

  void Add(bool lowPass, double hz, double q, double sampleRate) {
    const double w0 = 2.0 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double cosine = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const double b1 = (lowPass ? 1.0 - cosine : -(1.0 + cosine)) / a0;
    const double b0 = (lowPass ? b1 : -b1) / 2.0;
    Filter filter(new_aubio_filter_biquad(b0, b1, b0, -2.0 * cosine / a0, (1.0 - alpha) / a0),
                  &del_aubio_filter);
    if (filter == nullptr) {
      throw std::runtime_error("the pitch detector's filter could not be made");
    }
    filters_.push_back(std::move(filter));
  }

  using Filter = std::unique_ptr<aubio_filter_t, decltype(&del_aubio_filter)>;
  std::vector<Filter> filters_;
  std::unique_ptr<fvec_t, decltype(&del_fvec)> block_{new_fvec(kBlock), &del_fvec};
};

// Raises the rate by a whole factor: each input sample is followed by factor − 1 zeros and the
// images this makes are filtered away by a Blackman-windowed sinc, one phase of it per output
// sample.
class RateRaiser {
 public:
  explicit RateRaiser(std::size_t factor)
      : factor_(factor), taps_(kTapsPerPhase * factor), history_(2 * kTapsPerPhase, 0.0f) {
    const double cutoff = 0.45 / static_cast<double>(factor);  // cycles per output sample
    const double middle = static_cast<double>(taps_.size() - 1) / 2.0;
    for (std::size_t n = 0; n < taps_.size(); ++n) {
      const double x = static_cast<double>(n) - middle;
      const double sinc = x == 0.0 ? 1.0
                                   : std::sin(2.0 * std::numbers::pi * cutoff * x) /
                                         (2.0 * std::numbers::pi * cutoff * x);
      const double phase =
          2.0 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(taps_.size() - 1);
      const double blackman = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
      taps_[n] = static_cast<float>(static_cast<double>(factor) * 2.0 * cutoff * sinc * blackman);
    }
    // Each phase's taps side by side, as they are read.
    for (std::size_t phase = 0; phase < factor_; ++phase) {
      for (std::size_t k = 0; k < kTapsPerPhase; ++k) {
        phases_.push_back(taps_[phase + k * factor_]);
      }
    }
  }

  std::size_t Factor() const { return factor_; }

  template <typename Out>
  void Raise(float x, Out&& out) {
    if (factor_ == 1) {
      out(x);
      return;
    }
    // Each sample is written twice, kTapsPerPhase apart, so that the newest kTapsPerPhase
    // always lie side by side from `newest_`.
    newest_ = newest_ == 0 ? kTapsPerPhase - 1 : newest_ - 1;
    history_[newest_] = x;
    history_[newest_ + kTapsPerPhase] = x;
    const float* recent = history_.data() + newest_;
    for (std::size_t phase = 0; phase < factor_; ++phase) {
      const float* taps = phases_.data() + phase * kTapsPerPhase;
      float y = 0.0f;
      for (std::size_t k = 0; k < kTapsPerPhase; ++k) {
        y += taps[k] * recent[k];
      }
      out(y);
    }
  }

 private:
  std::size_t factor_;
  std::vector<float> taps_;
  std::vector<float> phases_;
  std::vector<float> history_;
  std::size_t newest_ = 0;
};

std::size_t FactorFor(int sampleRate) {
  return static_cast<std::size_t>(std::ceil(kDetectorRate / sampleRate));
}

// Long enough for YIN to look at two periods of the lowest note.
std::size_t FrameFor(double rate) {
  std::size_t frame = 256;
  while (static_cast<double>(frame / 2) < rate / PitchDetector::kLowestHz) {
    frame *= 2;
  }
  return frame;
}

}  // namespace

struct PitchDetector::Parts {
  Parts(int sampleRate)
      : rate(static_cast<double>(sampleRate)),
        band(rate),
        raiser(FactorFor(sampleRate)),
        detectorRate(rate * static_cast<double>(raiser.Factor())),
        frame(FrameFor(detectorRate)),
        step(frame / 4),
        hum50(50.0, rate),
        hum60(60.0, rate),
        recent(frame, 0.0f),
        hann(frame) {
    for (std::size_t n = 0; n < frame; ++n) {
      hann[n] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) /
                                     static_cast<double>(frame));
      hannSum += hann[n];
    }
    pitch = new_aubio_pitch("yinfast", static_cast<uint_t>(frame), static_cast<uint_t>(step),
                            static_cast<uint_t>(detectorRate));
    input = new_fvec(static_cast<uint_t>(step));
    output = new_fvec(1);
    if (pitch == nullptr || input == nullptr || output == nullptr) {
      throw std::runtime_error("the pitch detector could not be made");
    }
    aubio_pitch_set_unit(pitch, "Hz");
    aubio_pitch_set_tolerance(pitch, kYinTolerance);
    aubio_pitch_set_silence(pitch, kSilenceDb);
  }
  ~Parts() {
    if (pitch != nullptr) {
      del_aubio_pitch(pitch);
    }
    if (input != nullptr) {
      del_fvec(input);
    }
    if (output != nullptr) {
      del_fvec(output);
    }
  }

  void Take(float sample, PitchTrack& track) {
    input->data[filled++] = sample;
    if (filled == step) {
      filled = 0;
      std::copy(recent.begin() + static_cast<std::ptrdiff_t>(step), recent.end(), recent.begin());
      std::copy(input->data, input->data + step, recent.end() - static_cast<std::ptrdiff_t>(step));
      heard += step;
      aubio_pitch_do(pitch, input, output);
      track.push_back(Point());
    }
  }

  PitchPoint Point() const {
    PitchPoint point;
    // The middle of the frame looked at.
    point.seconds = std::max(
        0.0, (static_cast<double>(heard) - static_cast<double>(frame) / 2.0) / detectorRate);
    point.confidence = aubio_pitch_get_confidence(pitch);
    const double found = output->data[0];
    if (!(found > 0.0) || heard < frame) {
      return point;
    }
    const double hz = RefinedHz(CheckedAgainstMultiples(found));
    if (hz >= kLowestHz && hz <= kHighestHz && IsOneNote(hz)) {
      point.hz = hz;
    }
    return point;
  }

  // The plain difference of the frame and itself `lag` whole samples later, and its energy.
  // Four sums side by side: the additions of one do not wait for those of another.
  std::pair<double, double> DifferenceAt(std::size_t lag) const {
    const std::size_t window = frame / 2;
    std::array<double, 4> difference{};
    std::array<double, 4> energy{};
    const float* a = recent.data();
    const float* b = recent.data() + lag;
    for (std::size_t j = 0; j < window; j += 4) {
      for (std::size_t k = 0; k < 4; ++k) {
        const double x = a[j + k];
        const double y = b[j + k];
        difference[k] += (x - y) * (x - y);
        energy[k] += x * x + y * y;
      }
    }
    return {difference[0] + difference[1] + difference[2] + difference[3],
            energy[0] + energy[1] + energy[2] + energy[3]};
  }

  bool LagFits(long lag) const { return lag >= 1 && static_cast<std::size_t>(lag) <= frame / 2; }

  // How far the sound of the frame is from repeating after `lag` samples, 0 for a perfect
  // repeat and 1 for none; the best of the whole lags round it.
  double Difference(double lag) const {
    double best = 1.0;
    const long nearest = std::lround(lag);
    for (long whole = nearest - 1; whole <= nearest + 1; ++whole) {
      if (LagFits(whole)) {
        const auto [difference, energy] = DifferenceAt(static_cast<std::size_t>(whole));
        if (energy > 0.0) {
          best = std::min(best, difference / energy);
        }
      }
    }
    return best;
  }

  // The period to a fraction of a sample: the lowest plain difference within a quarter tone
  // of the period found, and a parabola through it and its neighbours. aubio takes the first
  // dip of YIN's normalised difference that is deep enough, and breath noise roughens the near
  // side of a low note's broad dip into dips of its own: thirty cents sharp at 80 Hz, measured.
  // The plain difference is also free of the lean that the normalisation's running mean gives
  // the minimum: the noise lifts it alike at every lag.
  double RefinedHz(double hz) const {
    const double lag = detectorRate / hz;
    const long from = std::max(2L, std::lround(lag * kQuarterTone.first));
    const long to =
        std::min(static_cast<long>(frame / 2) - 1, std::lround(lag * kQuarterTone.second));
    if (from >= to) {
      return hz;
    }
    const auto at = [this](long whole) {
      return DifferenceAt(static_cast<std::size_t>(whole)).first;
    };
    // Coarsely across the quarter tones, then sample by sample round the lowest found: a low
    // note's dip is broad, a high note's range has few lags to look at.
    const long stride = std::max(1L, std::lround(lag / 200.0));
    long lowest = from;
    double lowestDifference = at(from);
    for (long whole = from + stride; whole <= to; whole += stride) {
      const double difference = at(whole);
      if (difference < lowestDifference) {
        lowest = whole;
        lowestDifference = difference;
      }
    }
    for (long whole = std::max(from, lowest - stride + 1);
         whole <= std::min(to, lowest + stride - 1); ++whole) {
      const double difference = at(whole);
      if (difference < lowestDifference) {
        lowest = whole;
        lowestDifference = difference;
      }
    }
    if (!LagFits(lowest - 1) || !LagFits(lowest + 1)) {
      return hz;
    }
    const double before = at(lowest - 1);
    const double after = at(lowest + 1);
    const double curve = before - 2.0 * lowestDifference + after;
    if (!(curve > 0.0)) {
      return hz;
    }
    const double shift = 0.5 * (before - after) / curve;
    return detectorRate / (static_cast<double>(lowest) + shift);
  }

  // Whether the sound is one note at `hz`: its first three harmonics hold a fair share of the
  // frame's power. Two notes at once repeat together at a fundamental of their own, far below
  // both (A4 with the C♯5 above at 110.5 Hz, their fourth and fifth harmonics), which YIN takes
  // for a note; a wind note, even with its fundamental gone, has its power in its lowest
  // harmonics. Each harmonic's power is read by the Goertzel recurrence over the Hann-windowed
  // frame.
  bool IsOneNote(double hz) const {
    // The three recurrences run side by side in one pass over the frame.
    std::array<double, 3> coefficient{};
    for (std::size_t k = 0; k < 3; ++k) {
      coefficient[k] =
          2.0 * std::cos(2.0 * std::numbers::pi * hz * static_cast<double>(k + 1) / detectorRate);
    }
    std::array<double, 3> s1{};
    std::array<double, 3> s2{};
    double power = 0.0;
    for (std::size_t n = 0; n < frame; ++n) {
      const double x = hann[n] * recent[n];
      power += x * recent[n];
      for (std::size_t k = 0; k < 3; ++k) {
        const double s0 = x + coefficient[k] * s1[k] - s2[k];
        s2[k] = s1[k];
        s1[k] = s0;
      }
    }
    if (!(power > 0.0)) {
      return false;
    }
    power /= hannSum;
    double harmonics = 0.0;
    for (std::size_t k = 0; k < 3; ++k) {
      // Past the Nyquist frequency a harmonic is an alias of another, not one of the note's.
      if (hz * static_cast<double>(k + 1) >= detectorRate / 2.0) {
        break;
      }
      const double magnitude2 = s1[k] * s1[k] + s2[k] * s2[k] - coefficient[k] * s1[k] * s2[k];
      // A sine of amplitude A gives |X| = A Σw / 2, and a power of A² / 2.
      harmonics += 2.0 * magnitude2 / (hannSum * hannSum);
    }
    return harmonics >= kOneNoteShare * power;
  }

  double CheckedAgainstMultiples(double hz) const {
    const double lag = detectorRate / hz;
    const double found = Difference(lag);
    // The period found may be a twelfth or an octave short of the note's...
    for (int times : {3, 2}) {
      if (lag * times <= static_cast<double>(frame / 2) &&
          Difference(lag * times) < std::min(found - kClearlyBetter, found / 2.0)) {
        return hz / times;
      }
    }
    // ... or an octave or a twelfth long of it.
    for (int parts : {3, 2}) {
      if (hz * parts <= kHighestHz && Difference(lag / parts) <= found + kAsWell) {
        return hz * parts;
      }
    }
    return hz;
  }

  double rate;
  BandLimit band;
  RateRaiser raiser;
  double detectorRate;
  std::size_t frame;
  std::size_t step;
  Notch hum50;
  Notch hum60;
  aubio_pitch_t* pitch = nullptr;
  fvec_t* input = nullptr;
  fvec_t* output = nullptr;
  std::size_t filled = 0;
  std::size_t heard = 0;
  // The last frame the detector was given, the oldest first, for the check of its period.
  std::vector<float> recent;
  std::vector<double> hann;
  double hannSum = 0.0;
};

PitchDetector::PitchDetector(int sampleRate) {
  if (sampleRate <= 0) {
    throw std::invalid_argument("a sample rate must be positive");
  }
  parts_ = std::make_unique<Parts>(sampleRate);
}

PitchDetector::~PitchDetector() = default;

void PitchDetector::Hear(std::span<const float> samples, PitchTrack& track) {
  Parts& parts = *parts_;
  parts.band.Cut(samples, [&](float sample) {
    const auto quiet = static_cast<float>(parts.hum60(parts.hum50(sample)));
    parts.raiser.Raise(quiet, [&](float raised) { parts.Take(raised, track); });
  });
}

bool PitchDetector::Hear(std::span<const float> samples, PitchTrack& track,
                         const std::function<bool(std::size_t heard)>& goOn) {
  const std::size_t stretch = StretchSamples();
  for (std::size_t heard = 0; heard < samples.size();) {
    const std::size_t n = std::min(stretch, samples.size() - heard);
    Hear(samples.subspan(heard, n), track);
    heard += n;
    if (goOn && !goOn(heard)) {
      return heard == samples.size();
    }
  }
  return true;
}

std::size_t PitchDetector::StretchSamples() const {
  return std::max<std::size_t>(1, static_cast<std::size_t>(parts_->rate / 10.0));
}

std::size_t PitchDetector::StepSamples() const {
  return parts_->step / parts_->raiser.Factor();
}

std::size_t PitchDetector::FrameSamples() const {
  return parts_->frame / parts_->raiser.Factor();
}

PitchTrack HearAll(std::span<const float> samples, int sampleRate) {
  PitchDetector detector(sampleRate);
  PitchTrack track;
  track.reserve(samples.size() / detector.StepSamples() + 1);
  detector.Hear(samples, track);
  return track;
}

PitchTrack HearAll(std::span<const float> samples, int sampleRate,
                   const std::function<bool(double heard)>& goOn) {
  PitchDetector detector(sampleRate);
  PitchTrack track;
  track.reserve(samples.size() / detector.StepSamples() + 1);
  detector.Hear(samples, track, [&](std::size_t heard) {
    return !goOn || goOn(static_cast<double>(heard) /
                         static_cast<double>(std::max<std::size_t>(1, samples.size())));
  });
  return track;
}

}  // namespace sorvel

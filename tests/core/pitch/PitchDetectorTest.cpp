#include "core/pitch/PitchDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/pitch/SteadyNotes.h"
#include "core/tuning/ReferencePitch.h"
#include "tests/core/pitch/Tones.h"

namespace sorvel {
namespace {

using testing::Samples;
using testing::Together;
using testing::Tone;

constexpr int kRate = 48000;

std::vector<SteadyNote> NotesIn(const std::vector<float>& samples, int rate = kRate) {
  return FindSteadyNotes(HearAll(samples, rate));
}

struct Sound {
  std::string name;
  Tone tone;
};

// Each kind of sound a wind instrument makes, from the lowest note of a low whistle to the top
// of a piccolo's range; the note found must be the tone's within a cent.
std::vector<Sound> WindSounds() {
  const std::vector<std::pair<const char*, Tone>> kinds = {
      {"FewHarmonics", {}},
      // A flute's low notes: the second harmonic ten times the first.
      {"WeakFundamental", {.harmonics = {0.1, 1.0, 0.5, 0.3}}},
      // The fundamental gone altogether, as through a phone's small microphone.
      {"MissingFundamental", {.harmonics = {0.0, 1.0, 0.7, 0.4}}},
      // Breath noise 24 dB below the tone, as a breathy player gives it.
      {"BreathNoise", {.seconds = 1.5, .noise = 0.05}},
      {"Vibrato", {.seconds = 1.5, .vibratoCents = 20.0, .vibratoHz = 5.0}},
      {"MainsHum", {.hum = 0.3, .humHz = 50.0}},
      {"BreathyAttack", {.noise = 0.05, .breathSeconds = 0.3}},
  };
  const std::vector<std::pair<const char*, double>> pitches = {
      {"80Hz", 80.0}, {"D3", 146.832}, {"C4", 261.626},    {"A4", 440.0},
      {"A5", 880.0},  {"E6", 1318.51}, {"2500Hz", 2500.0},
  };
  std::vector<Sound> sounds;
  for (const auto& [kind, tone] : kinds) {
    for (const auto& [pitch, hz] : pitches) {
      Sound sound{std::string(kind) + "_" + pitch, tone};
      sound.tone.hz = hz;
      sounds.push_back(sound);
    }
  }
  return sounds;
}

class WindSoundTest : public ::testing::TestWithParam<Sound> {};

TEST_P(WindSoundTest, IsOneNoteWithinACent) {
  const Tone& tone = GetParam().tone;
  const std::vector<SteadyNote> notes = NotesIn(Samples(tone));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(tone.hz, notes[0].hz), 0.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Detector, WindSoundTest, ::testing::ValuesIn(WindSounds()),
                         [](const auto& info) { return info.param.name; });

TEST(Detector, HearsNoNoteInSilenceNoiseOrTwoNotesAtOnce) {
  const std::vector<float> silence(kRate * 2, 0.0f);
  EXPECT_TRUE(NotesIn(silence).empty());
  // Breath alone, loud.
  EXPECT_TRUE(NotesIn(Samples({.harmonics = {}, .seconds = 2.0, .noise = 1.0})).empty());
  const std::vector<float> a4 = Samples({.hz = 440.0, .seconds = 1.5});
  // An equal-tempered major third and a tritone over A4: no one pitch repeats in either.
  EXPECT_TRUE(NotesIn(Together(a4, Samples({.hz = 554.365, .seconds = 1.5}))).empty());
  EXPECT_TRUE(NotesIn(Together(a4, Samples({.hz = 622.254, .seconds = 1.5}))).empty());
}

// A breathy player: the hiss of the breath at the embouchure only 3 dB below the note, and
// rising with frequency. Thirty-two notes from C4 to the top of a whistle's third octave (262
// to 2966 Hz, equal steps of pitch), each read as one note; all but a stray two within 2 cents,
// half within 1.2. A detector that hears the whole band of the recording reads none of them:
// the hiss above the notes leaves no period YIN can trust.
TEST(Detector, ReadsNotesThroughBreathNoiseThreeDecibelsBelowThem) {
  constexpr int kNotes = 32;
  constexpr double kLowHz = 262.0;
  constexpr double kHighHz = 2966.0;
  const std::vector<double> harmonics = {1.0, 0.5, 0.25};
  // The note's power is Σ h² / 2; the noise's is its variance, half of that.
  double notePower = 0.0;
  for (double h : harmonics) {
    notePower += h * h / 2.0;
  }
  const double noise = std::sqrt(notePower / 2.0);
  std::vector<double> errors;
  int read = 0;
  for (int n = 0; n < kNotes; ++n) {
    const double hz = kLowHz * std::pow(kHighHz / kLowHz, n / (kNotes - 1.0));
    const Tone tone{.hz = hz,
                    .harmonics = harmonics,
                    .seconds = 1.2,
                    .noise = noise,
                    .noiseRises = true,
                    .level = 0.2};
    const std::vector<SteadyNote> notes = NotesIn(Samples(tone, kRate, 100 + n));
    if (notes.size() == 1) {
      ++read;
      errors.push_back(std::abs(CentsBetween(hz, notes[0].hz)));
    }
  }
  EXPECT_EQ(read, kNotes);
  ASSERT_FALSE(errors.empty());
  std::sort(errors.begin(), errors.end());
  EXPECT_LE(errors[errors.size() / 2], 1.2) << "the median error, cents";
  EXPECT_GE(std::count_if(errors.begin(), errors.end(), [](double e) { return e <= 2.0; }),
            kNotes - 2);
}

// A note blown 30 cents flat for 0.4 s before the player's lips settle it: one note, the held
// one, where the attack was once a note of its own.
TEST(Detector, HearsAFlatAttackAsTheStartOfItsNote) {
  const std::vector<SteadyNote> notes =
      NotesIn(Samples({.hz = 440.0, .seconds = 1.6, .attackCents = -30.0, .attackSeconds = 0.4}));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(440.0, notes[0].hz), 0.0, 1.0);
  EXPECT_LT(notes[0].startSeconds, 0.1);
}

TEST(Detector, HearsTheSameNoteAtTheRatesRecordingsHave) {
  for (int rate : {22050, 44100, 96000}) {
    const std::vector<SteadyNote> notes = NotesIn(Samples({.hz = 587.33}, rate), rate);
    ASSERT_EQ(notes.size(), 1u) << rate;
    EXPECT_NEAR(CentsBetween(587.33, notes[0].hz), 0.0, 1.0) << rate;
  }
}

TEST(Detector, StartsANoteWhereItWasPlayed) {
  std::vector<float> samples(kRate / 2, 0.0f);
  const std::vector<float> tone = Samples({.hz = 440.0});
  samples.insert(samples.end(), tone.begin(), tone.end());
  const std::vector<SteadyNote> notes = NotesIn(samples);
  ASSERT_EQ(notes.size(), 1u);
  // Within a frame of the detector (43 ms) of the half second of silence.
  EXPECT_NEAR(notes[0].startSeconds, 0.5, 0.05);
}

// The same points whichever way the sound was handed over: the hearing's steps carry on from one
// stretch to the next as from one block of the microphone's to the next.
void ExpectSameTrack(const PitchTrack& heard, const PitchTrack& expected) {
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].seconds, expected[i].seconds) << i;
    EXPECT_EQ(heard[i].hz, expected[i].hz) << i;
  }
}

// A long recording's bar is counted by the hook: a tenth of a second of sound each time, 4800
// samples at 48 kHz, to the last sample, and the track as heard whole.
TEST(DetectorHook, IsToldEveryTenthOfASecondHeard) {
  const std::vector<float> samples = Samples({.hz = 440.0, .seconds = 1.25});
  PitchDetector detector(kRate);
  PitchTrack track;
  std::vector<std::size_t> told;
  EXPECT_TRUE(detector.Hear(samples, track, [&](std::size_t heard) {
    told.push_back(heard);
    return true;
  }));
  // 1.25 s: twelve whole tenths and 1200 samples more.
  ASSERT_EQ(told.size(), 13u);
  for (std::size_t i = 0; i + 1 < told.size(); ++i) {
    EXPECT_EQ(told[i], 4800 * (i + 1)) << i;
  }
  EXPECT_EQ(told.back(), samples.size());
  ExpectSameTrack(track, HearAll(samples, kRate));
}

// Told to stop, the hearing stops at once: the track is that of the sound heard up to there,
// and the hook is not asked again. Where a stop was only seen at the end, the track would run
// on to the recording's end.
TEST(DetectorHook, StopsWhereItIsTold) {
  const std::vector<float> samples = Samples({.hz = 440.0, .seconds = 3.0});
  const struct {
    const char* covers;
    double stopAt;  // share of the sound
  } kStops[] = {
      {"after the first stretch", 0.0},
      {"midway", 0.5},
      {"in the last stretch", 0.99},
  };
  for (const auto& c : kStops) {
    std::size_t asked = 0;
    double stoppedAt = 0.0;
    const PitchTrack track = HearAll(samples, kRate, [&](double heard) {
      ++asked;
      stoppedAt = heard;
      return heard <= c.stopAt;
    });
    const auto heardSamples =
        static_cast<std::size_t>(std::lround(stoppedAt * static_cast<double>(samples.size())));
    EXPECT_LE(stoppedAt, c.stopAt + 0.1 / 3.0 + 1e-9) << c.covers;
    EXPECT_EQ(asked, heardSamples / 4800 + (heardSamples % 4800 != 0 ? 1 : 0)) << c.covers;
    ExpectSameTrack(track, HearAll(std::span<const float>(samples).first(heardSamples), kRate));
  }
}

}  // namespace
}  // namespace sorvel

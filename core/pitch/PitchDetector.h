// The pitch of the sound, step by step: aubio's YIN detector, with the sound made ready for it
// and its answer checked.
//
// The detector hears only the band a flute's notes sound in, 35 Hz to 7 kHz: a breathy
// player's hiss, rising with frequency, can be as loud as the note over the whole band of a
// recording, and most of it lies above the notes.
//
// Before the detector the mains hum of a phone on its charger (50 Hz, and 60 Hz abroad) is
// notched out, and the sound is raised to at least 88 kHz: YIN finds a period to a fraction of
// a sample by a parabola through its three lowest points, and at 48 kHz that fraction is a few
// cents at 2.5 kHz (three cents sharp at 2.5 kHz, measured); at twice the rate it is under half
// a cent. aubio's "yinfast" is YIN (de Cheveigné and Kawahara 2002, "YIN, a fundamental
// frequency estimator for speech and music") computed through the Fourier transform: the same
// periods as its "yin", in a third of the time.
//
// After it, the period found is checked against its multiples and sub-multiples: a flute's
// weak fundamental can leave the half period nearly as periodic as the whole, and YIN, taking
// the first period that is periodic enough, then reads the octave above (or the twelfth
// above). A multiple of the period that repeats clearly better is the note's period; a
// sub-multiple that repeats as well is, the other way round. The period is then found to a
// fraction of a sample on the plain difference within a quarter tone of it, and the sound is
// taken for one note only if its first three harmonics hold a fair share of its power: two
// notes at once repeat together at a low common fundamental whose own harmonics are silent.
//
// One point costs about 0.15 ms (bench/PitchBench.cpp): aubio's part is 0.09 ms of it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/pitch/PitchTrack.h"

namespace sorvel {

class PitchDetector {
 public:
  // The lowest and highest fundamentals heard: below a bass flute's lowest and above a
  // piccolo whistle's highest note worth tuning.
  static constexpr double kLowestHz = 50.0;
  static constexpr double kHighestHz = 3200.0;

  // Sound of `sampleRate` samples a second, one channel.
  explicit PitchDetector(int sampleRate);
  ~PitchDetector();
  PitchDetector(const PitchDetector&) = delete;
  PitchDetector& operator=(const PitchDetector&) = delete;

  // Hears `samples` after those heard before and adds a point to `track` for every step of
  // the detector they complete.
  void Hear(std::span<const float> samples, PitchTrack& track);
  // As Hear, a stretch of StretchSamples() at a time, telling `goOn` after each how many of
  // `samples` have been heard so far: a long recording heard off the window's thread counts
  // its bar by it, and stops within a stretch when `goOn` says no. Whether all were heard.
  bool Hear(std::span<const float> samples, PitchTrack& track,
            const std::function<bool(std::size_t heard)>& goOn);

  // The input samples from one question of that hook to the next: a tenth of a second of
  // sound, about a millisecond of hearing (0.53 s a minute, bench/TunerBench.cpp), short
  // enough for a bar to move smoothly and for a hearing let go to end at once, long enough for
  // the asking to cost nothing beside it.
  std::size_t StretchSamples() const;

  // The input samples from one point to the next, and the samples one point looks at.
  std::size_t StepSamples() const;
  std::size_t FrameSamples() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The whole of a recording, heard from its start.
PitchTrack HearAll(std::span<const float> samples, int sampleRate);
// As HearAll, telling `goOn` after every stretch what share of `samples` has been heard, 0 to
// 1; where it says no, the track heard up to there.
PitchTrack HearAll(std::span<const float> samples, int sampleRate,
                   const std::function<bool(double heard)>& goOn);

}  // namespace sorvel

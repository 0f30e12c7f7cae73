// The notes a maker held steady, found in the pitch track of a recording or of the microphone.
//
// A maker checking a drilled tube blows each fingering for a second or so. Between notes there
// is breath, the attack's scratch and the slide of a finger, and a held note wavers with the
// player's vibrato. A stretch counts as a steady note when
//  - every point of it was heard with confidence and none is missing for longer than a short
//    break in the breath (gapSeconds),
//  - its pitch, averaged over one vibrato cycle (smoothingSeconds, 0.2 s: one cycle of the
//    usual 5 Hz vibrato), stays within a few cents (centreSpreadCents, 12: ±6 cents about its
//    middle), while a single point may swing further (swingCents) as vibrato does,
//  - and it lasts at least minSeconds (0.3 s: shorter than any note a maker holds to tune,
//    longer than the slide between two fingerings).
// Its reading is the median of its points' cycle averages: the centre of a vibrato, untouched by
// a stray point.
// Silence, breath noise and a sound that is no one note give no stretch, and so no reading.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/pitch/PitchTrack.h"

namespace sorvel {

struct SteadinessRule {
  double minConfidence = 0.85;
  double minSeconds = 0.3;
  double gapSeconds = 0.05;
  double smoothingSeconds = 0.2;
  double centreSpreadCents = 12.0;
  double swingCents = 70.0;
  // Two neighbouring points further apart than this are two notes, however short the slide.
  double jumpCents = 40.0;
};

struct SteadyNote {
  double startSeconds = 0.0;
  double endSeconds = 0.0;
  // The median of its points.
  double hz = 0.0;
  // Its first and last points in the track it was found in.
  std::size_t first = 0;
  std::size_t last = 0;
  // How far its cycle averages wander about their mean, cents (one standard deviation): how
  // steadily the note was held, which the fitting weighs a capture by.
  double spreadCents = 0.0;
};

// In the order they were played.
std::vector<SteadyNote> FindSteadyNotes(const PitchTrack& track, const SteadinessRule& rule = {});

// The note being held at the end of the track, measured over its last `seconds` (the tuner's
// "record" while listening), read as a note's reading is; none when the sound at the end is not
// a steady note.
std::optional<double> HeldNoteHz(const PitchTrack& track, double seconds,
                                 const SteadinessRule& rule = {});

// The same reading with the spread of the cycle averages it is the median of (as
// SteadyNote::spreadCents).
struct HeldReading {
  double hz = 0.0;
  double spreadCents = 0.0;
};
std::optional<HeldReading> HeldNote(const PitchTrack& track, double seconds,
                                    const SteadinessRule& rule = {});

}  // namespace sorvel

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
// A note seldom starts on its pitch: the player's lips and breath settle it, and an attack a
// few tens of cents flat may hold steady long enough to count. A short note that glides into a
// longer one near it (attackCents, a quarter tone; no break in the breath between) is that
// note's attack: the note starts there, and its reading is the held part's alone.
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
  // An attack is this near the note it glides into, and at most this share of its length.
  double attackCents = 50.0;
  double attackShare = 0.5;
};

struct SteadyNote {
  double startSeconds = 0.0;
  double endSeconds = 0.0;
  // The median of its points, past its attack.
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

// The note a recording is read by until the maker chooses another: the one held longest, the
// first of those held as long (to a tenth of a second); 0 for none. A maker records each note held
// for a second or so, and whatever else steady there is (a stray note before it, the slide to the
// next) is shorter.
std::size_t LongestNote(const std::vector<SteadyNote>& notes);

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

// The ± beside a note the maker has not measured yet: how far the tube may play from the
// fitted model's note, sized so that about two notes in three fall within it.
//
// The model's own residuals cannot say this while few notes are measured: the bottom note
// alone is played exactly by the blowing end, and three notes are nearly played exactly by the
// two lengths of the common fit, whatever the tube. So the spread comes from real instruments
// instead (testing/MeasuredInstruments.h, six published six-hole flutes and whistles): each one's
// notes were foretold from the others, every measured hole kept back in turn and the holes
// measured from the bottom up as a maker drills them, and the spread is the smallest that holds
// two in three of those misses. What it grows with, on them:
//  - the distance from what the fit heard, counted in holes to the nearest note it heard (the
//    bottom note one below the last hole). With the blowing end alone, from the bottom note,
//    the misses grow as the square root of it, each hole between adding an error of its own
//    (14 cents rms within two holes of the bottom note, 27 farther). With the common correction
//    fitted they grow in proportion to it: a note next to a measured one misses by about 20
//    cents, four holes up by as much as 100, as the error one length for every hole leaves grows
//    along the scale;
//  - the number measured: each note beyond the two lengths fitted tells something of this
//    tube's own spread, which then counts beside the learned one (a tube that fits its notes to
//    a few cents foretells its next hole better than the fife that fits them to 27);
//  - not the hole's size against the bore: a small hole's note moves more for each millimetre of
//    correction, but weighing the spread by it held no more of the misses.
// Checked instrument by instrument with the other five teaching the spread
// (tests/core/fitting/MeasuredInstrumentsFitTest.cpp).
#pragma once

#include <cstddef>

#include "core/fitting/FittingResults.h"

namespace sorvel::fitting {

struct LearnedSpread {
  // cents one hole from the bottom note, the model taught the blowing end alone; growing as
  // the square root of the holes away
  double blowingEndOnly = 0.0;
  // cents for each hole between the note and a measured one, the common correction fitted
  double perHoleAway = 0.0;
  // How many notes' worth the learned spread counts against the tube's own residuals.
  double priorNotes = 0.0;
};

// Learned on the six measured instruments, 113 notes foretold (tests/core/fitting/
// MeasuredInstrumentsFitTest.cpp works them again): with the blowing end alone, 13.6 cents
// times the square root of the holes away holds two in three of 50; with the common correction,
// 20.7 cents for each hole away holds two in three of 63, the learned spread counted as four
// notes. Each rounded up to a cent.
inline constexpr LearnedSpread kLearnedSpread{
    .blowingEndOnly = 14.0, .perHoleAway = 21.0, .priorNotes = 4.0};

// The ± in cents of a note `holesAway` holes (at least one) from the nearest note the fit
// heard: every measured note once the common correction is fitted, the bottom note before.
// `measuredNotes` counts the bottom note; `rmsCommon` is the common fit's. Only for a fit that
// has learned at least the blowing end.
double NoteUncertainty(FitLevel level, int holesAway, std::size_t measuredNotes, double rmsCommon,
                       const LearnedSpread& spread = kLearnedSpread);

}  // namespace sorvel::fitting

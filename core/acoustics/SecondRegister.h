// The second register of a fingering: the note the flute gives when the maker overblows it.
//
// Overblowing makes the jet speak on the air column's next resonance, the input-impedance
// minimum near twice the fundamental. Whether that octave is in tune is the bore's, the holes'
// and the end's doing: wall losses slow the low notes more than the high ones, and every end
// correction shrinks as the frequency rises, so the octaves of a real tube come out a little
// wide. The minimum is found by the same search as the fundamental, started at twice the
// fundamental the model found.
//
// Where the note lies above the open holes' cut-off, the holes no longer reflect it well and
// the wave runs on past them: the resonance is weak and the register hard to hold (A. H.
// Benade, 1960, "On the mathematical theory of woodwind finger holes", J. Acoust. Soc. Am.
// 32(12); J. Wolfe and J. Smith, 2003, "Cutoff frequencies and cross fingerings in baroque,
// classical, and modern flutes", J. Acoust. Soc. Am. 114(4)). The model gives the note alone:
// the cut-off is the hole calculation's figure, and the tuning check sets the two side by side
// (sheets/tuning/TuningReport.h), so that the model never reads what it is there to judge.
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/BoreSection.h"

namespace sorvel::acoustics {

// A minimum counts as the second register while it lies nearer twice the fundamental than
// three times it: within half a twelfth's fifth, 600·log2(3/2) ≈ 351 cents, either side.
inline constexpr double kSecondRegisterReachCents = 350.9775;

// The |Z_in| minimum nearest twice `fundamentalHz` for the fingering `open`, or nothing when
// none lies within kSecondRegisterReachCents of it or the impedance stops being finite.
std::optional<double> SecondRegisterFrequency(const AirColumn& column,
                                              const std::vector<bool>& open, double fundamentalHz,
                                              const AirProperties& air);

}  // namespace sorvel::acoustics

// The notes the maker measured on the tube, as the fit weighs them: how far the model's note
// for each fingering lies from what the tube played, and how sure each measured note is.
//
// A player does not blow a note twice alike: from one capture to the next the same fingering
// scatters by a cent or two. A row may therefore hold several captures, and the note the fit
// hears is their mean, known the better the more captures agree (CombineCaptures).
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/fitting/DrilledTube.h"

namespace sorvel::fitting {

struct MeasuredNote {
  int pageHole = 0;  // 0 the bottom note
  double hz = 0.0;
  std::optional<double> uncertainty;  // ± cents; nothing: a typical capture's
};

// How far one capture of a note typically lies from the next, cents, where nothing tells
// otherwise: a player's breath moves a held whistle note by about this much from one blowing to
// the next. This is an assumption, not a published figure; it sets the weight of a note typed
// once, and the least any capture is taken to be off by, however well the captures of a row
// agree (CombineCaptures).
inline constexpr double kTypicalCaptureCents = 2.0;

// One capture of a note: typed, or from the tuner with the spread of the held note's pitch over
// the second it was read from (cents, one standard deviation).
struct Capture {
  double hz = 0.0;
  std::optional<double> spreadCents;
};

struct CapturedNote {
  double hz = 0.0;           // the captures' mean, taken in cents: their geometric mean
  double spreadCents = 0.0;  // the captures' sample standard deviation, cents; 0 for one
  // ± cents of the mean (one standard uncertainty); nothing for a single capture typed with no
  // spread, where nothing but the typical player's scatter is known.
  std::optional<double> uncertainty;
};

// The note a row's captures make, none of them empty or below zero. Each capture is taken to be
// off by the captures' own scatter where there are two or more (never less than the held
// notes' spreads, nor than kTypicalCaptureCents), by the larger of its held spread and
// kTypicalCaptureCents where there is one; the mean of n is off by that over √n.
CapturedNote CombineCaptures(const std::vector<Capture>& captures);

// The bottom note first if measured, then every drilled hole measured, page order. A note
// typed for a hole not drilled yet is no note of this tube and is left out.
std::vector<MeasuredNote> MeasuredNotesOf(const DrilledTube& tube);

// The model's note against each measured one, in cents (positive: the model sharp), or
// nothing if the model finds no note for one of them. `start` holds where each lay last time
// (the searches start there), and is updated.
std::optional<std::vector<double>> Residuals(const acoustics::AirColumn& column,
                                             const std::vector<MeasuredNote>& notes,
                                             const acoustics::AirProperties& air,
                                             std::vector<double>& start);

double RootMeanSquare(const std::vector<double>& cents);

}  // namespace sorvel::fitting

// A second opinion on the hole calculation: the note every fingering of the placed flute
// sounds, by the transfer-matrix model of its air column, how far it lies from the note the
// maker asked for, and where the fingering overblows to.
#pragma once

#include <optional>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"

namespace sorvel::acoustics {

struct NotePrediction {
  int pageHole = 0;    // 1..N tone holes (1 nearest the blowing hole), 0 the open end, all closed
  bool found = false;  // an impedance minimum lies within an octave of the target
  double targetHz = 0.0;
  double predictedHz = 0.0;  // 0 when not found
  double cents = 0.0;        // predicted against target; 0 when not found
  bool foundAfterTrim = false;
  double centsAfterTrim = 0.0;  // with the cut end moved to put the open end's note on target
  // The second register, overblown from the predicted note (SecondRegister.h), at the
  // layout's own end.
  bool octaveFound = false;
  double octaveHz = 0.0;     // 0 when not found
  double octaveCents = 0.0;  // against twice the target; 0 when not found
};

struct TuningPrediction {
  bool inOrder = false;  // the layout's holes lie in order inside the tube; if not, no notes
  std::vector<NotePrediction> notes;  // tone hole 1..N in page order, then the open end
  bool trimmed = false;               // the open end's note could be put on target
  double trimmedEndPosition = 0.0;    // mm from the acoustic top; the layout's end if not trimmed
};

// Heard with the model's choices (ModelChoices.h), those the rest of the design hears.
TuningPrediction PredictTuning(const DesignState& design, const HoleLayout& layout,
                               const ModelChoices& choices, const AirConditions& conditions = {});

// The note of one fingering (pageHole as in NotePrediction) against its target, in cents;
// the search starts from `startCents`, where the note was before the column last changed.
std::optional<double> NoteCents(const AirColumn& column, int pageHole, double targetHz,
                                const AirProperties& air, double startCents = 0.0);

// The target of a fingering: the hole's frequency, or the open end's for pageHole 0.
double TargetFrequency(const DesignState& design, int pageHole);

// The cut end, in metres, that puts the all-closed note on target, or nothing; the note lies
// `startCents` from target at the column's own length.
std::optional<double> TrimmedLength(const AirColumn& column, double endHz, const AirProperties& air,
                                    double startCents = 0.0);

}  // namespace sorvel::acoustics

// The acoustic model corrected by the maker's own tube.
//
// The model cannot know a maker's blowing end, lip or undercut in advance, so it learns them
// from what the tube plays, in three steps, each only when the notes measured allow it:
//  1. the bottom note measured: the blowing end, the length of tube the model needs above the
//     blowing hole's centre for that note, replaces the calculation's;
//  2. two or more tone-hole notes measured too: one correction common to every tone hole is
//     fitted by least squares together with the blowing end;
//  3. every measured hole then gets its own correction, so that the model plays exactly what was
//     measured there; holes not yet measured keep the common one. The bottom note, which no
//     hole's correction touches, places the blowing end once more, so that it too is played
//     exactly.
// What the steps learned can be carried to the next tube of the same make (`taught`).
#pragma once

#include <optional>
#include <vector>

#include "core/acoustics/AirConditions.h"
#include "core/acoustics/ModelChoices.h"
#include "core/fitting/DrilledTube.h"

namespace sorvel::fitting {

// What a tube taught the model, kept in the design file for the next tube of the same make.
struct TubeCorrections {
  double blowingEnd = 0.0;        // mm of tube above the blowing hole's centre: the model's top
  double commonHoleLength = 0.0;  // mm, the correction common to every tone hole
  // mm, page order; nothing where not measured (on this tube, or on the one that taught it
  // where this one has not refitted the common correction)
  std::vector<std::optional<double>> perHole;

  bool operator==(const TubeCorrections&) const = default;
};

enum class FitLevel {
  kNothingMeasured,  // the blowing end is the calculation's (or the taught one)
  kBlowingEnd,       // from the bottom note alone
  kCommon,           // the blowing end and the common tone-hole correction
  kPerHole,          // and every measured hole its own
};

// The model's note for one fingering of the tube as drilled, with the corrections fitted.
struct FittedNote {
  bool found = false;    // the model finds a note near the target
  double modelHz = 0.0;  // 0 when not found
  double cents = 0.0;    // measured against target where measured, else the model's
  // ± cents the model is sure of for a note not measured: the spread of the common fit's
  // residuals; nothing with fewer than three measured notes, or for a measured note.
  std::optional<double> uncertainty;
  std::optional<double> ownCorrection;  // mm, the hole's own correction where measured
  // The own correction is held at its bound (a hole's own correction stays within its
  // diameter): the model's note, modelHz, is left off the measured one.
  bool ownAtBound = false;
};

struct TubeFit {
  bool usable = false;  // the drilled tube is in order (holes inside it, in order, sizes > 0)
  FitLevel level = FitLevel::kNothingMeasured;
  TubeCorrections corrections;
  // The calculation's blowing end minus the fitted one, mm: how much shorter than the
  // calculation the tube sounds (negative: longer).
  double shorterThanCalculation = 0.0;
  // rms of the measured notes' residuals in cents: with the blowing end alone, and with the
  // common correction fitted too (both 0 before the common step).
  double rmsBlowingEndOnly = 0.0;
  double rmsCommon = 0.0;
  bool diverges = false;  // rmsCommon above kDivergingCents
  // A fitted length held at its bound: the blowing end within the tube's length above the
  // blowing hole, the common correction within one wall thickness either way.
  bool blowingEndAtBound = false;
  bool commonAtBound = false;
  std::vector<FittedNote> holes;  // page order
  FittedNote bottom;              // every drilled hole closed
};

inline constexpr double kDivergingCents = 10.0;

// Heard with the model's `choices`, the same the prediction and the refinement are given.
// `calculatedBlowingEnd`: mm from the calculation's acoustic top to the blowing hole's centre,
// the blowing end used until the bottom note is measured (unless `taught` gives one).
TubeFit FitTube(const DrilledTube& tube, double calculatedBlowingEnd,
                const acoustics::AirConditions& conditions, const acoustics::ModelChoices& choices,
                const std::optional<TubeCorrections>& taught = std::nullopt);

}  // namespace sorvel::fitting

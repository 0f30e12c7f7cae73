#include "core/fitting/TubeFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/CommonFit.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/MeasuredNotes.h"
#include "core/fitting/NoteUncertainty.h"
#include "core/fitting/OwnCorrections.h"

namespace sorvel::fitting {

namespace {

// The common correction needs two tone-hole notes beside the bottom note: one would be played
// exactly by the two lengths whatever the tube, and would tell nothing of how well they fit.
constexpr std::size_t kHoleNotesForCommon = 2;

bool Finite(double x) {
  return std::isfinite(x);
}

// `value` within `bounds`, and what was taught where the bounds held it.
double HeldWithin(double value, const LengthBounds& bounds, std::optional<HeldTaught>& held) {
  const double within = std::clamp(value, bounds.lowest, bounds.highest);
  if (within != value) {
    held = HeldTaught{value, within};
  }
  return within;
}

// What the model starts from before this tube's notes teach it anything: the tube of the
// same make, if it taught something that makes sense here, else the calculation. What was
// taught is held to this tube's bounds as the fit holds its own values: the wall, the blowing
// hole or a hole's drilling may have changed since, and a length no tube of this design can
// have would put the model's notes nowhere. A hole not drilled yet keeps what it was taught,
// for the drilling that bounds it.
TubeCorrections StartingCorrections(const DrilledTube& tube, double calculatedBlowingEnd,
                                    const std::optional<TubeCorrections>& taught, TubeFit& fit) {
  TubeCorrections start{calculatedBlowingEnd, 0.0, {}};
  fit.taughtPerHoleHeld.assign(tube.holes.size(), std::nullopt);
  if (taught && Finite(taught->blowingEnd) && taught->blowingEnd > 0.0 &&
      Finite(taught->commonHoleLength)) {
    start.blowingEnd =
        HeldWithin(taught->blowingEnd, BlowingEndBounds(tube), fit.taughtBlowingEndHeld);
    start.commonHoleLength =
        HeldWithin(taught->commonHoleLength, CommonBounds(tube), fit.taughtCommonHeld);
    start.perHole = taught->perHole;
    start.perHole.resize(tube.holes.size());
    for (std::size_t i = 0; i < start.perHole.size(); ++i) {
      std::optional<double>& own = start.perHole[i];
      if (own && !Finite(*own)) {
        own.reset();
      } else if (own && tube.holes[i].diameter) {
        *own = HeldWithin(*own, OwnBounds(tube, *tube.holes[i].diameter, start.commonHoleLength),
                          fit.taughtPerHoleHeld[i]);
      }
    }
  }
  start.perHole.resize(tube.holes.size());
  return start;
}

FittedNote NoteOf(const acoustics::AirColumn& column, int pageHole, double targetHz,
                  const std::optional<double>& measuredHz, const acoustics::AirProperties& air) {
  FittedNote note;
  const std::optional<double> hz = acoustics::SoundingFrequency(
      column, acoustics::NoteFingering(column, pageHole), measuredHz.value_or(targetHz), air);
  note.found = hz.has_value();
  note.modelHz = hz.value_or(0.0);
  if (measuredHz) {
    note.cents = acoustics::Cents(*measuredHz, targetHz);
  } else if (hz) {
    note.cents = acoustics::Cents(*hz, targetHz);
  }
  return note;
}

// Holes between page hole `pageHole` (the bottom note one below the last hole) and the nearest
// note the fit heard: every measured note once the common correction is fitted, before that the
// bottom note alone, the only one the blowing end was settled by.
int HolesAway(int pageHole, const std::vector<MeasuredNote>& notes, FitLevel level,
              std::size_t holeCount) {
  const int bottom = static_cast<int>(holeCount) + 1;
  int away = std::abs(bottom - pageHole);
  if (level >= FitLevel::kCommon) {
    for (const MeasuredNote& heard : notes) {
      const int at = heard.pageHole == 0 ? bottom : heard.pageHole;
      away = std::min(away, std::abs(at - pageHole));
    }
  }
  return away;
}

}  // namespace

TubeFit FitTube(const DrilledTube& tube, double calculatedBlowingEnd,
                const acoustics::AirConditions& conditions, const acoustics::ModelChoices& choices,
                const std::optional<TubeCorrections>& taught,
                const std::vector<std::optional<HoleTeaching>>& pooled) {
  TubeFit fit;
  fit.pooled = pooled;
  const std::size_t n = tube.holes.size();
  fit.holes.resize(n);
  fit.corrections.perHole.resize(n);
  const acoustics::AirProperties air = acoustics::AirAt(conditions);
  if (!TubeInOrder(tube) || !Finite(calculatedBlowingEnd) || calculatedBlowingEnd <= 0.0 ||
      !Finite(air.soundSpeed) || !(air.soundSpeed > 0.0) || !Finite(air.density) ||
      !Finite(air.viscosity)) {
    return fit;
  }
  fit.usable = true;
  TubeCorrections corrections = StartingCorrections(tube, calculatedBlowingEnd, taught, fit);
  const std::vector<MeasuredNote> notes = MeasuredNotesOf(tube);
  const std::size_t holeNotes = notes.size() - (tube.bottomMeasuredHz ? 1 : 0);
  std::vector<OwnCorrection> own(n);

  if (tube.bottomMeasuredHz) {
    const SettledLength end =
        SettleBlowingEnd(tube, corrections, *tube.bottomMeasuredHz, air, choices);
    if (end.found) {
      corrections.blowingEnd = end.length;
      fit.blowingEndAtBound = end.atBound;
      fit.level = FitLevel::kBlowingEnd;
    }
  }
  if (fit.level == FitLevel::kBlowingEnd && holeNotes >= kHoleNotesForCommon) {
    // This tube's own holes now teach the common correction: the taught tube's per-hole
    // corrections were fitted on top of its own common one and no longer belong.
    corrections.perHole.assign(n, std::nullopt);
    std::vector<double> start;
    const std::optional<std::vector<double>> before =
        Residuals(DrilledColumn(tube, corrections, choices), notes, air, start);
    const CommonFit common = FitBlowingEndAndCommon(tube, corrections, notes, air, choices);
    if (before && common.found) {
      fit.level = FitLevel::kCommon;
      fit.rmsBlowingEndOnly = RootMeanSquare(*before);
      fit.rmsCommon = common.rms;
      fit.diverges = common.rms > kDivergingCents;
      fit.commonAtBound = common.commonAtBound;
      fit.blowingEndAtBound = common.blowingEndAtBound;
      corrections.blowingEnd = common.blowingEnd;
      corrections.commonHoleLength = common.common;
      // Once every measured hole takes up its own part, the bottom note, which none of them
      // touches, places the blowing end exactly: the model then plays every measured note.
      const SettledLength end =
          SettleBlowingEnd(tube, corrections, *tube.bottomMeasuredHz, air, choices);
      if (end.found) {
        corrections.blowingEnd = end.length;
        fit.blowingEndAtBound = end.atBound;
      }
      own = SettleOwnCorrections(tube, corrections, air, choices);
      if (std::any_of(own.begin(), own.end(), [](const OwnCorrection& o) { return o.found; })) {
        fit.level = FitLevel::kPerHole;
      }
    }
  }

  // What was taught and held stands in the model only until this tube's notes replace it.
  if (fit.level != FitLevel::kNothingMeasured) {
    fit.taughtBlowingEndHeld.reset();
  }
  if (fit.level >= FitLevel::kCommon) {
    fit.taughtCommonHeld.reset();
    fit.taughtPerHoleHeld.assign(n, std::nullopt);
  }
  fit.corrections = corrections;
  fit.shorterThanCalculation = calculatedBlowingEnd - corrections.blowingEnd;
  const acoustics::AirColumn column = DrilledColumn(tube, corrections, choices);
  // Nothing measured, the model has learned nothing of this tube, and nothing of how far the
  // calculation's blowing end (or the taught tube's) is from it: the ± stays unknown.
  const auto judge = [&](FittedNote& note, int pageHole, const std::optional<double>& measuredHz) {
    if (fit.level >= FitLevel::kBlowingEnd && note.found && !measuredHz) {
      note.uncertainty = NoteUncertainty(fit.level, HolesAway(pageHole, notes, fit.level, n),
                                         notes.size(), fit.rmsCommon);
    }
  };
  fit.bottom = NoteOf(column, 0, tube.bottomTargetHz, tube.bottomMeasuredHz, air);
  judge(fit.bottom, static_cast<int>(n) + 1, tube.bottomMeasuredHz);
  for (std::size_t i = 0; i < n; ++i) {
    const DrilledHole& hole = tube.holes[i];
    if (!hole.diameter) {
      continue;
    }
    FittedNote& note = fit.holes[i];
    note = NoteOf(column, static_cast<int>(i) + 1, hole.targetHz, hole.measuredHz, air);
    judge(note, static_cast<int>(i) + 1, hole.measuredHz);
    if (own[i].found) {
      note.ownCorrection = corrections.perHole[i];
      note.ownAtBound = own[i].atBound;
    }
  }
  return fit;
}

}  // namespace sorvel::fitting

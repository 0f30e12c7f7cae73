#include "core/fitting/RepeatingCorrection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/acoustics/TuningPrediction.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/MeasuredNotes.h"

namespace sorvel::fitting {

namespace {

// The step the note's slopes are taken over, mm either way: small beside a hole's size, large
// beside the hundredth of a cent the model's notes are found to.
constexpr double kSlopeStepMm = 0.05;
// A variance below this (mm²) is a hole measured as exactly as the model can hear: the pooling
// weighs it so, and two such tubes are averaged.
constexpr double kLeastVarianceMm2 = 1e-9;

// Teaching that can belong to this tube: numbers, a variance not negative, a tube at least, and
// a length within what a hole can add here (the common correction within one wall, its own
// within its diameter, below the bore). Anything else is no teaching of this make.
bool Belongs(const std::optional<HoleTeaching>& t, const DrilledTube& tube) {
  return t && std::isfinite(t->addedMm) && std::isfinite(t->varianceMm2) && t->varianceMm2 >= 0.0 &&
         t->tubes >= 1 && std::abs(t->addedMm) <= tube.wall + tube.bore;
}

bool Pinned(const DrillingSpread& spread) {
  return spread.positionMm > 0.0 || spread.diameterMm > 0.0 || spread.captureCents > 0.0;
}

}  // namespace

std::vector<std::optional<double>> ShrinkTowardCommon(
    const std::vector<std::optional<OwnEstimate>>& holes) {
  double sum = 0.0;
  double variances = 0.0;
  int counted = 0;
  for (const std::optional<OwnEstimate>& hole : holes) {
    if (hole) {
      sum += hole->ownMm;
      variances += hole->varianceMm2;
      ++counted;
    }
  }
  std::vector<std::optional<double>> shrunk(holes.size());
  if (counted == 0) {
    return shrunk;
  }
  const double centre = sum / counted;
  double scatter = 0.0;
  for (const std::optional<OwnEstimate>& hole : holes) {
    if (hole) {
      scatter += (hole->ownMm - centre) * (hole->ownMm - centre);
    }
  }
  // One degree of freedom goes to the centre.
  const double spread =
      counted > 1 ? std::max(0.0, scatter / (counted - 1) - variances / counted) : 0.0;
  for (std::size_t i = 0; i < holes.size(); ++i) {
    if (!holes[i]) {
      continue;
    }
    const double v = holes[i]->varianceMm2;
    const double kept = v <= 0.0 ? 1.0 : spread / (spread + v);
    shrunk[i] = centre + kept * (holes[i]->ownMm - centre);
  }
  return shrunk;
}

HoleTeaching PoolTeaching(const std::optional<HoleTeaching>& before, double addedMm,
                          double varianceMm2) {
  const double v = std::max(varianceMm2, kLeastVarianceMm2);
  if (!before || before->tubes <= 0) {
    return HoleTeaching{.addedMm = addedMm, .varianceMm2 = v, .tubes = 1};
  }
  const double earlier = std::max(before->varianceMm2, kLeastVarianceMm2);
  const double weight = 1.0 / earlier + 1.0 / v;
  return HoleTeaching{.addedMm = (before->addedMm / earlier + addedMm / v) / weight,
                      .varianceMm2 = 1.0 / weight,
                      .tubes = before->tubes + 1};
}

std::optional<double> OwnCorrectionVariance(const DrilledTube& tube,
                                            const TubeCorrections& corrections, std::size_t index,
                                            const acoustics::AirProperties& air,
                                            const acoustics::ModelChoices& choices) {
  if (index >= tube.holes.size() || !tube.holes[index].diameter) {
    return std::nullopt;
  }
  const int pageHole = static_cast<int>(index) + 1;
  const double target = tube.holes[index].targetHz;
  // The note's slope, cents per mm, as `change` moves the tube or its corrections by ±step.
  const auto slope = [&](const auto& change) -> std::optional<double> {
    std::optional<double> at[2];
    for (int side = 0; side < 2; ++side) {
      DrilledTube moved = tube;
      TubeCorrections lengths = corrections;
      lengths.perHole.resize(tube.holes.size());
      change(moved, lengths, side == 0 ? -kSlopeStepMm : kSlopeStepMm);
      at[side] =
          acoustics::NoteCents(DrilledColumn(moved, lengths, choices), pageHole, target, air);
      if (!at[side]) {
        return std::nullopt;
      }
    }
    return (*at[1] - *at[0]) / (2.0 * kSlopeStepMm);
  };
  const std::optional<double> perOwn = slope([&](DrilledTube&, TubeCorrections& c, double step) {
    c.perHole[index] = c.perHole[index].value_or(0.0) + step;
  });
  const std::optional<double> perPlace = slope(
      [&](DrilledTube& t, TubeCorrections&, double step) { t.holes[index].position += step; });
  const std::optional<double> perSize = slope(
      [&](DrilledTube& t, TubeCorrections&, double step) { *t.holes[index].diameter += step; });
  if (!perOwn || !perPlace || !perSize || *perOwn == 0.0) {
    return std::nullopt;
  }
  const DrillingSpread& s = tube.spread;
  const double place = *perPlace * s.positionMm;
  const double size = *perSize * s.diameterMm;
  // The note's own ±, where its captures give one (a tuner's capture, or several's scatter); a
  // note typed with nothing more, the spread the tube states for a capture. Taking a player's
  // typical scatter, kTypicalCaptureCents, there instead was tried on the virtual makers
  // (tools/fitting-loop): captured to a cent, typed, their second tubes' worst note rose from a
  // median 3.9 to 4.3 cents, the own corrections shrunk past what their drilling blurs.
  const double capture = tube.holes[index].measuredUncertainty.value_or(s.captureCents);
  return (place * place + size * size + capture * capture) / (*perOwn * *perOwn);
}

RepeatingCorrections RepeatingOwnCorrections(const DrilledTube& tube, const TubeFit& fit,
                                             const acoustics::AirProperties& air,
                                             const acoustics::ModelChoices& choices) {
  const std::size_t n = tube.holes.size();
  RepeatingCorrections repeating;
  repeating.perHole = fit.corrections.perHole;
  repeating.perHole.resize(n);
  std::vector<std::optional<HoleTeaching>> pooled = fit.pooled;
  pooled.resize(n);
  for (std::optional<HoleTeaching>& teaching : pooled) {
    if (!Belongs(teaching, tube)) {
      teaching.reset();
    }
  }
  const double common = fit.corrections.commonHoleLength;
  const bool pinned = Pinned(tube.spread);
  for (std::size_t i = 0; i < n && i < fit.holes.size(); ++i) {
    // Only what this tube's own note fitted is this tube's teaching: a correction the tube
    // before taught, standing in until this one refits, is in the pooled teaching already.
    const std::optional<double>& own = fit.holes[i].ownCorrection;
    if (!fit.usable || fit.level != FitLevel::kPerHole || !own) {
      continue;
    }
    const std::optional<double> variance =
        pinned ? OwnCorrectionVariance(tube, fit.corrections, i, air, choices)
               : std::optional<double>(0.0);
    if (variance) {
      pooled[i] = PoolTeaching(pooled[i], common + *own, *variance);
    }
  }
  std::vector<std::optional<OwnEstimate>> estimates(n);
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (pooled[i]) {
      // The pooled teaching stands for this hole even where this tube's correction was not
      // pooled: a variance the model could not work is a hole the tubes do not pin.
      estimates[i] = OwnEstimate{pooled[i]->addedMm - common, pooled[i]->varianceMm2};
      any = true;
    }
  }
  const std::vector<std::optional<double>> shrunk = ShrinkTowardCommon(estimates);
  for (std::size_t i = 0; i < n; ++i) {
    if (shrunk[i]) {
      repeating.perHole[i] = shrunk[i];
    }
  }
  if (any) {
    repeating.pooled = std::move(pooled);
  }
  return repeating;
}

TubeCorrections PassedOn(const TubeFit& fit, const RepeatingCorrections& repeating) {
  TubeCorrections next = fit.corrections;
  next.perHole = repeating.perHole;
  return next;
}

}  // namespace sorvel::fitting

#include "core/fitting/NoteUncertainty.h"

#include <algorithm>
#include <cmath>

namespace sorvel::fitting {

namespace {

// The blowing end and the common correction: two lengths every note shares.
constexpr double kLengthsFitted = 2.0;

}  // namespace

double NoteUncertainty(FitLevel level, int holesAway, std::size_t measuredNotes, double rmsCommon,
                       const LearnedSpread& spread) {
  const double away = std::max(holesAway, 1);
  if (level < FitLevel::kCommon) {
    return spread.blowingEndOnly * std::sqrt(away);
  }
  // The tube's own spread, its residuals' mean square over what the two lengths leave free,
  // pooled with the learned one as if that had been measured on `priorNotes` notes more (the
  // scaled inverse-χ² prior of a variance: A. Gelman et al., 2013, "Bayesian Data Analysis",
  // 3rd ed., section 2.6).
  const double notes = static_cast<double>(measuredNotes);
  const double free = std::max(notes - kLengthsFitted, 0.0);
  const double own = free > 0.0 ? rmsCommon * rmsCommon * notes / free : 0.0;
  const double perHole =
      std::sqrt((spread.priorNotes * spread.perHoleAway * spread.perHoleAway + free * own) /
                (spread.priorNotes + free));
  return away * perHole;
}

}  // namespace sorvel::fitting

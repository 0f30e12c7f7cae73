#include "core/fitting/TubeAdvice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/RepeatingCorrection.h"

namespace sorvel::fitting {

namespace {

// Drills and the maker's rule go by tenths of a millimetre.
constexpr double kDrillStepMm = 0.1;
// Each change is worked to a hundredth of a cent before it is rounded to the drill.
constexpr double kSettleCents = 0.01;
// A hole filled until less than a millimetre is left is no longer a hole the model describes:
// its boundary layer fills it.
constexpr double kThinnestLeftMm = 1.0;
// First steps of the searches, cents per mm; the secant finds the true slopes.
constexpr double kWideningCentsPerMm = 10.0;
constexpr double kFillingCentsPerMm = -10.0;
// Passes of the advice over the tube (see AdviseTube); two or three settle it.
constexpr int kMaxPasses = 6;
// Filling a hole and drilling it afresh beside itself moves it by the width of the crescent of
// old hole the new one leaves open, and that crescent is what the plug must fill. A plug
// narrower than a millimetre cannot be shaped, glued and kept while the drill passes beside
// it (the drill tears it out), and a move of a few tenths is within what a maker marks and
// drills to anyway: the maker would re-drill the same flat hole round after round. So a new
// place is offered only a whole millimetre or more from the hole; nearer, the advice says the
// hole cannot reach its note and what the limits would have to give.
constexpr double kShortestMoveMm = 1.0;

// A note within twice its standard uncertainty of the target cannot be told from it: about one
// mean of captures in twenty lies farther from where the tube really plays.
constexpr double kUncertaintiesApart = 2.0;

// Where a note's uncertainty is known and it lies outside the tolerance by less than its
// captures can tell apart, `advice` says so, and no step is worked for it. Only captures that
// show their own scatter can tell that: one capture's ± is the typical player's, assumed, and a
// note 3–4 cents off would never be stepped on for a maker who uses the tuner.
bool WithinSpread(double foreseen, const std::optional<double>& uncertainty, bool once,
                  double tolerance, Advice& advice) {
  if (!uncertainty || once || std::abs(foreseen) <= tolerance ||
      std::abs(foreseen) > kUncertaintiesApart * *uncertainty) {
    return false;
  }
  advice.kind = AdviceKind::kInTuneWithinSpread;
  advice.spreadCents = kUncertaintiesApart * *uncertainty;
  return true;
}

using CentsAt = std::function<std::optional<double>(double)>;

// The tube as the advice has left it so far, heard by the fitted model. A measured note is
// taken for what it is: the model is aimed at the target shifted by what it gets wrong about
// that note (the offset, nothing where a hole's own correction could be fitted).
struct Workshop {
  DrilledTube tube;
  TubeCorrections corrections;
  const acoustics::AirProperties& air;
  const acoustics::ModelChoices& choices;
  const AdviceLimits& limits;
  // What a hole filled and drilled afresh repeats of its own correction (the new place).
  std::vector<std::optional<double>> repeating;

  std::optional<double> Cents(int pageHole, double targetHz, double offset) const {
    const std::optional<double> cents =
        acoustics::NoteCents(DrilledColumn(tube, corrections, choices), pageHole, targetHz, air);
    if (!cents) {
      return std::nullopt;
    }
    return *cents - offset;
  }

  // Millimetres of tube from the blowing hole's rim or a drilled hole's rim to the position
  // `from`, upward (above) or downward (below).
  double RoomAbove(std::size_t i, double from) const {
    for (std::size_t j = i; j-- > 0;) {
      if (tube.holes[j].diameter) {
        return from - tube.holes[j].position - 0.5 * *tube.holes[j].diameter;
      }
    }
    return from - 0.5 * tube.embouchure;
  }

  double RoomBelow(std::size_t i, double from) const {
    for (std::size_t j = i + 1; j < tube.holes.size(); ++j) {
      if (tube.holes[j].diameter) {
        return tube.holes[j].position - 0.5 * *tube.holes[j].diameter - from;
      }
    }
    return tube.length - from;
  }

  // The lowest drilled hole's lower rim, or the blowing hole's if none is drilled: the cut
  // end keeps a rim of wall below it.
  double LowestRim() const {
    for (std::size_t j = tube.holes.size(); j-- > 0;) {
      if (tube.holes[j].diameter) {
        return tube.holes[j].position + 0.5 * *tube.holes[j].diameter;
      }
    }
    return 0.5 * tube.embouchure;
  }

  // The widest hole i may be: a share of the bore, and a rim of wall left to each neighbour.
  double Widest(std::size_t i) const {
    const double p = tube.holes[i].position;
    return std::min({limits.largestShare * tube.bore, 2.0 * (RoomAbove(i, p) - limits.rimWall),
                     2.0 * (RoomBelow(i, p) - limits.rimWall)});
  }
};

double Offset(const FittedNote& note, const std::optional<double>& measuredHz) {
  return measuredHz && note.found ? acoustics::Cents(note.modelHz, *measuredHz) : 0.0;
}

// Of the drill sizes either side of `exact` within [lowest, highest], the one whose note
// lies nearer the target; `exact` itself where neither is inside.
double NearestDrill(const CentsAt& cents, double exact, double lowest, double highest) {
  const double down = std::floor(exact / kDrillStepMm + 1e-9) * kDrillStepMm;
  const double up = std::ceil(exact / kDrillStepMm - 1e-9) * kDrillStepMm;
  std::optional<double> best;
  double bestCents = 0.0;
  for (double size : {down, up}) {
    if (size < lowest - 1e-9 || size > highest + 1e-9) {
      continue;
    }
    const std::optional<double> c = cents(size);
    if (c && (!best || std::abs(*c) < bestCents)) {
      best = size;
      bestCents = std::abs(*c);
    }
  }
  return best.value_or(exact);
}

// One piece of advice and what following it leaves: the cut end's new place, or the hole's
// new state (a hole filled and drilled afresh loses its own correction with the filling).
struct Step {
  Advice advice;
  std::optional<double> length;
  std::optional<DrilledHole> hole;  // round, whatever fill it had
  bool newHole = false;
};

// Whether the steps foreseen on the holes change any hole from the tube as it stands (a hole
// the plan leaves alone is the tube's own, copied).
bool HolesChange(const Workshop& now, const Workshop& ahead) {
  for (std::size_t i = 0; i < now.tube.holes.size(); ++i) {
    const DrilledHole& was = now.tube.holes[i];
    const DrilledHole& will = ahead.tube.holes[i];
    if (was.position != will.position || was.diameter != will.diameter) {
      return true;
    }
  }
  return false;
}

// The cut is worked with this round's steps on the holes done, as each hole is worked with the
// steps below it: a hole opened up is a larger closed side volume for the bottom note and
// lowers it (a filled one raises it), so with holes to open, the cut that puts the bottom note
// on target is longer than the one the tube as it stands asks for. Made first, that cut leaves
// the tube sharp until every hole is done; a maker who plays it then, or leaves a hole for the
// next round, hears a tube "short" for good, and a cut cannot be undone where a hole can be
// filled. So where the round changes any hole, the advice says the cut comes after the holes'
// steps (the rows keep their order, the bottom note's last), and the maker may play the bottom
// note once more before the one step that cannot be taken back.
Step Bottom(const Workshop& now, const Workshop& ahead, const TubeFit& fit) {
  Step step;
  Advice& advice = step.advice;
  const DrilledTube& tube = ahead.tube;
  const double offset = Offset(fit.bottom, tube.bottomMeasuredHz);
  const std::optional<double> asItStands = now.Cents(0, tube.bottomTargetHz, offset);
  const std::optional<double> foreseen = ahead.Cents(0, tube.bottomTargetHz, offset);
  if (!asItStands || !foreseen) {
    advice.kind = AdviceKind::kNoNote;
    return step;
  }
  advice.cents = tube.bottomMeasuredHz ? fit.bottom.cents : *asItStands;
  if (std::abs(*foreseen) <= ahead.limits.toleranceCents ||
      WithinSpread(*foreseen, tube.bottomUncertainty, tube.bottomMeasuredOnce,
                   ahead.limits.toleranceCents, advice)) {
    return step;
  }
  Workshop trial = ahead;
  const CentsAt cents = [&](double length) {
    trial.tube.length = length;
    return trial.Cents(0, tube.bottomTargetHz, offset);
  };
  const double lowest = ahead.LowestRim() + ahead.limits.rimWall;
  const acoustics::ZeroResult end = acoustics::FindZeroCents(
      cents, tube.length,
      acoustics::ZeroSearch{
          .lowest = lowest,
          .highest = 4.0 * tube.length,
          .slopeGuess = acoustics::HalfWaveCentsPerMetre(
                            (ahead.corrections.blowingEnd + tube.length) * kMetresPerMm) *
                        kMetresPerMm,
          .tolerance = kSettleCents});
  if (end.outcome == acoustics::ZeroOutcome::kNoResonance ||
      end.outcome == acoustics::ZeroOutcome::kNoConvergence) {
    advice.kind = AdviceKind::kNoNote;
    return step;
  }
  advice.kind = *foreseen < 0.0 ? AdviceKind::kCutEnd : AdviceKind::kTubeShort;
  advice.afterHoles = advice.kind == AdviceKind::kCutEnd && HolesChange(now, ahead);
  advice.length = std::abs(tube.length - end.length);
  if (end.outcome != acoustics::ZeroOutcome::kFound) {
    advice.remainingCents = cents(end.length).value_or(0.0);
  }
  step.length = end.length;
  return step;
}

// A hole the limits stop short of its note: the drill that would play it where it is, opened
// up with its own correction kept as the widening does, no wider than the bore and clear of
// its neighbours' rims; and its share of the bore and the wall it leaves to the nearer rim,
// which the maker sets against the limits to see which would have to give, and by how much.
void NeededHere(const Workshop& ahead, std::size_t i, int pageHole, double offset, Advice& advice) {
  const DrilledHole& hole = ahead.tube.holes[i];
  const double from = *hole.diameter;
  const double p = hole.position;
  const double room = std::min(ahead.RoomAbove(i, p), ahead.RoomBelow(i, p));
  const double highest = std::min(ahead.tube.bore - kDrillStepMm, 2.0 * room);
  if (!(from < highest)) {
    return;
  }
  Workshop trial = ahead;
  const CentsAt cents = [&](double diameter) {
    trial.tube.holes[i].diameter = diameter;
    return trial.Cents(pageHole, hole.targetHz, offset);
  };
  const acoustics::ZeroResult needed =
      acoustics::FindZeroCents(cents, from,
                               acoustics::ZeroSearch{.lowest = from,
                                                     .highest = highest,
                                                     .slopeGuess = kWideningCentsPerMm,
                                                     .tolerance = kSettleCents});
  // The widest drill that fits may leave the note short of the target yet within the tolerance.
  const double widest = std::floor(highest / kDrillStepMm + 1e-9) * kDrillStepMm;
  const bool atWidest = needed.outcome == acoustics::ZeroOutcome::kAboveHighest &&
                        std::abs(cents(widest).value_or(-1e9)) <= ahead.limits.toleranceCents;
  if (needed.outcome != acoustics::ZeroOutcome::kFound && !atWidest) {
    return;
  }
  const double size = atWidest ? widest : NearestDrill(cents, needed.length, from, highest);
  advice.neededDiameter = size;
  advice.neededShare = size / ahead.tube.bore;
  advice.neededRimWall = room - 0.5 * size;
}

// Flat: the hole opened up, or, where the limits stop it short, filled and drilled afresh at
// the widest size the limits allowed here, where that size plays the note. The widest size
// that leaves the note within the tolerance is a plain enlargement: nothing is left to fix.
void Enlarge(const Workshop& ahead, std::size_t i, int pageHole, double before, double offset,
             Step& step) {
  Advice& advice = step.advice;
  // A filled hole is opened with a drill at least as wide as the one under the fill, at that
  // drilling's centre: that takes the plug out, and what is left is round again. A narrower
  // drill would cut into the plug and leave an oval the maker cannot measure.
  DrilledHole hole = ahead.tube.holes[i];
  if (const std::optional<DrilledRound> round = UnderFill(ahead.tube, i)) {
    hole.position = round->position;
    hole.diameter = round->diameter;
  }
  const double from = *hole.diameter;
  const double widest = std::max(ahead.Widest(i), from);
  Workshop trial = ahead;
  trial.tube.holes[i] = hole;
  DrilledHole& tried = trial.tube.holes[i];
  const CentsAt cents = [&](double diameter) {
    tried.diameter = diameter;
    return trial.Cents(pageHole, hole.targetHz, offset);
  };
  const acoustics::ZeroResult wide =
      acoustics::FindZeroCents(cents, from,
                               acoustics::ZeroSearch{.lowest = from,
                                                     .highest = widest,
                                                     .slopeGuess = kWideningCentsPerMm,
                                                     .tolerance = kSettleCents});
  if (wide.outcome == acoustics::ZeroOutcome::kFound) {
    const double size = NearestDrill(cents, wide.length, from, widest);
    advice.kind = AdviceKind::kEnlarge;
    advice.diameter = size;
    advice.centsGained = cents(size).value_or(before) - before;
    step.hole = hole;
    step.hole->diameter = size;
    return;
  }
  if (wide.outcome == acoustics::ZeroOutcome::kBelowLowest && UnderFill(ahead.tube, i)) {
    // The plug took too much: the round drilling under it already plays sharp. The drill that
    // takes the plug out is the least step a drill can make; the next round fills it less.
    advice.kind = AdviceKind::kEnlarge;
    advice.diameter = from;
    advice.centsGained = cents(from).value_or(before) - before;
    step.hole = hole;
    return;
  }
  if (wide.outcome != acoustics::ZeroOutcome::kAboveHighest) {
    advice.kind = AdviceKind::kNoNote;
    return;
  }
  const double size = std::max(std::floor(widest / kDrillStepMm + 1e-9) * kDrillStepMm, from);
  const double left = cents(size).value_or(before);
  step.hole = hole;
  step.hole->diameter = size;
  advice.diameter = size;
  if (std::abs(left) <= ahead.limits.toleranceCents) {
    advice.kind = AdviceKind::kEnlarge;
    advice.centsGained = left - before;
    return;
  }
  advice.kind = AdviceKind::kEnlargeShort;
  advice.remainingCents = left;
  NeededHere(ahead, i, pageHole, offset, advice);
  // The new hole is a drilling of its own: of the old one's own correction it keeps what
  // repeats at that place, as the same hole on the next tube does (RepeatingCorrection.h), and
  // not what the old drilling alone got wrong.
  tried.diameter = size;
  trial.corrections.perHole[i] = i < ahead.repeating.size() ? ahead.repeating[i] : std::nullopt;
  const double p = hole.position;
  const double half = 0.5 * size;
  const double highest = p + ahead.RoomBelow(i, p) - ahead.limits.rimWall - half;
  const double lowest = p - ahead.RoomAbove(i, p) + ahead.limits.rimWall + half;
  const CentsAt placed = [&](double position) {
    tried.position = position;
    return trial.Cents(pageHole, hole.targetHz, offset);
  };
  if (!(lowest < highest)) {
    return;
  }
  const acoustics::ZeroResult moved = acoustics::FindZeroCents(
      placed, std::clamp(p, lowest, highest),
      acoustics::ZeroSearch{.lowest = lowest,
                            .highest = highest,
                            .slopeGuess = acoustics::HalfWaveCentsPerMetre(
                                              (ahead.corrections.blowingEnd + p) * kMetresPerMm) *
                                          kMetresPerMm,
                            .tolerance = kSettleCents});
  if (moved.outcome == acoustics::ZeroOutcome::kFound &&
      std::abs(moved.length - p) >= kShortestMoveMm) {
    advice.newPosition = moved.length;
    step.hole->position = moved.length;
    step.newHole = true;
  }
}

// Sharp: filled on the blowing-hole side by `f` mm, the hole is an oval f shorter along the
// tube, its centre f/2 lower. The model takes it as the round hole of the same area, the
// ellipse's π/4·d·(d − f), centred where the oval is. The conductivity of an elliptic opening
// (Lord Rayleigh, 1896, "The Theory of Sound") is that of the round one of the same area to
// 0.3 % with a fifth of the hole filled, and to 3 % with half of it.
void Fill(const Workshop& ahead, std::size_t i, int pageHole, double offset, Step& step) {
  Advice& advice = step.advice;
  const DrilledHole& hole = ahead.tube.holes[i];
  // A hole filled before is filled further on its oval: the fill so far and the fill advised
  // together, on the round drilling under the plug (as the maker types the total).
  const std::optional<DrilledRound> round = UnderFill(ahead.tube, i);
  const double d = round ? round->diameter : *hole.diameter;
  const double p = round ? round->position : hole.position;
  const double already = round ? std::max(0.0, 2.0 * (hole.position - p)) : 0.0;
  const double most = std::max(0.0, d - already - kThinnestLeftMm);
  Workshop trial = ahead;
  DrilledHole& tried = trial.tube.holes[i];
  const CentsAt cents = [&](double fill) {
    tried.diameter = std::sqrt(d * (d - already - fill));
    tried.position = p + 0.5 * (already + fill);
    return trial.Cents(pageHole, hole.targetHz, offset);
  };
  const acoustics::ZeroResult filled =
      acoustics::FindZeroCents(cents, 0.0,
                               acoustics::ZeroSearch{.lowest = 0.0,
                                                     .highest = most,
                                                     .slopeGuess = kFillingCentsPerMm,
                                                     .tolerance = kSettleCents});
  if (filled.outcome != acoustics::ZeroOutcome::kFound &&
      filled.outcome != acoustics::ZeroOutcome::kAboveHighest) {
    advice.kind = AdviceKind::kNoNote;
    return;
  }
  const double fill = filled.outcome == acoustics::ZeroOutcome::kFound
                          ? NearestDrill(cents, filled.length, 0.0, most)
                          : most;
  advice.kind = AdviceKind::kFill;
  advice.fill = fill;
  advice.filledBefore = already;
  if (filled.outcome == acoustics::ZeroOutcome::kAboveHighest) {
    advice.remainingCents = cents(fill).value_or(0.0);
  }
  step.hole = hole;
  step.hole->diameter = std::sqrt(d * (d - already - fill));
  step.hole->position = p + 0.5 * (already + fill);
}

Step Hole(const Workshop& now, const Workshop& ahead, const TubeFit& fit, std::size_t i) {
  Step step;
  Advice& advice = step.advice;
  const int pageHole = static_cast<int>(i) + 1;
  advice.pageHole = pageHole;
  const DrilledHole& hole = ahead.tube.holes[i];
  if (!hole.diameter) {
    advice.kind = AdviceKind::kNotDrilled;
    return step;
  }
  const double offset = Offset(fit.holes[i], hole.measuredHz);
  const std::optional<double> asItStands = now.Cents(pageHole, hole.targetHz, offset);
  const std::optional<double> foreseen = ahead.Cents(pageHole, hole.targetHz, offset);
  if (!asItStands || !foreseen) {
    advice.kind = AdviceKind::kNoNote;
    return step;
  }
  advice.cents = *asItStands;
  if (std::abs(*foreseen) <= ahead.limits.toleranceCents ||
      WithinSpread(*foreseen, hole.measuredUncertainty, MeasuredOnce(ahead.tube, i),
                   ahead.limits.toleranceCents, advice)) {
    return step;
  }
  if (*foreseen < 0.0) {
    Enlarge(ahead, i, pageHole, *foreseen, offset, step);
  } else {
    Fill(ahead, i, pageHole, offset, step);
  }
  return step;
}

void Apply(const Step& step, std::size_t i, Workshop& shop) {
  if (step.length) {
    shop.tube.length = *step.length;
  }
  if (step.hole) {
    shop.tube.holes[i] = *step.hole;
    // An enlarged hole is round again; a filled one keeps the drilling under its plug.
    const bool drilled =
        step.advice.kind == AdviceKind::kEnlarge || step.advice.kind == AdviceKind::kEnlargeShort;
    if (drilled && i < shop.tube.underFill.size()) {
      shop.tube.underFill[i].reset();
    }
  }
  // A new hole keeps, for the passes after this one, what its place repeats, as its search did.
  if (step.newHole) {
    shop.corrections.perHole[i] = i < shop.repeating.size() ? shop.repeating[i] : std::nullopt;
  }
}

bool Alike(const std::vector<Advice>& a, const std::vector<Advice>& b) {
  constexpr double kSameMm = 1e-4;
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].kind != b[k].kind || std::abs(a[k].diameter - b[k].diameter) > kSameMm ||
        std::abs(a[k].fill - b[k].fill) > kSameMm ||
        std::abs(a[k].length - b[k].length) > kSameMm ||
        std::abs(a[k].newPosition - b[k].newPosition) > kSameMm) {
      return false;
    }
  }
  return true;
}

}  // namespace

// A change to a hole moves the notes below it a little too, for which it is a closed hole:
// wider, its closed chimney is a larger side volume. So the advice is worked in passes: each
// step is decided with the steps below it done and the steps above as the last pass left
// them, until a pass gives the advice the last one gave. The notes reported are as they stand
// when each step's turn comes, the steps below done and nothing above changed yet.
std::vector<Advice> AdviseTube(const DrilledTube& tube, const TubeFit& fit,
                               const acoustics::AirConditions& conditions,
                               const acoustics::ModelChoices& choices, const AdviceLimits& limits) {
  if (!fit.usable || fit.holes.size() != tube.holes.size() || !TubeInOrder(tube)) {
    return {};
  }
  const acoustics::AirProperties air = acoustics::AirAt(conditions);
  Workshop original{tube,   fit.corrections,
                    air,    choices,
                    limits, RepeatingOwnCorrections(tube, fit, air, choices).perHole};
  original.corrections.perHole.resize(tube.holes.size());
  Workshop planned = original;
  std::vector<Advice> advice;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    Workshop now = original;
    Workshop ahead = planned;
    ahead.tube.length = original.tube.length;
    std::vector<Advice> passed;
    const Step end = Bottom(now, ahead, fit);
    Apply(end, 0, now);
    Apply(end, 0, ahead);
    passed.push_back(end.advice);
    for (std::size_t i = tube.holes.size(); i-- > 0;) {
      ahead.tube.holes[i] = original.tube.holes[i];
      if (i < ahead.tube.underFill.size()) {
        ahead.tube.underFill[i] = original.tube.underFill[i];
      }
      ahead.corrections.perHole[i] = original.corrections.perHole[i];
      const Step step = Hole(now, ahead, fit, i);
      Apply(step, i, now);
      Apply(step, i, ahead);
      passed.push_back(step.advice);
    }
    const bool settled = pass > 0 && Alike(passed, advice);
    advice = std::move(passed);
    planned.tube = std::move(ahead.tube);
    planned.corrections = std::move(ahead.corrections);
    if (settled) {
      break;
    }
  }
  return advice;
}

}  // namespace sorvel::fitting

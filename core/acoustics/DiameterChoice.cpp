#include "core/acoustics/DiameterChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "core/FloatFaults.h"
#include "core/ParallelEach.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/DrillChain.h"
#include "core/acoustics/DrillPlaces.h"
#include "core/acoustics/FirstLayout.h"
#include "core/acoustics/Millimetres.h"
#include "core/acoustics/Radiation.h"
#include "core/acoustics/TuningPrediction.h"

namespace sorvel::acoustics {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Choosing afresh moves every hole a little as its neighbours change; a handful of rounds
// settles the drills of every design tried, and the bound keeps a design that cycles between
// two choices from running on.
constexpr int kMaxRounds = 8;
// Gaps kept this far inside their limits where there is room: a neighbour's new drill moves a
// hole by a few tenths at most.
constexpr double kGapMargin = 0.2;  // mm
constexpr double kSame = 1e-6;      // mm

bool Positive(double x) {
  return std::isfinite(x) && x > 0.0;
}

bool IsDesign(const DesignState& design) {
  if (design.HoleCount < 1 || design.HoleCount > kMaxHoleCount || !Positive(design.BoreDiameter) ||
      !Positive(design.WallThickness) || !Positive(design.EmbouchureDiameter) ||
      !Positive(design.EndFrequency)) {
    return false;
  }
  for (int k = 1; k <= design.HoleCount; ++k) {
    if (!Positive(design.HoleFrequency[static_cast<std::size_t>(k)])) {
      return false;
    }
  }
  return true;
}

bool AreLimits(const ReachLimits& limits, const DesignState& design) {
  const double largest = LargestHoleOf(limits, design);
  if (!Positive(limits.largestGap) || !Positive(limits.smallestHole) || !Positive(largest) ||
      largest > design.BoreDiameter || !std::isfinite(limits.rimWall) || limits.rimWall < 0.0) {
    return false;
  }
  return std::all_of(limits.wideGaps.begin(), limits.wideGaps.end(),
                     [](const GapAllowance& wide) { return Positive(wide.largest); });
}

double& ToneHoleAt(HoleLayout& layout, const DesignState& design, int pageHole) {
  return layout
      .Position[static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design, pageHole)))];
}

double ToneHoleAt(const HoleLayout& layout, const DesignState& design, int pageHole) {
  return layout
      .Position[static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design, pageHole)))];
}

double& DiameterOf(DesignState& design, int pageHole) {
  return design.HoleDiameter[static_cast<std::size_t>(SolverIndexOf(design, pageHole))];
}

double DiameterOf(const DesignState& design, int pageHole) {
  return design.HoleDiameter[static_cast<std::size_t>(SolverIndexOf(design, pageHole))];
}

// Every note at half its wavelength in the model's air, the cut end less its end correction;
// no tone hole above the blowing hole's rim. Too low for every open hole, which the refinement
// lifts from the bottom up.
HoleLayout HalfWaveStart(const DesignState& design, const AirProperties& air, double blowingHole) {
  HoleLayout start;
  const double speed = air.soundSpeed / kMetresPerMm;  // mm/s
  start.Position[kBlowingHolePosition] = blowingHole;
  start.Position[kOpenEndPosition] =
      speed / (2.0 * design.EndFrequency) - kUnflangedEndRadii * 0.5 * design.BoreDiameter;
  double above = blowingHole + 0.5 * design.EmbouchureDiameter;
  for (int h = 1; h <= design.HoleCount; ++h) {
    const double radius = 0.5 * DiameterOf(design, h);
    const double wanted = speed / (2.0 * TargetFrequency(design, h));
    ToneHoleAt(start, design, h) = std::max(wanted, above + radius);
    above = ToneHoleAt(start, design, h) + radius;
  }
  return start;
}

// One set of drills, placed by the model, and how it stands against the limits.
struct Trial {
  std::vector<double> diameters;  // page order
  DesignState design;
  Refinement refined;
  double rimShortfall = kInfinity;  // mm the thinnest wall lacks (≤ 0 kept)
  int rimHole = 0;
  double gapExcess = -kInfinity;  // mm the worst gap is beyond its limit (≤ 0 kept)
  int gapHole = 0;
  double largestGap = 0.0;
  double thinnestWall = kInfinity;
  double cost = 0.0;  // how far the drills are from the maker's own
};

struct Search {
  const DesignState& design;
  const ReachLimits& limits;
  const AirConditions& conditions;
  const ModelChoices& choices;
  const AirProperties air;
  const double blowingHole;    // mm
  std::vector<double> drills;  // mm, rising
  std::vector<double> wanted;  // mm, page order: the maker's own diameters, within the limits

  double Cost(int pageHole, double diameter) const {
    const double off = diameter - wanted[static_cast<std::size_t>(pageHole - 1)];
    return off * off;
  }

  Trial Place(const std::vector<double>& diameters, const HoleLayout& start) const {
    Trial trial;
    trial.diameters = diameters;
    trial.design = design;
    for (int h = 1; h <= design.HoleCount; ++h) {
      DiameterOf(trial.design, h) = diameters[static_cast<std::size_t>(h - 1)];
      trial.cost += Cost(h, diameters[static_cast<std::size_t>(h - 1)]);
    }
    trial.refined = RefinePositions(trial.design, start, choices, conditions);
    if (trial.refined.converged) {
      Measure(trial);
    }
    return trial;
  }

  void Measure(Trial& trial) const {
    const HoleLayout& layout = trial.refined.layout;
    double upper = blowingHole;
    double upperDiameter = design.EmbouchureDiameter;
    trial.rimShortfall = -kInfinity;
    for (int h = 1; h <= design.HoleCount; ++h) {
      const double place = ToneHoleAt(layout, trial.design, h);
      const double diameter = trial.diameters[static_cast<std::size_t>(h - 1)];
      const double wall = RimWall(upper, upperDiameter, place, diameter);
      trial.thinnestWall = std::min(trial.thinnestWall, wall);
      if (limits.rimWall - wall > trial.rimShortfall) {
        trial.rimShortfall = limits.rimWall - wall;
        trial.rimHole = h - 1;
      }
      if (h > 1) {
        const double gap = place - upper;
        trial.largestGap = std::max(trial.largestGap, gap);
        const double excess = gap - LargestGapBelow(limits, h - 1);
        if (excess > trial.gapExcess) {
          trial.gapExcess = excess;
          trial.gapHole = h - 1;
        }
      }
      upper = place;
      upperDiameter = diameter;
    }
  }

  // For every hole and every drill, the place where the hole's own note is on target with the
  // other holes of the trial where they are (DrillPlaces.h). The holes are worked side by side:
  // each reads the trial and writes only its own options, so the result is the same on any
  // number of threads.
  std::vector<std::vector<DrillOption>> Options(const Trial& trial) const {
    const AirColumn column = DescribeAirColumn(trial.design, trial.refined.layout, choices);
    const double blowingEdge = (blowingHole + 0.5 * design.EmbouchureDiameter) * kMetresPerMm;
    std::vector<std::vector<DrillOption>> options(column.holes.size());
    ParallelEach(column.holes.size(), [&](std::size_t i) {
      const int pageHole = column.holes[i].pageHole;
      for (const DrillPlace& place :
           PlacesByDrill(column, i, TargetFrequency(design, pageHole), drills, blowingEdge, air)) {
        options[i].push_back(DrillOption{.diameter = place.diameter,
                                         .position = place.position,
                                         .cost = Cost(pageHole, place.diameter)});
      }
    });
    return options;
  }
};

// A layout the model places beats one it does not; then the thinner rim shortfall, the smaller
// gap excess (any layout within every limit counts as none), and the drills nearer the maker's.
bool Better(const Trial& a, const Trial& b) {
  if (a.refined.converged != b.refined.converged) {
    return a.refined.converged;
  }
  const double rimA = std::max(a.rimShortfall, 0.0);
  const double rimB = std::max(b.rimShortfall, 0.0);
  if (std::abs(rimA - rimB) > kSame) {
    return rimA < rimB;
  }
  const double gapA = std::max(a.gapExcess, 0.0);
  const double gapB = std::max(b.gapExcess, 0.0);
  if (std::abs(gapA - gapB) > kSame) {
    return gapA < gapB;
  }
  return a.cost < b.cost - kSame;
}

// The drill of the set nearest a diameter, the smaller of two as near.
double NearestDrill(const std::vector<double>& drills, double diameter) {
  double nearest = drills.front();
  for (double d : drills) {
    if (std::abs(d - diameter) < std::abs(nearest - diameter) - kSame) {
      nearest = d;
    }
  }
  return nearest;
}

void Report(const Search& search, const Trial& best, DiameterChoice& choice) {
  const DesignState& design = best.design;
  choice.design = design;
  choice.layout = best.refined.layout;
  choice.layout.Cutoff = {};
  choice.endFromBlowingHole = choice.layout.Position[kOpenEndPosition] - search.blowingHole;
  choice.largestGap = best.largestGap;
  choice.thinnestRimWall = best.thinnestWall;
  const TuningPrediction tuning =
      PredictTuning(design, choice.layout, search.choices, search.conditions);
  choice.worstCents = 0.0;
  for (const NotePrediction& note : tuning.notes) {
    if (std::abs(note.cents) > std::abs(choice.worstCents)) {
      choice.worstCents = note.cents;
    }
  }
  choice.holes.clear();
  for (int h = 1; h <= design.HoleCount; ++h) {
    const double diameter = best.diameters[static_cast<std::size_t>(h - 1)];
    const double place = ToneHoleAt(choice.layout, design, h);
    choice.holes.push_back(ChosenHole{
        .pageHole = h,
        .diameter = diameter,
        .fromTop = place,
        .fromBlowingHole = place - search.blowingHole,
        .cents = static_cast<std::size_t>(h) <= tuning.notes.size()
                     ? tuning.notes[static_cast<std::size_t>(h - 1)].cents
                     : 0.0,
        .smallestDrill = diameter <= search.drills.front() + kSame,
        .largestDrill = diameter >= search.drills.back() - kSame,
    });
  }
  if (best.rimShortfall > kSame) {
    choice.binding = BindingLimit::kRimWall;
    choice.bindingHole = best.rimHole;
    choice.bindingBy = best.rimShortfall;
  } else if (best.gapExcess > kSame) {
    choice.binding = BindingLimit::kLargestGap;
    choice.bindingHole = best.gapHole;
    choice.bindingBy = best.gapExcess;
  }
  const bool kept =
      choice.binding == BindingLimit::kNone && std::abs(choice.worstCents) <= kChosenWithinCents;
  choice.outcome = kept ? ChoiceOutcome::kWithinLimits : ChoiceOutcome::kLimitBinds;
}

}  // namespace

double LargestGapBelow(const ReachLimits& limits, int upperHole) {
  double largest = limits.largestGap;
  for (const GapAllowance& wide : limits.wideGaps) {
    if (wide.upperHole == upperHole) {
      largest = wide.largest;
    }
  }
  return largest;
}

double LargestHoleOf(const ReachLimits& limits, const DesignState& design) {
  return limits.largestHole.value_or(kLargestHoleShareOfBore * design.BoreDiameter);
}

DiameterChoice ChooseDiameters(const DesignState& design, double blowingHole,
                               const ModelChoices& choices, const ReachLimits& limits,
                               const AirConditions& conditions, const ChoiceProgress& progress) {
  DiameterChoice choice;
  choice.design = design;
  if (!IsDesign(design)) {
    return choice;
  }
  if (!AreLimits(limits, design)) {
    choice.outcome = ChoiceOutcome::kBadLimits;
    return choice;
  }
  if (!Positive(blowingHole)) {
    return choice;
  }
  Search search{design,
                limits,
                conditions,
                choices,
                AirAt(conditions),
                blowingHole,
                DrillsBetween(limits.drills, limits.smallestHole, LargestHoleOf(limits, design)),
                {}};
  if (search.drills.empty()) {
    choice.outcome = ChoiceOutcome::kNoDrill;
    return choice;
  }
  std::vector<double> diameters;
  for (int h = 1; h <= design.HoleCount; ++h) {
    const double own =
        std::clamp(DiameterOf(design, h), search.drills.front(), search.drills.back());
    search.wanted.push_back(std::isfinite(own) ? own : search.drills.front());
    diameters.push_back(NearestDrill(search.drills, search.wanted.back()));
  }

  // The first layout is built from the cut end up with the drills nearest the maker's that
  // fit (FirstLayout.h). Should the refinement not settle it, the maker's own drills are
  // started from half-wave places, and then every hole at the largest, the middle and the
  // smallest drill: a note that no hole of one size reaches in the model may be reached by a
  // wider or a narrower one. Only when none settles is the model said to place nothing, for
  // the reason it gives with the maker's own drills.
  struct Start {
    std::vector<double> diameters;
    HoleLayout layout;
  };
  std::vector<Start> starts;
  const FirstLayout fromTheEnd = PlaceFromTheEndUp(
      design, blowingHole, search.drills, search.wanted, limits.rimWall, search.air, choices);
  if (fromTheEnd.placed) {
    starts.push_back({fromTheEnd.diameters, fromTheEnd.layout});
  }
  const std::size_t n = static_cast<std::size_t>(design.HoleCount);
  for (const std::vector<double>& every :
       {diameters, std::vector<double>(n, search.drills.back()),
        std::vector<double>(n, search.drills[search.drills.size() / 2]),
        std::vector<double>(n, search.drills.front())}) {
    DesignState drilled = design;
    for (int h = 1; h <= design.HoleCount; ++h) {
      DiameterOf(drilled, h) = every[static_cast<std::size_t>(h - 1)];
    }
    starts.push_back({every, HalfWaveStart(drilled, search.air, blowingHole)});
  }
  std::optional<Trial> placed;
  for (const Start& start : starts) {
    Trial attempt = search.Place(start.diameters, start.layout);
    if (attempt.refined.converged) {
      placed = std::move(attempt);
      break;
    }
    if (start.diameters == diameters) {
      choice.modelStop = attempt.refined.stop;
      choice.modelHole = attempt.refined.pageHole;
    }
  }
  if (!placed) {
    choice.outcome = ChoiceOutcome::kNotPlaced;
    return choice;
  }
  Trial trial = std::move(*placed);
  diameters = trial.diameters;
  Trial best = trial;
  std::set<std::vector<double>> tried{diameters};
  const ChainLimits chainLimits = [&] {
    ChainLimits chain{.blowingHole = blowingHole,
                      .blowingDiameter = design.EmbouchureDiameter,
                      .rimWall = limits.rimWall,
                      .largestGap = {},
                      .margin = kGapMargin};
    for (int h = 1; h < design.HoleCount; ++h) {
      chain.largestGap.push_back(LargestGapBelow(limits, h));
    }
    return chain;
  }();
  const double share = 1.0 / kMaxRounds;
  for (choice.rounds = 1; choice.rounds <= kMaxRounds; ++choice.rounds) {
    const std::vector<std::vector<DrillOption>> options = search.Options(trial);
    if (progress && !progress(share * choice.rounds)) {
      Report(search, best, choice);
      choice.outcome = ChoiceOutcome::kStopped;
      return choice;
    }
    const ChainChoice chain = ChooseAlongChain(options, chainLimits);
    if (!chain.found) {
      break;
    }
    std::vector<double> next;
    HoleLayout start = trial.refined.layout;
    for (int h = 1; h <= design.HoleCount; ++h) {
      const DrillOption& chosen =
          options[static_cast<std::size_t>(h - 1)][chain.options[static_cast<std::size_t>(h - 1)]];
      next.push_back(chosen.diameter);
      ToneHoleAt(start, design, h) = chosen.position;
    }
    // The same drills again, or drills already tried: the choice has settled, or would cycle.
    if (!tried.insert(next).second) {
      break;
    }
    Trial moved = search.Place(next, start);
    if (!moved.refined.converged) {
      break;
    }
    if (Better(moved, best)) {
      best = moved;
    }
    trial = std::move(moved);
  }
  choice.rounds = std::min(choice.rounds, kMaxRounds);
  Report(search, best, choice);
  if (progress) {
    progress(1.0);  // done: nothing is left to stop
  }
  return choice;
}

}  // namespace sorvel::acoustics

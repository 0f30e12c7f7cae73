#include "core/pitch/SteadyNotes.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/tuning/ReferencePitch.h"

namespace sorvel {

namespace {

// Any fixed pitch serves: only differences of cents are compared.
constexpr double kCentsOrigin = 440.0;
// Two steps of the detector a hair apart in time are still neighbours.
constexpr double kTimeSlack = 1e-9;

struct Voiced {
  std::size_t index;  // in the track
  double seconds;
  double cents;
  double smoothed = 0.0;
};

bool Heard(const PitchPoint& point, const SteadinessRule& rule) {
  return point.hz && std::isfinite(*point.hz) && *point.hz > 0.0 &&
         point.confidence >= rule.minConfidence;
}

// The stretches of heard points with no break in the breath and no jump between neighbours;
// the points not heard between two neighbours make the break, by the time they take.
std::vector<std::vector<Voiced>> Runs(const PitchTrack& track, const SteadinessRule& rule) {
  std::vector<std::vector<Voiced>> runs;
  for (std::size_t i = 0; i < track.size(); ++i) {
    const PitchPoint& point = track[i];
    if (!Heard(point, rule)) {
      continue;
    }
    const Voiced voiced{i, point.seconds, CentsBetween(kCentsOrigin, *point.hz)};
    const bool joins =
        !runs.empty() &&
        voiced.seconds - runs.back().back().seconds <= rule.gapSeconds + kTimeSlack &&
        std::abs(voiced.cents - runs.back().back().cents) <= rule.jumpCents;
    if (!joins) {
      runs.emplace_back();
    }
    runs.back().push_back(voiced);
  }
  return runs;
}

// Each point's pitch averaged over the points of its run within half a vibrato cycle of it.
// Half a cycle averages to no centre at all, so a point nearer the run's start or end than half
// a window takes the average of the nearest point with a whole window round it; a run shorter
// than a window is one average.
void Smooth(std::vector<Voiced>& run, double window) {
  std::vector<double> sums(run.size() + 1, 0.0);
  for (std::size_t i = 0; i < run.size(); ++i) {
    sums[i + 1] = sums[i] + run[i].cents;
  }
  const double half = window / 2.0;
  const double first = run.front().seconds;
  const double last = run.back().seconds;
  if (last - first < window - kTimeSlack) {
    const double mean = sums.back() / static_cast<double>(run.size());
    for (Voiced& voiced : run) {
      voiced.smoothed = mean;
    }
    return;
  }
  std::size_t from = 0;
  std::size_t to = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    // Where the window round this point would reach past the run, it is set where it fits.
    const double centre = std::clamp(run[i].seconds, first + half, last - half);
    while (centre - run[from].seconds > half + kTimeSlack) {
      ++from;
    }
    while (to < run.size() && run[to].seconds - centre <= half + kTimeSlack) {
      ++to;
    }
    run[i].smoothed = (sums[to] - sums[from]) / static_cast<double>(to - from);
  }
}

// The lowest and highest of a sliding window of values, in time proportional to its length.
class WindowRange {
 public:
  void Push(std::size_t index, double value) {
    while (!low_.empty() && low_.back().second >= value) {
      low_.pop_back();
    }
    while (!high_.empty() && high_.back().second <= value) {
      high_.pop_back();
    }
    low_.emplace_back(index, value);
    high_.emplace_back(index, value);
  }
  void DropBefore(std::size_t index) {
    while (!low_.empty() && low_.front().first < index) {
      low_.pop_front();
    }
    while (!high_.empty() && high_.front().first < index) {
      high_.pop_front();
    }
  }
  double Spread() const { return high_.front().second - low_.front().second; }

 private:
  std::deque<std::pair<std::size_t, double>> low_;
  std::deque<std::pair<std::size_t, double>> high_;
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) {
    return *middle;
  }
  return (*std::max_element(values.begin(), middle) + *middle) / 2.0;
}

double HzOfCents(double cents) {
  return kCentsOrigin * std::exp2(cents / 1200.0);
}

// The median of the points' cycle averages: a plain median of a vibrato leans towards the
// crest of the part cycle at either end, by more than a cent over a one-second note.
double ReadingOf(const std::vector<Voiced>& run, std::size_t from, std::size_t to) {
  std::vector<double> smoothed;
  for (std::size_t i = from; i <= to; ++i) {
    smoothed.push_back(run[i].smoothed);
  }
  return HzOfCents(Median(std::move(smoothed)));
}

double SpreadOf(const std::vector<Voiced>& run, std::size_t from, std::size_t to) {
  const auto n = static_cast<double>(to - from + 1);
  double sum = 0.0;
  for (std::size_t i = from; i <= to; ++i) {
    sum += run[i].smoothed;
  }
  const double mean = sum / n;
  double squares = 0.0;
  for (std::size_t i = from; i <= to; ++i) {
    squares += (run[i].smoothed - mean) * (run[i].smoothed - mean);
  }
  return std::sqrt(squares / n);
}

SteadyNote NoteOf(const std::vector<Voiced>& run, std::size_t from, std::size_t to) {
  return {run[from].seconds, run[to].seconds, ReadingOf(run, from, to),
          run[from].index,   run[to].index,   SpreadOf(run, from, to)};
}

void FindInRun(const std::vector<Voiced>& run, const SteadinessRule& rule,
               std::vector<SteadyNote>& notes) {
  const auto longEnough = [&](std::size_t from, std::size_t to) {
    return run[to].seconds - run[from].seconds + kTimeSlack >= rule.minSeconds;
  };
  WindowRange centre;
  WindowRange swing;
  std::size_t from = 0;
  for (std::size_t to = 0; to < run.size(); ++to) {
    centre.Push(to, run[to].smoothed);
    swing.Push(to, run[to].cents);
    while (centre.Spread() > rule.centreSpreadCents || swing.Spread() > rule.swingCents) {
      if (longEnough(from, to - 1)) {
        notes.push_back(NoteOf(run, from, to - 1));
        from = to;
      } else {
        ++from;
      }
      centre.DropBefore(from);
      swing.DropBefore(from);
    }
  }
  if (!run.empty() && longEnough(from, run.size() - 1)) {
    notes.push_back(NoteOf(run, from, run.size() - 1));
  }
}

double Length(const SteadyNote& note) {
  return note.endSeconds - note.startSeconds;
}

// The notes of one run, from the last back: each short note near the one after it becomes the
// start of that note, so that an attack in two steps (forty cents flat, then ten) joins the note
// it settles into.
void FoldAttacks(std::vector<SteadyNote>& notes, const SteadinessRule& rule) {
  for (std::size_t held = notes.size(); held-- > 1;) {
    const SteadyNote& attack = notes[held - 1];
    SteadyNote& note = notes[held];
    if (Length(attack) <= rule.attackShare * Length(note) + kTimeSlack &&
        std::abs(CentsBetween(note.hz, attack.hz)) <= rule.attackCents) {
      note.startSeconds = attack.startSeconds;
      note.first = attack.first;
      notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(held - 1));
    }
  }
}

}  // namespace

std::vector<SteadyNote> FindSteadyNotes(const PitchTrack& track, const SteadinessRule& rule) {
  std::vector<SteadyNote> notes;
  for (std::vector<Voiced>& run : Runs(track, rule)) {
    Smooth(run, rule.smoothingSeconds);
    // An attack glides into its note with no break in the breath: only notes of one run fold.
    std::vector<SteadyNote> inRun;
    FindInRun(run, rule, inRun);
    FoldAttacks(inRun, rule);
    notes.insert(notes.end(), inRun.begin(), inRun.end());
  }
  return notes;
}

std::size_t LongestNote(const std::vector<SteadyNote>& notes) {
  // Held as long: within a few steps of the detector, which a note at the very end of a
  // recording loses to the frame that no longer fits.
  constexpr double kAsLongSeconds = 0.1;
  double longest = 0.0;
  for (const SteadyNote& note : notes) {
    longest = std::max(longest, Length(note));
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (Length(notes[i]) >= longest - kAsLongSeconds) {
      return i;
    }
  }
  return 0;
}

std::optional<double> HeldNoteHz(const PitchTrack& track, double seconds,
                                 const SteadinessRule& rule) {
  const std::optional<HeldReading> held = HeldNote(track, seconds, rule);
  return held ? std::optional<double>(held->hz) : std::nullopt;
}

std::optional<HeldReading> HeldNote(const PitchTrack& track, double seconds,
                                    const SteadinessRule& rule) {
  std::vector<std::vector<Voiced>> runs = Runs(track, rule);
  if (runs.empty()) {
    return std::nullopt;
  }
  // A note still sounding belongs to the last run; an earlier one has stopped.
  std::vector<Voiced>& run = runs.back();
  Smooth(run, rule.smoothingSeconds);
  std::vector<SteadyNote> notes;
  FindInRun(run, rule, notes);
  // Nothing after the note but a break shorter than one in the breath.
  if (notes.empty() ||
      track.back().seconds - notes.back().endSeconds > rule.gapSeconds + kTimeSlack) {
    return std::nullopt;
  }
  const SteadyNote& last = notes.back();
  std::size_t to = run.size() - 1;
  while (run[to].index > last.last) {
    --to;
  }
  std::size_t from = to;
  while (from > 0 && run[from - 1].index >= last.first &&
         run[from - 1].seconds >= last.endSeconds - seconds - kTimeSlack) {
    --from;
  }
  return HeldReading{ReadingOf(run, from, to), SpreadOf(run, from, to)};
}

}  // namespace sorvel

// The fitting against real flutes and whistles (testing/MeasuredInstruments.h): how closely the
// model, taught by a tube's own notes, plays those notes back, and how well it foretells a note
// it was not told.
//
// A maker fits the model to the notes measured so far and trusts it for the next hole; the
// leave-one-out figure is that trust put to the test on instruments whose every note is known:
// each measured hole in turn is kept back, the rest fitted, and the note kept back foretold.
// The bottom-up figures follow a maker who drills from the foot: the bottom note, then the
// lowest measured hole, the next, and so on, every hole above foretold at each step. The ±
// beside a foretold note (NoteUncertainty.h) is held to both: about two notes in three within
// it, and no wider than the misses need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/DrilledTube.h"
#include "core/fitting/NoteUncertainty.h"
#include "core/fitting/TubeFit.h"
#include "testing/MeasuredInstruments.h"

namespace sorvel::fitting {
namespace {

using testing::MeasuredInstrument;

TubeFit FitOf(const MeasuredInstrument& instrument) {
  return FitTube(instrument.tube, testing::CalculatedBlowingEnd(instrument.tube),
                 instrument.Conditions(), acoustics::ModelChoices{});
}

std::vector<std::size_t> MeasuredHoles(const DrilledTube& tube) {
  std::vector<std::size_t> measured;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    if (tube.holes[i].measuredHz) {
      measured.push_back(i);
    }
  }
  return measured;
}

// Each measured hole kept back in turn: the model's note for it, fitted to the others, against
// the note measured, in cents. Nothing if a fit finds no note for the hole kept back.
std::optional<double> LeaveOneOutRms(const MeasuredInstrument& instrument) {
  const std::vector<std::size_t> measured = MeasuredHoles(instrument.tube);
  double sum = 0.0;
  for (const std::size_t kept : measured) {
    MeasuredInstrument without = instrument;
    without.tube.holes[kept].measuredHz.reset();
    const TubeFit fit = FitOf(without);
    const FittedNote& note = fit.holes[kept];
    if (!fit.usable || !note.found) {
      return std::nullopt;
    }
    const double error = acoustics::Cents(note.modelHz, *instrument.tube.holes[kept].measuredHz);
    sum += error * error;
  }
  return std::sqrt(sum / static_cast<double>(measured.size()));
}

// A note kept back and foretold by the fit of the others.
struct Foretold {
  std::string instrument;
  FitLevel level = FitLevel::kNothingMeasured;
  int holesAway = 0;  // from the nearest note the fit heard, the bottom note below the last hole
  std::size_t notes = 0;  // the notes the fit heard, the bottom note among them
  double rmsCommon = 0.0;
  double miss = 0.0;            // the model's note against the one measured, cents
  std::optional<double> shown;  // the ± the fit gave it
};

// Every measured hole not in `heard` foretold by the fit of the bottom note and `heard`. The
// holes away are counted here, from the measurements, not taken from the fit.
std::vector<Foretold> Foretell(const MeasuredInstrument& instrument,
                               const std::vector<std::size_t>& heard) {
  MeasuredInstrument taught = instrument;
  for (std::size_t i = 0; i < taught.tube.holes.size(); ++i) {
    if (std::find(heard.begin(), heard.end(), i) == heard.end()) {
      taught.tube.holes[i].measuredHz.reset();
    }
  }
  const TubeFit fit = FitOf(taught);
  const int bottom = static_cast<int>(instrument.tube.holes.size());  // index of the bottom note
  std::vector<Foretold> foretold;
  for (const std::size_t i : MeasuredHoles(instrument.tube)) {
    if (!taught.tube.holes[i].measuredHz) {
      const FittedNote& note = fit.holes[i];
      EXPECT_TRUE(note.found) << instrument.name << " hole " << i + 1;
      int away = bottom - static_cast<int>(i);
      if (fit.level >= FitLevel::kCommon) {
        for (const std::size_t h : heard) {
          away = std::min(away, std::abs(static_cast<int>(h) - static_cast<int>(i)));
        }
      }
      foretold.push_back({instrument.name, fit.level, away, heard.size() + 1, fit.rmsCommon,
                          acoustics::Cents(note.modelHz, *instrument.tube.holes[i].measuredHz),
                          note.uncertainty});
    }
  }
  return foretold;
}

// Each measured hole kept back in turn, the others heard.
std::vector<Foretold> LeftOut(const MeasuredInstrument& instrument) {
  std::vector<Foretold> all;
  const std::vector<std::size_t> measured = MeasuredHoles(instrument.tube);
  for (const std::size_t kept : measured) {
    std::vector<std::size_t> heard = measured;
    std::erase(heard, kept);
    const std::vector<Foretold> one = Foretell(instrument, heard);
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

// The maker's way, from the foot: the bottom note alone, then with the lowest measured hole, the
// two lowest, … up to every hole but the highest.
std::vector<Foretold> BottomUp(const MeasuredInstrument& instrument) {
  std::vector<Foretold> all;
  const std::vector<std::size_t> measured = MeasuredHoles(instrument.tube);
  for (std::size_t count = 0; count < measured.size(); ++count) {
    const std::vector<std::size_t> heard(measured.end() - static_cast<std::ptrdiff_t>(count),
                                         measured.end());
    const std::vector<Foretold> some = Foretell(instrument, heard);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

std::vector<Foretold> OfEvery(std::vector<Foretold> (*way)(const MeasuredInstrument&)) {
  std::vector<Foretold> all;
  for (const MeasuredInstrument& instrument : testing::MeasuredInstruments()) {
    const std::vector<Foretold> some = way(instrument);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

std::vector<Foretold> Where(const std::vector<Foretold>& notes, bool common) {
  std::vector<Foretold> some;
  std::copy_if(notes.begin(), notes.end(), std::back_inserter(some),
               [&](const Foretold& n) { return (n.level >= FitLevel::kCommon) == common; });
  return some;
}

// How a ± fares on a set of foretold notes: how many fall within it, how wide it is.
struct Fare {
  int within = 0;
  double coverage = 0.0;   // the share within
  double medianPm = 0.0;   // cents
  double rmsMisses = 0.0;  // cents
};

template <typename Spread>
Fare FareOf(const std::vector<Foretold>& notes, Spread spread) {
  Fare fare;
  std::vector<double> widths;
  double sum = 0.0;
  for (const Foretold& n : notes) {
    const double pm = spread(n);
    widths.push_back(pm);
    fare.within += std::abs(n.miss) <= pm ? 1 : 0;
    sum += n.miss * n.miss;
  }
  if (notes.empty()) {
    return fare;
  }
  std::sort(widths.begin(), widths.end());
  const std::size_t half = widths.size() / 2;
  fare.medianPm = widths.size() % 2 == 1 ? widths[half] : 0.5 * (widths[half - 1] + widths[half]);
  fare.coverage = static_cast<double>(fare.within) / static_cast<double>(notes.size());
  fare.rmsMisses = std::sqrt(sum / static_cast<double>(notes.size()));
  return fare;
}

// The ± the fit showed; none shown counts as a ± of nothing.
Fare Shown(const std::vector<Foretold>& notes) {
  return FareOf(notes, [](const Foretold& n) { return n.shown.value_or(0.0); });
}

// The ± these spreads would give.
Fare With(const std::vector<Foretold>& notes, const LearnedSpread& spread) {
  return FareOf(notes, [&](const Foretold& n) {
    return NoteUncertainty(n.level, n.holesAway, n.notes, n.rmsCommon, spread);
  });
}

// The spreads that hold two in three of these notes' misses, the least that do: with the
// blowing end alone, the miss over the square root of its holes away that two in three come
// within; with the common correction, the spread a hole found by halving, the tube's own
// residuals counted beside it as the program counts them.
LearnedSpread Learn(const std::vector<Foretold>& notes) {
  LearnedSpread spread{
      .blowingEndOnly = 0.0, .perHoleAway = 0.0, .priorNotes = kLearnedSpread.priorNotes};
  std::vector<double> alone;
  for (const Foretold& n : Where(notes, false)) {
    alone.push_back(std::abs(n.miss) / std::sqrt(static_cast<double>(n.holesAway)));
  }
  std::sort(alone.begin(), alone.end());
  const auto twoInThree = [](std::size_t count) { return (2 * count + 2) / 3; };
  if (!alone.empty()) {
    spread.blowingEndOnly = alone[twoInThree(alone.size()) - 1];
  }
  const std::vector<Foretold> common = Where(notes, true);
  double low = 0.0;
  double high = 200.0;
  for (int step = 0; step < 60; ++step) {
    spread.perHoleAway = 0.5 * (low + high);
    const Fare fare = With(common, spread);
    (static_cast<std::size_t>(fare.within) >= twoInThree(common.size()) ? high : low) =
        spread.perHoleAway;
  }
  spread.perHoleAway = high;
  return spread;
}

// The ± is sized to hold about two in three of the notes foretold, within a few notes of it on
// sets of 28 to 50: no fewer than three in five, no more than four in five.
constexpr double kFewest = 0.6;
constexpr double kMost = 0.8;
// And no wider than the misses need: its median no more than one and a half times their rms.
constexpr double kWidest = 1.5;

void ExpectCalibrated(const Fare& fare, const char* what) {
  EXPECT_GE(fare.coverage, kFewest) << what;
  EXPECT_LE(fare.coverage, kMost) << what;
  EXPECT_LE(fare.medianPm, kWidest * fare.rmsMisses) << what;
}

// Before, the ± was the common fit's residuals, shown from three notes on: it held 12 of 28
// notes kept back one at a time, 2 of the 35 foretold bottom-up after two holes, and none of the
// 50 foretold from the blowing end alone, where it showed «±?». Now (cents):
//   kept back one at a time:          20 of 28 within, median ± 18.3, misses 22.8 rms
//   bottom-up, common correction:     23 of 35,        median ± 34.2, misses 36.9 rms
//   bottom-up, the blowing end alone: 34 of 50,        median ± 24.2, misses 23.5 rms
TEST(MeasuredInstrumentsUncertainty, HoldsAboutTwoNotesInThreeAndNoWiderThanTheMissesNeed) {
  const std::vector<Foretold> leftOut = OfEvery(LeftOut);
  const std::vector<Foretold> bottomUp = OfEvery(BottomUp);
  ASSERT_EQ(leftOut.size(), 28u);
  ASSERT_EQ(bottomUp.size(), 85u);
  ExpectCalibrated(Shown(leftOut), "kept back one at a time");
  ExpectCalibrated(Shown(Where(bottomUp, true)), "bottom-up, common correction fitted");
  ExpectCalibrated(Shown(Where(bottomUp, false)), "bottom-up, the blowing end alone");
}

// The honest check: each instrument foretold with the spread the other five teach, so that
// none is judged by a ± it helped to size. Pooled over the six (cents):
//   kept back one at a time:          20 of 28 within, median ± 19.1, misses 22.8 rms
//   bottom-up, common correction:     23 of 35,        median ± 36.2, misses 36.9 rms
//   bottom-up, the blowing end alone: 33 of 50,        median ± 22.0, misses 23.5 rms
TEST(MeasuredInstrumentsUncertainty, HoldsOnEachInstrumentWithWhatTheOtherFiveTaught) {
  std::vector<Foretold> leftOut;
  std::vector<Foretold> bottomUp;
  for (const MeasuredInstrument& instrument : testing::MeasuredInstruments()) {
    std::vector<Foretold> others;
    for (const MeasuredInstrument& other : testing::MeasuredInstruments()) {
      if (other.name != instrument.name) {
        for (const std::vector<Foretold>& some : {LeftOut(other), BottomUp(other)}) {
          others.insert(others.end(), some.begin(), some.end());
        }
      }
    }
    const LearnedSpread taught = Learn(others);
    const auto foretell = [&](std::vector<Foretold> notes, std::vector<Foretold>& into) {
      for (Foretold& n : notes) {
        n.shown = NoteUncertainty(n.level, n.holesAway, n.notes, n.rmsCommon, taught);
        into.push_back(n);
      }
    };
    foretell(LeftOut(instrument), leftOut);
    foretell(BottomUp(instrument), bottomUp);
  }
  ExpectCalibrated(Shown(leftOut), "kept back one at a time");
  ExpectCalibrated(Shown(Where(bottomUp, true)), "bottom-up, common correction fitted");
  ExpectCalibrated(Shown(Where(bottomUp, false)), "bottom-up, the blowing end alone");
}

// The spread the program holds is what the six instruments teach, rounded up to a cent: a change
// to the model that moves the misses shows here, and the spread is learned again.
TEST(MeasuredInstrumentsUncertainty, IsWhatTheSixInstrumentsTeach) {
  std::vector<Foretold> all = OfEvery(LeftOut);
  const std::vector<Foretold> bottomUp = OfEvery(BottomUp);
  all.insert(all.end(), bottomUp.begin(), bottomUp.end());
  const LearnedSpread learned = Learn(all);
  EXPECT_GE(kLearnedSpread.blowingEndOnly, learned.blowingEndOnly);
  EXPECT_LT(kLearnedSpread.blowingEndOnly, learned.blowingEndOnly + 1.0);
  EXPECT_GE(kLearnedSpread.perHoleAway, learned.perHoleAway);
  EXPECT_LT(kLearnedSpread.perHoleAway, learned.perHoleAway + 1.0);
}

// The fife of the issue, its lowest two holes measured: the ± showed 2 cents for holes 1 to 4,
// which miss by +99, +30, +25 and +21. The farther up, the wider it now is.
TEST(MeasuredInstrumentsUncertainty, WidensUpTheFifeFromItsTwoLowestHoles) {
  const MeasuredInstrument fife = testing::BFlatFife();
  const std::vector<Foretold> foretold = Foretell(fife, {4, 5});
  ASSERT_EQ(foretold.size(), 4u);
  const double misses[] = {99.2, 30.2, 24.6, 20.6};
  for (std::size_t h = 0; h < 4; ++h) {
    SCOPED_TRACE(h + 1);
    EXPECT_NEAR(foretold[h].miss, misses[h], 0.5);
    ASSERT_TRUE(foretold[h].shown);
    EXPECT_GT(*foretold[h].shown, 15.0);
    if (h > 0) {
      EXPECT_GT(*foretold[h - 1].shown, *foretold[h].shown + 10.0);
    }
  }
  EXPECT_GT(*foretold[0].shown, 60.0) << "four holes above the nearest measured one";
}

// What the fitting gives for each instrument today, as bounds a little above it. The figures
// are in docs/acoustic-model.md, "Measured instruments".
struct FitCase {
  MeasuredInstrument (*instrument)();
  double rmsBlowingEndOnly;  // cents, the measured notes with the fitted blowing end alone
  double rmsCommon;          // with the correction common to every tone hole fitted too
  double rmsLeaveOneOut;     // each measured hole foretold from the others
  // Holes whose measured note no correction within its bounds reaches: the fife's hole 1 wants
  // one longer than the hole is wide; five holes of the thin metal whistle sound as if shorter
  // than a hole with no chimney at all could be, within the wide range the player bent them over.
  int ownAtBound;
  // Notes within the ± the fit showed: of those kept back one at a time, and of those foretold
  // bottom-up (MeasuredInstrumentsUncertainty above); one either way, as a miss within a cent
  // of its ± may cross it with the smallest change to the model.
  int leftOutWithin;
  int bottomUpWithin;
  // mm per octave: how the blowing end that plays each measured note exactly grows with the
  // note (BlowingEndPerOctave); to a millimetre.
  double blowingEndPerOctave;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.instrument().name;
}

class MeasuredInstrumentFit : public ::testing::TestWithParam<FitCase> {
 protected:
  const MeasuredInstrument instrument_ = GetParam().instrument();
};

// With every note measured the fit goes as far as it can: each measured hole its own
// correction, so the model plays each measured note back exactly, unless the correction the
// note wants lies beyond its bounds; then the hole says so.
TEST_P(MeasuredInstrumentFit, FitsEveryMeasuredNote) {
  const TubeFit fit = FitOf(instrument_);
  ASSERT_TRUE(fit.usable);
  EXPECT_EQ(fit.level, FitLevel::kPerHole);
  ASSERT_TRUE(fit.bottom.found);
  EXPECT_NEAR(acoustics::Cents(fit.bottom.modelHz, *instrument_.tube.bottomMeasuredHz), 0.0, 0.05);
  int atBound = 0;
  for (const std::size_t i : MeasuredHoles(instrument_.tube)) {
    SCOPED_TRACE(i + 1);
    const FittedNote& note = fit.holes[i];
    ASSERT_TRUE(note.found);
    EXPECT_TRUE(note.ownCorrection);
    const double off = acoustics::Cents(note.modelHz, *instrument_.tube.holes[i].measuredHz);
    if (note.ownAtBound) {
      ++atBound;
      EXPECT_GT(std::abs(off), 0.05);
    } else {
      EXPECT_NEAR(off, 0.0, 0.05);
    }
  }
  EXPECT_EQ(atBound, GetParam().ownAtBound);
}

TEST_P(MeasuredInstrumentFit, CommonCorrectionBringsTheMeasuredNotesCloser) {
  const TubeFit fit = FitOf(instrument_);
  ASSERT_TRUE(fit.usable);
  EXPECT_LT(fit.rmsBlowingEndOnly, GetParam().rmsBlowingEndOnly);
  EXPECT_LT(fit.rmsCommon, GetParam().rmsCommon);
  // One more parameter fitted by least squares can only bring the residuals closer.
  EXPECT_LE(fit.rmsCommon, fit.rmsBlowingEndOnly + 1e-6);
}

TEST_P(MeasuredInstrumentFit, ForetellsANoteKeptBack) {
  const std::optional<double> rms = LeaveOneOutRms(instrument_);
  ASSERT_TRUE(rms);
  EXPECT_LT(*rms, GetParam().rmsLeaveOneOut);
}

TEST_P(MeasuredInstrumentFit, HoldsItsForetoldNotesWithinTheUncertaintyAsPinned) {
  const auto within = [](const std::vector<Foretold>& notes) { return Shown(notes).within; };
  EXPECT_NEAR(within(LeftOut(instrument_)), GetParam().leftOutWithin, 1);
  EXPECT_NEAR(within(BottomUp(instrument_)), GetParam().bottomUpWithin, 1);
}

// The model has one blowing end for every note; a real one need not keep still. Each measured
// note is played exactly by a blowing end of its own, every hole as the model has it with no
// correction, and the line through them, against the note's semitones above the bottom note,
// says how the blowing end moves with the note. It is not fitted away: the common correction
// takes up some of it where it grows, and the rest is what the ± is for.
TEST_P(MeasuredInstrumentFit, BlowingEndMovesWithTheNoteAsMeasured) {
  const acoustics::AirProperties air = acoustics::AirAt(instrument_.Conditions());
  const DrilledTube& tube = instrument_.tube;
  const auto playedBy = [&](int pageHole, double hz) -> std::optional<double> {
    TubeCorrections corrections{0.0, 0.0, std::vector<std::optional<double>>(tube.holes.size())};
    double last = 0.0;
    const auto cents = [&](double blowingEnd) {
      corrections.blowingEnd = blowingEnd;
      const std::optional<double> note = acoustics::NoteCents(
          DrilledColumn(tube, corrections, acoustics::ModelChoices{}), pageHole, hz, air, last);
      last = note.value_or(0.0);
      return note;
    };
    const LengthBounds bounds = BlowingEndBounds(tube);
    // About 5 cents a millimetre on tubes a third of a metre long; the search finds the rest.
    const acoustics::ZeroResult found = acoustics::FindZeroCents(cents, 30.0,
                                                                 {.lowest = bounds.lowest,
                                                                  .highest = bounds.highest,
                                                                  .slopeGuess = -5.0,
                                                                  .tolerance = 1e-3});
    if (found.outcome != acoustics::ZeroOutcome::kFound) {
      return std::nullopt;
    }
    return found.length;
  };
  std::vector<std::pair<double, double>> points;  // semitones above the bottom note, mm
  const double bottom = *tube.bottomMeasuredHz;
  const std::optional<double> atBottom = playedBy(0, bottom);
  ASSERT_TRUE(atBottom);
  points.emplace_back(0.0, *atBottom);
  for (const std::size_t i : MeasuredHoles(tube)) {
    const double hz = *tube.holes[i].measuredHz;
    const std::optional<double> end = playedBy(static_cast<int>(i) + 1, hz);
    ASSERT_TRUE(end) << "hole " << i + 1;
    points.emplace_back(12.0 * std::log2(hz / bottom), *end);
  }
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  for (const auto& [x, y] : points) {
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double count = static_cast<double>(points.size());
  const double perSemitone = (count * sxy - sx * sy) / (count * sxx - sx * sx);
  EXPECT_NEAR(12.0 * perSemitone, GetParam().blowingEndPerOctave, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasuredInstrumentFit,
                         ::testing::Values(
                             // Hole 1, all six open, wants more than its 6.2 mm.
                             FitCase{testing::BFlatFife, 28.5, 28.0, 40.0, 1, 4, 11, 7.4},
                             FitCase{testing::HighDWhistle, 21.5, 12.0, 17.0, 0, 5, 16, 4.9},
                             FitCase{testing::FeadogWhistle, 11.5, 8.0, 11.5, 5, 5, 19, -0.8},
                             FitCase{testing::PrairieTestFlute, 30.0, 12.5, 15.5, 0, 2, 3, 11.7},
                             FitCase{testing::SwitzerA4, 8.5, 8.0, 12.0, 0, 3, 5, 1.6},
                             FitCase{testing::SwitzerG4, 18.5, 17.0, 29.0, 0, 1, 3, 9.8}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return info.param.instrument().name;
                         });

}  // namespace
}  // namespace sorvel::fitting

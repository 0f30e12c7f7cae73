// The fitting against real flutes and whistles (testing/MeasuredInstruments.h): how closely the
// model, taught by a tube's own notes, plays those notes back, and how well it foretells a note
// it was not told.
//
// A maker fits the model to the notes measured so far and trusts it for the next hole; the
// leave-one-out figure is that trust put to the test on instruments whose every note is known:
// each measured hole in turn is kept back, the rest fitted, and the note kept back foretold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include "core/acoustics/SoundingFrequency.h"
#include "core/fitting/DrilledTube.h"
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

INSTANTIATE_TEST_SUITE_P(Cases, MeasuredInstrumentFit,
                         ::testing::Values(
                             // Hole 1, all six open, wants more than its 6.2 mm.
                             FitCase{testing::BFlatFife, 28.5, 28.0, 40.0, 1},
                             FitCase{testing::HighDWhistle, 21.5, 12.0, 17.0, 0},
                             FitCase{testing::FeadogWhistle, 11.5, 8.0, 11.5, 5},
                             FitCase{testing::PrairieTestFlute, 30.0, 12.5, 15.5, 0},
                             FitCase{testing::SwitzerA4, 8.5, 8.0, 12.0, 0},
                             FitCase{testing::SwitzerG4, 18.5, 17.0, 29.0, 0}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return info.param.instrument().name;
                         });

}  // namespace
}  // namespace sorvel::fitting

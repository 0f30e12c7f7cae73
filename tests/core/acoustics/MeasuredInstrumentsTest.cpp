// The acoustic model against real flutes and whistles (testing/MeasuredInstruments.h): every
// simple fingering the maker played, as cents above the bottom note, measured against the
// model's.
//
// The model's blowing end is an ideal open end some way above the blowing hole; how far is not
// its own opinion. Each instrument is heard twice: with the top where the hole calculation puts
// it for that bore, wall and blowing hole, and with the top moved until the model's bottom note
// is the measured one. The second is the model's own account of everything below the blowing
// end; the first adds the calculation's blowing-end correction to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirColumn.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/SoundingFrequency.h"
#include "core/acoustics/TuningPrediction.h"
#include "core/acoustics/ZeroCents.h"
#include "testing/MeasuredInstruments.h"

namespace sorvel::acoustics {
namespace {

using fitting::DrilledHole;
using fitting::DrilledTube;
using testing::MeasuredInstrument;

// The tube as the model's air column, its top `blowingEnd` mm above the blowing hole's centre.
AirColumn ColumnWithTop(const DrilledTube& tube, double blowingEnd) {
  const DesignState design = testing::DesignOf(tube);
  HoleLayout layout;
  layout.Position[kBlowingHolePosition] = blowingEnd;
  layout.Position[kOpenEndPosition] = blowingEnd + tube.length;
  for (int h = 1; h <= design.HoleCount; ++h) {
    layout.Position[ToneHolePosition(SolverIndexOf(design, h))] =
        blowingEnd + tube.holes[static_cast<std::size_t>(h - 1)].position;
  }
  return DescribeAirColumn(design, layout, ModelChoices{});
}

// The top that puts the model's bottom note on the measured one, mm above the blowing hole's
// centre, searched from the calculation's; nothing if there is none between the blowing hole
// and a tube's length above it.
std::optional<double> FittedBlowingEnd(const MeasuredInstrument& instrument) {
  const DrilledTube& tube = instrument.tube;
  const AirProperties air = AirAt(instrument.Conditions());
  double last = 0.0;
  const auto cents = [&](double blowingEnd) {
    const std::optional<double> note =
        NoteCents(ColumnWithTop(tube, blowingEnd), 0, *tube.bottomMeasuredHz, air, last);
    last = note.value_or(0.0);
    return note;
  };
  const double start = testing::CalculatedBlowingEnd(tube);
  const ZeroResult top = FindZeroCents(
      cents, start,
      ZeroSearch{.lowest = 0.0,
                 .highest = tube.length,
                 .slopeGuess = HalfWaveCentsPerMetre(0.001 * (start + tube.length)) * 0.001});
  if (top.outcome != ZeroOutcome::kFound) {
    return std::nullopt;
  }
  return top.length;
}

// How far the model's simple-fingering notes lie from the measured ones, each counted in cents
// above the bottom note.
struct RelativeErrors {
  bool found = false;         // every measured note has a note of the model
  std::vector<double> cents;  // model minus measured, the measured holes in page order
  double rms = 0.0;
  double largest = 0.0;  // in size
};

RelativeErrors ErrorsWithTop(const MeasuredInstrument& instrument, double blowingEnd) {
  const DrilledTube& tube = instrument.tube;
  const AirProperties air = AirAt(instrument.Conditions());
  const AirColumn column = ColumnWithTop(tube, blowingEnd);
  RelativeErrors errors;
  const std::optional<double> bottom = NoteCents(column, 0, *tube.bottomMeasuredHz, air);
  if (!IsInOrder(column) || !bottom) {
    return errors;
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < tube.holes.size(); ++i) {
    const DrilledHole& hole = tube.holes[i];
    if (!hole.measuredHz) {
      continue;
    }
    const std::optional<double> note =
        NoteCents(column, static_cast<int>(i) + 1, *hole.measuredHz, air);
    if (!note) {
      return errors;
    }
    // Both notes against the measured ones: the difference is the model's interval from the
    // bottom note less the measured interval.
    const double error = *note - *bottom;
    errors.cents.push_back(error);
    sum += error * error;
    errors.largest = std::fmax(errors.largest, std::abs(error));
  }
  if (!errors.cents.empty()) {
    errors.found = true;
    errors.rms = std::sqrt(sum / static_cast<double>(errors.cents.size()));
  }
  return errors;
}

// Transcription faults show here before they show as cents: a hole outside the tube or wider
// than the bore, a note written an octave off, notes that do not rise up the tube.
TEST(MeasuredInstrumentData, EveryTubeIsInOrderAndItsNotesRiseUpTheTube) {
  for (const MeasuredInstrument& instrument : testing::MeasuredInstruments()) {
    SCOPED_TRACE(instrument.name);
    const DrilledTube& tube = instrument.tube;
    ASSERT_EQ(tube.holes.size(), 6u);
    ASSERT_TRUE(tube.bottomMeasuredHz);
    EXPECT_LT(std::abs(Cents(*tube.bottomMeasuredHz, tube.bottomTargetHz)), 100.0);
    double above = 0.5 * tube.embouchure;
    double higher = 1e9;  // the note of the nearest measured hole above
    for (const DrilledHole& hole : tube.holes) {
      ASSERT_TRUE(hole.diameter);
      EXPECT_GT(hole.position - 0.5 * *hole.diameter, above);
      EXPECT_LT(*hole.diameter, tube.bore);
      above = hole.position + 0.5 * *hole.diameter;
      if (hole.measuredHz) {
        EXPECT_LT(*hole.measuredHz, higher);
        EXPECT_GT(*hole.measuredHz, *tube.bottomMeasuredHz);
        EXPECT_LT(std::abs(Cents(*hole.measuredHz, hole.targetHz)), 100.0);
        higher = *hole.measuredHz;
      }
    }
    EXPECT_LT(above, tube.length);
    EXPECT_GT(tube.wall, 0.0);
    EXPECT_LT(tube.embouchure, tube.bore);
  }
}

// What the model gives for each instrument today, as bounds a little above it: a change of the
// physics that hears a real instrument worse fails here. The figures themselves are in
// docs/acoustic-model.md, "Measured instruments".
struct InstrumentCase {
  MeasuredInstrument (*instrument)();
  // With the hole calculation's blowing end: rms and largest error, cents.
  double rmsCalculated;
  double largestCalculated;
  // With the blowing end fitted to the measured bottom note.
  double rmsFitted;
  double largestFitted;
  // The calculation's top less the fitted one, mm.
  double calculationLonger;
};

void PrintTo(const InstrumentCase& c, std::ostream* os) {
  *os << c.instrument().name;
}

class MeasuredInstrumentModel : public ::testing::TestWithParam<InstrumentCase> {
 protected:
  const MeasuredInstrument instrument_ = GetParam().instrument();
  const double calculated_ = testing::CalculatedBlowingEnd(instrument_.tube);
};

TEST_P(MeasuredInstrumentModel, HearsTheSimpleFingeringsWithTheCalculatedBlowingEnd) {
  const RelativeErrors errors = ErrorsWithTop(instrument_, calculated_);
  ASSERT_TRUE(errors.found);
  EXPECT_LT(errors.rms, GetParam().rmsCalculated);
  EXPECT_LT(errors.largest, GetParam().largestCalculated);
}

TEST_P(MeasuredInstrumentModel, HearsTheSimpleFingeringsWithTheFittedBlowingEnd) {
  const std::optional<double> fitted = FittedBlowingEnd(instrument_);
  ASSERT_TRUE(fitted);
  const RelativeErrors errors = ErrorsWithTop(instrument_, *fitted);
  ASSERT_TRUE(errors.found);
  EXPECT_LT(errors.rms, GetParam().rmsFitted);
  EXPECT_LT(errors.largest, GetParam().largestFitted);
}

// The fitted top plays the measured bottom note. The calculation's blowing-end correction,
// which grows with the wall's thickness, puts the top 10 to 31 mm too high on the thick-walled
// tubes and 16 mm too low on the thin metal whistle.
TEST_P(MeasuredInstrumentModel, FittedBlowingEndPlaysTheMeasuredBottomNote) {
  const std::optional<double> fitted = FittedBlowingEnd(instrument_);
  ASSERT_TRUE(fitted);
  const AirProperties air = AirAt(instrument_.Conditions());
  const std::optional<double> bottom = NoteCents(ColumnWithTop(instrument_.tube, *fitted), 0,
                                                 *instrument_.tube.bottomMeasuredHz, air);
  ASSERT_TRUE(bottom);
  EXPECT_NEAR(*bottom, 0.0, 0.01);
  // 1.5 mm of top is about 7 cents on the bottom note.
  EXPECT_NEAR(calculated_ - *fitted, GetParam().calculationLonger, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredInstrumentModel,
    ::testing::Values(InstrumentCase{testing::BFlatFife, 31.0, 38.0, 31.0, 65.0, 10.8},
                      InstrumentCase{testing::HighDWhistle, 15.5, 23.0, 23.0, 43.5, 9.7},
                      InstrumentCase{testing::FeadogWhistle, 49.0, 76.5, 12.5, 19.0, -16.4},
                      InstrumentCase{testing::PrairieTestFlute, 12.5, 19.5, 33.5, 50.5, 13.0},
                      InstrumentCase{testing::SwitzerA4, 39.5, 48.5, 10.0, 17.0, 31.5},
                      InstrumentCase{testing::SwitzerG4, 25.5, 32.5, 21.5, 34.5, 30.0}),
    [](const ::testing::TestParamInfo<InstrumentCase>& info) {
      return info.param.instrument().name;
    });

}  // namespace
}  // namespace sorvel::acoustics

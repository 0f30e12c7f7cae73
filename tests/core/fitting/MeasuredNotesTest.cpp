// How sure a measured note is, from its captures, and what the common fit and the advice make of
// it: a note pinned by captures that agree pulls the fit more than one whose captures scatter,
// and a step smaller than what the captures can tell from the target is not advised.
#include "core/fitting/MeasuredNotes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/acoustics/TuningPrediction.h"
#include "core/fitting/CommonFit.h"
#include "core/fitting/DrilledColumn.h"
#include "core/fitting/NewTube.h"
#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/WorkedDesign.h"

namespace sorvel::fitting {
namespace {

using testing::HeardBy;

double AtCents(double hz, double cents) {
  return hz * std::exp2(cents / 1200.0);
}

struct CapturesCase {
  std::string name;
  std::vector<Capture> captures;
  double hz;
  double spread;
  std::optional<double> uncertainty;
};

class Captures : public ::testing::TestWithParam<CapturesCase> {};

// Worked by hand: the mean in cents, the sample standard deviation over n − 1, each capture
// taken to be off by the larger of that, the held spreads' rms and the typical 2 cents (one
// capture: the larger of its held spread and the typical 2 cents), the mean off by that over √n.
TEST_P(Captures, MakeTheirMeanAndHowSureItIs) {
  const CapturesCase& c = GetParam();
  const CapturedNote note = CombineCaptures(c.captures);
  EXPECT_NEAR(note.hz, c.hz, 1e-9);
  EXPECT_NEAR(note.spreadCents, c.spread, 1e-9);
  ASSERT_EQ(note.uncertainty.has_value(), c.uncertainty.has_value());
  if (c.uncertainty) {
    EXPECT_NEAR(*note.uncertainty, *c.uncertainty, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CombineCaptures, Captures,
    ::testing::Values(
        CapturesCase{"OneTypedIsKnownNoBetterThanATypicalCapture", {{440.0, {}}}, 440.0, 0.0, {}},
        CapturesCase{"OneHeldSteadyStillScattersAsAPlayerDoes", {{440.0, 0.5}}, 440.0, 0.0, 2.0},
        CapturesCase{"OneHeldUnsteadilyIsKnownToItsSpread", {{440.0, 3.0}}, 440.0, 0.0, 3.0},
        // 0 and +2 cents: the mean +1 cent, s = √((1² + 1²) / 1) = √2, below the typical 2:
        // each off by 2, the mean by 2 / √2.
        CapturesCase{"TwoApartMeetInTheMiddle",
                     {{440.0, {}}, {AtCents(440.0, 2.0), {}}},
                     440.25422738288415,
                     std::sqrt(2.0),
                     1.4142135623730951},
        // 0, +4, +8 cents: s = 4, wider than typical, the mean off by 4 / √3.
        CapturesCase{"ThreeScatteredWiderThanTypicalAreKnownToTheirScatter",
                     {{440.0, {}}, {AtCents(440.0, 4.0), {}}, {AtCents(440.0, 8.0), {}}},
                     AtCents(440.0, 4.0),
                     4.0,
                     2.3094010767585029},
        // 0, +1, +2 cents held with 3 cents of spread each: s = 1, but each is off by 3,
        // the mean by 3 / √3.
        CapturesCase{"HeldSpreadsWiderThanTheirScatterSetTheUncertainty",
                     {{440.0, 3.0}, {AtCents(440.0, 1.0), 3.0}, {AtCents(440.0, 2.0), 3.0}},
                     AtCents(440.0, 1.0),
                     1.0,
                     1.7320508075688774},
        // Two alike (Ctrl+Return twice on one held note): s = 0, yet each is taken as off by
        // the typical 2 cents, the mean by 2 / √2: twice the weight of one, no more.
        CapturesCase{"TwoAlikeAreNeverSurerThanTwoTypicalCaptures",
                     {{440.0, {}}, {440.0, {}}},
                     440.0,
                     0.0,
                     1.4142135623730951},
        // Four alike held steadily: still 2 / √4.
        CapturesCase{"FourAlikeHeldSteadilyAreFourTypicalCaptures",
                     {{440.0, 0.3}, {440.0, 0.3}, {440.0, 0.3}, {440.0, 0.3}},
                     440.0,
                     0.0,
                     1.0}),
    [](const ::testing::TestParamInfo<CapturesCase>& info) { return info.param.name; });

// A tube whose every note the model plays on target, its notes measured from the fitted model
// and the holes placed where the model puts their targets: the worked whistle.
struct InTuneTube {
  DrilledTube tube;
  double calculatedBlowingEnd = 0.0;
  TubeCorrections taught;
};

InTuneTube WorkedTubeInTune() {
  testing::PlacedTube placed = testing::TubeAsPlaced(sorvel::testing::WorkedDesign());
  const HeardBy truth{placed.calculatedBlowingEnd, 0.3, {}};
  testing::Measure(placed.tube, truth, true, {});
  const TubeFit fit =
      FitTube(placed.tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{},
              TubeCorrections{truth.blowingEnd, 0.3, {}});
  const NewTube again =
      PlaceNewTube(placed.tube, std::vector<double>(6, 8.0), fit, {}, acoustics::ModelChoices{});
  InTuneTube inTune{placed.tube, placed.calculatedBlowingEnd, fit.corrections};
  inTune.tube.length = again.length;
  for (std::size_t i = 0; i < 6; ++i) {
    inTune.tube.holes[i].position = again.positions[i];
    inTune.tube.holes[i].measuredHz = inTune.tube.holes[i].targetHz;
  }
  inTune.tube.bottomMeasuredHz = inTune.tube.bottomTargetHz;
  return inTune;
}

// The weighted least squares' own condition, worked by hand: at its minimum over the two
// lengths, Σ wᵢ·rᵢ·∂rᵢ/∂xₖ = 0 for both, the slopes taken here by central differences.
std::array<double, 2> WeightedGradient(const DrilledTube& tube, const CommonFit& fit,
                                       const std::vector<MeasuredNote>& notes,
                                       const std::vector<double>& weights) {
  const acoustics::AirProperties air = acoustics::AirAt({});
  const auto residuals = [&](double blowingEnd, double common) {
    std::vector<double> start;
    return *Residuals(DrilledColumn(tube, {blowingEnd, common, {}}, acoustics::ModelChoices{}),
                      notes, air, start);
  };
  const std::vector<double> r = residuals(fit.blowingEnd, fit.common);
  constexpr double h = 0.005;
  const std::vector<double> endUp = residuals(fit.blowingEnd + h, fit.common);
  const std::vector<double> endDown = residuals(fit.blowingEnd - h, fit.common);
  const std::vector<double> commonUp = residuals(fit.blowingEnd, fit.common + h);
  const std::vector<double> commonDown = residuals(fit.blowingEnd, fit.common - h);
  std::array<double, 2> gradient{0.0, 0.0};
  for (std::size_t i = 0; i < r.size(); ++i) {
    gradient[0] += weights[i] * r[i] * (endUp[i] - endDown[i]) / (2.0 * h);
    gradient[1] += weights[i] * r[i] * (commonUp[i] - commonDown[i]) / (2.0 * h);
  }
  return gradient;
}

// Hole 3 played 8 cents sharp on a tube otherwise in tune. Known as well as the others, it
// pulls the two lengths toward it; known to ±6 cents (its captures scatter) it weighs
// (2/6)² = 1/9 of them, so that the fit follows the well-pinned notes and leaves it farther
// off. Either way the fit stands where the weighted sum of squares is least.
TEST(CommonFitWeights, ANoisyNotePullsTheFitLessThanTheWellPinnedOnes) {
  InTuneTube inTune = WorkedTubeInTune();
  DrilledTube& tube = inTune.tube;
  tube.holes[2].measuredHz = AtCents(tube.holes[2].targetHz, 8.0);
  const auto fitWith = [&](std::optional<double> noisy) {
    tube.holes[2].measuredUncertainty = noisy;
    const std::vector<MeasuredNote> notes = MeasuredNotesOf(tube);
    const CommonFit fit =
        FitBlowingEndAndCommon(tube, inTune.taught, notes, acoustics::AirAt({}), {});
    EXPECT_TRUE(fit.found);
    EXPECT_FALSE(fit.blowingEndAtBound || fit.commonAtBound);
    std::vector<double> weights;
    for (const MeasuredNote& note : notes) {
      const double u = note.uncertainty.value_or(kTypicalCaptureCents);
      weights.push_back((kTypicalCaptureCents / u) * (kTypicalCaptureCents / u));
    }
    const std::array<double, 2> gradient = WeightedGradient(tube, fit, notes, weights);
    EXPECT_NEAR(gradient[0], 0.0, 0.02) << "the blowing end at the weighted least squares";
    EXPECT_NEAR(gradient[1], 0.0, 0.02) << "the common correction at the weighted least squares";
    std::vector<double> start;
    return *Residuals(DrilledColumn(tube, {fit.blowingEnd, fit.common, {}}, {}), notes,
                      acoustics::AirAt({}), start);
  };
  const std::vector<double> alike = fitWith(std::nullopt);
  const std::vector<double> noisy = fitWith(6.0);
  ASSERT_EQ(alike.size(), 7u);
  // The notes in page order after the bottom one: [3] is hole 3's.
  EXPECT_GT(std::abs(noisy[3]), std::abs(alike[3]) + 0.5) << "the noisy note is left farther off";
  double pinnedAlike = 0.0;
  double pinnedNoisy = 0.0;
  for (std::size_t i = 0; i < alike.size(); ++i) {
    if (i != 3) {
      pinnedAlike += alike[i] * alike[i];
      pinnedNoisy += noisy[i] * noisy[i];
    }
  }
  EXPECT_LT(pinnedNoisy, pinnedAlike) << "and the well-pinned notes are followed closer";

  // Every note equally sure is the plain least squares, however sure: the same lengths to a
  // few thousandths of a millimetre, as far as the notes found to a ten-thousandth of a cent
  // settle the fit.
  for (DrilledHole& hole : tube.holes) {
    hole.measuredUncertainty = 0.7;
  }
  tube.bottomUncertainty = 0.7;
  const CommonFit same =
      FitBlowingEndAndCommon(tube, inTune.taught, MeasuredNotesOf(tube), acoustics::AirAt({}), {});
  tube.bottomUncertainty.reset();
  for (DrilledHole& hole : tube.holes) {
    hole.measuredUncertainty.reset();
  }
  const CommonFit plain =
      FitBlowingEndAndCommon(tube, inTune.taught, MeasuredNotesOf(tube), acoustics::AirAt({}), {});
  EXPECT_NEAR(same.blowingEnd, plain.blowingEnd, 0.002);
  EXPECT_NEAR(same.common, plain.common, 0.002);
}

struct SpreadCase {
  std::string name;
  std::optional<double> uncertainty;  // of hole 4's note, cents
  AdviceKind kind;
  bool once = false;  // the ± is one capture's, assumed
};

class AdvisedWithinSpread : public ::testing::TestWithParam<SpreadCase> {};

// Hole 4 of a tube in tune played 3.5 cents flat, the tolerance 3 cents. Known to ±2 cents
// from captures that scatter so, they cannot tell it from the target within 2 × 2 = 4 cents:
// no step, and it is said to be in tune within its spread. Known to ±1.5 (2 × 1.5 = 3 < 3.5),
// typed once with nothing known, or one tuner capture whose ±2 is the typical player's and not
// seen, the hole is opened up as before.
TEST_P(AdvisedWithinSpread, AdvisesNoStepSmallerThanTheCapturesTellApart) {
  const SpreadCase& c = GetParam();
  InTuneTube inTune = WorkedTubeInTune();
  DrilledTube& tube = inTune.tube;
  tube.holes[3].measuredHz = AtCents(tube.holes[3].targetHz, -3.5);
  tube.holes[3].measuredUncertainty = c.uncertainty;
  tube.measuredOnce.assign(tube.holes.size(), false);
  tube.measuredOnce[3] = c.once;
  const TubeFit fit =
      FitTube(tube, inTune.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, inTune.taught);
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{});
  ASSERT_EQ(advice.size(), 7u);
  for (const Advice& a : advice) {
    SCOPED_TRACE(a.pageHole);
    if (a.pageHole != 4) {
      EXPECT_EQ(a.kind, AdviceKind::kInTune);
      continue;
    }
    EXPECT_NEAR(a.cents, -3.5, 0.05);
    EXPECT_EQ(a.kind, c.kind);
    if (c.kind == AdviceKind::kInTuneWithinSpread) {
      EXPECT_DOUBLE_EQ(a.spreadCents, 2.0 * *c.uncertainty);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AdviseTube, AdvisedWithinSpread,
    ::testing::Values(SpreadCase{"KnownToTwoCents", 2.0, AdviceKind::kInTuneWithinSpread},
                      SpreadCase{"KnownToACentAndAHalf", 1.5, AdviceKind::kEnlarge},
                      SpreadCase{"TypedOnceWithNothingKnown", std::nullopt, AdviceKind::kEnlarge},
                      SpreadCase{"OneTunerCaptureKnownToTwoCents", 2.0, AdviceKind::kEnlarge,
                                 true}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.name; });

// The bottom note likewise: 3.5 cents flat, known to ±2, is no reason to cut the end.
TEST(AdviseTube, CutsNoEndForABottomNoteWithinItsSpread) {
  InTuneTube inTune = WorkedTubeInTune();
  DrilledTube& tube = inTune.tube;
  tube.bottomMeasuredHz = AtCents(tube.bottomTargetHz, -3.5);
  tube.bottomUncertainty = 2.0;
  const TubeFit fit =
      FitTube(tube, inTune.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, inTune.taught);
  const std::vector<Advice> advice = AdviseTube(tube, fit, {}, acoustics::ModelChoices{});
  ASSERT_FALSE(advice.empty());
  EXPECT_EQ(advice[0].pageHole, 0);
  EXPECT_EQ(advice[0].kind, AdviceKind::kInTuneWithinSpread);
  // One capture's ±2 is assumed, not seen: the end is cut as for a note typed.
  tube.bottomMeasuredOnce = true;
  const TubeFit once =
      FitTube(tube, inTune.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, inTune.taught);
  EXPECT_EQ(AdviseTube(tube, once, {}, acoustics::ModelChoices{})[0].kind, AdviceKind::kCutEnd);
  tube.bottomMeasuredOnce = false;
  tube.bottomUncertainty.reset();
  const TubeFit typed =
      FitTube(tube, inTune.calculatedBlowingEnd, {}, acoustics::ModelChoices{}, inTune.taught);
  EXPECT_EQ(AdviseTube(tube, typed, {}, acoustics::ModelChoices{})[0].kind, AdviceKind::kCutEnd);
}

}  // namespace
}  // namespace sorvel::fitting

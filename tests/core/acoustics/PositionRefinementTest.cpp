#include "core/acoustics/PositionRefinement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

#include "core/acoustics/TuningPrediction.h"
#include "testing/PageDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel::acoustics {
namespace {

struct RefineCase {
  std::string name;
  DesignState design;
};

void PrintTo(const RefineCase& c, std::ostream* os) {
  *os << c.name;
}

class RefinedLayout : public ::testing::TestWithParam<RefineCase> {};

// The refined positions, fed back to the model as a layout of their own, sound every note
// within half a cent; what the refinement does not own is copied through.
TEST_P(RefinedLayout, PutsEveryNoteOnTarget) {
  const DesignState& design = GetParam().design;
  const HoleLayout start = testing::PlacedByTheHoleCalculation(design);
  const Refinement refined = RefinePositions(design, start, ModelChoices{});
  ASSERT_TRUE(refined.converged) << "stopped " << static_cast<int>(refined.stop) << " at "
                                 << refined.pageHole;
  EXPECT_EQ(refined.stop, RefinementStop::kConverged);
  EXPECT_LE(std::abs(refined.worstCents), kRefinedWithinCents);

  const TuningPrediction check = PredictTuning(design, refined.layout, ModelChoices{});
  ASSERT_TRUE(check.inOrder);
  for (const NotePrediction& note : check.notes) {
    ASSERT_TRUE(note.found);
    EXPECT_LE(std::abs(note.cents), kRefinedWithinCents) << "page hole " << note.pageHole;
  }
  EXPECT_EQ(refined.layout.Position[0], start.Position[0]);
  EXPECT_EQ(refined.layout.Cutoff, start.Cutoff);
  for (int i = design.HoleCount + 2; i < static_cast<int>(start.Position.size()); ++i) {
    EXPECT_EQ(refined.layout.Position[static_cast<std::size_t>(i)],
              start.Position[static_cast<std::size_t>(i)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefinedLayout,
    ::testing::Values(RefineCase{"WorkedSixHoleWhistle", testing::WorkedDesign()},
                      RefineCase{"ElevenHoleChromatic", testing::ElevenHoleWhistle()}),
    [](const ::testing::TestParamInfo<RefineCase>& info) { return info.param.name; });

// The model hears the worked whistle flat, so its refined holes lie above the calculation's.
TEST(RefinePositions, MovesTheWorkedWhistlesHolesUp) {
  const DesignState design = testing::WorkedDesign();
  const HoleLayout start = testing::PlacedByTheHoleCalculation(design);
  const Refinement refined = RefinePositions(design, start, ModelChoices{});
  ASSERT_TRUE(refined.converged);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_LT(refined.layout.Position[static_cast<std::size_t>(i)],
              start.Position[static_cast<std::size_t>(i)])
        << "Position[" << i << "]";
  }
}

// Tone hole 1 asked for a note three semitones above its own, with the blowing hole put 40 mm
// above it (the model reads the blowing hole only as this limit): the hole climbs towards its
// note until its edge meets the blowing hole's, and no further. The two holes' edges touch,
// their centres half of each diameter apart, and the blowing hole stays where it was put.
TEST(RefinePositions, StopsTheTopHoleAtTheBlowingHolesEdge) {
  DesignState design = testing::WorkedDesign();
  HoleLayout start = testing::PlacedByTheHoleCalculation(design);
  const auto top = static_cast<std::size_t>(SolverIndexOf(design, 1));
  const auto topPosition = static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design, 1)));
  design.HoleFrequency[top] *= std::pow(2.0, 3.0 / 12.0);
  start.Position[kBlowingHolePosition] = start.Position[topPosition] - 40.0;
  const Refinement refined = RefinePositions(design, start, ModelChoices{});
  ASSERT_FALSE(refined.converged);
  EXPECT_EQ(refined.stop, RefinementStop::kPastNeighbour);
  EXPECT_EQ(refined.pageHole, 1);
  const double blowingHole = refined.layout.Position[kBlowingHolePosition];
  const double edgeToEdge = 0.5 * design.EmbouchureDiameter + 0.5 * design.HoleDiameter[top];
  EXPECT_EQ(blowingHole, start.Position[kBlowingHolePosition]);
  EXPECT_GE(refined.layout.Position[topPosition] - blowingHole, edgeToEdge - 1e-6)
      << "the top hole overlaps the blowing hole";
  EXPECT_NEAR(refined.layout.Position[topPosition] - blowingHole, edgeToEdge, 1e-3)
      << "the top hole stopped short of the blowing hole";
}

// Starts from which every hole has to move past the place its neighbour had before that
// neighbour moved: the whole flute shifted towards the open end, where each hole, refined from
// the bottom up, wants to rise beyond the stale place of the one above it. The refinement must
// wait for the neighbour to make room rather than give up, and land where it lands from the
// hole calculation's own start.
struct ShiftedStart {
  std::string name;
  DesignState design;
  double mm;  // every hole and the cut end moved this far down the tube
};

void PrintTo(const ShiftedStart& c, std::ostream* os) {
  *os << c.name;
}

class RefinedFromAnotherStart : public ::testing::TestWithParam<ShiftedStart> {};

TEST_P(RefinedFromAnotherStart, ReachesTheSameLayout) {
  const ShiftedStart& c = GetParam();
  const HoleLayout placed = testing::PlacedByTheHoleCalculation(c.design);
  HoleLayout start = placed;
  for (int i = kOpenEndPosition; i <= c.design.HoleCount + 1; ++i) {
    start.Position[static_cast<std::size_t>(i)] += c.mm;
  }
  const Refinement fromPlaced = RefinePositions(c.design, placed, ModelChoices{});
  const Refinement fromShifted = RefinePositions(c.design, start, ModelChoices{});
  ASSERT_TRUE(fromPlaced.converged);
  ASSERT_TRUE(fromShifted.converged)
      << "stopped " << static_cast<int>(fromShifted.stop) << " at " << fromShifted.pageHole;
  const TuningPrediction check = PredictTuning(c.design, fromShifted.layout, ModelChoices{});
  ASSERT_TRUE(check.inOrder);
  for (const NotePrediction& note : check.notes) {
    ASSERT_TRUE(note.found);
    EXPECT_LE(std::abs(note.cents), kRefinedWithinCents) << "page hole " << note.pageHole;
  }
  // Half a cent on a tube of a few hundred millimetres is a few hundredths of a millimetre.
  for (int i = kOpenEndPosition; i <= c.design.HoleCount + 1; ++i) {
    EXPECT_NEAR(fromShifted.layout.Position[static_cast<std::size_t>(i)],
                fromPlaced.layout.Position[static_cast<std::size_t>(i)], 0.1)
        << "Position[" << i << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefinedFromAnotherStart,
    ::testing::Values(
        ShiftedStart{"SixHolesTenMillimetresLow", testing::WorkedDesign(), 10.0},
        ShiftedStart{"SixHolesTwentyMillimetresLow", testing::WorkedDesign(), 20.0},
        ShiftedStart{"ElevenHolesFiveMillimetresLow", testing::ElevenHoleWhistle(), 5.0},
        ShiftedStart{"ElevenHolesTwentyMillimetresLow", testing::ElevenHoleWhistle(), 20.0},
        // From above the settled places every hole already has room.
        ShiftedStart{"ElevenHolesTenMillimetresHigh", testing::ElevenHoleWhistle(), -10.0}),
    [](const ::testing::TestParamInfo<ShiftedStart>& info) { return info.param.name; });

// Each case starts from the worked whistle as the hole calculation places it, then asks the
// refinement for something that layout cannot give.
struct StopCase {
  std::string name;
  void (*spoilDesign)(DesignState&);
  void (*spoilLayout)(HoleLayout&);
  RefinementStop stop;
  int pageHole;
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class RefinementStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RefinementStops, SaysWhyItCannot) {
  const StopCase& c = GetParam();
  DesignState design = testing::WorkedDesign();
  HoleLayout start = testing::PlacedByTheHoleCalculation(design);
  c.spoilDesign(design);
  c.spoilLayout(start);
  const Refinement refined = RefinePositions(design, start, ModelChoices{});
  EXPECT_FALSE(refined.converged);
  EXPECT_EQ(refined.stop, c.stop);
  EXPECT_EQ(refined.pageHole, c.pageHole);
  EXPECT_TRUE(std::isfinite(refined.worstCents));
  for (double position : refined.layout.Position) {
    EXPECT_TRUE(std::isfinite(position));
  }
}

void Unchanged(DesignState&) {}
void Unchanged(HoleLayout&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefinementStops,
    ::testing::Values(
        StopCase{"HolesOutOfOrder", Unchanged,
                 [](HoleLayout& l) { std::swap(l.Position[3], l.Position[4]); },
                 RefinementStop::kNotInOrder, 0},
        // Tone hole 4 asked for the note of tone hole 3: it would have to sit on hole 3.
        StopCase{"HoleWouldMeetTheOneAbove", [](DesignState& d) { d.HoleFrequency[3] = 392.0; },
                 Unchanged, RefinementStop::kPastNeighbour, 4},
        // Tone hole 1 asked for a note far above the rest: it would have to pass the blowing
        // hole, which the refinement never moves.
        StopCase{"TopHoleWouldMeetTheBlowingHole",
                 [](DesignState& d) { d.HoleFrequency[6] = 4000.0; }, Unchanged,
                 RefinementStop::kPastNeighbour, 1},
        // The open end asked for a note above tone hole 6's: the cut end and the hole meet,
        // each pulling past the other, and the one whose note is left the farther off, the
        // hole's, is named.
        StopCase{"EndWouldMeetTheLowestHole", [](DesignState& d) { d.EndFrequency = 300.0; },
                 Unchanged, RefinementStop::kPastEnd, 6},
        // Tone hole 6 asked for a note below the open end's: it would have to pass the end.
        StopCase{"LowestHoleWouldPassTheEnd", [](DesignState& d) { d.HoleFrequency[1] = 250.0; },
                 Unchanged, RefinementStop::kPastEnd, 6},
        // An open end asked for a note an octave and more below the tube's: no resonance near.
        StopCase{"NoResonanceNearTheBottomNote", [](DesignState& d) { d.EndFrequency = 100.0; },
                 Unchanged, RefinementStop::kNoResonance, 0}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sorvel::acoustics

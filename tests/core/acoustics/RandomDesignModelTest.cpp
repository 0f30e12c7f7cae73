// Plausible flutes chosen at random (testing/RandomDesigns.h), placed by the hole calculation,
// then heard by the model. What must hold for every design the calculation places: every note
// is found, a small move of any hole moves the notes a little and never jumps, and the
// refinement either puts every note on target or says why it cannot; over a larger draw, it
// says so only when no layout within its limits is to be found from other starts either.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/RandomDesigns.h"

namespace sorvel::acoustics {
namespace {

using sorvel::testing::PlacedDesigns;

class RandomDesigns : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { designs_ = new auto(PlacedDesigns(24)); }
  static void TearDownTestSuite() {
    delete designs_;
    designs_ = nullptr;
  }
  static std::vector<std::pair<DesignState, HoleLayout>>* designs_;
};

std::vector<std::pair<DesignState, HoleLayout>>* RandomDesigns::designs_ = nullptr;

TEST_F(RandomDesigns, EnoughArePlaced) {
  EXPECT_GE(designs_->size(), 20u);
}

// A twentieth of a millimetre moves a note by a fraction of a cent (a half-wave tube of
// 300 mm moves 0.3 cent per 0.05 mm); anything more is a jump to another minimum.
TEST_F(RandomDesigns, EveryNoteMovesLittleWhenAHoleMovesLittle) {
  for (const auto& [design, layout] : *designs_) {
    const TuningPrediction base = PredictTuning(design, layout, ModelChoices{});
    for (const NotePrediction& note : base.notes) {
      ASSERT_TRUE(note.found) << "page hole " << note.pageHole;
      EXPECT_TRUE(std::isfinite(note.cents));
    }
    for (int i = 1; i <= design.HoleCount + 1; ++i) {
      HoleLayout moved = layout;
      moved.Position[static_cast<std::size_t>(i)] += 0.05;
      const TuningPrediction after = PredictTuning(design, moved, ModelChoices{});
      ASSERT_TRUE(after.inOrder);
      for (std::size_t n = 0; n < base.notes.size(); ++n) {
        ASSERT_TRUE(after.notes[n].found);
        EXPECT_LT(std::abs(after.notes[n].cents - base.notes[n].cents), 0.5)
            << "Position[" << i << "] moved, page hole " << base.notes[n].pageHole;
      }
    }
  }
}

TEST_F(RandomDesigns, RefinementConvergesOrSaysWhy) {
  int converged = 0;
  for (const auto& [design, layout] : *designs_) {
    const Refinement refined = RefinePositions(design, layout, ModelChoices{});
    EXPECT_TRUE(std::isfinite(refined.worstCents));
    for (double position : refined.layout.Position) {
      ASSERT_TRUE(std::isfinite(position));
    }
    if (!refined.converged) {
      EXPECT_NE(refined.stop, RefinementStop::kConverged);
      continue;
    }
    ++converged;
    const TuningPrediction check = PredictTuning(design, refined.layout, ModelChoices{});
    ASSERT_TRUE(check.inOrder);
    for (const NotePrediction& note : check.notes) {
      ASSERT_TRUE(note.found);
      EXPECT_LE(std::abs(note.cents), kRefinedWithinCents) << "page hole " << note.pageHole;
    }
  }
  // Most plausible flutes can be put on target by the model.
  EXPECT_GE(converged, static_cast<int>(designs_->size()) / 2);
}

// The unoptimised builds (the sanitizer's among them) hear each note many times slower, so
// they draw fewer designs; either draw meets designs where a hole has to wait for its
// neighbour to make room, and designs where two holes a semitone apart are too wide to both
// sound their notes.
#ifdef NDEBUG
constexpr int kRefinedDesigns = 500;
#else
constexpr int kRefinedDesigns = 100;
#endif

// The room a tone hole has, edge to edge, in mm.
struct HoleRoom {
  double above;  // to the hole above, or to the blowing hole for tone hole 1
  double below;  // to the hole below, or to the cut end for the lowest hole
};

double PagePosition(const DesignState& design, const HoleLayout& layout, int pageHole) {
  return layout
      .Position[static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design, pageHole)))];
}

double PageRadius(const DesignState& design, int pageHole) {
  return 0.5 * design.HoleDiameter[static_cast<std::size_t>(SolverIndexOf(design, pageHole))];
}

HoleRoom RoomOf(const DesignState& design, const HoleLayout& layout, int pageHole) {
  const double top = PagePosition(design, layout, pageHole) - PageRadius(design, pageHole);
  const double bottom = PagePosition(design, layout, pageHole) + PageRadius(design, pageHole);
  const double aboveEdge =
      pageHole == 1 ? layout.Position[kBlowingHolePosition] + 0.5 * design.EmbouchureDiameter
                    : PagePosition(design, layout, pageHole - 1) + PageRadius(design, pageHole - 1);
  const double belowEdge =
      pageHole == design.HoleCount
          ? layout.Position[kOpenEndPosition]
          : PagePosition(design, layout, pageHole + 1) - PageRadius(design, pageHole + 1);
  return {top - aboveEdge, belowEdge - bottom};
}

// A length the refinement leaves at its limit touches it to rounding.
constexpr double kTouchingMm = 1e-6;

// Every hole clear of its neighbours' edges, the blowing hole's and the cut end.
void ExpectWithinLimits(const DesignState& design, const HoleLayout& layout) {
  for (int h = 1; h <= design.HoleCount; ++h) {
    const HoleRoom room = RoomOf(design, layout, h);
    EXPECT_GE(room.above, -kTouchingMm) << "page hole " << h;
    EXPECT_GE(room.below, -kTouchingMm) << "page hole " << h;
  }
}

// The start a maker might try by hand: every hole and the cut end moved together.
HoleLayout Shifted(const DesignState& design, const HoleLayout& layout, double mm) {
  HoleLayout shifted = layout;
  for (int i = kOpenEndPosition; i <= design.HoleCount + 1; ++i) {
    shifted.Position[static_cast<std::size_t>(i)] += mm;
  }
  return shifted;
}

class RandomRefinements : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { designs_ = new auto(PlacedDesigns(kRefinedDesigns)); }
  static void TearDownTestSuite() {
    delete designs_;
    designs_ = nullptr;
  }
  static std::vector<std::pair<DesignState, HoleLayout>>* designs_;
};

std::vector<std::pair<DesignState, HoleLayout>>* RandomRefinements::designs_ = nullptr;

// Positions handed back sound every note within its tolerance with every hole in order and
// clear of its limits; a refinement that stops names a length that sits at its limit with its
// note pulling past it, and starting again 10 mm higher or lower up the tube finds no layout
// either. A refinement that held a hole at its neighbour's place from before the neighbour
// moved, and gave up there, fails the second half.
TEST_F(RandomRefinements, GiveUpOnlyWhereNoLayoutIsFound) {
  for (std::size_t d = 0; d < designs_->size(); ++d) {
    const auto& [design, layout] = (*designs_)[d];
    SCOPED_TRACE("design " + std::to_string(d));
    const Refinement refined = RefinePositions(design, layout, ModelChoices{});
    const TuningPrediction check = PredictTuning(design, refined.layout, ModelChoices{});
    ASSERT_TRUE(check.inOrder);
    EXPECT_EQ(refined.layout.Position[kBlowingHolePosition], layout.Position[kBlowingHolePosition]);
    ExpectWithinLimits(design, refined.layout);
    if (refined.converged) {
      for (const NotePrediction& note : check.notes) {
        ASSERT_TRUE(note.found);
        EXPECT_LE(std::abs(note.cents), kRefinedWithinCents) << "page hole " << note.pageHole;
      }
      continue;
    }
    ASSERT_TRUE(refined.stop == RefinementStop::kPastNeighbour ||
                refined.stop == RefinementStop::kPastEnd)
        << "stopped " << static_cast<int>(refined.stop) << " at " << refined.pageHole;
    const int h = refined.pageHole;
    const NotePrediction& note =
        check.notes[h == 0 ? check.notes.size() - 1 : static_cast<std::size_t>(h - 1)];
    ASSERT_TRUE(note.found);
    if (h == 0) {
      // The cut end on the lowest hole, the bottom note still flat.
      EXPECT_EQ(refined.stop, RefinementStop::kPastEnd);
      EXPECT_LE(RoomOf(design, refined.layout, design.HoleCount).below, kTouchingMm);
      EXPECT_LT(note.cents, 0.0);
    } else {
      // Held against what lies above it the note is flat, against what lies below it sharp.
      const HoleRoom room = RoomOf(design, refined.layout, h);
      EXPECT_TRUE(room.above <= kTouchingMm || room.below <= kTouchingMm) << "page hole " << h;
      EXPECT_LT(room.above <= kTouchingMm ? note.cents : -note.cents, 0.0) << "page hole " << h;
      if (room.below <= kTouchingMm && h == design.HoleCount) {
        EXPECT_EQ(refined.stop, RefinementStop::kPastEnd);
      }
    }
    for (double mm : {-10.0, 10.0}) {
      const HoleLayout start = Shifted(design, layout, mm);
      if (!PredictTuning(design, start, ModelChoices{}).inOrder ||
          RoomOf(design, start, 1).above < 0.0) {
        continue;
      }
      EXPECT_FALSE(RefinePositions(design, start, ModelChoices{}).converged)
          << "started " << mm << " mm down";
    }
  }
}

}  // namespace
}  // namespace sorvel::acoustics

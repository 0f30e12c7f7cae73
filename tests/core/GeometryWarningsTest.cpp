#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/GeometryWarnings.h"
#include "core/HoleLayout.h"
#include "testing/WorkedDesign.h"

namespace sorvel {

// Found by argument lookup, so it lives beside the warning type: failed comparisons print
// the warnings field by field.
void PrintTo(const GeometryWarning& w, std::ostream* out) {
  *out << "{kind " << static_cast<int>(w.kind) << ", hole " << w.hole << ", other "
       << (w.other ? std::to_string(*w.other) : "none") << ", value " << w.value << ", limit "
       << w.limit << "}";
}

namespace {

// A placed six-hole layout with round numbers, so that every wall can be worked by hand:
// bore 19, blowing hole 10 at 50 mm (rim 45 to 55), tone holes 8 mm at 100, 150, ... 350 mm
// (tone hole 1 first), the cut end at 400 mm; every note 500 Hz with a cut-off of 2000 Hz,
// well above its octave.
struct Drilled {
  DesignState design;
  HoleLayout layout;

  Drilled() {
    design.HoleCount = 6;
    design.BoreDiameter = 19.0;
    design.WallThickness = 3.0;
    design.EmbouchureDiameter = 10.0;
    layout.Position[0] = 50.0;
    layout.Position[1] = 400.0;
    for (int h = 1; h <= 6; ++h) {
      const auto k = static_cast<std::size_t>(7 - h);
      design.HoleDiameter[k] = 8.0;
      design.HoleFrequency[k] = 500.0;
      layout.Cutoff[k] = 2000.0;
      layout.Position[k + 1] = 50.0 + 50.0 * h;
    }
    design.EndFrequency = 250.0;
  }
  // Tone hole h of the pages.
  double& Centre(int h) { return layout.Position[static_cast<std::size_t>(8 - h)]; }
  double& Diameter(int h) { return design.HoleDiameter[static_cast<std::size_t>(7 - h)]; }
  double& Cutoff(int h) { return layout.Cutoff[static_cast<std::size_t>(7 - h)]; }
};

using Kind = GeometryWarningKind;

struct WarningCase {
  const char* name;
  void (*drill)(Drilled&);
  std::vector<GeometryWarning> expected;
};

void PrintTo(const WarningCase& row, std::ostream* out) {
  *out << row.name;
}

class FindGeometryWarningsCase : public ::testing::TestWithParam<WarningCase> {};

TEST_P(FindGeometryWarningsCase, WarnsExactlyAsWorked) {
  Drilled drilled;
  GetParam().drill(drilled);
  EXPECT_EQ(FindGeometryWarnings(drilled.design, drilled.layout), GetParam().expected);
}

const WarningCase kWarningCases[] = {
    {"CleanLayout", [](Drilled&) {}, {}},
    {"ToneHoleWiderThanTheBore",
     [](Drilled& d) { d.Diameter(3) = 20.0; },
     {{Kind::kWiderThanBore, 3, std::nullopt, 20.0, 19.0}}},
    {"ToneHoleAsWideAsTheBore", [](Drilled& d) { d.Diameter(3) = 19.0; }, {}},
    // Tone hole 2 ends at 154; tone hole 3 at 156 begins at 152.
    {"NeighbourRimsOverlap",
     [](Drilled& d) { d.Centre(3) = 156.0; },
     {{Kind::kRimsOverlap, 2, 3, -2.0, 0.0}}},
    {"NeighbourRimsTouch",
     [](Drilled& d) { d.Centre(3) = 158.0; },
     {{Kind::kThinWall, 2, 3, 0.0, 1.0}}},
    {"HalfAMillimetreBetweenNeighbours",
     [](Drilled& d) { d.Centre(3) = 158.5; },
     {{Kind::kThinWall, 2, 3, 0.5, 1.0}}},
    {"OneMillimetreBetweenNeighbours", [](Drilled& d) { d.Centre(3) = 159.0; }, {}},
    // The blowing hole ends at 55; tone hole 1 at 59.5 begins at 55.5.
    {"HalfAMillimetreBelowTheBlowingHole",
     [](Drilled& d) { d.Centre(1) = 59.5; },
     {{Kind::kThinWall, 0, 1, 0.5, 1.0}}},
    {"ToneHole1RunsIntoTheBlowingHole",
     [](Drilled& d) { d.Centre(1) = 57.0; },
     {{Kind::kRunsIntoBlowingHole, 1, 0, 2.0, 0.0}}},
    // Wholly above it, beginning at 26: 29 mm above the blowing hole's lower rim.
    {"ToneHole1AboveTheBlowingHole",
     [](Drilled& d) { d.Centre(1) = 30.0; },
     {{Kind::kRunsIntoBlowingHole, 1, 0, 29.0, 0.0}}},
    // Tone hole 6 at 397 ends at 401, 1 mm past the end at 400.
    {"ToneHoleRunsPastTheCutEnd",
     [](Drilled& d) { d.Centre(6) = 397.0; },
     {{Kind::kRunsPastCutEnd, 6, 7, 1.0, 0.0}}},
    {"ToneHoleEndsAtTheCutEnd", [](Drilled& d) { d.Centre(6) = 396.0; }, {}},
    // A blowing hole 1000 mm wide ends at 550: past the cut end, and over every tone hole,
    // whose upper rims lie at 96, 146, ... 346.
    {"BlowingHoleOverTheWholeTube",
     [](Drilled& d) { d.design.EmbouchureDiameter = 1000.0; },
     {{Kind::kRunsPastCutEnd, 0, 7, 150.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 1, 0, 454.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 2, 0, 404.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 3, 0, 354.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 4, 0, 304.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 5, 0, 254.0, 0.0},
      {Kind::kRunsIntoBlowingHole, 6, 0, 204.0, 0.0}}},
    {"CutoffBelowTheOctave",
     [](Drilled& d) { d.Cutoff(4) = 999.0; },
     {{Kind::kWeakUpperRegister, 4, std::nullopt, 999.0, 1000.0}}},
    {"CutoffAtTheOctave", [](Drilled& d) { d.Cutoff(4) = 1000.0; }, {}},
    // Tone hole 5, 100 mm wide at 300, spans 250 to 350: 4 mm over tone hole 4 (ends at 254)
    // and over tone hole 6 (begins at 346). The wall below it belongs to tone hole 6's turn.
    {"WideHoleOverBothNeighboursWithAWeakRegister",
     [](Drilled& d) {
       d.Diameter(5) = 100.0;
       d.Cutoff(5) = 900.0;
     },
     {{Kind::kWiderThanBore, 5, std::nullopt, 100.0, 19.0},
      {Kind::kRimsOverlap, 4, 5, -4.0, 0.0},
      {Kind::kWeakUpperRegister, 5, std::nullopt, 900.0, 1000.0},
      {Kind::kRimsOverlap, 5, 6, -4.0, 0.0}}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, FindGeometryWarningsCase, ::testing::ValuesIn(kWarningCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The six-hole whistle every page is checked against drills clean: its narrowest wall is
// 18.8 − 8 = 10.8 mm (tone holes 4 and 5), its lowest cut-off 772.3 Hz against an octave of
// 587.3 Hz (tone hole 6).
TEST(FindGeometryWarnings, TheWorkedWhistleDrillsClean) {
  EXPECT_TRUE(FindGeometryWarnings(testing::WorkedDesign(), testing::WorkedLayout()).empty());
}

TEST(ResultsRowOf, CountsTheBlowingHoleAsRow1) {
  DesignState design;
  design.HoleCount = 6;
  EXPECT_EQ(ResultsRowOf(kBlowingHoleNumber), 1);
  EXPECT_EQ(ResultsRowOf(3), 4);
  EXPECT_EQ(ResultsRowOf(OpenEndNumber(design)), 8);
}

}  // namespace
}  // namespace sorvel

// Tubes drilled undersize and blown with a longer blowing end than the calculation's, every note
// flat, fitted and advised, and the advice followed, written out for the model built apart from
// Sorvel's (followed_advice.py, with independent_model.py's pieces) to hear the bottom note of
// each: as measured, with the round's advice done, and with the end cut but no hole touched.
// The advice cuts the end with the holes' steps done, since a hole opened up lowers the bottom
// note; the other model says whether that cut lands the bottom note in tune and not sharp.
//
// The flutes are the worked whistle, the eleven-hole whistle and the seeded random flutes of
// testing/RandomDesigns.h, each with its tone holes drilled 1.5 mm under the design's and its
// blowing end 4 to 20 mm longer, the notes heard by Sorvel's model (testing/DrilledTubes.h).
// Every length is in metres from the acoustic top, the holes in page order, the targets tone
// hole 1 down to the open end, as independent_model.py reads them.
//
//   followed_advice [random flutes]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/fitting/TubeAdvice.h"
#include "core/fitting/TubeFit.h"
#include "testing/DrilledTubes.h"
#include "testing/RandomDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

using fitting::Advice;
using fitting::AdviceKind;
using fitting::DrilledTube;
using testing::HeardBy;

constexpr double kMetresPerMm = 0.001;
constexpr double kUndersizeMm = 1.5;
constexpr double kThinnestDrillMm = 3.0;

// What the maker does with each piece of advice, as the advice describes it (the first choice
// of a hole that may grow no wider is taken where no new place is offered).
DrilledTube Followed(DrilledTube tube, const std::vector<Advice>& advice) {
  for (const Advice& a : advice) {
    if (a.pageHole == 0) {
      if (a.kind == AdviceKind::kCutEnd) {
        tube.length -= a.length;
      }
      continue;
    }
    fitting::DrilledHole& hole = tube.holes[static_cast<std::size_t>(a.pageHole - 1)];
    if (a.kind == AdviceKind::kEnlarge || a.kind == AdviceKind::kEnlargeShort) {
      hole.diameter = a.diameter;
      if (a.newPosition > 0.0) {
        hole.position = a.newPosition;
      }
    } else if (a.kind == AdviceKind::kFill) {
      const double d = *hole.diameter;
      hole.diameter = std::sqrt(d * (d - a.fill));
      hole.position += 0.5 * a.fill;
    }
  }
  return tube;
}

void PrintNumbers(const std::vector<double>& numbers) {
  std::printf("[");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::printf("%s%.17g", i == 0 ? "" : ", ", numbers[i]);
  }
  std::printf("]");
}

// One tube as the other model reads a flute; every hole here is drilled.
void PrintTube(const char* key, const DrilledTube& tube, double blowingEnd) {
  std::vector<double> radii, positions, targets;
  for (const fitting::DrilledHole& hole : tube.holes) {
    radii.push_back(0.5 * *hole.diameter * kMetresPerMm);
    positions.push_back((blowingEnd + hole.position) * kMetresPerMm);
    targets.push_back(hole.targetHz);
  }
  targets.push_back(tube.bottomTargetHz);
  std::printf("\"%s\": {\"bore_radius\": %.17g, \"wall\": %.17g, \"cut_end\": %.17g,\n", key,
              0.5 * tube.bore * kMetresPerMm, tube.wall * kMetresPerMm,
              (blowingEnd + tube.length) * kMetresPerMm);
  std::printf("\"hole_radii\": ");
  PrintNumbers(radii);
  std::printf(", \"hole_positions\": ");
  PrintNumbers(positions);
  std::printf(", \"targets\": ");
  PrintNumbers(targets);
  std::printf("}");
}

// False where the tube cannot be advised (a hole drilled undersize that no longer plays).
bool PrintFlute(const std::string& name, const DesignState& design, double longer, bool first) {
  testing::PlacedTube placed = testing::TubeAsPlaced(design);
  DrilledTube& tube = placed.tube;
  for (fitting::DrilledHole& hole : tube.holes) {
    *hole.diameter = std::max(kThinnestDrillMm, *hole.diameter - kUndersizeMm);
  }
  const HeardBy truth{placed.calculatedBlowingEnd + longer, 0.0, {}};
  testing::Measure(tube, truth, true, testing::AllHoles(tube));
  if (!tube.bottomMeasuredHz) {
    return false;
  }
  const fitting::TubeFit fit =
      fitting::FitTube(tube, placed.calculatedBlowingEnd, {}, acoustics::ModelChoices{});
  const fitting::AdviceLimits limits;
  const std::vector<Advice> advice =
      fitting::AdviseTube(tube, fit, {}, acoustics::ModelChoices{}, limits);
  if (advice.empty() || advice[0].kind != AdviceKind::kCutEnd) {
    return false;
  }
  const DrilledTube followed = Followed(tube, advice);
  DrilledTube cutFirst = tube;
  cutFirst.length = followed.length;
  std::printf("%s{\"name\": \"%s\", \"tolerance\": %.17g, \"after_holes\": %s,\n",
              first ? "" : ",\n", name.c_str(), limits.toleranceCents,
              advice[0].afterHoles ? "true" : "false");
  std::printf("\"measured_cents\": %.17g,\n",
              acoustics::Cents(*tube.bottomMeasuredHz, tube.bottomTargetHz));
  PrintTube("measured", tube, truth.blowingEnd);
  std::printf(",\n");
  PrintTube("followed", followed, truth.blowingEnd);
  std::printf(",\n");
  PrintTube("cut_first", cutFirst, truth.blowingEnd);
  std::printf("}");
  return true;
}

int Export(int randomFlutes) {
  const acoustics::AirConditions conditions;
  std::printf("{\"temperature\": %.17g, \"flutes\": [\n", conditions.temperatureCelsius);
  bool first = true;
  int written = 0;
  const auto write = [&](const std::string& name, const DesignState& design, double longer) {
    if (PrintFlute(name, design, longer, first)) {
      first = false;
      ++written;
    }
  };
  write("worked whistle", testing::WorkedDesign(), 6.0);
  write("eleven-hole whistle", testing::ElevenHoleWhistle(), 12.0);
  int drawn = 0;
  for (const auto& placed : testing::PlacedDesigns(randomFlutes)) {
    // 4 to 20 mm longer, in steps the draw's order fixes.
    write("random " + std::to_string(drawn), placed.first, 4.0 + (drawn * 7 % 17));
    ++drawn;
  }
  std::printf("\n]}\n");
  return written > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sorvel

int main(int argc, char** argv) {
  return sorvel::Export(argc > 1 ? std::atoi(argv[1]) : 40);
}

// The layouts the model's refinement puts on target, written out for a model built apart from
// it (independent_model.py) to hear: the worked whistle and the seeded random flutes of
// testing/RandomDesigns.h, each refined by acoustics::RefinePositions, as JSON on standard
// output. Every length is in metres from the acoustic top, the holes in page order (tone hole 1
// nearest the blowing hole), the targets tone hole 1 down to the open end.
//
// The first flutes are written as the hole calculation placed them too, before refinement. For
// the first few refined flutes the model's own pieces are written too, on a grid of frequencies:
// the bore's wave, each hole's series and shunt impedance open and closed, and the open end's
// radiation. The other model reads them to say which piece its notes differ by.
//
//   refined_layouts [flutes] [flutes with pieces]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirConditions.h"
#include "core/acoustics/BoreSection.h"
#include "core/acoustics/PositionRefinement.h"
#include "core/acoustics/Radiation.h"
#include "core/acoustics/ToneHole.h"
#include "core/acoustics/TuningPrediction.h"
#include "testing/RandomDesigns.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

using acoustics::Complex;

constexpr double kMetresPerMm = 0.001;
// The pieces' grid: every note of the draw lies between A3 a sixth down and A4 two octaves up,
// and the notes are searched a few semitones either side of their targets.
constexpr double kLowestPieceHz = 120.0;
constexpr double kHighestPieceHz = 2400.0;
constexpr double kPieceStep = 1.01;
// The flutes also written as the hole calculation placed them, the worked whistle first.
constexpr std::size_t kPlacedFlutes = 41;

struct Flute {
  std::string name;
  DesignState design;
  HoleLayout layout;
};

double PageHolePosition(const DesignState& design, const HoleLayout& layout, int pageHole) {
  return layout
      .Position[static_cast<std::size_t>(ToneHolePosition(SolverIndexOf(design, pageHole)))];
}

double PageHoleRadius(const DesignState& design, int pageHole) {
  return 0.5 * design.HoleDiameter[static_cast<std::size_t>(SolverIndexOf(design, pageHole))] *
         kMetresPerMm;
}

void PrintNumbers(const std::vector<double>& numbers) {
  std::printf("[");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::printf("%s%.17g", i == 0 ? "" : ", ", numbers[i]);
  }
  std::printf("]");
}

void PrintComplexes(const char* name, const std::vector<Complex>& values, bool last = false) {
  std::printf("\"%s\": [", name);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::printf("%s[%.17g, %.17g]", i == 0 ? "" : ", ", values[i].real(), values[i].imag());
  }
  std::printf("]%s\n", last ? "" : ",");
}

// The model's pieces for this flute's bore, holes and end, on the grid.
void PrintPieces(const DesignState& design, const acoustics::AirProperties& air) {
  std::vector<double> frequencies;
  for (double f = kLowestPieceHz; f < kHighestPieceHz; f *= kPieceStep) {
    frequencies.push_back(f);
  }
  const double boreRadius = 0.5 * design.BoreDiameter * kMetresPerMm;
  std::vector<Complex> gamma, impedance, radiation;
  for (double f : frequencies) {
    const acoustics::Propagation wave =
        acoustics::CylinderPropagation(boreRadius, f, air, acoustics::WallLosses::kViscothermal);
    gamma.push_back(wave.gamma);
    impedance.push_back(wave.characteristicImpedance);
    radiation.push_back(acoustics::UnflangedRadiationImpedance(boreRadius, f, air));
  }
  std::printf(",\n\"pieces\": {\"frequencies\": ");
  PrintNumbers(frequencies);
  std::printf(",\n");
  PrintComplexes("bore_gamma", gamma);
  PrintComplexes("bore_impedance", impedance);
  PrintComplexes("end_radiation", radiation);
  std::printf("\"holes\": [\n");
  for (int h = 1; h <= design.HoleCount; ++h) {
    const acoustics::ToneHoleGeometry geometry{
        .boreRadius = boreRadius,
        .holeRadius = PageHoleRadius(design, h),
        .chimney = design.WallThickness * kMetresPerMm,
    };
    const acoustics::ToneHoleLengths lengths =
        acoustics::ToneHoleLengthsOf(geometry, acoustics::ModelChoices{});
    std::vector<Complex> seriesOpen, shuntOpen, seriesClosed, shuntClosed;
    for (double f : frequencies) {
      const auto open = acoustics::ToneHoleImpedance(geometry, lengths, true, f, air,
                                                     acoustics::WallLosses::kViscothermal);
      const auto closed = acoustics::ToneHoleImpedance(geometry, lengths, false, f, air,
                                                       acoustics::WallLosses::kViscothermal);
      seriesOpen.push_back(open.series);
      shuntOpen.push_back(open.shunt);
      seriesClosed.push_back(closed.series);
      shuntClosed.push_back(closed.shunt);
    }
    std::printf("{");
    PrintComplexes("series_open", seriesOpen);
    PrintComplexes("shunt_open", shuntOpen);
    PrintComplexes("series_closed", seriesClosed);
    PrintComplexes("shunt_closed", shuntClosed, true);
    std::printf("}%s\n", h == design.HoleCount ? "" : ",");
  }
  std::printf("]}");
}

// `layout` as refined, or as the hole calculation placed it (written "placed", to be heard
// beside the refined ones but not counted with them).
void PrintFlute(const Flute& flute, const HoleLayout& layout, bool placed,
                const acoustics::AirProperties& air, bool pieces, bool first) {
  const DesignState& design = flute.design;
  const acoustics::TuningPrediction heard =
      acoustics::PredictTuning(design, layout, acoustics::ModelChoices{});
  std::vector<double> radii, positions, targets, cents;
  for (int h = 1; h <= design.HoleCount; ++h) {
    radii.push_back(PageHoleRadius(design, h));
    positions.push_back(PageHolePosition(design, layout, h) * kMetresPerMm);
    targets.push_back(acoustics::TargetFrequency(design, h));
  }
  targets.push_back(design.EndFrequency);
  for (const acoustics::NotePrediction& note : heard.notes) {
    cents.push_back(note.cents);
  }
  std::printf("%s{\"name\": \"%s\", \"placed\": %s,\n", first ? "" : ",\n", flute.name.c_str(),
              placed ? "true" : "false");
  std::printf("\"bore_radius\": %.17g, \"wall\": %.17g, \"cut_end\": %.17g,\n",
              0.5 * design.BoreDiameter * kMetresPerMm, design.WallThickness * kMetresPerMm,
              layout.Position[kOpenEndPosition] * kMetresPerMm);
  std::printf("\"hole_radii\": ");
  PrintNumbers(radii);
  std::printf(",\n\"hole_positions\": ");
  PrintNumbers(positions);
  std::printf(",\n\"targets\": ");
  PrintNumbers(targets);
  std::printf(",\n\"model_cents\": ");
  PrintNumbers(cents);
  if (pieces) {
    PrintPieces(design, air);
  }
  std::printf("}");
}

int Export(int randomFlutes, int flutesWithPieces) {
  std::vector<Flute> flutes;
  const DesignState worked = testing::WorkedDesign();
  flutes.push_back({"worked whistle", worked, testing::WorkedLayout()});
  int drawn = 0;
  for (auto& [design, layout] : testing::PlacedDesigns(randomFlutes)) {
    flutes.push_back({"random " + std::to_string(drawn++), design, layout});
  }
  const acoustics::AirConditions conditions;
  const acoustics::AirProperties air = acoustics::AirAt(conditions);
  std::printf("{\"temperature\": %.17g, \"speed_of_sound\": %.17g, \"drawn\": %d,\n",
              conditions.temperatureCelsius, air.soundSpeed, drawn);
  std::printf("\"designs\": [\n");
  // As placed, the notes lie tens of cents off: both models must still hear them alike.
  for (std::size_t i = 0; i < flutes.size() && i < kPlacedFlutes; ++i) {
    PrintFlute(flutes[i], flutes[i].layout, true, air, false, i == 0);
  }
  int written = 0;
  for (const Flute& flute : flutes) {
    const acoustics::Refinement refined =
        acoustics::RefinePositions(flute.design, flute.layout, acoustics::ModelChoices{});
    if (!refined.converged) {
      continue;
    }
    PrintFlute(flute, refined.layout, false, air, written < flutesWithPieces, false);
    ++written;
  }
  std::printf("\n]}\n");
  return written > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sorvel

int main(int argc, char** argv) {
  const int flutes = argc > 1 ? std::atoi(argv[1]) : 150;
  const int withPieces = argc > 2 ? std::atoi(argv[2]) : 8;
  return sorvel::Export(flutes, withPieces);
}

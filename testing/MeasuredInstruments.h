// Real flutes and whistles, as their makers measured them: the tube as drilled and the notes it
// played, for checking the acoustic model and the fitting against instruments rather than
// against the hole calculation. Every tube has a cylindrical bore (the fipple flutes' heads above
// the window narrow, which the model leaves out) and six tone holes.
//
// Each instrument is written in its source's own units and from its source's own zero, and
// turned into millimetres from the blowing hole's or window's centre here, once, so that every
// number below can be read against the source line by line. Where the source gives a note as the
// lowest and highest pitch the player could get from the fingering, the measured note is taken
// as the middle of that range in cents. How each number was read, and what is uncertain, is told
// in tests/core/fitting/measured_instruments.md.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "core/acoustics/AirConditions.h"
#include "core/fitting/DrilledTube.h"

namespace sorvel::testing {

inline constexpr double kMillimetre = 1.0;
inline constexpr double kInch = 25.4;  // mm

inline double Fahrenheit(double degrees) {
  return (degrees - 32.0) * 5.0 / 9.0;
}

// The middle in cents of a note the player could bend from `lowest` to `highest`.
inline double MiddleOf(double lowest, double highest) {
  return std::sqrt(lowest * highest);
}

// A fipple flute's rectangular window taken as a round blowing hole of the same area.
inline double WindowDiameter(double length, double width) {
  return std::sqrt(4.0 * length * width / std::numbers::pi);
}

struct MeasuredInstrument {
  std::string name;  // a test name: letters and digits only
  fitting::DrilledTube tube;
  std::optional<double> measuredAtCelsius;  // nothing where the source does not say

  // The air the notes were measured in; the model's default where the source does not say.
  acoustics::AirConditions Conditions() const {
    return {measuredAtCelsius.value_or(acoustics::kDefaultTemperature)};
  }
};

// One tone hole as the source gives it, in its units and from its zero.
struct SourceHole {
  double position;
  double diameter;
  std::optional<double> measuredHz;  // the simple fingering: this hole and every one below open
  double targetHz;
};

// The source's numbers in its `unit` (mm per unit), its positions from its own zero: `centre`
// is where the blowing hole's or the window's centre lies, `end` where the tube is cut. Holes
// in page order, nearest the blowing hole first.
struct SourceTube {
  double unit;
  double centre;
  double bore;
  double wall;
  double embouchure;
  double end;
  double bottomTargetHz;
  std::optional<double> bottomMeasuredHz;
  std::vector<SourceHole> holes;
};

inline fitting::DrilledTube AsDrilled(const SourceTube& source) {
  fitting::DrilledTube tube;
  tube.bore = source.bore * source.unit;
  tube.wall = source.wall * source.unit;
  tube.embouchure = source.embouchure * source.unit;
  tube.length = (source.end - source.centre) * source.unit;
  tube.bottomTargetHz = source.bottomTargetHz;
  tube.bottomMeasuredHz = source.bottomMeasuredHz;
  for (const SourceHole& hole : source.holes) {
    tube.holes.push_back({.position = (hole.position - source.centre) * source.unit,
                          .diameter = hole.diameter * source.unit,
                          .measuredHz = hole.measuredHz,
                          .targetHz = hole.targetHz,
                          .measuredUncertainty = std::nullopt});
  }
  return tube;
}

// A six-hole maple fife in B♭, cylindrical bore, transverse. Source: the example instrument and
// tuning files of the WWIDesigner project (E. Kort, B. Patkau et al.),
// github.com/edwardkort/WWIDesigner, WWIDesigner/releases/2/FluteStudy/instruments/fife.xml and
// WWIDesigner/releases/1/FluteStudy/tunings/fife-tuning.xml. Millimetres from the far end above
// the cork; the embouchure hole's centre at 83.5. The wall is the tone holes' mean chimney
// (4.2 at hole 1 tapering to 3.0 at hole 6; the embouchure's is 4.8). The notes are the ranges
// played, "embouchure and mouth position not necessarily constant"; no temperature given.
inline MeasuredInstrument BFlatFife() {
  return {"BFlatFife",
          AsDrilled({.unit = kMillimetre,
                     .centre = 83.5,
                     .bore = 12.4,
                     .wall = (4.2 + 4.1 + 3.9 + 3.6 + 3.3 + 3.0) / 6.0,
                     .embouchure = 9.6,
                     .end = 420.5,
                     .bottomTargetHz = 466.16,
                     .bottomMeasuredHz = MiddleOf(460.0, 469.0),
                     .holes = {{234.0, 6.2, MiddleOf(848.0, 884.0), 880.0},
                               {257.0, 7.0, MiddleOf(788.0, 826.0), 783.99},
                               {281.0, 7.0, MiddleOf(705.0, 738.0), 698.46},
                               {314.0, 6.2, MiddleOf(620.0, 644.0), 622.25},
                               {335.5, 8.1, MiddleOf(586.0, 607.0), 587.33},
                               {360.5, 6.4, MiddleOf(527.0, 545.0), 523.25}}}),
          std::nullopt};
}

// A six-hole PVC tin whistle in high D (the "BP7"), fipple mouthpiece. Source: WWIDesigner,
// WWIDesigner/src/test/com/wwidesigner/optimization/example/BP7.xml and BP7-tuning.xml
// ("target and actual tuning"). Millimetres from the splitting edge; the window is 5.4 long and
// 6.5 wide, so its centre lies 2.7 above the edge. The wall is the holes' chimney, 2.0 (the
// end's outer diameter 15.9 agrees). The notes are ranges played; no temperature given.
inline MeasuredInstrument HighDWhistle() {
  return {"HighDWhistle",
          AsDrilled({.unit = kMillimetre,
                     .centre = -5.4 / 2.0,
                     .bore = 11.9,
                     .wall = 2.0,
                     .embouchure = WindowDiameter(5.4, 6.5),
                     .end = 267.5,
                     .bottomTargetHz = 587.33,
                     .bottomMeasuredHz = MiddleOf(568.0, 589.0),
                     .holes = {{117.0, 5.6, MiddleOf(1030.0, 1143.0), 1101.2},
                               {139.5, 6.0, MiddleOf(900.0, 998.0), 978.88},
                               {158.5, 6.0, MiddleOf(830.0, 892.0), 880.99},
                               {186.5, 6.0, MiddleOf(747.0, 791.0), 783.10},
                               {203.0, 7.9, MiddleOf(705.0, 740.0), 734.16},
                               {227.5, 7.5, MiddleOf(640.0, 663.0), 660.74}}}),
          std::nullopt};
}

// A Feadog Mk 1 tin whistle in high D, untweaked: a thin metal tube with a fipple head.
// Source: WWIDesigner, WWIDesigner/releases/2/WhistleStudy/instruments/FeadogMk1.xml and
// WWIDesigner/releases/2/WhistleStudy/tunings/FeadogMk1-tuning.xml ("measured min/max tuning").
// Millimetres from the splitting edge; the window 5.2 long and 8.2 wide, the bore beginning at
// the window's upper edge, 5.2 above the edge. The holes' chimneys are the wall, 0.35. The notes
// are ranges played; no temperature given.
inline MeasuredInstrument FeadogWhistle() {
  return {"FeadogWhistle",
          AsDrilled({.unit = kMillimetre,
                     .centre = -5.2 / 2.0,
                     .bore = 12.0,
                     .wall = 0.35,
                     .embouchure = WindowDiameter(5.2, 8.2),
                     .end = 265.5,
                     .bottomTargetHz = 587.33,
                     .bottomMeasuredHz = MiddleOf(560.0, 600.0),
                     .holes = {{117.5, 5.0, MiddleOf(1040.0, 1181.0), 1101.2},
                               {138.0, 6.6, MiddleOf(940.0, 1046.0), 978.88},
                               {161.0, 5.6, MiddleOf(810.0, 908.0), 880.99},
                               {183.5, 5.7, MiddleOf(745.0, 818.0), 783.1},
                               {201.0, 7.7, MiddleOf(700.0, 761.0), 734.16},
                               {226.5, 6.9, MiddleOf(630.0, 680.0), 660.75}}}),
          std::nullopt};
}

// Mike Prairie's six-hole test flute in G4, fipple (Native American style), round bore,
// cylindrical holes, measured as built at 21.3 °C with the finger holes capped. Source:
// WWIDesigner, WWIDesigner/src/test/com/wwidesigner/optimization/example/
// MP_6-hole_intrument.xml and MP_6-hole_pentatonic_as-built_tuning.xml. Inches from the top
// of the bore; splitting edge at 0.209, the window 0.209 long and 0.3825 wide. Only the bottom
// note and the simple fingerings of holes 3 to 6 were played; holes 1 and 2 sound only in
// cross-fingerings. The targets of the simple fingerings that were not played continue the
// flute's chromatic run of simple fingerings (bottom, +3, +5, +7, +9, +11, +13 semitones).
inline MeasuredInstrument PrairieTestFlute() {
  constexpr double edge = 0.209;
  return {"PrairieTestFlute",
          AsDrilled({.unit = kInch,
                     .centre = edge - 0.209 / 2.0,
                     .bore = 0.817,
                     .wall = 0.117,
                     .embouchure = WindowDiameter(0.209, 0.3825),
                     .end = 14.79,
                     .bottomTargetHz = 392.00,
                     .bottomMeasuredHz = 394.5,
                     .holes = {{5.346, 0.3125, std::nullopt, 830.61},
                               {6.204, 0.3125, std::nullopt, 739.99},
                               {7.350, 0.3125, 627.0, 659.26},
                               {8.136, 0.3125, 578.0, 587.33},
                               {9.506, 0.3125, 516.5, 523.25},
                               {10.891, 0.3125, 462.8, 466.16}}}),
          21.3};
}

// Rick Switzer's six-hole A4 flute, fipple (Native American style), 0.75" bore, as built before
// its holes were enlarged and its end cut for tuning, measured at 70 °F. Source: WWIDesigner,
// WWIDesigner/src/test/com/wwidesigner/optimization/example/A4_Svitzer_0.75-bore_as-built.xml
// and A4_Svitzer_0.75-bore_as-built_tuning.xml. Inches; splitting edge at 0.225, the window
// 0.225 long and 0.384 wide; the head above it narrows to a closed round end. The wall is the
// holes' chimney, 0.188 (the end's outer diameter 1.127 agrees). Only the bottom note and the
// simple fingerings of holes 4 to 6 were played; targets of the rest as for the test flute.
inline MeasuredInstrument SwitzerA4() {
  constexpr double edge = 0.225;
  return {"SwitzerA4",
          AsDrilled({.unit = kInch,
                     .centre = edge - 0.225 / 2.0,
                     .bore = 0.75,
                     .wall = 0.188,
                     .embouchure = WindowDiameter(0.225, 0.384),
                     .end = 13.344,
                     .bottomTargetHz = 440.00,
                     .bottomMeasuredHz = 436.46,
                     .holes = {{4.147, 0.231, std::nullopt, 932.33},
                               {4.897, 0.253, std::nullopt, 830.61},
                               {5.647, 0.224, std::nullopt, 739.99},
                               {6.833, 0.230, 641.23, 659.26},
                               {7.866, 0.232, 576.91, 587.33},
                               {8.900, 0.221, 515.15, 523.25}}}),
          Fahrenheit(70.0)};
}

// Rick Switzer's six-hole G4 flute, fipple, 0.8" bore, as built before tuning, measured at
// 72 °F. Source: WWIDesigner, WWIDesigner/src/test/com/wwidesigner/optimization/example/
// G4_Svitzer_as-built.xml and G4_Svitzer_as-built_tuning.xml. Inches; splitting edge at 0.22,
// the window 0.22 long and 0.409 wide; chimneys 0.186 (the end's outer diameter 1.171 agrees).
// Only the bottom note and the simple fingerings of holes 4 to 6 were played.
inline MeasuredInstrument SwitzerG4() {
  constexpr double edge = 0.22;
  return {"SwitzerG4",
          AsDrilled({.unit = kInch,
                     .centre = edge - 0.22 / 2.0,
                     .bore = 0.8,
                     .wall = 0.186,
                     .embouchure = WindowDiameter(0.22, 0.409),
                     .end = 15.031,
                     .bottomTargetHz = 392.00,
                     .bottomMeasuredHz = 388.39,
                     .holes = {{4.712, 0.232, std::nullopt, 830.61},
                               {5.525, 0.252, std::nullopt, 739.99},
                               {6.337, 0.221, std::nullopt, 659.26},
                               {7.751, 0.234, 559.19, 587.33},
                               {8.901, 0.236, 513.08, 523.25},
                               {10.052, 0.224, 457.63, 466.16}}}),
          Fahrenheit(72.0)};
}

// The tube as the pages would hold it: its bore, wall, blowing hole and holes, the notes asked
// of it as the frequencies. The tests read the hole calculation's blowing end from it; the
// calculation's other positions are the design's, not the tube's.
inline DesignState DesignOf(const fitting::DrilledTube& tube) {
  DesignState design;
  design.HoleCount = static_cast<int>(tube.holes.size());
  design.BoreDiameter = tube.bore;
  design.WallThickness = tube.wall;
  design.EmbouchureDiameter = tube.embouchure;
  for (int h = 1; h <= design.HoleCount; ++h) {
    const fitting::DrilledHole& hole = tube.holes[static_cast<std::size_t>(h - 1)];
    design.HoleDiameter[SolverIndexOf(design, h)] = hole.diameter.value_or(0.0);
    design.HoleFrequency[SolverIndexOf(design, h)] = hole.targetHz;
  }
  design.EndFrequency = tube.bottomTargetHz;
  return design;
}

// mm from the hole calculation's acoustic top to the blowing hole's centre, for this tube: the
// calculation's Position[0]. Its blowing-hole correction reads only the bore, the wall and the
// blowing hole, so it is asked for alone; an as-built tube's targets need not be placeable.
inline double CalculatedBlowingEnd(const fitting::DrilledTube& tube) {
  const DesignState design = DesignOf(tube);
  HoleLayout layout;
  return HoleLayoutSolver(design, SoundSpeed, layout).EmbouchureCorrection().Value();
}

inline std::vector<MeasuredInstrument> MeasuredInstruments() {
  return {BFlatFife(),        HighDWhistle(), FeadogWhistle(),
          PrairieTestFlute(), SwitzerA4(),    SwitzerG4()};
}

}  // namespace sorvel::testing

// What «Подбор диаметров» shows: the maker's limits read into the search's, the design it
// starts from, and one row for every tone hole of the layout it chose, from the blowing hole
// down, and a last row for the open end.
//
// The search (core/acoustics/DiameterChoice.h) works from the model alone, so it takes the
// entries of the latest calculation whether the hole calculation placed them or stopped on
// them: a design it cannot place is just where the search is wanted most. Every text is
// sheets/texts/DiameterChoiceTexts.h's.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/acoustics/DiameterChoice.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/pages/Sheet.h"
#include "sheets/texts/DiameterChoiceTexts.h"
#include "sheets/tuning/ChoiceEntries.h"

namespace sorvel {

struct OwnDrillsReading {
  std::vector<double> drills;  // mm, as typed
  OwnDrillsProblem problem = OwnDrillsProblem::kNone;
  std::string reason;  // why the list cannot be taken; empty when it can
};

// Drills written with the separator in force, between spaces or semicolons.
OwnDrillsReading ReadOwnDrills(const std::string& text, const Spoken& spoken = {});

// The search's limits; nothing, with the reason, when the own drills cannot be read.
struct ChoiceLimits {
  std::optional<acoustics::ReachLimits> limits;
  std::string reason;
};
ChoiceLimits LimitsOf(const ChoiceEntries& entries, const Spoken& spoken = {});

// The design to choose diameters for: the entries of the latest calculation, placed or not.
struct ChoiceStart {
  std::optional<DesignState> design;
  std::string status;  // empty while the design is the current entries'
};
ChoiceStart DesignForChoice(const CalculationRecord& record, const Spoken& spoken = {});

struct ChosenRow {
  int pageHole = 0;  // 1 … N from the blowing hole down, 0 for the open end
  std::string hole;
  std::string note;
  std::string diameter;         // in inches with the nearest 1/64 drill
  std::string fromBlowingHole;  // in the unit chosen
  std::string gapBelow;         // to the next tone hole down; empty for the lowest and the open end
  std::string cents;
  bool gapOverLimit = false;  // the gap below is longer than its limit
  bool drillAtLimit = false;  // the smallest or the largest drill allowed held the hole
};

struct DiameterChoiceSheet {
  std::string outcome;
  std::vector<ChosenRow> rows;  // empty when the search gave no layout
  std::string summary;
};

// The rows of the search's layout, the notes named from `reference`.
DiameterChoiceSheet MakeChoiceSheet(const acoustics::DiameterChoice& choice,
                                    const acoustics::ReachLimits& limits,
                                    double reference = kA4Frequency, const Spoken& spoken = {});

// The chosen diameters written into the parameters sheet as the maker would type them (every
// digit a drill has), in the separator in force; the blowing hole is left as it is.
void WriteChosenDiameters(Sheet& parameters, const acoustics::DiameterChoice& choice);

// The texts of the cells WriteChosenDiameters writes, as they stood before, for the maker to
// take the drills back exactly as typed.
struct DiameterCells {
  std::vector<std::pair<int, std::string>> rows;  // the parameters sheet's row, its text
};
DiameterCells KeepDiameterCells(const Sheet& parameters, const acoustics::DiameterChoice& choice);
void RestoreDiameterCells(Sheet& parameters, const DiameterCells& cells);

// Whether `choice` was made for `design` as it now stands: the same bore, wall, blowing hole and
// notes, and the chosen drills in every tone hole. Only then are its places the design's.
bool ChoiceIsForDesign(const acoustics::DiameterChoice& choice, const DesignState& design);
// The same for the design `chosen` the drills were chosen for, their diameters in it.
bool ChoiceIsForDesign(const DesignState& chosen, const DesignState& design);

// The tube drilled at the places the model gave the chosen drills, from the blowing hole's
// centre and from the cut the search put the open end at.
TubeMeasures ChosenTube(const acoustics::DiameterChoice& choice);

// Why the template has no chosen positions to print, in the language spoken.
std::string NoChosenPositionsText(const Spoken& spoken = {});

}  // namespace sorvel

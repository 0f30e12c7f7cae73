// What a maker measures on the tube: every hole's distance from the blowing hole's centre and
// from the cut end, in the order of the pages.
//
// The calculation gives positions from the acoustic top of the air column. Its open end
// already is the tube's end: the end correction and the closed-hole corrections were taken
// off half the note's wavelength, so the tube is cut right at the open end's position. The
// distances are the results sheet's own, checked the same way (core/HoleLayout.h), so that
// a drawing or a template never shows a distance the sheet would have stopped at.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/EveryValue.h"
#include "core/HoleLayout.h"
#include "core/NoteScale.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

// Whose positions a template or drawing shows: the calculation's, the positions the acoustic
// model refined until every note it predicts is on target (the tuning window's), or those for
// the next tube of the make, from the model fitted to the tube the maker played (the fitting
// window's «для новой трубы»), or those the model gave the drills chosen for the holes (the
// tuning check's «Подбор диаметров», applied).
enum class PositionSource { kCalculated, kRefined, kFitted, kChosen };

// Names every source (core/EveryValue.h): one added above and not here fails to build.
constexpr bool IsPositionSource(PositionSource source) {
  switch (source) {
    case PositionSource::kCalculated:
    case PositionSource::kRefined:
    case PositionSource::kFitted:
    case PositionSource::kChosen:
      return true;
  }
  return false;
}

// Every source, in the order the corner menu offers them; the design file's words, the
// menu's actions and the tuning window's line are read from it.
inline constexpr std::array<PositionSource, 4> kPositionSources = {
    PositionSource::kCalculated, PositionSource::kRefined, PositionSource::kFitted,
    PositionSource::kChosen};
static_assert(ListsEveryValue(kPositionSources, IsPositionSource));

struct MeasuredHole {
  int pageHole = 0;          // 0 for the blowing hole, else 1 = nearest the blowing hole
  double diameter = 0.0;     // mm
  double frequency = 0.0;    // Hz, 0 for the blowing hole
  double fromBlowing = 0.0;  // mm from the blowing hole's centre
  double fromCut = 0.0;      // mm from the cut end
};

struct TubeMeasures {
  double bore = 0.0;    // mm
  double wall = 0.0;    // mm
  double outer = 0.0;   // bore + 2 walls
  double length = 0.0;  // from the blowing hole's centre to the cut end
  double endFrequency = 0.0;
  PositionSource source = PositionSource::kCalculated;
  // The A4 the notes are named from: the design's reference, whatever the note list's.
  double noteReference = kA4Frequency;
  // [0] the blowing hole, then tone holes 1 to N as the pages number them.
  std::vector<MeasuredHole> holes;
};

TubeMeasures MeasureTube(const DesignState& design, const HoleLayout& layout,
                         PositionSource source = PositionSource::kCalculated);

// "по расчёту", "уточнённые", "по подгонке" or "подобранные"; in English "as calculated",
// "refined", "from the fitting" or "chosen drills".
std::string PositionSourceText(PositionSource source, Language language);

// "свисток" for the blowing hole, else "№3"; in English "blowing hole", "No. 3".
std::string HoleLabel(const MeasuredHole& hole, Language language);

}  // namespace sorvel

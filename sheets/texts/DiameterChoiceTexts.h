// Every text of «Подбор диаметров», each whole message one pattern of its catalogue: the
// limits' labels, the drill sets, the columns, why the maker's own drills cannot be read, and
// what the search came to. Numbers are written with the separator in force, as every other
// text of the window, and lengths in the unit chosen (sheets/numbers/LengthUnits.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/acoustics/DiameterChoice.h"
#include "core/acoustics/DrillSet.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

enum class ChoiceTextId {
  kTitle,
  kLargestGapLabel,
  kLargestGapTip,
  kWideGapLabel,
  kWideGapNowhere,
  kWideGapUpTo,
  kWideGapTip,
  kSmallestHoleLabel,
  kLargestHoleLabel,
  kLargestHoleAuto,
  kLargestHoleTip,
  kRimWallLabel,
  kRimWallTip,
  kDrillsLabel,
  kChooseButton,
  kStopButton,
  kApplyButton,
  kApplyButtonTip,
  kNotStarted,
  kRunning,
  kNoDesign,
  kOutOfDate,
  // The columns: a header ({1} the unit where it names one) and its tooltip.
  kHoleHeader,
  kHoleTip,
  kNoteHeader,
  kNoteTip,
  kDrillHeader,  // {1}
  kDrillTip,
  kPositionHeader,  // {1}
  kPositionTip,
  kGapHeader,  // {1}
  kGapTip,
  kCentsHeader,
  kCentsTip,
  // The drill sets.
  kAnyTenth,
  kMetricHalf,
  kFractionalInch,
  kOwnList,
  kOwnDrillsTip,  // {1}, {2}: two drills of the example, with the separator in force
  kBroke,         // {1}: the machine's own words
  kOwnDrillsEmpty,
  kOwnDrillsNotNumber,    // {1}: the word typed
  kOwnDrillsNotPositive,  // {1}
  // What the search came to; {n} lengths carry their unit.
  kWithinLimits,               // {1}: cents
  kRimWallBindsAtBlowingHole,  // {1}: by how much
  kRimWallBindsBetween,        // {1}, {2}: the holes, {3}: by how much
  kGapBindsAtBlowingHole,      // {1}: by how much, {2}: the largest gap
  kGapBindsBetween,            // {1}, {2}: the holes, {3}: by how much, {4}: the largest gap
  kNoDrill,                    // {1}: the smallest hole
  kNoNoteOpenEnd,
  kNoNoteHole,  // {1}
  kPastNeighbourCut,
  kPastNeighbourHole,  // {1}
  kPastEnd,
  kNotTuned,
  kNotADesign,
  kBadLimits,
  kStopped,
  kStoppedWithBest,
  kSummary,  // {1}: the largest gap, {2}: the thinnest wall, {3}: the cut
  kNoChosenPositions,
};
inline constexpr int kChoiceTextIdCount = static_cast<int>(ChoiceTextId::kNoChosenPositions) + 1;

// Each language's catalogue: a switch with no default in sheets/texts/DiameterChoiceRussian.cpp and
// DiameterChoiceEnglish.cpp, so that a text left out of either does not build.
const char* RussianChoicePattern(ChoiceTextId id);
const char* EnglishChoicePattern(ChoiceTextId id);

const char* ChoiceTextPattern(ChoiceTextId id, Language language);
// The text in the language spoken (Russian unless handed otherwise) with its arguments put in.
std::string ChoiceText(ChoiceTextId id, const std::vector<std::string>& arguments = {},
                       const Spoken& spoken = {});

// The unit after a length in a spin box: " мм", " дюйм", " mm", " in".
std::string LengthSuffix(const Spoken& spoken = {});

// Named as makers name their drill boxes, with the comma whatever the separator in force: the
// names are those of the set, not numbers to be read back.
std::string DrillKindText(acoustics::DrillKind kind, const Spoken& spoken = {});
// How the own drills are typed, the example with the separator in force.
std::string OwnDrillsTip(const Spoken& spoken = {});
// The search broke off on a fault of the machine (`what`, its own words) before an answer.
std::string ChoiceBrokeText(const std::string& what, const Spoken& spoken = {});

// The table's columns, in order: the header, in the unit chosen, and its tooltip.
struct ChoiceColumnText {
  std::string header;
  std::string toolTip;
};
inline constexpr int kChoiceColumnCount = 6;
std::array<ChoiceColumnText, kChoiceColumnCount> ChoiceColumnTexts(const Spoken& spoken = {});

// Why the maker's own list of drills cannot be read: nothing typed, a word that is no number
// (`text`), or a drill that is not wider than nothing.
enum class OwnDrillsProblem { kNone, kEmpty, kNotNumber, kNotPositive };
std::string OwnDrillsReasonText(OwnDrillsProblem problem, const std::string& text,
                                const Spoken& spoken = {});

// What the search came to, in a line over the table. `choice` is the search's answer;
// `limits` the limits it was given, for the sizes a message names.
std::string ChoiceOutcomeText(const acoustics::DiameterChoice& choice,
                              const acoustics::ReachLimits& limits, const Spoken& spoken = {});

// The line under the table: the longest gap, the thinnest wall and where the tube is cut.
std::string ChoiceSummaryText(const acoustics::DiameterChoice& choice, const Spoken& spoken = {});

}  // namespace sorvel

// The columns of «Подгонка по трубе» and the reasons a cell the maker types into is refused:
// what the sheet (FittingSheet.h) fills and what its texts (FittingTexts.h) word. Both include
// this, so that the sheet includes its texts and the texts never the sheet.
#pragma once

namespace sorvel {

// The table's columns, left to right.
enum class FittingColumn {
  kHole,
  kNote,
  kTargetHz,
  kPosition,
  kDiameter,
  kMeasured,
  kModel,
  kCents,
  kOwnCorrection,
  kAdvice,
  kNewTube,
  // mm filled on the blowing-hole side of the hole since it was drilled at its diameter, as
  // «заделать» advised: the model hears the oval left as the round hole of its area.
  kFilled,
};
inline constexpr int kFittingColumnCount = 12;

// Why the text of a cell cannot be taken.
enum class CellProblem {
  kNone,
  kNotNumber,         // not a number under the separator in force
  kNegative,          // below zero
  kNotPositive,       // zero, where only more than nothing makes sense
  kMeetsBlowingHole,  // a tone hole whose rim reaches the blowing hole's
  kPastCut,           // a tone hole at or below the cut
  kOutOfOrder,        // no farther from the blowing hole than the hole above it
  kWiderThanBore,     // a hole wider than the bore it is drilled into
  kFilledShut,        // a fill as long as the hole is wide: nothing of the hole is left
  kFarFromTarget,     // a measured note more than an octave from its target
  kWiderThanDrills,   // a hole wider than any drill (acoustics::kWidestDrill), the bore too
};

}  // namespace sorvel

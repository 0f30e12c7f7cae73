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
};
inline constexpr int kFittingColumnCount = 11;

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
  kWiderThanDrills,   // a hole wider than any drill (acoustics::kWidestDrill), the bore too
};

}  // namespace sorvel

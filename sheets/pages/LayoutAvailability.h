// Why there is no layout to draw or print: no calculation yet, or the entries changed since.
//
// The drawing and the drilling template show positions a maker drills by; positions of
// earlier entries would spoil a tube, so both say why they stop instead, in the language the
// window speaks.
#pragma once

#include <optional>
#include <string>

#include "sheets/pages/CalculationRecord.h"
#include "sheets/texts/LayoutTexts.h"

namespace sorvel {

enum class LayoutAvailability {
  kCurrent,    // the last calculation holds for the entries as they are
  kNone,       // nothing was ever placed
  kOutOfDate,  // an earlier layout is kept, but the entries changed or the latest run failed
};

LayoutAvailability AvailabilityOf(const CalculationRecord& record);

// The message for a layout that cannot be printed, in `language`, or none when it can.
std::optional<std::string> LayoutUnavailableReason(const CalculationRecord& record,
                                                   Language language);

// Why a layout cannot be printed (kLastRunFailed, kNotCalculated or kEntriesChanged), or none
// when it can.
std::optional<LayoutTextId> LayoutUnavailableId(const CalculationRecord& record);

// The line over a drawing of an earlier layout, in `language`.
std::string OutOfDateDrawingNote(Language language);

}  // namespace sorvel

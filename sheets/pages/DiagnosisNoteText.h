// The note over the results sheet after a design could not be placed.
//
// The error box says only what stopped the calculation, and the full diagnosis is in the
// sheet's tooltip and the tuning check, where a maker who has just closed the box does not
// look. Once the box is closed a small note over the sheet gives the diagnosis's first line
// and the key that opens the rest; the window hides it on the next calculation that places
// the design or the first change of an entry.
#pragma once

#include <optional>
#include <string>

#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/LayoutReview.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// The key of the tuning check, which shows the whole diagnosis: the corner menu binds it and
// the note names it.
inline constexpr const char* kTuningCheckKey = "Ctrl+T";

// The diagnosis's first line and, on a line of its own, the key and what it opens («Ctrl+T —
// подробнее», "Ctrl+T for details"), in `language`, while the latest
// calculation failed with a diagnosis and no entry has changed since; nothing otherwise (a placed
// design, a stop on a missing entry, a failure with no hole to diagnose, entries changed).
std::optional<std::string> DiagnosisNoteText(const CalculationRecord& record,
                                             const LayoutReview& review, Language language);

}  // namespace sorvel

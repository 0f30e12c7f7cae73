// What the tuner's big reading says of a note it hears, and whether «Записать» may hand it on.
//
// The reading names the note heard, the nearest of the design's reference A4, and beside it the
// cents from the target of the fitting table's chosen row (from the note heard itself when no
// row is chosen). A note more than half a semitone from the row's target is nearer another note
// than the one the row wants: the maker played another fingering, or chose another row, and the
// note written there would pull the fit by hundreds of cents. So before it is written the maker
// is asked. The note goes to the fitting table only while that table can take it: its window
// open, a calculation behind it and a row chosen; otherwise «Записать» says which is missing.
#pragma once

#include <optional>
#include <string>

#include "sheets/texts/Spoken.h"

namespace sorvel {

struct TunerReading {
  std::string note;    // the note heard, as the note list names it: "D5"
  double cents = 0.0;  // from the target when there is one, else from `note`
  std::string centsText;  // "Центы: +900.0 от цели 349.2 Гц", or "Центы: -3.1 от D5"
};

// The reading of `hz` against `targetHz`, the notes named in `reference`.
TunerReading ReadingOf(double hz, std::optional<double> targetHz, double reference,
                       Language language = Language::kRussian);

// Half a semitone: beyond it the note heard is nearer a neighbour of the target than the target.
inline constexpr double kAskBeyondCents = 50.0;

// What to ask the maker before `hz` is written into the row whose target is `targetHz`; none when
// it is within kAskBeyondCents of the target, or there is no target to be far from.
std::optional<std::string> CaptureQuestion(double hz, std::optional<double> targetHz,
                                           double reference,
                                           Language language = Language::kRussian);

// Where a note «Записать» hands on would go.
enum class CaptureReceiver {
  kReady,            // the fitting window's chosen row
  kNoFittingWindow,  // no fitting window open
  kNoCalculation,    // open, but with no calculation its rows take nothing
  kNoRow,            // open and calculated, no row chosen
};

CaptureReceiver CaptureReceiverOf(bool fittingOpen, bool calculated, bool rowChosen);

// Why nothing can take the note, for the button's tooltip; empty when something can.
std::string CaptureReceiverText(CaptureReceiver receiver, Language language = Language::kRussian);

}  // namespace sorvel

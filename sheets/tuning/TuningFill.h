// The frequency sheet filled from a tuning system, as auto-pick fills it from the note list:
// the open end sounds the bottom note, and the tone holes the next degrees of the scale
// upward, tone hole 1 the highest. Each frequency is written as the note list writes its own
// (GeneralText), so that it reads back as the number shown.
#pragma once

#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/tuning/TuningScale.h"
#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"

namespace sorvel {

// A tube's tone holes stay within two periods of its open end: a scale with fewer notes there
// than the holes and the open end need cannot give every hole its note.
inline constexpr int kFillPeriods = 2;

// The texts of frequency rows 0 (tone hole 1) to N (the open end), or, when the fill is
// refused, none and the message that says why.
struct FrequencyFill {
  std::vector<std::string> texts;
  std::string refusal;
};

// The refusal in `language`: the window's (WindowSpoken), Russian as it starts.
FrequencyFill TuningFillTexts(const TuningScale& scale, int bottomDegree, double reference,
                              int holeCount, Language language = Language::kRussian);

// A note of the dialog's preview: the nearest equal-tempered name in the chosen reference, the
// frequency as the sheet will hold it, and the cents off that name.
struct PreviewRow {
  std::string name;
  std::string hertz;
  std::string cents;
};

std::vector<PreviewRow> TuningPreviewRows(const TuningScale& scale, int bottomDegree, int count,
                                          double reference);

// Cents to a tenth with their sign: "+13.7", "-2.0", and "0.0" for a note on the grid.
std::string CentsText(double cents);

// Writes the fill into the frequency sheet, or shows the refusal and leaves the sheet as it is.
// True when the sheet was written.
bool FillFrequenciesFromTuning(Workbench& bench, Window& window, const TuningScale& scale,
                               int bottomDegree, double reference,
                               Language language = Language::kRussian);

}  // namespace sorvel

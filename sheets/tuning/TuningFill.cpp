/*
 * Turns a tuning scale into frequency texts for the sheet and for the dialog's preview.
 * FillFrequenciesFromTuning has TuningFillTexts build or refuse the whole fill before it writes a
 * cell, so a refusal leaves the sheet untouched. The preview takes its notes from the same
 * NotesUpward and words them with the same GeneralText, so both show the same numbers.
 */
#include "sheets/tuning/TuningFill.h"

#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/TuningTexts.h"

namespace sorvel {

FrequencyFill TuningFillTexts(const TuningScale& scale, int bottomDegree, double reference,
                              int holeCount, Language language) {
  FrequencyFill fill;
  if (holeCount < kMinHoleCount || holeCount > kMaxHoleCount) {
    // The same words auto-pick has for a window with no hole count chosen.
    fill.refusal = Render({MessageId::kNoHoleCount, {}}, language);
    return fill;
  }
  // The open end needs a note as well, hence the + 1. A scale of 3 degrees offers 2 * 3 = 6 notes,
  // enough for 5 holes but not for 6.
  if (holeCount + 1 > kFillPeriods * scale.DegreesPerPeriod()) {
    fill.refusal =
        TuningMessageText(TuningMessageId::kTooFewDegrees, language, {std::to_string(holeCount)});
    return fill;
  }
  const std::vector<TunedNote> notes = NotesUpward(scale, bottomDegree, holeCount + 1, reference);
  // Row N is the open end, the bottom note; row 0 tone hole 1, the highest.
  for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
    fill.texts.push_back(GeneralText(note->hertz));
  }
  return fill;
}

std::vector<PreviewRow> TuningPreviewRows(const TuningScale& scale, int bottomDegree, int count,
                                          double reference) {
  std::vector<PreviewRow> rows;
  for (const TunedNote& note : NotesUpward(scale, bottomDegree, count, reference)) {
    rows.push_back(
        {EqualTemperedNoteName(note.nearestNote), GeneralText(note.hertz), CentsText(note.cents)});
  }
  return rows;
}

std::string CentsText(double cents) {
  // The minus comes with the text, the plus has to be added. Comparing with the text of zero keeps
  // 0.04 from reading "+0.0".
  const std::string text = FixedText(cents, 5);
  // FixedText writes a tenth that rounds to nothing as "0.0" whatever its sign.
  return cents > 0.0 && text != FixedText(0.0, 5) ? "+" + text : text;
}

bool FillFrequenciesFromTuning(Workbench& bench, Window& window, const TuningScale& scale,
                               int bottomDegree, double reference, Language language) {
  const DesignState& design = bench.Design();
  const FrequencyFill fill =
      TuningFillTexts(scale, bottomDegree, reference, design.HoleCount, language);
  // An empty refusal is the only sign of success, so a refused fill must always carry a message.
  if (!fill.refusal.empty()) {
    window.ShowMessage(fill.refusal);
    return false;
  }
  Sheet& frequencies = bench.Sheets().frequencies;
  for (std::size_t row = 0; row < fill.texts.size(); ++row) {
    // The index of a text is its sheet row, so the order TuningFillTexts gives them in decides
    // which hole gets which note.
    frequencies.SetCell(1, static_cast<int>(row), fill.texts[row]);
  }
  return true;
}

}  // namespace sorvel

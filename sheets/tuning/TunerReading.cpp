/*
 * Sets a heard frequency against the equal-tempered grid and the target of the chosen row, and
 * tells whether the note can be handed on. ReadingOf words what is shown, CaptureQuestion decides
 * whether the maker must be asked first, and CaptureReceiverOf finds what is missing when no row
 * can take the note. The results depend on the arguments alone.
 */
#include "sheets/tuning/TunerReading.h"

#include <cmath>

#include "core/tuning/ReferencePitch.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/texts/TunerCaptureTexts.h"
#include "sheets/texts/TunerTexts.h"
#include "sheets/tuning/TuningFill.h"

namespace sorvel {

namespace {

// The equal-tempered note nearest `hz`, named as the note list names it.
std::string NoteHeard(double hz, double reference, Language language) {
  // The name is taken from the exact grid frequency, not from `hz`: with the reference at 440, a
  // heard 446 Hz is first brought back to 440 and named A4.
  const int nearest = NearestEqualTemperedNote(hz, reference).note;
  return NoteNameOf(EqualTemperedFrequency(nearest, reference), reference, language);
}

}  // namespace

TunerReading ReadingOf(double hz, std::optional<double> targetHz, double reference,
                       Language language) {
  TunerReading reading;
  reading.note = NoteHeard(hz, reference, language);
  // The name above comes from `hz` in both cases; only the zero of the cents changes with a
  // target.
  if (targetHz) {
    reading.cents = CentsBetween(*targetHz, hz);
    reading.centsText = CentsFromTargetText(reading.cents, *targetHz, language);
  } else {
    reading.cents = NearestEqualTemperedNote(hz, reference).cents;
    reading.centsText = CentsFromNoteText(reading.cents, reading.note, language);
  }
  return reading;
}

std::optional<std::string> CaptureQuestion(double hz, std::optional<double> targetHz,
                                           double reference, Language language) {
  if (!targetHz) {
    return std::nullopt;
  }
  const double cents = CentsBetween(*targetHz, hz);
  // Exactly 50 cents passes without a question, sharp or flat. Against a target of 440 Hz, 452 Hz
  // is about 47 cents off and goes through, while 454 Hz is about 54 off and is asked about.
  if (!(std::abs(cents) > kAskBeyondCents)) {
    return std::nullopt;
  }
  return FillPattern(TunerCapturePattern(TunerCaptureTextId::kFarFromTarget, language),
                     {NoteHeard(hz, reference, language), ReadingText(hz, language),
                      NoteNameOf(*targetHz, reference, language), ReadingText(*targetHz, language),
                      CentsText(cents)});
}

// The conditions are tested in the order the maker has to meet them, so only the first one missing
// is reported.
CaptureReceiver CaptureReceiverOf(bool fittingOpen, bool calculated, bool rowChosen) {
  if (!fittingOpen) {
    return CaptureReceiver::kNoFittingWindow;
  }
  if (!calculated) {
    return CaptureReceiver::kNoCalculation;
  }
  return rowChosen ? CaptureReceiver::kReady : CaptureReceiver::kNoRow;
}

std::string CaptureReceiverText(CaptureReceiver receiver, Language language) {
  switch (receiver) {
    case CaptureReceiver::kReady:
      return {};
    case CaptureReceiver::kNoFittingWindow:
      return TunerCapturePattern(TunerCaptureTextId::kNoFittingWindow, language);
    case CaptureReceiver::kNoCalculation:
      return TunerCapturePattern(TunerCaptureTextId::kNoCalculation, language);
    case CaptureReceiver::kNoRow:
      return TunerCapturePattern(TunerCaptureTextId::kNoRow, language);
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return {};
}

}  // namespace sorvel

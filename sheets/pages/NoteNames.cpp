#include "sheets/pages/NoteNames.h"

#include <cmath>

#include "core/NoteScale.h"
#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/texts/PageTexts.h"
#include "sheets/tuning/TuningFill.h"

namespace sorvel {

namespace {

// A note picked from the list is written with five significant digits, which puts it within
// a hundredth of a cent of the note; a quarter of a semitone leaves room for typed values
// such as 440.5 and still refuses a frequency between two notes.
constexpr double kNearEnoughCents = 25.0;

}  // namespace

std::string NoteNameOf(double frequency, double reference, Language language) {
  if (frequency > 0.0 && std::isfinite(frequency)) {
    if (reference == kA4Frequency) {
      const double semitones = kA4Note + kSemitonesPerOctave * std::log2(frequency / kA4Frequency);
      const double nearest = std::round(semitones);
      if (nearest >= kFirstNamedNote && nearest <= kLastNamedNote &&
          std::abs(semitones - nearest) * 100.0 <= kNearEnoughCents) {
        return std::string(NoteName(static_cast<int>(nearest)));
      }
    } else {
      const NearestNote nearest = NearestEqualTemperedNote(frequency, reference);
      if (nearest.note >= kFirstNamedNote && nearest.note <= kLastNamedNote) {
        const std::string name(NoteName(nearest.note));
        const std::string cents = CentsText(nearest.cents);
        return cents == CentsText(0.0) ? name : name + " " + cents;
      }
    }
  }
  return FillPattern(PageTextPattern(PageTextId::kFrequencyInHertz, language),
                     {GeneralText(frequency)});
}

}  // namespace sorvel

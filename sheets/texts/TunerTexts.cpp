/*
 * Turns the tuner's readings, deviations and recording faults into finished sentences. The
 * reading, cents and fault texts go through Text(), which takes the pattern from the catalogue of
 * the language and fills in the arguments. A target is worded by the same function as a reading,
 * so both look alike. A fault is looked up twice, once for its sentence and once for the bound
 * that the sentence quotes, and the two lookups have to agree.
 */
#include "sheets/texts/TunerTexts.h"

#include "sheets/numbers/NumberText.h"
#include "sheets/tuning/TuningFill.h"

namespace sorvel {

namespace {

std::string Text(TunerTextId id, Language language,
                 const std::vector<std::string>& arguments = {}) {
  return FillPattern(TunerPattern(id, language), arguments);
}

TunerTextId FaultId(RecordingFault fault) {
  switch (fault) {
    case RecordingFault::kNotAFile:
      return TunerTextId::kNotAFile;
    case RecordingFault::kUnreadable:
      return TunerTextId::kUnreadable;
    case RecordingFault::kEmpty:
      return TunerTextId::kEmpty;
    case RecordingFault::kNotAudio:
      return TunerTextId::kNotAudio;
    case RecordingFault::kTooLong:
      return TunerTextId::kTooLong;
    case RecordingFault::kTooLarge:
      return TunerTextId::kTooLarge;
  }
  // A value that matches no case falls back to the sentence that needs no bound.
  return TunerTextId::kUnreadable;
}

// The bound a fault names, in the unit its text gives: minutes, megabytes; for a file of no kind
// the tuner reads, the kinds it does read; nothing for the others.
std::string Bound(RecordingFault fault, const RecordingLimits& limits) {
  if (fault == RecordingFault::kNotAudio) {
    return RecordingKindNames();
  }
  if (fault == RecordingFault::kTooLong) {
    // Dividing by 60.0 keeps part minutes: 90 seconds become 1.5.
    return GeneralText(limits.maxSeconds / 60.0);
  }
  if (fault == RecordingFault::kTooLarge) {
    // The cast comes before the division so that a fraction survives: 1572864 bytes give 1.5. The
    // megabyte here is 1024 × 1024 bytes.
    return GeneralText(static_cast<double>(limits.maxBytes) / (1024.0 * 1024.0));
  }
  return {};
}

}  // namespace

std::string RecordingKindNames() {
  std::string names;
  for (const RecordingKind& kind : kRecordingKinds) {
    names += (names.empty() ? "" : ", ") + std::string(kind.name);
  }
  return names;
}

const char* TunerPattern(TunerTextId id, Language language) {
  return language == Language::kEnglish ? EnglishTunerPattern(id) : RussianTunerPattern(id);
}

std::string ReadingText(std::optional<double> hz, Language language) {
  if (!hz) {
    return Text(TunerTextId::kNoSteadyNote, language);
  }
  return Text(TunerTextId::kReading, language, {FixedText(*hz, 6)});
}

std::string CentsFromTargetText(double cents, double targetHz, Language language) {
  // The plain double becomes a filled optional, so the target is always worded as a frequency and
  // never as a missing note.
  return Text(TunerTextId::kCentsFromTarget, language,
              {CentsText(cents), ReadingText(targetHz, language)});
}

std::string CentsFromNoteText(double cents, const std::string& noteName, Language language) {
  return Text(TunerTextId::kCentsFromNote, language, {CentsText(cents), noteName});
}

std::string RecordingFaultText(RecordingFault fault, const std::string& fileName,
                               const RecordingLimits& limits, Language language) {
  return Text(FaultId(fault), language, {fileName, Bound(fault, limits)});
}

}  // namespace sorvel

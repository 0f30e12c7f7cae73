#include "sheets/texts/TunerTexts.h"

#include "sheets/NumberText.h"
#include "sheets/TuningFill.h"

namespace sorvel {

namespace {

std::string Text(TunerTextId id, const std::vector<std::string>& arguments = {}) {
  return FillPattern(TunerPattern(id, CurrentLanguage()), arguments);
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
  return TunerTextId::kUnreadable;
}

// The bound a fault names, in the unit its text gives: minutes, megabytes; nothing for the
// others.
std::string Bound(RecordingFault fault, const RecordingLimits& limits) {
  if (fault == RecordingFault::kTooLong) {
    return GeneralText(limits.maxSeconds / 60.0);
  }
  if (fault == RecordingFault::kTooLarge) {
    return GeneralText(static_cast<double>(limits.maxBytes) / (1024.0 * 1024.0));
  }
  return {};
}

}  // namespace

const char* TunerPattern(TunerTextId id, Language language) {
  return language == Language::kEnglish ? EnglishTunerPattern(id) : RussianTunerPattern(id);
}

std::string ReadingText(std::optional<double> hz) {
  if (!hz) {
    return Text(TunerTextId::kNoSteadyNote);
  }
  return Text(TunerTextId::kReading, {FixedText(*hz, 6)});
}

std::string CentsFromTargetText(double cents, double targetHz) {
  return Text(TunerTextId::kCentsFromTarget, {CentsText(cents), ReadingText(targetHz)});
}

std::string CentsFromNoteText(double cents, const std::string& noteName) {
  return Text(TunerTextId::kCentsFromNote, {CentsText(cents), noteName});
}

std::string RecordingFaultText(RecordingFault fault, const std::string& fileName,
                               const RecordingLimits& limits) {
  return Text(FaultId(fault), {fileName, Bound(fault, limits)});
}

}  // namespace sorvel

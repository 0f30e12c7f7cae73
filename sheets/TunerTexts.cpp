#include "sheets/TunerTexts.h"

#include "sheets/NumberText.h"
#include "sheets/TuningFill.h"

namespace sorvel {

namespace {

const char* RussianPattern(TunerTextId id) {
  switch (id) {
    case TunerTextId::kNoSteadyNote:
      return kNoSteadyNote;
    case TunerTextId::kReading:
      return "{1} Гц";
    case TunerTextId::kCentsFromTarget:
      return "Центы: {1} от цели {2}";
    case TunerTextId::kCentsFromNote:
      return "Центы: {1} от {2}";
    case TunerTextId::kNotAFile:
      return "Не удалось прочитать запись «{1}»: это папка или устройство, а не файл !";
    case TunerTextId::kUnreadable:
      return "Не удалось прочитать запись «{1}»: файл не читается !";
    case TunerTextId::kEmpty:
      return "Не удалось прочитать запись «{1}»: в ней нет звука !";
    case TunerTextId::kNotAudio:
      return "Не удалось прочитать запись «{1}»: это не запись WAV, FLAC или OGG !";
    case TunerTextId::kTooLong:
      return "Не удалось прочитать запись «{1}»: она длиннее {2} мин !";
    case TunerTextId::kTooLarge:
      return "Не удалось прочитать запись «{1}»: файл больше {2} МБ !";
  }
  return "";
}

const char* EnglishPattern(TunerTextId id) {
  switch (id) {
    case TunerTextId::kNoSteadyNote:
      return "no steady note";
    case TunerTextId::kReading:
      return "{1} Hz";
    case TunerTextId::kCentsFromTarget:
      return "Cents: {1} from the target {2}";
    case TunerTextId::kCentsFromNote:
      return "Cents: {1} from {2}";
    case TunerTextId::kNotAFile:
      return "Could not read the recording “{1}”: it is a folder or a device, not a file!";
    case TunerTextId::kUnreadable:
      return "Could not read the recording “{1}”: the file cannot be read!";
    case TunerTextId::kEmpty:
      return "Could not read the recording “{1}”: there is no sound in it!";
    case TunerTextId::kNotAudio:
      return "Could not read the recording “{1}”: it is not a WAV, FLAC or OGG recording!";
    case TunerTextId::kTooLong:
      return "Could not read the recording “{1}”: it is longer than {2} min!";
    case TunerTextId::kTooLarge:
      return "Could not read the recording “{1}”: the file is larger than {2} MB!";
  }
  return "";
}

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
  return language == Language::kEnglish ? EnglishPattern(id) : RussianPattern(id);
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

// The tuner's words and numbers as the window shows them, in Russian or English: each text one
// pattern of the tuner's catalogue, its numbers and names put in as {1}, {2}… Numbers keep the
// separators in force whatever the language.
#pragma once

#include <optional>
#include <string>

#include "core/pitch/RecordingFault.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

// Every text of the tuner's catalogue; a language that leaves one out does not build.
enum class TunerTextId {
  kNoSteadyNote,
  kReading,          // {1}: the frequency
  kCentsFromTarget,  // {1}: the cents, {2}: the target with its unit
  kCentsFromNote,    // {1}: the cents, {2}: the note's name
  // Why the recording {1} was not read.
  kNotAFile,
  kUnreadable,
  kEmpty,
  kNotAudio,  // {2}: the kinds of recording that open
  kTooLong,   // {2}: the longest, in minutes
  kTooLarge,  // {2}: the largest, in megabytes
};
inline constexpr int kTunerTextIdCount = static_cast<int>(TunerTextId::kTooLarge) + 1;

// What the tuner says in Russian when nothing steady is sounding.
inline constexpr char kNoSteadyNote[] = "нет устойчивой ноты";

// Each language's catalogue: a switch with no default in sheets/texts/TunerRussian.cpp and
// TunerEnglish.cpp, so that a text left out of either does not build.
const char* RussianTunerPattern(TunerTextId id);
const char* EnglishTunerPattern(TunerTextId id);

// The pattern of a text in a language, its arguments written {1}, {2}, …
const char* TunerPattern(TunerTextId id, Language language);

// Each text below is in the language given, the window's (WindowSpoken) for what it shows;
// Russian, as the window starts, when none is.

// The reading to a tenth of a hertz with the separators in force, "440.0 Гц"; «нет устойчивой
// ноты» when there is none.
std::string ReadingText(std::optional<double> hz, Language language = Language::kRussian);

// How far the reading is from the target the maker set, "Центы: +3.2 от цели 440.0 Гц", or
// from the nearest note of the reference, "Центы: -4.1 от A4".
std::string CentsFromTargetText(double cents, double targetHz,
                                Language language = Language::kRussian);
std::string CentsFromNoteText(double cents, const std::string& noteName,
                              Language language = Language::kRussian);

// The kinds of recording the tuner reads, by their names, in the order of kRecordingKinds:
// "WAV, FLAC, …", the same in every language.
std::string RecordingKindNames();

// Why the recording `fileName` was not read, naming it, for a message box.
std::string RecordingFaultText(RecordingFault fault, const std::string& fileName,
                               const RecordingLimits& limits,
                               Language language = Language::kRussian);

}  // namespace sorvel

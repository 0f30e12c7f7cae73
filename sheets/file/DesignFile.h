// The design file, "*.sorvel": every entry of a design as JSON, versioned. docs/design-file.md
// describes the format for anyone who reads or writes one outside Sorvel.
//
// Reading checks the whole file before it returns anything, so a window is never left with half
// of a design; the window reads the file's bytes and shows the message, this reads and writes
// the text alone.
//
// The folder sheets/file/: the design file as text. In: the entries of a design
// (sheets/pages/DesignEntries.h) with its tuning system, its tube on the fitting bench and the
// drills chosen for it. Out: the file's text, or the entries read back, or a refusal that names
// the field; the bytes on the disk are ui/files/'s.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "sheets/pages/DesignEntries.h"
#include "sheets/texts/DesignFileTexts.h"

namespace sorvel {

inline constexpr const char* kDesignFileFormat = "sorvel-design";
// Version 2 keeps the tube fitted in «Подгонка по трубе», the air, the template's positions
// and the drills applied from «Подбор диаметров»; a design that has none of these is still
// written as version 1, which every earlier Sorvel opens.
inline constexpr int kDesignFileVersion = 2;
inline constexpr int kFirstDesignFileVersion = 1;
inline constexpr const char* kDesignFileSuffix = ".sorvel";
// Far beyond any design (one is well under a kilobyte), and small enough to read at once. It
// holds for writing as for reading: a design larger than this is not saved (OpensAgain).
inline constexpr std::size_t kMaxDesignFileBytes = 1024 * 1024;
// A Scala file or keyboard mapping up to this size is kept in the design as it was opened, its
// comments too; a larger one (a scale of 12 notes under a megabyte of comments) is kept without
// its comment lines, which leaves the same scale and its name, so that the scale alone does
// not carry a design past kMaxDesignFileBytes.
inline constexpr std::size_t kMaxScalaTextKeptWhole = 64 * 1024;
// What the bore's and the wall's edit boxes hold, in UTF-16 units as they count them: a longer
// text would open cut short, so the file is refused instead.
inline constexpr std::size_t kMaxEditBoxText = 32767;

// Why a file is not a design that can be opened.
struct DesignFileProblem {
  enum Kind {
    kMissing,         // no file by that name
    kUnreadable,      // the file is there, but cannot be read, or is no plain file
    kLinkLoop,        // symbolic links that lead round to themselves
    kTooLarge,        // more than kMaxDesignFileBytes
    kNotDesign,       // not JSON, cut short, or JSON of something else
    kUnknownVersion,  // a design of a format version this program does not know
    kBadField,        // a field missing, or of the wrong kind
    kBadHoleCount,    // a hole count outside 6 to 11
    kBadFirstNote,    // a first note outside the note list's range
  } kind = kNotDesign;
  std::string detail;  // the field's name, or the number as the file has it

  bool operator==(const DesignFileProblem&) const = default;
};

std::string WriteDesignFile(const DesignEntries& entries);

// The entries as the file has them, texts with the separator they were typed with (see
// WithDecimalSeparator), or what is wrong with it.
std::variant<DesignEntries, DesignFileProblem> ReadDesignFile(std::string_view bytes);

// Why a design could not be saved; the file it was to replace is as it was in every case.
enum class DesignSaveProblem {
  kFolderUnwritable,  // no permission to write into the folder
  kDiskFull,          // no room left, or more than the maker may write
  kFileReadOnly,      // the file itself is not writable
  kNotAFile,          // the name is a folder, a pipe or a device, never replaced
  kDiskReadOnly,      // a file system mounted read-only
  kNoFolder,          // the folder is not there
  kWriteFailed,       // any other error of the disk
  kFileInUse,         // another program holds the file open and shares it with none (Windows)
  kTooLarge,          // more than kMaxDesignFileBytes: a file no Sorvel would open again
};

// True when a design's text is one that reading takes: what cannot be read back is not kept.
bool OpensAgain(std::string_view designText);

// What the maker is told, in the language given: the window's (WindowSpoken), Russian as it
// starts (sheets/texts/DesignFileTexts.cpp). A
// message names the design as a whole phrase of its own language: «проект «флейта.sorvel»» or
// «последний проект», and in English "the design “flute.sorvel”" or "the last design".
std::string NamedDesign(const std::string& fileName, Language language = Language::kRussian);
std::string LastDesignName(Language language = Language::kRussian);
// Any other file Sorvel writes, a template's PDF: «файл «шаблон.pdf»», "the file “x.pdf”".
std::string NamedFile(const std::string& fileName, Language language = Language::kRussian);
std::string OpenFailureText(const std::string& design, const DesignFileProblem& problem,
                            Language language = Language::kRussian);
std::string SaveFailureText(const std::string& design, DesignSaveProblem problem,
                            Language language = Language::kRussian);
std::string NoLastDesignText(Language language = Language::kRussian);
// Asked before changes to the design's file would be left unsaved.
std::string UnsavedChangesQuestion(const std::string& fileName,
                                   Language language = Language::kRussian);
// Asked before a save would write over a file another program changed or put in its place.
std::string ReplacedOnDiskQuestion(const std::string& fileName,
                                   Language language = Language::kRussian);

}  // namespace sorvel

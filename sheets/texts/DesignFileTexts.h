// The identifiers of what the maker is told about a design file, worded by the catalogue of
// each language.
#pragma once

#include "sheets/texts/Messages.h"

namespace sorvel {

// The last design as the Russian catalogue names it.
inline constexpr const char* kLastDesign = "последний проект";

// Every text of the design file's messages. {1} is the design as NamedDesign or
// LastDesignName words it (the file's name in kNamedDesign and kUnsavedChanges), {2} the
// problem's detail: the field's name, or the number as the file has it.
enum class DesignFileTextId {
  kNamedDesign,
  kLastDesign,
  kNoLastDesign,
  kUnsavedChanges,
  kOpenMissing,
  kOpenUnreadable,
  kOpenLinkLoop,
  kOpenTooLarge,
  kOpenNotDesign,
  kOpenUnknownVersion,
  kOpenBadField,
  kOpenBadHoleCount,
  kOpenBadFirstNote,
  kSaveFolderUnwritable,
  kSaveDiskFull,
  kSaveFileReadOnly,
  kSaveNotAFile,
  kSaveDiskReadOnly,
  kSaveNoFolder,
  kSaveWriteFailed,
  kSaveFileInUse,
  kSaveTooLarge,
  kNamedFile,
  kReplacedOnDisk,
};
inline constexpr int kDesignFileTextIdCount =
    static_cast<int>(DesignFileTextId::kReplacedOnDisk) + 1;

// The pattern of a text in a language, its arguments written {1}, {2}.
const char* DesignFilePattern(DesignFileTextId id, Language language);

// Each language's catalogue: a switch with no default in sheets/texts/DesignFileRussian.cpp and
// DesignFileEnglish.cpp, so that a text left out of either does not build.
const char* RussianDesignFilePattern(DesignFileTextId id);
const char* EnglishDesignFilePattern(DesignFileTextId id);

}  // namespace sorvel

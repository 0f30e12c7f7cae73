// What the maker is told about a design file, in each language the window speaks. The Russian
// texts are the ones the window has always shown.
#include <string>

#include "sheets/file/DesignFile.h"

namespace sorvel {

namespace {

using Id = DesignFileTextId;

// Builds the messages about opening, saving and replacing a design file. A failure is first mapped
// to a text identifier, by OpenTextOf or SaveTextOf; Said then fetches the pattern in the language
// asked for and fills in the arguments. Nothing is kept between calls. The failure functions
// insert the design's phrase as it comes, so it has to be worded beforehand, in the same language,
// or the sentence comes out mixed.
Id OpenTextOf(DesignFileProblem::Kind kind) {
  switch (kind) {
    case DesignFileProblem::kMissing:
      return Id::kOpenMissing;
    case DesignFileProblem::kUnreadable:
      return Id::kOpenUnreadable;
    case DesignFileProblem::kLinkLoop:
      return Id::kOpenLinkLoop;
    case DesignFileProblem::kTooLarge:
      return Id::kOpenTooLarge;
    case DesignFileProblem::kNotDesign:
      return Id::kOpenNotDesign;
    case DesignFileProblem::kUnknownVersion:
      return Id::kOpenUnknownVersion;
    case DesignFileProblem::kBadField:
      return Id::kOpenBadField;
    case DesignFileProblem::kBadHoleCount:
      return Id::kOpenBadHoleCount;
    case DesignFileProblem::kBadFirstNote:
      return Id::kOpenBadFirstNote;
  }
  // A kind outside the enumerators is reported as a damaged or foreign file, so the maker still
  // gets a whole sentence.
  return Id::kOpenNotDesign;
}

Id SaveTextOf(DesignSaveProblem problem) {
  switch (problem) {
    case DesignSaveProblem::kFolderUnwritable:
      return Id::kSaveFolderUnwritable;
    case DesignSaveProblem::kDiskFull:
      return Id::kSaveDiskFull;
    case DesignSaveProblem::kFileReadOnly:
      return Id::kSaveFileReadOnly;
    case DesignSaveProblem::kNotAFile:
      return Id::kSaveNotAFile;
    case DesignSaveProblem::kDiskReadOnly:
      return Id::kSaveDiskReadOnly;
    case DesignSaveProblem::kNoFolder:
      return Id::kSaveNoFolder;
    case DesignSaveProblem::kWriteFailed:
      return Id::kSaveWriteFailed;
    case DesignSaveProblem::kFileInUse:
      return Id::kSaveFileInUse;
    case DesignSaveProblem::kTooLarge:
      return Id::kSaveTooLarge;
  }
  // The general write failure names no particular cause, which makes it the fallback for a value
  // not listed above.
  return Id::kSaveWriteFailed;
}

// Position ties an argument to its place: the first fills {1}, the second {2}. Texts without
// places, such as kNoLastDesign, leave the list empty.
std::string Said(Id id, Language language, const std::vector<std::string>& arguments = {}) {
  return FillPattern(DesignFilePattern(id, language), arguments);
}

}  // namespace

// A language other than English gets the Russian text, so a third one would need its own branch
// here.
const char* DesignFilePattern(DesignFileTextId id, Language language) {
  return language == Language::kEnglish ? EnglishDesignFilePattern(id)
                                        : RussianDesignFilePattern(id);
}

std::string NamedDesign(const std::string& fileName, Language language) {
  return Said(Id::kNamedDesign, language, {fileName});
}

std::string NamedFile(const std::string& fileName, Language language) {
  return Said(Id::kNamedFile, language, {fileName});
}

std::string LastDesignName(Language language) {
  return Said(Id::kLastDesign, language);
}

// The detail is passed for every kind, though only four patterns have a {2}: unknown version, bad
// field, bad hole count and bad first note.
std::string OpenFailureText(const std::string& design, const DesignFileProblem& problem,
                            Language language) {
  return Said(OpenTextOf(problem.kind), language, {design, problem.detail});
}

std::string SaveFailureText(const std::string& design, DesignSaveProblem problem,
                            Language language) {
  return Said(SaveTextOf(problem), language, {design});
}

std::string NoLastDesignText(Language language) {
  return Said(Id::kNoLastDesign, language);
}

std::string ReplacedOnDiskQuestion(const std::string& fileName, Language language) {
  return Said(Id::kReplacedOnDisk, language, {fileName});
}

std::string UnsavedChangesQuestion(const std::string& fileName, Language language) {
  return Said(Id::kUnsavedChanges, language, {fileName});
}

}  // namespace sorvel

// What the maker is told about a design file, in each language the window speaks. The Russian
// texts are the ones the window has always shown.
#include <string>

#include "sheets/DesignFile.h"

namespace sorvel {

namespace {

using Id = DesignFileTextId;

const char* Russian(Id id) {
  switch (id) {
    case Id::kNamedDesign:
      return "проект «{1}»";
    case Id::kLastDesign:
      return kLastDesign;
    case Id::kNoLastDesign:
      return "Последнего проекта ещё нет !";
    case Id::kUnsavedChanges:
      return "Сохранить изменения в «{1}»?";
    case Id::kOpenMissing:
      return "Не удалось открыть {1}: такого файла нет !";
    case Id::kOpenUnreadable:
      return "Не удалось открыть {1}: файл не читается !";
    case Id::kOpenLinkLoop:
      return "Не удалось открыть {1}: символьные ссылки на файл замыкаются в кольцо !";
    case Id::kOpenTooLarge:
      return "Не удалось открыть {1}: файл слишком велик для проекта !";
    case Id::kOpenNotDesign:
      return "Не удалось открыть {1}: файл повреждён или это не проект Sorvel !";
    case Id::kOpenUnknownVersion:
      return "Не удалось открыть {1}: неизвестная версия проекта {2} !";
    case Id::kOpenBadField:
      return "Не удалось открыть {1}: файл повреждён (поле «{2}») !";
    case Id::kOpenBadHoleCount:
      return "Не удалось открыть {1}: неверное количество тоновых отверстий {2} !";
    case Id::kOpenBadFirstNote:
      return "Не удалось открыть {1}: неверная первая нота списка частот {2} !";
    case Id::kSaveFolderUnwritable:
      return "Не удалось сохранить {1}: запись в эту папку невозможна, прежний файл не изменён !";
    case Id::kSaveDiskFull:
      return "Не удалось сохранить {1}: на диске нет места, прежний файл не изменён !";
    case Id::kSaveFileReadOnly:
      return "Не удалось сохранить {1}: файл только для чтения, прежний файл не изменён !";
    case Id::kSaveNotAFile:
      return "Не удалось сохранить {1}: под этим именем не файл, а папка или устройство, прежний "
             "файл не изменён !";
    case Id::kSaveDiskReadOnly:
      return "Не удалось сохранить {1}: диск только для чтения, прежний файл не изменён !";
    case Id::kSaveNoFolder:
      return "Не удалось сохранить {1}: такой папки нет, прежний файл не изменён !";
    case Id::kSaveWriteFailed:
      return "Не удалось сохранить {1}: ошибка записи на диск, прежний файл не изменён !";
    case Id::kSaveFileInUse:
      return "Не удалось сохранить {1}: файл открыт в другой программе, прежний файл не "
             "изменён !";
  }
  return "";
}

const char* English(Id id) {
  switch (id) {
    case Id::kNamedDesign:
      return "the design \u201c{1}\u201d";
    case Id::kLastDesign:
      return "the last design";
    case Id::kNoLastDesign:
      return "There is no last design yet!";
    case Id::kUnsavedChanges:
      return "Save the changes to \u201c{1}\u201d?";
    case Id::kOpenMissing:
      return "Could not open {1}: there is no such file!";
    case Id::kOpenUnreadable:
      return "Could not open {1}: the file cannot be read!";
    case Id::kOpenLinkLoop:
      return "Could not open {1}: the symbolic links to the file lead round in a loop!";
    case Id::kOpenTooLarge:
      return "Could not open {1}: the file is too large for a design!";
    case Id::kOpenNotDesign:
      return "Could not open {1}: the file is damaged or is not a Sorvel design!";
    case Id::kOpenUnknownVersion:
      return "Could not open {1}: the design's version {2} is not known to this program!";
    case Id::kOpenBadField:
      return "Could not open {1}: the file is damaged (field \u201c{2}\u201d)!";
    case Id::kOpenBadHoleCount:
      return "Could not open {1}: {2} is not a possible number of tone holes!";
    case Id::kOpenBadFirstNote:
      return "Could not open {1}: {2} is not a possible first note of the frequency list!";
    case Id::kSaveFolderUnwritable:
      return "Could not save {1}: this folder cannot be written to; the previous file is "
             "unchanged!";
    case Id::kSaveDiskFull:
      return "Could not save {1}: there is no room left on the disk; the previous file is "
             "unchanged!";
    case Id::kSaveFileReadOnly:
      return "Could not save {1}: the file is read-only; the previous file is unchanged!";
    case Id::kSaveNotAFile:
      return "Could not save {1}: that name is a folder or a device, not a file; the previous "
             "file is unchanged!";
    case Id::kSaveDiskReadOnly:
      return "Could not save {1}: the disk is read-only; the previous file is unchanged!";
    case Id::kSaveNoFolder:
      return "Could not save {1}: there is no such folder; the previous file is unchanged!";
    case Id::kSaveWriteFailed:
      return "Could not save {1}: writing to the disk failed; the previous file is unchanged!";
    case Id::kSaveFileInUse:
      return "Could not save {1}: another program has the file open; the previous file is "
             "unchanged!";
  }
  return "";
}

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
  }
  return Id::kSaveWriteFailed;
}

std::string Said(Id id, const std::vector<std::string>& arguments = {}) {
  return FillPattern(DesignFilePattern(id, CurrentLanguage()), arguments);
}

}  // namespace

const char* DesignFilePattern(DesignFileTextId id, Language language) {
  return language == Language::kEnglish ? English(id) : Russian(id);
}

std::string NamedDesign(const std::string& fileName) {
  return Said(Id::kNamedDesign, {fileName});
}

std::string LastDesignName() {
  return Said(Id::kLastDesign);
}

std::string OpenFailureText(const std::string& design, const DesignFileProblem& problem) {
  return Said(OpenTextOf(problem.kind), {design, problem.detail});
}

std::string SaveFailureText(const std::string& design, DesignSaveProblem problem) {
  return Said(SaveTextOf(problem), {design});
}

std::string NoLastDesignText() {
  return Said(Id::kNoLastDesign);
}

std::string UnsavedChangesQuestion(const std::string& fileName) {
  return Said(Id::kUnsavedChanges, {fileName});
}

}  // namespace sorvel

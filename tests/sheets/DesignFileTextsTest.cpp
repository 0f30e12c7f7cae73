// The design file's messages in each language: every text in Russian exactly as the window has
// shown it, every one in English, and the messages worded whole in the language chosen, the
// design named in the same language as the sentence around it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sheets/file/DesignFile.h"
#include "testing/ScopedWording.h"
#include "tests/sheets/CatalogueChecks.h"

namespace sorvel {
namespace {

using F = DesignFileTextId;

TEST(DesignFileCatalogue, RussianIsWhatTheWindowHasAlwaysSaid) {
  const std::string design = "проект «x.sorvel»";
  testing::ExpectRussianTexts<F>(
      kDesignFileTextIdCount, DesignFilePattern,
      {
          {F::kNamedDesign, {"флейта.sorvel"}, "проект «флейта.sorvel»"},
          {F::kLastDesign, {}, "последний проект"},
          {F::kNoLastDesign, {}, "Последнего проекта ещё нет !"},
          {F::kUnsavedChanges, {"флейта.sorvel"}, "Сохранить изменения в «флейта.sorvel»?"},
          {F::kOpenMissing, {design}, "Не удалось открыть проект «x.sorvel»: такого файла нет !"},
          {F::kOpenUnreadable,
           {design},
           "Не удалось открыть проект «x.sorvel»: файл не читается !"},
          {F::kOpenLinkLoop,
           {design},
           "Не удалось открыть проект «x.sorvel»: символьные ссылки на файл замыкаются в кольцо !"},
          {F::kOpenTooLarge,
           {design},
           "Не удалось открыть проект «x.sorvel»: файл слишком велик для проекта !"},
          {F::kOpenNotDesign,
           {"последний проект"},
           "Не удалось открыть последний проект: файл повреждён или это не проект Sorvel !"},
          {F::kOpenUnknownVersion,
           {design, "3"},
           "Не удалось открыть проект «x.sorvel»: неизвестная версия проекта 3 !"},
          {F::kOpenBadField,
           {design, "tuningSystem.scala"},
           "Не удалось открыть проект «x.sorvel»: файл повреждён (поле «tuningSystem.scala») !"},
          {F::kOpenBadHoleCount,
           {design, "12"},
           "Не удалось открыть проект «x.sorvel»: неверное количество тоновых отверстий 12 !"},
          {F::kOpenBadFirstNote,
           {design, "70"},
           "Не удалось открыть проект «x.sorvel»: неверная первая нота списка частот 70 !"},
          {F::kSaveFolderUnwritable,
           {design},
           "Не удалось сохранить проект «x.sorvel»: запись в эту папку невозможна, прежний файл "
           "не изменён !"},
          {F::kSaveDiskFull,
           {design},
           "Не удалось сохранить проект «x.sorvel»: на диске нет места, прежний файл не изменён !"},
          {F::kSaveFileReadOnly,
           {design},
           "Не удалось сохранить проект «x.sorvel»: файл только для чтения, прежний файл не "
           "изменён !"},
          {F::kSaveNotAFile,
           {design},
           "Не удалось сохранить проект «x.sorvel»: под этим именем не файл, а папка или "
           "устройство, прежний файл не изменён !"},
          {F::kSaveDiskReadOnly,
           {design},
           "Не удалось сохранить проект «x.sorvel»: диск только для чтения, прежний файл не "
           "изменён !"},
          {F::kSaveNoFolder,
           {design},
           "Не удалось сохранить проект «x.sorvel»: такой папки нет, прежний файл не изменён !"},
          {F::kSaveWriteFailed,
           {design},
           "Не удалось сохранить проект «x.sorvel»: ошибка записи на диск, прежний файл не "
           "изменён !"},
          {F::kSaveFileInUse,
           {design},
           "Не удалось сохранить проект «x.sorvel»: файл открыт в другой программе, прежний "
           "файл не изменён !"},
          {F::kNamedFile, {"x.pdf"}, "файл «x.pdf»"},
          {F::kReplacedOnDisk,
           {"x.sorvel"},
           "Файл «x.sorvel» изменён на диске другой программой после того, как его открыли или "
           "сохранили здесь. Записать проект поверх него?"},
          {F::kSaveTooLarge,
           {design},
           "Не удалось сохранить проект «x.sorvel»: проект больше 1 МБ и не открылся бы снова, "
           "прежний файл не изменён !"},
      });
}

TEST(DesignFileCatalogue, EveryTextHasItsEnglish) {
  testing::ExpectEveryEnglishText<F>(kDesignFileTextIdCount, DesignFilePattern);
}

// Each problem of opening, and of saving, has its own sentence: no two share one, so that
// neither language tells the maker one problem for another.
TEST(DesignFileCatalogue, EveryProblemHasItsOwnSentence) {
  const Language english = Language::kEnglish;
  std::set<std::string> open;
  for (int kind = DesignFileProblem::kMissing; kind <= DesignFileProblem::kBadFirstNote; ++kind) {
    open.insert(OpenFailureText("D", {static_cast<DesignFileProblem::Kind>(kind), "x"}, english));
  }
  EXPECT_EQ(open.size(), 9u);
  std::set<std::string> save;
  for (int problem = 0; problem <= static_cast<int>(DesignSaveProblem::kWriteFailed); ++problem) {
    save.insert(SaveFailureText("D", static_cast<DesignSaveProblem>(problem), english));
  }
  EXPECT_EQ(save.size(), 7u);
  // Windows' own problem, a file another program holds, comes after the others.
  save.insert(SaveFailureText("D", DesignSaveProblem::kFileInUse, english));
  EXPECT_EQ(save.size(), 8u);
  // A design too large to be opened again, refused before the disk is touched.
  save.insert(SaveFailureText("D", DesignSaveProblem::kTooLarge, english));
  EXPECT_EQ(save.size(), 9u);
}

TEST(DesignFileInEnglish, MessagesNameTheDesignInEnglish) {
  const Language english = Language::kEnglish;
  EXPECT_EQ(OpenFailureText(NamedDesign("flute.sorvel", english),
                            {DesignFileProblem::kBadField, "bore"}, english),
            "Could not open the design \u201cflute.sorvel\u201d: the file is damaged (field "
            "\u201cbore\u201d)!");
  EXPECT_EQ(OpenFailureText(LastDesignName(english), {DesignFileProblem::kNotDesign, ""}, english),
            "Could not open the last design: the file is damaged or is not a Sorvel design!");
  EXPECT_EQ(
      SaveFailureText(NamedDesign("x.sorvel", english), DesignSaveProblem::kDiskFull, english),
      "Could not save the design \u201cx.sorvel\u201d: there is no room left on the disk; "
      "the previous file is unchanged!");
  EXPECT_EQ(UnsavedChangesQuestion("flute.sorvel", english),
            "Save the changes to \u201cflute.sorvel\u201d?");
  EXPECT_EQ(NoLastDesignText(english), "There is no last design yet!");
}

// A file's name is the maker's, whatever it holds: braces in it are not the catalogue's.
TEST(DesignFileInEnglish, ANameWithBracesIsKeptAsItIs) {
  const Language english = Language::kEnglish;
  EXPECT_EQ(OpenFailureText(NamedDesign("{2}.sorvel", english), {DesignFileProblem::kMissing, "x"},
                            english),
            "Could not open the design \u201c{2}.sorvel\u201d: there is no such file!");
}

}  // namespace
}  // namespace sorvel

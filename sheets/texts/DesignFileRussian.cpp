// The window's own words, as it has always shown them.
#include "sheets/texts/DesignFileTexts.h"

namespace sorvel {

// Gives the Russian wording of the design file texts, which DesignFilePattern hands out whenever
// the language is not English. {1} and {2} mean the same as in the English catalogue, so one list
// of arguments fits both. Letters and quotes stand in the source unescaped, so the file has to
// keep an encoding the compiler reads correctly.
const char* RussianDesignFilePattern(DesignFileTextId id) {
  switch (id) {
    case DesignFileTextId::kNamedDesign:
      return "проект «{1}»";
    // The wording is the header's constant, so an edit there also changes what LastDesignName
    // gives in Russian.
    case DesignFileTextId::kLastDesign:
      return kLastDesign;
    case DesignFileTextId::kNoLastDesign:
      return "Последнего проекта ещё нет !";
    case DesignFileTextId::kUnsavedChanges:
      return "Сохранить изменения в «{1}»?";
    // {1} is the object of the verb in the open and save failures, which calls for the accusative.
    // «проект», «последний проект» and «файл» look the same there as in the nominative, so the
    // ready phrases fit unchanged; a feminine noun would need another ending.
    case DesignFileTextId::kOpenMissing:
      return "Не удалось открыть {1}: такого файла нет !";
    case DesignFileTextId::kOpenUnreadable:
      return "Не удалось открыть {1}: файл не читается !";
    case DesignFileTextId::kOpenLinkLoop:
      return "Не удалось открыть {1}: символьные ссылки на файл замыкаются в кольцо !";
    case DesignFileTextId::kOpenTooLarge:
      return "Не удалось открыть {1}: файл слишком велик для проекта !";
    case DesignFileTextId::kOpenNotDesign:
      return "Не удалось открыть {1}: файл повреждён или это не проект Sorvel !";
    case DesignFileTextId::kOpenUnknownVersion:
      return "Не удалось открыть {1}: неизвестная версия проекта {2} !";
    case DesignFileTextId::kOpenBadField:
      return "Не удалось открыть {1}: файл повреждён (поле «{2}») !";
    // The number follows the noun, so no ending depends on it: 1, 2 and 12 all fit the same
    // sentence.
    case DesignFileTextId::kOpenBadHoleCount:
      return "Не удалось открыть {1}: неверное количество тоновых отверстий {2} !";
    case DesignFileTextId::kOpenBadFirstNote:
      return "Не удалось открыть {1}: неверная первая нота списка частот {2} !";
    case DesignFileTextId::kSaveFolderUnwritable:
      return "Не удалось сохранить {1}: запись в эту папку невозможна, прежний файл не изменён !";
    case DesignFileTextId::kSaveDiskFull:
      return "Не удалось сохранить {1}: на диске нет места, прежний файл не изменён !";
    case DesignFileTextId::kSaveFileReadOnly:
      return "Не удалось сохранить {1}: файл только для чтения, прежний файл не изменён !";
    case DesignFileTextId::kSaveNotAFile:
      return "Не удалось сохранить {1}: под этим именем не файл, а папка или устройство, прежний "
             "файл не изменён !";
    case DesignFileTextId::kSaveDiskReadOnly:
      return "Не удалось сохранить {1}: диск только для чтения, прежний файл не изменён !";
    case DesignFileTextId::kSaveNoFolder:
      return "Не удалось сохранить {1}: такой папки нет, прежний файл не изменён !";
    case DesignFileTextId::kSaveWriteFailed:
      return "Не удалось сохранить {1}: ошибка записи на диск, прежний файл не изменён !";
    case DesignFileTextId::kSaveFileInUse:
      return "Не удалось сохранить {1}: файл открыт в другой программе, прежний файл не "
             "изменён !";
    case DesignFileTextId::kReplacedOnDisk:
      return "Файл «{1}» изменён на диске другой программой после того, как его открыли или "
             "сохранили здесь. Записать проект поверх него?";
    case DesignFileTextId::kNamedFile:
      return "файл «{1}»";
    case DesignFileTextId::kSaveTooLarge:
      return "Не удалось сохранить {1}: проект больше 1 МБ и не открылся бы снова, прежний файл "
             "не изменён !";
  }
  // The switch returns for each enumerator; an empty text is left for a value outside them.
  return "";
}

}  // namespace sorvel

// The same texts for makers who read English, in English order.
#include "sheets/texts/DesignFileTexts.h"

namespace sorvel {

// Gives the English wording for opening, saving and naming a design file. DesignFilePattern calls
// it when the language is English, and Said then fills {1} and {2}. Phrases such as kNamedDesign
// are filled first and go into the failure sentences as {1}. The results are string literals, so
// the pointer stays valid for the whole run and must not be freed.
const char* EnglishDesignFilePattern(DesignFileTextId id) {
  switch (id) {
    case DesignFileTextId::kNamedDesign:
      return "the design \u201c{1}\u201d";
    // Lower case, because it lands in the middle of a sentence: “Could not open the last design:
    // there is no such file!”
    case DesignFileTextId::kLastDesign:
      return "the last design";
    case DesignFileTextId::kNoLastDesign:
      return "There is no last design yet!";
    // Puts its own quotes round {1}, so it takes the bare file name; the phrase from NamedDesign
    // would bring “the design” inside the quotes.
    case DesignFileTextId::kUnsavedChanges:
      return "Save the changes to \u201c{1}\u201d?";
    case DesignFileTextId::kOpenMissing:
      return "Could not open {1}: there is no such file!";
    case DesignFileTextId::kOpenUnreadable:
      return "Could not open {1}: the file cannot be read!";
    case DesignFileTextId::kOpenLinkLoop:
      return "Could not open {1}: the symbolic links to the file lead round in a loop!";
    case DesignFileTextId::kOpenTooLarge:
      return "Could not open {1}: the file is too large for a design!";
    case DesignFileTextId::kOpenNotDesign:
      return "Could not open {1}: the file is damaged or is not a Sorvel design!";
    case DesignFileTextId::kOpenUnknownVersion:
      return "Could not open {1}: the design's version {2} is not known to this program!";
    case DesignFileTextId::kOpenBadField:
      return "Could not open {1}: the file is damaged (field \u201c{2}\u201d)!";
    case DesignFileTextId::kOpenBadHoleCount:
      return "Could not open {1}: {2} is not a possible number of tone holes!";
    case DesignFileTextId::kOpenBadFirstNote:
      return "Could not open {1}: {2} is not a possible first note of the frequency list!";
    // This and the other save failures tell the maker that the previous file is unchanged, so a
    // save that reports one of them must not have touched it.
    case DesignFileTextId::kSaveFolderUnwritable:
      return "Could not save {1}: this folder cannot be written to; the previous file is "
             "unchanged!";
    case DesignFileTextId::kSaveDiskFull:
      return "Could not save {1}: there is no room left on the disk; the previous file is "
             "unchanged!";
    case DesignFileTextId::kSaveFileReadOnly:
      return "Could not save {1}: the file is read-only; the previous file is unchanged!";
    case DesignFileTextId::kSaveNotAFile:
      return "Could not save {1}: that name is a folder or a device, not a file; the previous "
             "file is unchanged!";
    case DesignFileTextId::kSaveDiskReadOnly:
      return "Could not save {1}: the disk is read-only; the previous file is unchanged!";
    case DesignFileTextId::kSaveNoFolder:
      return "Could not save {1}: there is no such folder; the previous file is unchanged!";
    case DesignFileTextId::kSaveWriteFailed:
      return "Could not save {1}: writing to the disk failed; the previous file is unchanged!";
    case DesignFileTextId::kSaveFileInUse:
      return "Could not save {1}: another program has the file open; the previous file is "
             "unchanged!";
    case DesignFileTextId::kReplacedOnDisk:
      return "The file \u201c{1}\u201d has been changed on the disk by another program since it "
             "was opened or saved here. Save the design over it?";
    case DesignFileTextId::kNamedFile:
      return "the file \u201c{1}\u201d";
    // The limit is written into the text, not passed as an argument, so a new limit means changing
    // this line and its Russian counterpart.
    case DesignFileTextId::kSaveTooLarge:
      return "Could not save {1}: the design is larger than 1 MB and could not be opened again; "
             "the previous file is unchanged!";
  }
  // Reached only by a value that is none of the enumerators, such as a number cast to the type.
  return "";
}

}  // namespace sorvel

// The maker's choices that outlive a run: the language, the unit of length, the designs
// opened or saved of late, and where each window beside the pages stood and how large it was.
//
// They are kept in the program's settings file in the user's configuration folder; a file
// that is missing or holds something else gives the defaults, Russian and millimetres,
// whatever the system's own language is.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

Language KeptLanguage();
void KeepLanguage(Language language);

LengthUnit KeptUnit();
void KeepUnit(LengthUnit unit);

// The design files opened or saved last, the latest first, at most kRecentDesignCount of them.
inline constexpr int kRecentDesignCount = 10;
QStringList KeptRecentDesigns();
void KeepRecentDesigns(const QStringList& paths);
// `path` opened or saved just now: first in the list, once, the oldest beyond the count dropped.
void KeepRecentDesign(const QString& path);
// A file no longer there comes off the list.
void ForgetRecentDesign(const QString& path);

// Where a window beside the pages (named by its objectName) last stood, frame excluded, and
// the name of the screen it stood on; false where it was never kept.
struct KeptPlace {
  QRect geometry;
  QString screen;
};
bool KeptWindowPlace(const QString& window, KeptPlace& place);
void KeepWindowPlace(const QString& window, const KeptPlace& place);

// Where the settings file is kept: the user's configuration folder while `folder` is empty,
// else `folder` (a test's own, so that the maker's choices are never touched).
void KeepChoicesIn(const QString& folder);

// The names the settings file and `sorvel --language` use: "ru", "en".
const char* LanguageCode(Language language);
bool LanguageFromCode(const QString& code, Language& language);

}  // namespace sorvel

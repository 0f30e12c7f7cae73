// The maker's choices that outlive a run: the language and the unit of length.
//
// They are kept in the program's settings file in the user's configuration folder; a file
// that is missing or holds something else gives the defaults, Russian and millimetres,
// whatever the system's own language is.
#pragma once

#include <QString>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"

namespace sorvel {

Language KeptLanguage();
void KeepLanguage(Language language);

LengthUnit KeptUnit();
void KeepUnit(LengthUnit unit);

// The names the settings file and `sorvel --language` use: "ru", "en".
const char* LanguageCode(Language language);
bool LanguageFromCode(const QString& code, Language& language);

}  // namespace sorvel

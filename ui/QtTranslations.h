// Qt's own dialogs in the window's language.
//
// The window's texts are Russian, written into the program; the dialogs Qt brings (choosing
// a file, printing, the buttons of its own boxes) take their words from Qt's translations,
// which Debian ships in qt6-translations-l10n.
#pragma once

class QTranslator;

namespace sorvel {

// Loads Qt's Russian translation from Qt's translations folder and installs it in the
// application; the translator is the application's child. Nothing is installed, and nullptr
// returned, when the translation is not there: Qt's dialogs then stay in English.
QTranslator* InstallQtTranslations();

}  // namespace sorvel

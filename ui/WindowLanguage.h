// The language the windows speak and the unit they measure in, and texts that follow both.
//
// Russian is the window's own language, written into the program; English comes from the
// Qt Linguist catalogues built into the program (ui/translations/*.ts) for the Qt layer and
// from the sheets' catalogues (sheets/texts/Messages.h) for everything the pages' logic words.
// The maker's choice is kept here as one Spoken (WindowSpoken), which the windows hand to the
// sheets wherever a text is worded. Switching installs or removes the catalogues, tells the
// sheets, and then every text that follows the language is set again, in every open window,
// with nothing the maker typed lost.
#pragma once

#include <QObject>

#include <functional>

#include "sheets/numbers/LengthUnits.h"
#include "sheets/texts/Messages.h"
#include "sheets/texts/Spoken.h"

namespace sorvel {

// Tells who follows the language or the unit that it has changed; the one instance lives as
// long as the application.
class WordingSignals : public QObject {
  Q_OBJECT

 public:
  static WordingSignals& Instance();

 signals:
  void LanguageChanged();
  void UnitChanged();
};

// Whose words Qt's own dialogs (choosing a file, printing, the buttons of its boxes) take:
// Qt's translation into the window's language, or Qt's own English whatever the language
// (the window tests, which answer Qt's boxes by their English buttons).
enum class QtDialogWords { kWindowsLanguage, kQtsOwn };

// Speaks `language` from now on: the sheets word their messages in it, the window's own
// catalogues and Qt's translations for its dialogs are installed for it, and every text that
// follows the language is set again before this returns.
void SpeakLanguage(Language language, QtDialogWords dialogs = QtDialogWords::kWindowsLanguage);
Language SpokenLanguage();

// The one value of what the windows speak, as the maker chose it in the corner menu (or the
// command line, or the choice kept from the last session): handed to the sheets by whoever
// asks them to word a text.
const Spoken& WindowSpoken();

// Measures in `unit` beyond the pages from now on; every text that follows the unit is set
// again before this returns.
void MeasureIn(LengthUnit unit);

// Calls `setTexts` now, and again after every change of language, for as long as `owner`
// lives. The texts a control shows are set in one place, so that switching never leaves one
// in the old language.
void FollowLanguage(QObject* owner, const std::function<void()>& setTexts);

// Calls `setTexts` after every change of the unit, for as long as `owner` lives (not now: a
// window writes its lengths when it is filled).
void FollowUnit(QObject* owner, const std::function<void()>& setTexts);

}  // namespace sorvel

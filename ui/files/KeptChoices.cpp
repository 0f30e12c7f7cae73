/*
 * Keeps the maker's choices in an INI file and reads them back. Every call makes its own QSettings
 * through KeptSettings, and what it set goes to the file at the latest when that object is
 * destroyed. The folder is state shared by all of them, so KeepChoicesIn has to come before the
 * first call that should use another one.
 */
#include "ui/files/KeptChoices.h"

#include <QSettings>
#include <QStandardPaths>

namespace sorvel {

namespace {

constexpr char kLanguageKey[] = "language";
constexpr char kUnitKey[] = "units";
constexpr char kInches[] = "in";
constexpr char kMillimetres[] = "mm";
constexpr char kRecentDesignsKey[] = "recentDesigns";
constexpr char kWindowsGroup[] = "windows";

QString& ChoicesFolder() {
  static QString folder;
  return folder;
}

QSettings KeptSettings() {
  const QString folder = ChoicesFolder().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                             : ChoicesFolder();
  // A QSettings can be neither copied nor moved; returned unnamed, it is built right in the
  // caller's place, which a named local would not allow.
  return QSettings(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
}

}  // namespace

const char* LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "ru";
}

// An unknown code leaves `language` as it was, which is how KeptLanguage keeps its default. Case
// counts: "EN" is unknown.
bool LanguageFromCode(const QString& code, Language& language) {
  if (code == QLatin1String("en")) {
    language = Language::kEnglish;
    return true;
  }
  if (code == QLatin1String("ru")) {
    language = Language::kRussian;
    return true;
  }
  return false;
}

Language KeptLanguage() {
  Language language = Language::kRussian;
  LanguageFromCode(KeptSettings().value(QString::fromLatin1(kLanguageKey)).toString(), language);
  return language;
}

void KeepLanguage(Language language) {
  KeptSettings().setValue(QString::fromLatin1(kLanguageKey),
                          QString::fromLatin1(LanguageCode(language)));
}

LengthUnit KeptUnit() {
  return KeptSettings().value(QString::fromLatin1(kUnitKey)).toString() == QLatin1String(kInches)
             ? LengthUnit::kInches
             : LengthUnit::kMillimetres;
}

void KeepUnit(LengthUnit unit) {
  KeptSettings().setValue(
      QString::fromLatin1(kUnitKey),
      QString::fromLatin1(unit == LengthUnit::kInches ? kInches : kMillimetres));
}

QStringList KeptRecentDesigns() {
  QStringList paths = KeptSettings().value(QString::fromLatin1(kRecentDesignsKey)).toStringList();
  // Cleaned before it is cut, so that empty and repeated entries take no places: twelve paths with
  // three repeats come back as nine.
  paths.removeAll(QString());
  paths.removeDuplicates();
  // A settings file written by hand may hold more than the menu shows.
  return paths.mid(0, kRecentDesignCount);
}

void KeepRecentDesigns(const QStringList& paths) {
  KeptSettings().setValue(QString::fromLatin1(kRecentDesignsKey), paths.mid(0, kRecentDesignCount));
}

// With A, B, C kept, opening B gives B, A, C. Paths are compared as text, so one file spelled two
// ways takes two places.
void KeepRecentDesign(const QString& path) {
  QStringList paths = KeptRecentDesigns();
  paths.removeAll(path);
  paths.prepend(path);
  KeepRecentDesigns(paths);
}

void ForgetRecentDesign(const QString& path) {
  QStringList paths = KeptRecentDesigns();
  paths.removeAll(path);
  KeepRecentDesigns(paths);
}

// The nested groups make keys such as windows/<window>/geometry, so KeepWindowPlace must open the
// same two in the same order. `place` is untouched when this returns false; a missing key gives a
// null rectangle, which isValid refuses.
bool KeptWindowPlace(const QString& window, KeptPlace& place) {
  QSettings settings = KeptSettings();
  settings.beginGroup(QString::fromLatin1(kWindowsGroup));
  settings.beginGroup(window);
  const QRect geometry = settings.value(QStringLiteral("geometry")).toRect();
  // A settings file written by hand may hold a size no window can have.
  if (!geometry.isValid() || geometry.width() > 100000 || geometry.height() > 100000) {
    return false;
  }
  place.geometry = geometry;
  place.screen = settings.value(QStringLiteral("screen")).toString();
  return true;
}

void KeepWindowPlace(const QString& window, const KeptPlace& place) {
  QSettings settings = KeptSettings();
  settings.beginGroup(QString::fromLatin1(kWindowsGroup));
  settings.beginGroup(window);
  settings.setValue(QStringLiteral("geometry"), place.geometry);
  settings.setValue(QStringLiteral("screen"), place.screen);
}

void KeepChoicesIn(const QString& folder) {
  ChoicesFolder() = folder;
}

}  // namespace sorvel

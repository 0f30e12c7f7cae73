#include "ui/WindowLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

#include <vector>

#include "ui/QtTranslations.h"

namespace sorvel {

namespace {

// The window's own English catalogues, one per group of windows, as ui/CMakeLists.txt builds
// them into the program.
constexpr char kCataloguesFolder[] = ":/i18n";
constexpr char kEnglishCatalogues[] = "sorvel_*_en.qm";

struct InstalledCatalogues {
  // The application's children: gone with it, should an application end and another start.
  std::vector<QPointer<QTranslator>> translators;

  void RemoveAll() {
    for (const QPointer<QTranslator>& translator : translators) {
      if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
      }
    }
    translators.clear();
  }

  void Install(QTranslator* translator) {
    if (translator != nullptr) {
      translators.push_back(translator);
    }
  }
};

// Set only by SpeakLanguage and MeasureIn, from the window's thread.
Spoken& ChosenSpoken() {
  static Spoken spoken;
  return spoken;
}

InstalledCatalogues& Installed() {
  static InstalledCatalogues installed;
  return installed;
}

}  // namespace

WordingSignals& WordingSignals::Instance() {
  static WordingSignals instance;
  return instance;
}

const Spoken& WindowSpoken() {
  return ChosenSpoken();
}

void SpeakLanguage(Language language, QtDialogWords dialogs) {
  ChosenSpoken().language = language;
  if (QCoreApplication::instance() != nullptr) {
    InstalledCatalogues& installed = Installed();
    installed.RemoveAll();
    if (language == Language::kEnglish) {
      const QDir folder(QString::fromLatin1(kCataloguesFolder),
                        QString::fromLatin1(kEnglishCatalogues), QDir::Name, QDir::Files);
      for (const QString& name : folder.entryList()) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(folder.filePath(name)) &&
            QCoreApplication::installTranslator(translator)) {
          installed.Install(translator);
        } else {
          delete translator;
        }
      }
    } else if (dialogs == QtDialogWords::kWindowsLanguage) {
      // Qt's dialogs in Russian; in English they speak Qt's own words.
      installed.Install(InstallQtTranslations());
    }
  }
  emit WordingSignals::Instance().LanguageChanged();
}

Language SpokenLanguage() {
  return ChosenSpoken().language;
}

void MeasureIn(LengthUnit unit) {
  ChosenSpoken().unit = unit;
  emit WordingSignals::Instance().UnitChanged();
}

void FollowLanguage(QObject* owner, const std::function<void()>& setTexts) {
  QObject::connect(&WordingSignals::Instance(), &WordingSignals::LanguageChanged, owner, setTexts);
  setTexts();
}

void FollowUnit(QObject* owner, const std::function<void()>& setTexts) {
  QObject::connect(&WordingSignals::Instance(), &WordingSignals::UnitChanged, owner, setTexts);
}

}  // namespace sorvel

#include "ui/files/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <vector>

#include "ui/files/KeptChoices.h"
#include "ui/pages/AboutSettings.h"

namespace sorvel {

namespace {

constexpr char kLanguageOption[] = "language";

const char* const kInformationOptions[] = {"-h", "--help", "-?", "--help-all", "-v", "--version"};

}  // namespace

bool AsksOnlyForInformation(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      return false;
    }
    // The language's value is the option's, whatever it reads as: "--language -h" asks for a
    // language "-h" (found by the command line's fuzzer, which then printed nothing at all).
    if (std::strcmp(argv[i], "--language") == 0) {
      ++i;
      continue;
    }
    for (const char* option : kInformationOptions) {
      if (std::strcmp(argv[i], option) == 0) {
        return true;
      }
    }
  }
  return false;
}

StartRequest ReadCommandLine(int argc, const char* const* argv) {
  return ReadCommandLine(ArgvArguments(argc, argv));
}

StartRequest ReadCommandLine(const std::vector<ProgramArgument>& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Sorvel — расчёт положения отверстия свистка и тоновых отверстий флейты."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption language(
      QStringList{QString::fromLatin1(kLanguageOption)},
      QCoreApplication::translate("CommandLine",
                                  "Язык окна на этот запуск: ru (русский) или en (английский)."),
      QStringLiteral("ru|en"));
  parser.addOption(language);
  parser.addPositionalArgument(
      QCoreApplication::translate("CommandLine", "ФАЙЛ"),
      QCoreApplication::translate("CommandLine", "Проект (*.sorvel), открываемый при запуске."),
      QCoreApplication::translate("CommandLine", "[ФАЙЛ]"));

  StartRequest request;
  QStringList texts;
  for (const ProgramArgument& argument : arguments) {
    texts << argument.text;
  }
  const auto argc = static_cast<qsizetype>(arguments.size());
  if (!parser.parse(texts)) {
    request.exitNow = true;
    request.exitCode = 2;
    request.output = parser.errorText() + QLatin1Char('\n');
    return request;
  }
  // "EN" and "Ru" are the languages of "en" and "ru": a code is taken whatever its case. One
  // this program does not speak is refused only once the help and the version, which ask for
  // no window, have been answered in the language the window would speak.
  bool languageKnown = true;
  if (parser.isSet(language)) {
    Language chosen = Language::kRussian;
    languageKnown = LanguageFromCode(parser.value(language).toLower(), chosen);
    if (languageKnown) {
      request.language = chosen;
    }
  }
  // Qt's parser knows "--help-all" (the help with Qt's own options) but leaves it to the
  // program: read alone it started nothing and printed nothing.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    request.exitNow = true;
    request.output = parser.helpText();
    return request;
  }
  if (parser.isSet(version)) {
    request.exitNow = true;
    request.output = QString::fromUtf8(about::kProgramNameLine) + QLatin1Char('\n');
    return request;
  }
  if (!languageKnown) {
    request.exitNow = true;
    request.exitCode = 2;
    request.output =
        QCoreApplication::translate("CommandLine", "Нет такого языка: «%1»; можно ru или en.\n")
            .arg(parser.value(language));
    return request;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    request.exitNow = true;
    request.exitCode = 2;
    request.output =
        QCoreApplication::translate("CommandLine",
                                    "Можно открыть только один проект, а названо проектов: %1.\n")
            .arg(files.size());
    return request;
  }
  if (files.size() == 1) {
    // The parser gives the name back as text; the name is the argument that reads as it,
    // the first one after the options ("--" ends them, and anything after it is a name).
    bool optionsEnded = false;
    for (qsizetype i = 1; i < argc; ++i) {
      if (!optionsEnded && texts[i] == QLatin1String("--")) {
        optionsEnded = true;
        continue;
      }
      // The language's value is the option's, not a name.
      if (!optionsEnded && texts[i] == QLatin1String("--") + QLatin1String(kLanguageOption)) {
        ++i;
        continue;
      }
      if ((optionsEnded || !texts[i].startsWith(QLatin1Char('-')) ||
           texts[i] == QLatin1String("-")) &&
          texts[i] == files.front()) {
        request.designFile = arguments[static_cast<std::size_t>(i)].fileName;
        break;
      }
    }
  }
  return request;
}

}  // namespace sorvel

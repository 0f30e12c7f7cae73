// The command line as a maker types it in a terminal: help and the version without a desktop,
// a wrong option refused before any window opens, and the design's name kept byte for byte.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/files/CommandLine.h"

namespace sorvel {
namespace {

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the program itself; a program that opened a window instead of answering would not end,
// and is stopped.
std::optional<Finished> RunProgram(const QStringList& arguments, bool withScreen) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (withScreen) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  // No language kept from a maker's own runs: the program starts as it does for a new user.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent/sorvel-test"));
  program.setProcessEnvironment(environment);
  program.start(QString::fromUtf8(SORVEL_PROGRAM), arguments);
  if (!program.waitForFinished(30000)) {
    program.kill();
    program.waitForFinished();
    return std::nullopt;
  }
  return Finished{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                  QString::fromUtf8(program.readAllStandardError())};
}

TEST(CommandLineTest, HelpIsAnsweredInATerminalWithNoDesktop) {
  const auto answer = RunProgram({QStringLiteral("--help")}, false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->exitCode, 0) << answer->err.toStdString();
  for (const char* shown : {"--help", "--version", "ФАЙЛ", "*.sorvel"}) {
    EXPECT_TRUE(answer->out.contains(QString::fromUtf8(shown))) << shown;
  }
  // Qt's own words for its options come from Qt's Russian translation, as its dialogs do.
  EXPECT_TRUE(answer->out.contains(QString::fromUtf8("Параметры"))) << answer->out.toStdString();
}

TEST(CommandLineTest, VersionIsTheAboutPagesLine) {
  const auto answer = RunProgram({QStringLiteral("--version")}, false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->exitCode, 0);
  EXPECT_EQ(answer->out, QStringLiteral("Sorvel 1.2\n"));
}

TEST(CommandLineTest, AWrongOptionIsRefusedBeforeAnyWindow) {
  const auto answer = RunProgram({QStringLiteral("--no-such-option")}, true);
  ASSERT_TRUE(answer) << "the window opened instead of refusing the option";
  EXPECT_EQ(answer->exitCode, 2);
  EXPECT_TRUE(answer->err.contains(QStringLiteral("no-such-option"))) << answer->err.toStdString();
}

TEST(CommandLineTest, HelpInEnglishForOneRun) {
  const auto answer = RunProgram(
      {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}, false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->exitCode, 0) << answer->err.toStdString();
  for (const char* shown : {"--language", "FILE", "*.sorvel", "Options:"}) {
    EXPECT_TRUE(answer->out.contains(QString::fromUtf8(shown)))
        << shown << answer->out.toStdString();
  }
}

// The name a terminal, a desktop or Explorer gives on the command line reaches the file: on
// Windows argv has a Cyrillic or Greek name in the ANSI code page of a Western setting as
// question marks. Read as the program reads it, by a program that starts as it does.
TEST(CommandLineTest, AFileNamedInAnyAlphabetIsFound) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString name = QString::fromUtf8("флейта ёлка λ.sorvel");
  const QString path = QDir(folder.path()).filePath(name);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QProcess probe;
  probe.start(QString::fromUtf8(SORVEL_ARGUMENT_PROBE), {QStringLiteral("--"), path});
  ASSERT_TRUE(probe.waitForFinished(30000));
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  // Windows ends the probe's lines in a carriage return and a line feed.
  const QStringList lines =
      QString::fromUtf8(probe.readAllStandardOutput()).remove('\r').split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("found"));
  EXPECT_EQ(lines[1], path);
}

// Only help and the version are answered without a window. "--language -h --language en"
// was taken for help by the program's first look, and then answered nothing (found by the
// command line's fuzzer): the language's value is no option.
TEST(CommandLineTest, OnlyHelpAndTheVersionAreAnsweredWithoutAWindow) {
  struct Line {
    std::vector<const char*> argv;
    bool information;
  };
  const Line lines[] = {
      {{"sorvel", "-h"}, true},
      {{"sorvel", "--help-all"}, true},
      {{"sorvel", "--language", "en", "--version"}, true},
      {{"sorvel", "--language", "-h", "--language", "en"}, false},
      {{"sorvel", "--", "--help"}, false},
      {{"sorvel", "a.sorvel"}, false},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.argv.back());
    EXPECT_EQ(AsksOnlyForInformation(static_cast<int>(line.argv.size()), line.argv.data()),
              line.information);
  }
}

// `--help --language xx` used to answer that there is no language "xx".
TEST(CommandLineTest, HelpBesideAnUnknownLanguageIsTheHelp) {
  const auto answer = RunProgram(
      {QStringLiteral("--help"), QStringLiteral("--language"), QStringLiteral("xx")}, false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->exitCode, 0) << answer->err.toStdString();
  EXPECT_TRUE(answer->out.contains(QStringLiteral("--language"))) << answer->out.toStdString();
  EXPECT_TRUE(answer->out.contains(QString::fromUtf8("ФАЙЛ"))) << answer->out.toStdString();
}

TEST(CommandLineTest, AnUnknownLanguageIsRefusedBeforeAnyWindow) {
  const auto answer = RunProgram({QStringLiteral("--language"), QStringLiteral("de")}, true);
  ASSERT_TRUE(answer) << "the window opened instead of refusing the language";
  EXPECT_EQ(answer->exitCode, 2);
  EXPECT_TRUE(answer->err.contains(QStringLiteral("de"))) << answer->err.toStdString();
}

struct NamedOnTheLine {
  std::vector<QByteArray> argv;
  bool exitNow;
  int exitCode;
  std::optional<QByteArray> designFile;
  std::optional<Language> language = std::nullopt;
};

class CommandLineArguments : public testing::TestWithParam<NamedOnTheLine> {};

TEST_P(CommandLineArguments, NameTheDesignToOpen) {
  const NamedOnTheLine& line = GetParam();
  std::vector<const char*> argv;
  for (const QByteArray& argument : line.argv) {
    argv.push_back(argument.constData());
  }
  const StartRequest request = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(request.exitNow, line.exitNow) << request.output.toStdString();
  EXPECT_EQ(request.exitCode, line.exitCode);
  // The table writes each name as argv's bytes.
  std::optional<std::filesystem::path> expected;
  if (line.designFile) {
#ifdef _WIN32
    if (std::any_of(line.designFile->begin(), line.designFile->end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      GTEST_SKIP() << "argv's bytes are in the ANSI code page on Windows, and name no file there; "
                      "CommandLineTest.AFileNamedInAnyAlphabetIsFound names one as Windows does";
    }
#endif
    expected = std::filesystem::path(line.designFile->toStdString());
  }
  EXPECT_EQ(request.designFile, expected);
  EXPECT_EQ(request.language, line.language);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineArguments,
    testing::Values(
        NamedOnTheLine{{"sorvel"}, false, 0, std::nullopt},
        NamedOnTheLine{{"sorvel", "whistle.sorvel"}, false, 0, QByteArray("whistle.sorvel")},
        // Before, the first argument was always the file: "--help" was looked for on the disk.
        NamedOnTheLine{{"sorvel", "--help"}, true, 0, std::nullopt},
        // A design whose name begins with a dash is named after "--".
        NamedOnTheLine{{"sorvel", "--", "--help"}, false, 0, QByteArray("--help")},
        // A name in an older encoding reaches the file system as the bytes it was.
        NamedOnTheLine{{"sorvel", "\xf4\xeb\xe5\xe9\xf2\xe0.sorvel"},
                       false,
                       0,
                       QByteArray("\xf4\xeb\xe5\xe9\xf2\xe0.sorvel")},
        NamedOnTheLine{{"sorvel", "a.sorvel", "b.sorvel"}, true, 2, std::nullopt},
        NamedOnTheLine{{"sorvel", "-x"}, true, 2, std::nullopt},
        NamedOnTheLine{{"sorvel", "--language", "en", "a.sorvel"},
                       false,
                       0,
                       QByteArray("a.sorvel"),
                       Language::kEnglish},
        NamedOnTheLine{{"sorvel", "--language=ru"}, false, 0, std::nullopt, Language::kRussian},
        // The language's value is not taken for the design's name, even when they read alike.
        NamedOnTheLine{
            {"sorvel", "--language", "en", "en"}, false, 0, QByteArray("en"), Language::kEnglish},
        NamedOnTheLine{{"sorvel", "--language", "de"}, true, 2, std::nullopt},
        // A code in capitals was refused as no language: it is taken as typed.
        NamedOnTheLine{{"sorvel", "--language", "EN"}, false, 0, std::nullopt, Language::kEnglish},
        NamedOnTheLine{{"sorvel", "--language=Ru"}, false, 0, std::nullopt, Language::kRussian},
        // The help asked for beside a language unknown was refused for the language: it is
        // answered, in the language the window would speak.
        NamedOnTheLine{{"sorvel", "--help", "--language", "xx"}, true, 0, std::nullopt},
        // Found by the command line's fuzzer: "--help-all" answered nothing and ended at once.
        NamedOnTheLine{{"sorvel", "--help-all"}, true, 0, std::nullopt},
        // Found by it too: "-h" as the language's value asks for no help, and is no language;
        // given again, the last language counts.
        NamedOnTheLine{{"sorvel", "--language", "-h"}, true, 2, std::nullopt},
        NamedOnTheLine{{"sorvel", "--language", "-h", "--language", "EN"},
                       false,
                       0,
                       std::nullopt,
                       Language::kEnglish},
        NamedOnTheLine{{"sorvel", "--language", "xx", "--version"}, true, 0, std::nullopt}));

}  // namespace
}  // namespace sorvel

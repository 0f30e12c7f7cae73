// Sorvel: places the blowing hole and the tone holes along a flute tube. What it takes on the
// command line is told in ui/files/CommandLine.h.
#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

#include <cstdio>

#include "ui/ProgramIcon.h"
#include "ui/WindowLanguage.h"
#include "ui/files/CommandLine.h"
#include "ui/files/KeptChoices.h"
#include "ui/files/SystemText.h"
#include "ui/pages/AboutSettings.h"
#include "ui/pages/Main.h"

namespace {

int Answer(const sorvel::StartRequest& request) {
  sorvel::PrintToTerminal(request.output, request.exitCode == 0 ? stdout : stderr);
  return request.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  if (sorvel::AsksOnlyForInformation(argc, argv)) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
    // The help is written in the language the window would speak.
    const auto arguments = sorvel::ProgramArguments(argc, argv);
    const sorvel::StartRequest asked = sorvel::ReadCommandLine(arguments);
    sorvel::SpeakLanguage(asked.language.value_or(sorvel::KeptLanguage()));
    return Answer(sorvel::ReadCommandLine(arguments));
  }
  QApplication application(argc, argv);
  // The name alone, not a display name: Qt would add a display name to every caption, and
  // the error dialog is captioned "Error" and nothing else.
  QApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("org.example.Sorvel"));
  QApplication::setWindowIcon(sorvel::ProgramIcon());
  // The window is laid out to the pixel; a style with larger metrics than Fusion's would
  // cut captions off.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Qt has taken its own options out of argv by now.
  const auto arguments = sorvel::ProgramArguments(argc, argv);
  const sorvel::StartRequest request = sorvel::ReadCommandLine(arguments);
  // The window, and the file, print and colour dialogs, speak the language asked for this
  // run or else the one kept; Russian when neither names one, whatever the system speaks.
  sorvel::SpeakLanguage(request.language.value_or(sorvel::KeptLanguage()));
  sorvel::MeasureIn(sorvel::KeptUnit());
  if (request.exitNow) {
    return Answer(sorvel::ReadCommandLine(arguments));
  }
  sorvel::TMainForm MainForm;
  // A file that does not open is told of before the window shows, which then opens as it
  // always does.
  if (request.designFile) {
    MainForm.OpenDesignAtStart(*request.designFile);
  }
  MainForm.show();
  return QApplication::exec();
}

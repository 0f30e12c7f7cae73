// Sorvel: places the blowing hole and the tone holes along a flute tube.
//   sorvel            the window with nothing entered
//   sorvel FILE       the window with the design kept in FILE (*.sorvel)
#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>

#include "ui/AboutSettings.h"
#include "ui/Main.h"
#include "ui/ProgramIcon.h"
#include "ui/QtTranslations.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The name alone, not a display name: Qt would add a display name to every caption, and
  // the error dialog is captioned "Error" and nothing else.
  QApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("org.example.Sorvel"));
  QApplication::setWindowIcon(sorvel::ProgramIcon());
  // The window is laid out to the pixel; a style with larger metrics than Fusion's would
  // cut captions off.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The file, print and colour dialogs speak the window's language.
  sorvel::InstallQtTranslations();

  sorvel::TMainForm MainForm;
  // Qt has taken its own options out of argv by now. The file is opened by its name's bytes,
  // which as text would lose what is not UTF-8. A file that does not open is told of before
  // the window shows, which then opens as it always does.
  if (argc > 1) {
    MainForm.OpenDesignAtStart(QByteArray(argv[1]));
  }
  MainForm.show();
  return QApplication::exec();
}

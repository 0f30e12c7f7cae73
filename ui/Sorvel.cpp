// Sorvel: places the blowing hole and the tone holes along a flute tube.
#include <QApplication>
#include <QStyleFactory>

#include "ui/AboutSettings.h"
#include "ui/Main.h"
#include "ui/ProgramIcon.h"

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

  sorvel::TMainForm MainForm;
  MainForm.show();
  return QApplication::exec();
}

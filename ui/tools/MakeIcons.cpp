// Writes the program's icon as hicolor/<n>x<n>/apps/sorvel.png under a folder, one file for
// every size named: sorvel_make_icons <folder> <size>...
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "ui/ProgramIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size <= 0) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 2;
    }
    const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(apps) || !sorvel::DrawProgramIcon(size).save(apps + "/sorvel.png")) {
      std::fprintf(stderr, "cannot write the icon into %s\n", qPrintable(apps));
      return 1;
    }
  }
  return 0;
}

// The window tests need one QApplication for the whole run, made before the first test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>

#include "ui/pages/AboutSettings.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (CTest does so after every build) needs no window system.
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  // The window is tested as it ships, on a screen of its own whatever the desktop is.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A window that closes keeps its entries as the last design; never in the maker's own
  // data folder.
  QStandardPaths::setTestModeEnabled(true);
  return RUN_ALL_TESTS();
}

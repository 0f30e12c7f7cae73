// Qt's own dialogs speak Russian, as the window does, once the program has loaded Qt's
// translations at start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "ui/QtTranslations.h"

namespace sorvel {
namespace {

TEST(QtTranslations, QtsOwnButtonsSpeakRussian) {
  QTranslator* translator = InstallQtTranslations();
  ASSERT_NE(translator, nullptr) << "Qt's Russian translation (qt6-translations-l10n) not loaded";
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
  const QString open = buttons.button(QDialogButtonBox::Open)->text();
  // The other window tests see Qt as it is without the program's start-up.
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_EQ(cancel.toStdString(), "Отмена");
  EXPECT_EQ(open.toStdString(), "Открыть");
}

}  // namespace
}  // namespace sorvel

// A picture or a template saved is never a silent success: the window it was saved from says
// where it went, and a save that fails says nothing of the kind.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <optional>

#include "tests/ui/WindowTest.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/printing/TemplatePrinting.h"

namespace sorvel {
namespace {

class SaveConfirmationTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    WindowTest::SetUp();
  }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

TEST_F(SaveConfirmationTest, EachSavedPictureAndTemplateSaysWhereItWent) {
  EnterWorkedDesign();
  Calculate();
  Trigger("ActionShowDrawing");
  auto* drawing = form_->findChild<DrawingWindow*>();
  for (const char* name : {"рисунок.svg", "рисунок.png"}) {
    SCOPED_TRACE(name);
    const QString path = Path(QString::fromUtf8(name));
    drawing->askSavePath = [path](const QString&, const QString&) { return path; };
    drawing
        ->findChild<QAction*>(path.endsWith(QStringLiteral(".svg"))
                                  ? QStringLiteral("ActionSaveDrawingSvg")
                                  : QStringLiteral("ActionSaveDrawingPng"))
        ->trigger();
    ASSERT_TRUE(QFile::exists(path));
    auto* saved = drawing->findChild<QLabel*>(QStringLiteral("DrawingSaved"));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isVisible());
    EXPECT_EQ(saved->text(),
              QStringLiteral("Файл %1 сохранён.").arg(QDir::toNativeSeparators(path)));
  }

  const QString pdf = Path(QStringLiteral("шаблон.pdf"));
  TemplatePrinting::Of(form_.get()).askPdfTarget = [pdf](const QString&, PaperSize paper) {
    return std::optional<TemplatePrinting::PdfTarget>({pdf, paper});
  };
  BackToForm();
  Trigger("ActionExportTemplatePdf");
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(Messages().empty()) << "no box stops the maker";
  auto* note = form_->findChild<QLabel*>(QStringLiteral("SavedNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("Файл %1 сохранён.").arg(QDir::toNativeSeparators(pdf)));
}

// Printed to a PDF file, the template is a file like the exported one, and told of as it is.
TEST_F(SaveConfirmationTest, ATemplatePrintedToAFileSaysWhereItWent) {
  EnterWorkedDesign();
  Calculate();
  const QString pdf = Path(QStringLiteral("печать.pdf"));
  // As the dialog leaves the printer when the maker chooses to print to a file: Qt's own print
  // dialog on Linux, the system's on Windows, whose controls a test cannot reach.
  TemplatePrinting::Of(form_.get()).runPrintDialog = [&pdf](QPrintDialog& dialog) {
    QPrinter& printer = *dialog.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  Trigger("ActionPrintTemplate");
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(Messages().empty());
  auto* note = form_->findChild<QLabel*>(QStringLiteral("SavedNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("Файл %1 сохранён.").arg(QDir::toNativeSeparators(pdf)));
}

TEST_F(SaveConfirmationTest, AFailedPictureSaysNothingSaved) {
  EnterWorkedDesign();
  Calculate();
  Trigger("ActionShowDrawing");
  auto* drawing = form_->findChild<DrawingWindow*>();
  const QString path = Path(QStringLiteral("нет-папки/рисунок.svg"));
  drawing->askSavePath = [path](const QString&, const QString&) { return path; };
  drawing->findChild<QAction*>(QStringLiteral("ActionSaveDrawingSvg"))->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(drawing->findChild<QLabel*>(QStringLiteral("DrawingSaved"))->isVisible());
}

}  // namespace
}  // namespace sorvel

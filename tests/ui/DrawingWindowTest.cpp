// The drawing window over a calculation record: what it shows as results come and go, what it
// saves and copies, and the corner menu's drawing and template actions in the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "sheets/LayoutAvailability.h"
#include "testing/WorkedDesign.h"
#include "tests/ui/MessageRecorder.h"
#include "tests/ui/SaveDialogAnswer.h"
#include "ui/DrawingWindow.h"
#include "ui/Main.h"

namespace sorvel {
namespace {

const QString kNotCalculated =
    QString::fromUtf8("Отверстия ещё не рассчитаны: откройте страницу результатов !");
const QString kChanged = QString::fromUtf8(
    "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !");

// The darkest grey of an image: 0 where anything is drawn in black.
int Darkest(const QImage& image) {
  int darkest = 255;
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      darkest = std::min<int>(darkest, line[x]);
    }
  }
  return darkest;
}

class DrawingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawingWindow>(record_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  void Solve() { record_.RecordSolved(testing::WorkedDesign(), testing::WorkedLayout()); }

  QLabel* Note() const { return window_->findChild<QLabel*>(QStringLiteral("DrawingNote")); }
  QAction* Action(const char* name) const {
    return window_->findChild<QAction*>(QString::fromLatin1(name));
  }

  CalculationRecord record_;
  std::unique_ptr<DrawingWindow> window_;
};

TEST_F(DrawingWindowTest, IsATopLevelWindowOfItsOwn) {
  EXPECT_TRUE(window_->isWindow());
  EXPECT_EQ(window_->objectName(), QStringLiteral("DrawingWindow"));
  EXPECT_EQ(window_->windowTitle(), QString::fromUtf8("Чертёж трубы"));
  const QSize before = window_->size();
  window_->resize(before + QSize(200, 100));
  EXPECT_EQ(window_->size(), before + QSize(200, 100));
}

TEST_F(DrawingWindowTest, WithoutResultsOnlySaysWhy) {
  EXPECT_EQ(window_->Shown(), LayoutAvailability::kNone);
  EXPECT_EQ(window_->Drawing(), nullptr);
  EXPECT_TRUE(Note()->isVisible());
  EXPECT_EQ(Note()->text(), kNotCalculated);
  for (const char* name : {"ActionCopyDrawing", "ActionSaveDrawingSvg", "ActionSaveDrawingPng"}) {
    EXPECT_FALSE(Action(name)->isEnabled()) << name;
  }
  EXPECT_TRUE(window_->Picture(2.0).isNull());
}

TEST_F(DrawingWindowTest, FollowsEveryCalculation) {
  Solve();
  EXPECT_EQ(window_->Shown(), LayoutAvailability::kCurrent);
  ASSERT_NE(window_->Drawing(), nullptr);
  EXPECT_EQ(window_->Drawing()->figure.circles.size(), 7u);
  EXPECT_FALSE(Note()->isVisible());
  EXPECT_TRUE(Action("ActionSaveDrawingSvg")->isEnabled());
  auto* canvas = window_->findChild<QWidget*>(QStringLiteral("DrawingCanvas"));
  ASSERT_NE(canvas, nullptr);
  EXPECT_LT(Darkest(canvas->grab().toImage()), 64) << "the canvas shows the drawing in black";

  record_.EntriesChanged();
  EXPECT_EQ(window_->Shown(), LayoutAvailability::kOutOfDate);
  EXPECT_TRUE(Note()->isVisible());
  EXPECT_EQ(Note()->text(), kChanged);
  ASSERT_NE(window_->Drawing(), nullptr);
  const auto& texts = window_->Drawing()->figure.texts;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const TextMm& t) { return t.text == kOutOfDateDrawingNote; }));
  EXPECT_GT(Darkest(window_->Picture(3.0)), 100) << "an old layout is drawn in grey";
  EXPECT_GT(Darkest(canvas->grab().toImage()), 100);

  Solve();
  EXPECT_EQ(window_->Shown(), LayoutAvailability::kCurrent);
  EXPECT_LT(Darkest(window_->Picture(3.0)), 64);
}

TEST_F(DrawingWindowTest, SavesTrueToScaleSvgAndPng) {
  Solve();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString svg = folder.filePath(QStringLiteral("tube.svg"));
  ASSERT_TRUE(window_->SaveSvg(svg));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  const DrawnFigure& figure = window_->Drawing()->figure;
  EXPECT_NEAR(renderer.viewBoxF().width(), figure.width, 0.01);
  EXPECT_NEAR(renderer.viewBoxF().height(), figure.height, 0.01);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The outer size in millimetres, so the file opens at the tube's own size.
  EXPECT_TRUE(text.contains("mm\"")) << text.left(400).constData();

  const QString png = folder.filePath(QStringLiteral("tube.png"));
  ASSERT_TRUE(window_->SavePng(png));
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(image.width(), 2000, 1);
  EXPECT_LT(Darkest(image), 64);
}

TEST_F(DrawingWindowTest, CopiesThePictureToTheClipboard) {
  Solve();
  QApplication::clipboard()->clear();
  Action("ActionCopyDrawing")->trigger();
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_NEAR(copied.width(), 2000, 1);
}

class MainFormTemplateActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TMainForm>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  void TearDown() override { form_.reset(); }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  DrawingWindow* Drawing() const {
    return form_->findChild<DrawingWindow*>(QStringLiteral("DrawingWindow"));
  }

  testing::MessageRecorder recorder_;
  std::unique_ptr<TMainForm> form_;
};

TEST_F(MainFormTemplateActionsTest, DrawingFollowsTheWindowsCalculation) {
  Trigger("ActionShowDrawing");
  DrawingWindow* drawing = Drawing();
  ASSERT_NE(drawing, nullptr);
  EXPECT_TRUE(drawing->isVisible());
  EXPECT_TRUE(drawing->isWindow());
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kNone);

  form_->Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kCurrent);
  // A change of an entry in a sheet makes the drawing old.
  form_->Sheets().StringGrid1.SetCell(1, 1, "11");
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kOutOfDate);

  drawing->close();
  Trigger("ActionShowDrawing");
  EXPECT_EQ(Drawing(), drawing) << "the one drawing window is shown again";
  EXPECT_TRUE(drawing->isVisible());
  EXPECT_TRUE(recorder_.Messages().empty());
}

TEST_F(MainFormTemplateActionsTest, TemplateWithoutResultsSaysWhyAndPrintsNothing) {
  for (const char* action : {"ActionPrintTemplate", "ActionExportTemplatePdf"}) {
    recorder_.Clear();
    Trigger(action);
    ASSERT_EQ(recorder_.Messages().size(), 1u) << action;
    EXPECT_EQ(recorder_.Messages()[0].text, kNotCalculated) << action;
    EXPECT_EQ(recorder_.Messages()[0].icon, QMessageBox::NoIcon) << action;
  }
}

TEST_F(MainFormTemplateActionsTest, TemplateOfOutOfDateResultsSaysWhy) {
  form_->Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  form_->Sheets().StringGrid1.SetCell(1, 1, "11");
  for (const char* action : {"ActionPrintTemplate", "ActionExportTemplatePdf"}) {
    recorder_.Clear();
    Trigger(action);
    ASSERT_EQ(recorder_.Messages().size(), 1u) << action;
    EXPECT_EQ(recorder_.Messages()[0].text, kChanged) << action;
  }
}

TEST_F(MainFormTemplateActionsTest, ExportWritesTheCurrentLayoutWhereTheMakerChooses) {
  form_->Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("свисток"));
  const testing::SaveDialogAnswer answer(path);
  Trigger("ActionExportTemplatePdf");
  ASSERT_TRUE(answer.Answered()) << "no save dialog came up";
  EXPECT_TRUE(recorder_.Messages().empty());
  QFile pdf(path + QStringLiteral(".pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the name is given its .pdf";
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // Three pages for the worked whistle: "/Type /Page" once for each and once in "/Pages".
  EXPECT_EQ(bytes.count("/Type /Page"), 3 + 1);
}

}  // namespace
}  // namespace sorvel

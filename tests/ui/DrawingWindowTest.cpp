// The drawing window over a calculation record: what it shows as results come and go, what it
// saves and copies, and the corner menu's drawing and template actions in the real window:
// where their dialogs start, the paper, the print range, and exports onto a disk that fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sheets/numbers/NumberText.h"
#include "sheets/pages/LayoutAvailability.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/EnglishWindow.h"
#include "tests/ui/FullDisk.h"
#include "tests/ui/MessageRecorder.h"
#include "tests/ui/PdfReading.h"
#include "tests/ui/QtPrinters.h"
#include "ui/files/DesignFileActions.h"
#include "ui/pages/Main.h"
#include "ui/printing/DrawingWindow.h"
#include "ui/printing/TemplatePrinting.h"

namespace sorvel {
namespace {

const QString kNotCalculated =
    QString::fromUtf8("Отверстия ещё не рассчитаны: откройте страницу результатов !");
const QString kChanged = QString::fromUtf8(
    "Данные изменены после расчёта: откройте страницу результатов, чтобы пересчитать !");

QString WriteFailure(const QString& path) {
  return QString::fromUtf8("Не удалось записать файл ") + path + QStringLiteral(" !");
}

// "from top" of a row of the worked results sheet: mm from the tube's top end.
double WorkedFromTop(int row) {
  const std::string cell = testing::kWorkedResults[static_cast<std::size_t>(row)][2];
  return static_cast<double>(TextToNumber(cell.substr(0, cell.find('/'))));
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file in `folder`, hidden ones too: a failed save must leave nothing of its own there.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// An export onto a disk that fills part way, or has no room at all.
struct FullDiskCase {
  const char* name;
  const char* file;
  unsigned long long room;  // bytes a file may grow to
  bool earlierFile;         // a file of the same name is there already
};

// The earlier file is kept whatever the new one would have been.
const QByteArray kEarlierBytes = QByteArrayLiteral("the maker's earlier file, to be kept as it is");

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

// Where the extension lines cross a row of the picture of the worked tube, in pixels from the
// left: they rise from each hole's centre and from the cut, between the tube's wall
// (19 + 2 × 3 = 25 mm across) and the turned texts above them.
std::vector<double> ExtensionLines(const QImage& image, const TubeDrawing& drawing) {
  const double pixelsPerMm = image.width() / drawing.figure.width;
  const double tubeTop = drawing.frame.axisY - 25.0 / 2.0;
  const int row = static_cast<int>((tubeTop - 1.3 * drawing.frame.textHeight) * pixelsPerMm);
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> lines;
  int start = -1;
  for (int x = 0; x <= grey.width(); ++x) {
    const bool drawn = x < grey.width() && grey.constScanLine(row)[x] < 200;
    if (drawn && start < 0) {
      start = x;
    } else if (!drawn && start >= 0) {
      lines.push_back((start + x) / 2.0);
      start = -1;
    }
  }
  return lines;
}

// A saved SVG as any XML reader sees it: the sheet's size, the picture's name, and its marks.
struct SvgFile {
  QString viewBox;
  QString width;
  QString height;
  QString title;
  QStringList texts;
  std::size_t lines = 0;
  std::size_t circles = 0;
};

void ReadSvg(const QString& path, SvgFile& svg) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const QStringView name = xml.name();
    if (name == u"svg") {
      svg.viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
      svg.width = xml.attributes().value(QStringLiteral("width")).toString();
      svg.height = xml.attributes().value(QStringLiteral("height")).toString();
    } else if (name == u"title") {
      svg.title = xml.readElementText();
    } else if (name == u"text") {
      svg.texts.append(xml.readElementText());
    } else if (name == u"line") {
      ++svg.lines;
    } else if (name == u"circle") {
      ++svg.circles;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                               << xml.lineNumber();
}

// A length in millimetres as the file states it: "682.666mm".
double Millimetres(const QString& length) {
  EXPECT_TRUE(length.endsWith(QStringLiteral("mm"))) << length.toStdString();
  bool read = false;
  const double mm = length.chopped(2).toDouble(&read);
  EXPECT_TRUE(read) << length.toStdString();
  return mm;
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
  testing::MessageRecorder recorder_;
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
  SvgFile read;
  ASSERT_NO_FATAL_FAILURE(ReadSvg(svg, read));
  const DrawnFigure& figure = window_->Drawing()->figure;
  // One unit a millimetre of the figure.
  const QStringList box = read.viewBox.split(QLatin1Char(' '));
  ASSERT_EQ(box.size(), 4) << read.viewBox.toStdString();
  EXPECT_EQ(box[0].toDouble(), 0.0);
  EXPECT_EQ(box[1].toDouble(), 0.0);
  EXPECT_NEAR(box[2].toDouble(), figure.width, 0.01);
  EXPECT_NEAR(box[3].toDouble(), figure.height, 0.01);
  // The outer size in millimetres, so the file opens at the tube's own size.
  EXPECT_NEAR(Millimetres(read.width), figure.width, 0.01);
  EXPECT_NEAR(Millimetres(read.height), figure.height, 0.01);
  EXPECT_EQ(read.title, window_->windowTitle());
  // Every mark of the window's figure, and every word of it as the window shows it.
  QStringList texts;
  for (const TextMm& text : figure.texts) {
    texts.append(QString::fromStdString(text.text));
  }
  EXPECT_EQ(read.texts, texts);
  EXPECT_EQ(read.lines, figure.lines.size());
  EXPECT_EQ(read.circles, figure.circles.size());

  const QString png = folder.filePath(QStringLiteral("tube.png"));
  ASSERT_TRUE(window_->SavePng(png));
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(image.width(), 2000, 1);
  EXPECT_LT(Darkest(image), 64);
}

// A print of the PNG at its own dots per metre shows the tube at its size: from the blowing
// hole's centre to the cut is the worked sheet's 652.7 − 47.0 = 605.7 mm.
TEST_F(DrawingWindowTest, SavedPngPrintsAtTheTubesSize) {
  Solve();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString png = folder.filePath(QStringLiteral("tube.png"));
  ASSERT_TRUE(window_->SavePng(png));
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.dotsPerMeterX(), image.dotsPerMeterY());
  const double printedPixelsPerMm = image.dotsPerMeterX() / 1000.0;
  ASSERT_GT(printedPixelsPerMm, 0.0);

  const std::vector<double> lines = ExtensionLines(image, *window_->Drawing());
  ASSERT_EQ(lines.size(), 8u) << "the blowing hole, six tone holes and the cut";
  EXPECT_NEAR((lines.back() - lines.front()) / printedPixelsPerMm,
              WorkedFromTop(7) - WorkedFromTop(0), 0.5);
}

// The saved SVG drawn by another program, librsvg's rsvg-convert, at 5 pixels a millimetre
// of the size the file states: the picture has the tube's size, its marks are black, the
// extension lines stand the worked sheet's 605.7 mm apart, and an out-of-date layout is grey.
TEST_F(DrawingWindowTest, SavedSvgDrawsTheTubeAtItsSizeInAnotherProgram) {
#ifdef _WIN32
  GTEST_SKIP() << "rsvg-convert is a Linux program, which Wine does not start; the Linux build "
                  "draws the same SVG";
#endif
  const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
  if (rsvg.isEmpty()) {
    if (qEnvironmentVariable("CI") == QStringLiteral("true")) {
      FAIL() << "rsvg-convert (librsvg2-bin) is needed to draw the saved SVG";
    }
    GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed: the SVG is not drawn";
  }
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // 127 dots an inch are 5 a millimetre.
  constexpr double kPixelsPerMm = 5.0;
  const auto draw = [&](const QString& name) {
    const QString svg = folder.filePath(name + QStringLiteral(".svg"));
    const QString png = folder.filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window_->SaveSvg(svg));
    QProcess convert;
    convert.start(rsvg,
                  {QStringLiteral("--dpi-x"), QStringLiteral("127"), QStringLiteral("--dpi-y"),
                   QStringLiteral("127"), QStringLiteral("--output"), png, svg});
    EXPECT_TRUE(convert.waitForFinished(60000)) << "rsvg-convert did not finish";
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().constData();
    return QImage(png);
  };

  Solve();
  const QImage current = draw(QStringLiteral("current"));
  ASSERT_FALSE(current.isNull());
  const DrawnFigure& figure = window_->Drawing()->figure;
  EXPECT_NEAR(current.width(), figure.width * kPixelsPerMm, 1.0);
  EXPECT_NEAR(current.height(), figure.height * kPixelsPerMm, 1.0);
  EXPECT_LT(Darkest(current), 64) << "the marks are black";
  const std::vector<double> lines = ExtensionLines(current, *window_->Drawing());
  ASSERT_EQ(lines.size(), 8u) << "the blowing hole, six tone holes and the cut";
  EXPECT_NEAR((lines.back() - lines.front()) / kPixelsPerMm, WorkedFromTop(7) - WorkedFromTop(0),
              0.5);

  record_.EntriesChanged();
  const QImage old = draw(QStringLiteral("old"));
  ASSERT_FALSE(old.isNull());
  const int darkest = Darkest(old);
  EXPECT_GT(darkest, 100) << "an old layout is drawn in grey";
  EXPECT_LT(darkest, 200) << "and drawn at all";
}

TEST_F(DrawingWindowTest, SavingOntoAFullDiskKeepsTheEarlierFileAndSaysSo) {
  Solve();
  const FullDiskCase cases[] = {
      {"SvgOverAnEarlierDrawing", "свисток.svg", 1024, true},
      {"PngOverAnEarlierDrawing", "свисток.png", 1024, true},
      {"SvgOntoADiskWithNoRoom", "свисток.svg", 0, false},
      {"PngOntoADiskWithNoRoom", "свисток.png", 0, false},
  };
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromUtf8(c.file));
    if (c.earlierFile) {
      ASSERT_NO_FATAL_FAILURE(WriteAll(path, kEarlierBytes));
    }
    window_->askSavePath = [&](const QString&, const QString&) { return path; };
    recorder_.Clear();
    {
      const testing::FullDisk disk(c.room);
      SORVEL_ASSERT_DISK_FILLED(disk);
      Action(path.endsWith(QStringLiteral(".svg")) ? "ActionSaveDrawingSvg"
                                                   : "ActionSaveDrawingPng")
          ->trigger();
    }
    ASSERT_EQ(recorder_.Messages().size(), 1u);
    EXPECT_EQ(recorder_.Messages()[0].text, WriteFailure(path));
    if (c.earlierFile) {
      EXPECT_EQ(ReadAll(path), kEarlierBytes) << "the earlier file is as it was";
      EXPECT_EQ(FilesIn(folder.path()), QStringList{QString::fromUtf8(c.file)});
    } else {
      EXPECT_EQ(FilesIn(folder.path()), QStringList()) << "no empty file is left";
    }
  }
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
  TemplatePrinting& Printing() const { return TemplatePrinting::Of(form_.get()); }
  DesignFileActions* Files() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  void Solve() {
    form_->Bench().Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  }

  // Exports the template, answering the question of file and paper with `path` and `paper`
  // (nothing: the maker cancels); what the question started from is kept.
  void ExportPdf(const std::optional<QString>& path, PaperSize paper = PaperSize::kA4) {
    Printing().askPdfTarget = [this, path, paper](const QString& suggested, PaperSize offered) {
      suggestedPdf_ = suggested;
      offeredPaper_ = offered;
      return path ? std::optional<TemplatePrinting::PdfTarget>({*path, paper}) : std::nullopt;
    };
    Trigger("ActionExportTemplatePdf");
  }

  // Saves the drawing from its window as the maker answers the dialog with `path`; what the
  // dialog started from is kept.
  void SaveDrawing(const char* action, const QString& path) {
    if (Drawing() == nullptr) {
      Trigger("ActionShowDrawing");
    }
    Drawing()->askSavePath = [this, path](const QString& suggested, const QString&) {
      suggestedDrawing_ = suggested;
      return path;
    };
    Drawing()->findChild<QAction*>(QString::fromLatin1(action))->trigger();
  }

  testing::MessageRecorder recorder_;
  std::unique_ptr<TMainForm> form_;
  QString suggestedPdf_;
  std::optional<PaperSize> offeredPaper_;
  QString suggestedDrawing_;
};

TEST_F(MainFormTemplateActionsTest, DrawingFollowsTheWindowsCalculation) {
  Trigger("ActionShowDrawing");
  DrawingWindow* drawing = Drawing();
  ASSERT_NE(drawing, nullptr);
  EXPECT_TRUE(drawing->isVisible());
  EXPECT_TRUE(drawing->isWindow());
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kNone);

  form_->Bench().Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kCurrent);
  // A change of an entry in a sheet makes the drawing old.
  form_->Bench().Sheets().diameters.SetCell(1, 1, "11");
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
  form_->Bench().Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  form_->Bench().Sheets().diameters.SetCell(1, 1, "11");
  for (const char* action : {"ActionPrintTemplate", "ActionExportTemplatePdf"}) {
    recorder_.Clear();
    Trigger(action);
    ASSERT_EQ(recorder_.Messages().size(), 1u) << action;
    EXPECT_EQ(recorder_.Messages()[0].text, kChanged) << action;
  }
}

TEST_F(MainFormTemplateActionsTest, ExportWritesTheCurrentLayoutWhereTheMakerChooses) {
  Solve();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("свисток"));
  ExportPdf(path);
  EXPECT_TRUE(recorder_.Messages().empty());
  const QByteArray bytes = ReadAll(path + QStringLiteral(".pdf"));
  ASSERT_FALSE(bytes.isEmpty()) << "the name is given its .pdf";
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // Three pages for the worked whistle: "/Type /Page" once for each and once in "/Pages".
  EXPECT_EQ(bytes.count("/Type /Page"), 3 + 1);
}

TEST_F(MainFormTemplateActionsTest, ExportOntoAFullDiskKeepsTheEarlierPdfAndSaysSo) {
  Solve();
  const FullDiskCase cases[] = {
      {"OverAnEarlierTemplate", "свисток.pdf", 4096, true},
      {"OntoADiskWithNoRoom", "свисток.pdf", 0, false},
  };
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromUtf8(c.file));
    if (c.earlierFile) {
      ASSERT_NO_FATAL_FAILURE(WriteAll(path, kEarlierBytes));
    }
    recorder_.Clear();
    {
      const testing::FullDisk disk(c.room);
      SORVEL_ASSERT_DISK_FILLED(disk);
      ExportPdf(path);
    }
    ASSERT_EQ(recorder_.Messages().size(), 1u);
    // The reason is said, as a design's save says it; it used to be "could not write" alone.
    EXPECT_EQ(recorder_.Messages()[0].text,
              QString::fromUtf8("Не удалось сохранить файл «свисток.pdf»: на диске нет места, "
                                "прежний файл не изменён !"));
    if (c.earlierFile) {
      EXPECT_EQ(ReadAll(path), kEarlierBytes) << "the earlier template is as it was";
      EXPECT_EQ(FilesIn(folder.path()), QStringList{QString::fromUtf8(c.file)});
    } else {
      EXPECT_EQ(FilesIn(folder.path()), QStringList()) << "no empty file is left";
    }
  }
}

// The open design's folder first, else the folder last chosen in any dialog, else the maker's
// documents; the name is the design's.
TEST_F(MainFormTemplateActionsTest, ExportDialogsStartWhereTheDesignIsWithItsName) {
  Solve();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ExportPdf(std::nullopt);
  EXPECT_EQ(suggestedPdf_, documents + QString::fromUtf8("/проект.pdf"));
  SaveDrawing("ActionSaveDrawingSvg", QString());
  EXPECT_EQ(suggestedDrawing_, documents + QString::fromUtf8("/проект.svg"));

  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  SaveDrawing("ActionSaveDrawingPng", elsewhere.filePath(QStringLiteral("рисунок.png")));
  EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("рисунок.png"))));
  ExportPdf(std::nullopt);
  EXPECT_EQ(suggestedPdf_, elsewhere.path() + QString::fromUtf8("/проект.pdf"))
      << "the folder the drawing went to";

  QTemporaryDir designs;
  ASSERT_TRUE(designs.isValid());
  const QString design = designs.filePath(QStringLiteral("свисток.sorvel"));
  Files()->askSavePath = [&](const QString&) { return design; };
  Trigger("ActionSaveDesignAs");
  ASSERT_TRUE(QFile::exists(design));
  // Saving the design goes after the calculation: the layout is the same one still.
  Solve();
  ExportPdf(std::nullopt);
  EXPECT_EQ(suggestedPdf_, designs.path() + QString::fromUtf8("/свисток.pdf"));
  SaveDrawing("ActionSaveDrawingPng", QString());
  EXPECT_EQ(suggestedDrawing_, designs.path() + QString::fromUtf8("/свисток.png"));
  EXPECT_TRUE(recorder_.Messages().empty());
}

TEST_F(MainFormTemplateActionsTest, ThePaperOfferedIsTheCountrysAndThePdfIsOnThePaperChosen) {
  Solve();
  const QLocale before;
  const struct {
    QLocale::Language language;
    QLocale::Territory territory;
    PaperSize offered;
  } locales[] = {
      {QLocale::English, QLocale::UnitedStates, PaperSize::kLetter},
      {QLocale::French, QLocale::Canada, PaperSize::kLetter},
      {QLocale::Spanish, QLocale::Mexico, PaperSize::kLetter},
      {QLocale::Russian, QLocale::Russia, PaperSize::kA4},
      {QLocale::English, QLocale::UnitedKingdom, PaperSize::kA4},
      {QLocale::C, QLocale::AnyTerritory, PaperSize::kA4},
  };
  for (const auto& l : locales) {
    QLocale::setDefault(QLocale(l.language, l.territory));
    offeredPaper_.reset();
    ExportPdf(std::nullopt);
    EXPECT_EQ(offeredPaper_, l.offered) << QLocale().name().toStdString();
  }
  QLocale::setDefault(before);

  if (testing::PopplerTool("pdfinfo").isEmpty()) {
    if (testing::PopplerRequired()) {
      FAIL() << "pdfinfo (poppler-utils) is needed to read the paper back";
    }
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed: the paper is not read back";
  }
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Landscape, in points of 1/72 inch: 11 × 8.5 inches, and 297 × 210 mm.
  const struct {
    PaperSize paper;
    const char* size;
  } papers[] = {{PaperSize::kLetter, "792 x 612 pts (letter)"},
                {PaperSize::kA4, "842 x 595 pts (A4)"}};
  for (const auto& p : papers) {
    const QString pdf = folder.filePath(QString::fromLatin1(p.size).left(3) + ".pdf");
    ExportPdf(pdf, p.paper);
    EXPECT_EQ(testing::PaperOf(pdf), QString::fromLatin1(p.size));
  }
}

// The maker sees the paper beside the file's name, set to the country's, and what is picked
// there is what the PDF is written on.
TEST_F(MainFormTemplateActionsTest, TheSaveDialogShowsThePaper) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString suggested = folder.filePath(QStringLiteral("свисток.pdf"));
  bool seen = false;
  QTimer::singleShot(0, form_.get(), [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog came up";
    auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("TemplatePaper"));
    ASSERT_NE(paper, nullptr);
    seen = paper->isVisible();
    EXPECT_EQ(paper->count(), 2);
    EXPECT_EQ(paper->currentData().toInt(), static_cast<int>(PaperSize::kLetter));
    EXPECT_EQ(dialog->selectedFiles(), QStringList{suggested});
    paper->setCurrentIndex(paper->findData(static_cast<int>(PaperSize::kA4)));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, through QDialog
  });
  const auto target = Printing().askPdfTarget(suggested, PaperSize::kLetter);
  EXPECT_TRUE(seen) << "the paper is shown";
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->path, suggested);
  EXPECT_EQ(target->paper, PaperSize::kA4);
}

// The print dialog as the maker fills it in: "Pages from … to …", printed to a PDF file.
struct PrintDialogCase {
  const char* name;
  int from;
  int to;       // put into the box
  int toShown;  // what the box holds then
  std::vector<int> sheets;
};

TEST_F(MainFormTemplateActionsTest, ThePrintDialogsRangeStaysInTheTemplateAndIsPrinted) {
  if (testing::PopplerTool("pdftotext").isEmpty()) {
    if (testing::PopplerRequired()) {
      FAIL() << "pdftotext (poppler-utils) is needed to read the printed sheets";
    }
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  Solve();
  const PrintDialogCase cases[] = {
      {"OneSpoiledSheet", 2, 2, 2, {2}},
      {"PageFiveOfThreeIsNotOffered", 2, 5, 3, {2, 3}},
  };
  for (const PrintDialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    int toShown = 0;
    Printing().runPrintDialog = [&](QPrintDialog& dialog) {
      EXPECT_EQ(dialog.minPage(), 1);
      EXPECT_EQ(dialog.maxPage(), 3) << "the worked whistle's three sheets";
      QTimer::singleShot(0, &dialog, [&] {
        // Print to File is the printer list's last entry, whatever printers there are.
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        from->setValue(c.from);
        to->setValue(c.to);
        toShown = to->value();
        dialog.accept();
      });
      return dialog.exec() == QDialog::Accepted;
    };
    recorder_.Clear();
    Trigger("ActionPrintTemplate");
    EXPECT_TRUE(recorder_.Messages().empty());
    EXPECT_EQ(toShown, c.toShown);
    EXPECT_EQ(testing::SheetsOf(pdf), c.sheets);
  }
}

TEST_F(MainFormTemplateActionsTest, ARangeOfNoSheetSaysHowManyThereAre) {
  Solve();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  Printing().runPrintDialog = [&](QPrintDialog& dialog) {
    // As a dialog that bounds nothing would leave the printer.
    QPrinter& printer = *dialog.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(4, 5);
    return true;
  };
  Trigger("ActionPrintTemplate");
  ASSERT_EQ(recorder_.Messages().size(), 1u);
  EXPECT_EQ(recorder_.Messages()[0].text,
            QString::fromUtf8("Выбранных листов в шаблоне нет: в нём их всего 3 !"));
  EXPECT_FALSE(QFile::exists(pdf));
}

// The drawing window and the template's dialogs in English, switched from the corner menu.
class EnglishDrawingTest : public testing::EnglishWindowTest {
 protected:
  DrawingWindow* OpenDrawing() {
    Find<QAction>("ActionShowDrawing")->trigger();
    return form_->findChild<DrawingWindow*>(QStringLiteral("DrawingWindow"));
  }
  void Solve() {
    form_->Bench().Calculation().RecordSolved(testing::WorkedDesign(), testing::WorkedLayout());
  }
  TemplatePrinting& Printing() const { return TemplatePrinting::Of(form_.get()); }

  // The figure's texts, in order; none when nothing is drawn.
  static QStringList FigureTexts(const DrawingWindow& window) {
    QStringList texts;
    if (const TubeDrawing* drawing = window.Drawing()) {
      for (const TextMm& text : drawing->figure.texts) {
        texts << QString::fromStdString(text.text);
      }
    }
    return texts;
  }

  // The window's own words in Russian: those of the note over it and of the line written into
  // an old drawing come with the layout's availability (sheets/pages/LayoutAvailability.h), whose
  // own catalogue words them.
  static QStringList RussianLeftIn(DrawingWindow* window) {
    QStringList found = testing::CyrillicTexts(window);
    for (const QString& text : FigureTexts(*window)) {
      if (testing::HasCyrillic(text)) {
        found << text;
      }
    }
    return found;
  }
};

TEST_F(EnglishDrawingTest, TheDrawingWindowSpeaksEnglishInEveryState) {
  DrawingWindow* drawing = OpenDrawing();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->windowTitle(), QStringLiteral("Tube drawing"));
  EXPECT_EQ(drawing->findChild<QAction*>(QStringLiteral("ActionCopyDrawing"))->text(),
            QStringLiteral("Copy picture"));
  EXPECT_EQ(drawing->findChild<QAction*>(QStringLiteral("ActionSaveDrawingSvg"))->text(),
            QStringLiteral("Save as SVG…"));
  EXPECT_EQ(drawing->findChild<QAction*>(QStringLiteral("ActionSaveDrawingPng"))->text(),
            QStringLiteral("Save as PNG…"));
  EXPECT_EQ(RussianLeftIn(drawing), QStringList()) << "no results yet";

  Solve();
  EXPECT_EQ(testing::CyrillicTexts(drawing), QStringList()) << "current results";
  EXPECT_EQ(RussianLeftIn(drawing), QStringList());
  EXPECT_TRUE(FigureTexts(*drawing).contains(QStringLiteral("No. 1: 272.6")));

  form_->Bench().Sheets().diameters.SetCell(1, 1, "11");
  ASSERT_EQ(drawing->Shown(), LayoutAvailability::kOutOfDate);
  EXPECT_EQ(RussianLeftIn(drawing), QStringList()) << "results out of date";
}

TEST_F(EnglishDrawingTest, AnOpenDrawingFollowsTheLanguageAndTheUnitAndComesBackUnchanged) {
  ChooseLanguage("ActionLanguageRussian");
  DrawingWindow* drawing = OpenDrawing();
  ASSERT_NE(drawing, nullptr);
  Solve();
  const QStringList russianWindow = testing::VisibleTexts(drawing);
  const QStringList russianFigure = FigureTexts(*drawing);
  ASSERT_TRUE(russianFigure.contains(QString::fromUtf8("№1: 272.6")));

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(drawing->windowTitle(), QStringLiteral("Tube drawing"));
  EXPECT_EQ(testing::CyrillicTexts(drawing), QStringList());
  EXPECT_TRUE(FigureTexts(*drawing).contains(QStringLiteral("No. 1: 272.6")));

  // Hole 1 is 272.568 mm from the blowing hole (tests/core/HoleLayoutReference.h): 10.731 in.
  ChooseUnit("ActionUnitsInches");
  EXPECT_TRUE(FigureTexts(*drawing).contains(QStringLiteral("No. 1: 10.731")));
  EXPECT_TRUE(FigureTexts(*drawing).contains(
      QStringLiteral("Distances from the centre of the blowing hole, in")));
  ChooseUnit("ActionUnitsMillimetres");
  EXPECT_TRUE(FigureTexts(*drawing).contains(QStringLiteral("No. 1: 272.6")));

  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(testing::VisibleTexts(drawing), russianWindow);
  EXPECT_EQ(FigureTexts(*drawing), russianFigure);
  EXPECT_EQ(drawing->Shown(), LayoutAvailability::kCurrent) << "the results are kept";
}

TEST_F(EnglishDrawingTest, TheSaveDialogsSpeakEnglish) {
  Solve();
  DrawingWindow* drawing = OpenDrawing();
  ASSERT_NE(drawing, nullptr);
  QString title;
  QString filters;
  QTimer::singleShot(0, drawing, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog came up";
    title = dialog->windowTitle();
    filters = dialog->nameFilters().join(QLatin1Char(';'));
    dialog->reject();
  });
  drawing->findChild<QAction*>(QStringLiteral("ActionSaveDrawingSvg"))->trigger();
  EXPECT_EQ(title, QStringLiteral("Save the drawing"));
  EXPECT_EQ(filters, QStringLiteral("SVG picture (*.svg)"));

  QString pngFilter;
  drawing->askSavePath = [&](const QString&, const QString& filter) {
    pngFilter = filter;
    return QString();
  };
  drawing->findChild<QAction*>(QStringLiteral("ActionSaveDrawingPng"))->trigger();
  EXPECT_EQ(pngFilter, QStringLiteral("PNG picture (*.png)"));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString suggested = folder.filePath(QStringLiteral("whistle.pdf"));
  QStringList russian;
  QStringList papers;
  QTimer::singleShot(0, form_.get(), [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog came up";
    title = dialog->windowTitle();
    russian = testing::CyrillicTexts(dialog);
    auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("TemplatePaper"));
    ASSERT_NE(paper, nullptr);
    for (int i = 0; i < paper->count(); ++i) {
      papers << paper->itemText(i);
    }
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(Printing().askPdfTarget(suggested, PaperSize::kA4).has_value());
  EXPECT_EQ(title, QStringLiteral("Drilling template to PDF"));
  EXPECT_EQ(russian, QStringList());
  EXPECT_EQ(papers, (QStringList{QStringLiteral("A4, 210 × 297 mm"),
                                 QStringLiteral("Letter, 8.5 × 11 in")}));
}

TEST_F(EnglishDrawingTest, PrintingSpeaksEnglish) {
  Solve();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  QString title;
  Printing().runPrintDialog = [&](QPrintDialog& dialog) {
    title = dialog.windowTitle();
    QPrinter& printer = *dialog.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(4, 5);
    return true;
  };
  Find<QAction>("ActionPrintTemplate")->trigger();
  EXPECT_EQ(title, QStringLiteral("Print drilling template"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QStringLiteral("None of the chosen sheets is in the template: it has 3 in all!"));
  EXPECT_FALSE(QFile::exists(pdf));
}

// An English template is dated year first, which no reader takes for another day.
TEST_F(EnglishDrawingTest, TheTemplateIsDatedYearFirst) {
  EXPECT_EQ(TemplateDate(), QDate::currentDate().toString(Qt::ISODate));
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(TemplateDate(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

}  // namespace
}  // namespace sorvel

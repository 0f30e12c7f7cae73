// The drilling template of the worked whistle as a maker gets it: written to a PDF, rasterised
// at 300 dots an inch by poppler's pdftoppm, and measured on the pixels. The ruler must be
// 100 mm, and every hole must lie at its distance from the blowing hole when the pages are
// laid over each other at their alignment crosses. Expected distances are the worked results
// sheet's (testing/WorkedWhistle.h). Printing a page range gives the sheets asked for and no
// others, read back from the title blocks by poppler's pdftotext.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

#include "sheets/drawing/DrillingTemplate.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/numbers/NumberText.h"
#include "testing/WorkedDesign.h"
#include "testing/WorkedWhistle.h"
#include "tests/ui/FullDisk.h"
#include "tests/ui/PdfReading.h"
#include "tests/ui/VisibleTexts.h"
#include "ui/WindowLanguage.h"
#include "ui/printing/TemplatePrinting.h"

namespace sorvel {
namespace {

constexpr double kDotsPerInch = 300.0;
constexpr double kMmPerDot = 25.4 / kDotsPerInch;

double WorkedFromTop(int row) {
  const std::string cell = testing::kWorkedResults[static_cast<std::size_t>(row)][2];
  return static_cast<double>(TextToNumber(cell.substr(0, cell.find('/'))));
}

// The centres, in mm from the paper's edge, of the dark runs crossing one line of pixels: a
// row at `acrossMm` from the top, or with `down` a column at `acrossMm` from the left.
std::vector<double> DarkRuns(const QImage& page, double acrossMm, double fromMm, double toMm,
                             bool down = false) {
  const int across = static_cast<int>(acrossMm / kMmPerDot);
  const int from = static_cast<int>(fromMm / kMmPerDot);
  const int to =
      std::min((down ? page.height() : page.width()) - 1, static_cast<int>(toMm / kMmPerDot));
  std::vector<double> centres;
  int start = -1;
  for (int along = from; along <= to + 1; ++along) {
    const bool dark =
        along <= to && qGray(down ? page.pixel(across, along) : page.pixel(along, across)) < 128;
    if (dark && start < 0) {
      start = along;
    } else if (!dark && start >= 0) {
      // Pixel i covers i to i + 1: the run's middle is half a pixel past the mean.
      centres.push_back(((start + along - 1) / 2.0 + 0.5) * kMmPerDot);
      start = -1;
    }
  }
  return centres;
}

class TemplatePdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString pdftoppm = testing::PopplerTool("pdftoppm");
    if (pdftoppm.isEmpty()) {
      if (testing::PopplerRequired()) {
        FAIL() << "pdftoppm (poppler-utils) is needed to measure the printed template";
      }
      GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not measured";
    }
    pdftoppm_ = pdftoppm;
    ASSERT_TRUE(folder_.isValid());
    tube_ = MeasureTube(testing::WorkedDesign(), testing::WorkedLayout());
    ASSERT_NO_FATAL_FAILURE(WriteAndRasterise(PaperSize::kA4));
  }

  // Writes the template on `paper` and reads back its pages as pixels.
  void WriteAndRasterise(PaperSize paper) {
    const QString name = paper == PaperSize::kA4 ? QStringLiteral("a4") : QStringLiteral("letter");
    const QString pdf = folder_.filePath(name + QStringLiteral(".pdf"));
    ASSERT_TRUE(WriteTemplatePdf(pdf, tube_, paper, QStringLiteral("22.12.2026")));
    ASSERT_NO_FATAL_FAILURE(Rasterise(pdf, name));
    // Where to look on the pixels; what is found there is measured.
    layout_ = LayOutDrillingTemplate(tube_, {LandscapePaper(paper), "22.12.2026"}, WindowSpoken());
  }

  // Prints the template on A4 held `orientation`, through a printer that writes a PDF.
  void PrintAndRasterise(QPageLayout::Orientation orientation) {
    const QString name = QStringLiteral("printed");
    const QString pdf = folder_.filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    ASSERT_EQ(PrintTemplatePages(printer, tube_, QStringLiteral("22.12.2026")),
              PrintOutcome::kPrinted);
    ASSERT_NO_FATAL_FAILURE(Rasterise(pdf, name));
    layout_ = LayOutDrillingTemplate(tube_, {LandscapePaper(PaperSize::kA4), "22.12.2026"},
                                     WindowSpoken());
  }

  void Rasterise(const QString& pdf, const QString& name) {
    QProcess rasterise;
    rasterise.start(pdftoppm_, {QStringLiteral("-r"), QStringLiteral("300"),
                                QStringLiteral("-gray"), pdf, folder_.filePath(name)});
    ASSERT_TRUE(rasterise.waitForFinished(60000)) << "pdftoppm did not finish";
    ASSERT_EQ(rasterise.exitCode(), 0) << rasterise.readAllStandardError().constData();
    const QStringList files =
        QDir(folder_.path()).entryList({name + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name);
    pages_.clear();
    for (const QString& file : files) {
      pages_.emplace_back(folder_.filePath(file));
      ASSERT_FALSE(pages_.back().isNull()) << file.toStdString();
    }
  }

  // Only the two end ticks of the ruler reach 6.5 mm above its baseline.
  std::vector<double> RulerEnds(std::size_t page) const {
    const TemplatePageFrame& f = layout_[page].frame;
    return DarkRuns(pages_[page], f.rulerY - 6.5, f.rulerLeft - 3.0, f.rulerLeft + 103.0);
  }

  // Cross-hairs and the cut line where they cross out of the strip, left to right.
  std::vector<double> CrossHairs(std::size_t page) const {
    const TemplatePageFrame& f = layout_[page].frame;
    return DarkRuns(pages_[page], f.stripTop - 1.5, f.contentLeft, f.contentRight);
  }
  // The vertical arms of the upper row of alignment crosses, above their rings.
  std::vector<double> AlignmentCrosses(std::size_t page) const {
    const TemplatePageFrame& f = layout_[page].frame;
    return DarkRuns(pages_[page], f.alignmentRows[0] - 3.25, f.contentLeft, f.contentRight);
  }

  QString pdftoppm_;
  QTemporaryDir folder_;
  TubeMeasures tube_;
  std::vector<QImage> pages_;
  std::vector<TemplatePage> layout_;
};

TEST_F(TemplatePdfTest, PagesAreA4LandscapeAndAsManyAsTheTubeNeeds) {
  // 605.7 mm of tube and 15 mm at either end: 635.7 mm. A page holds 277 mm, each further
  // page 257 mm more: two pages hold 534 mm, three 791 mm.
  ASSERT_EQ(pages_.size(), 3u);
  for (const QImage& page : pages_) {
    EXPECT_NEAR(page.width() * kMmPerDot, 297.0, 0.2);
    EXPECT_NEAR(page.height() * kMmPerDot, 210.0, 0.2);
  }
}

TEST_F(TemplatePdfTest, TheRulerIsAHundredMillimetresOnEveryPage) {
  ASSERT_EQ(pages_.size(), layout_.size());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const std::vector<double> ends = RulerEnds(i);
    ASSERT_EQ(ends.size(), 2u) << "page " << i + 1;
    EXPECT_NEAR(ends[1] - ends[0], 100.0, 0.2) << "page " << i + 1;
  }
}

TEST_F(TemplatePdfTest, HolesLieAtTheirDistancesOverThePagesLaidTogether) {
  ASSERT_EQ(pages_.size(), 3u);
  const std::vector<double> blowing = CrossHairs(0);
  ASSERT_EQ(blowing.size(), 1u) << "page 1 holds the blowing hole alone";
  const std::vector<double> marks1 = AlignmentCrosses(0);
  ASSERT_EQ(marks1.size(), 1u);
  // Page 1 up to its cross with page 2.
  const double toFirstCross = marks1[0] - blowing[0];

  const std::vector<double> marks2 = AlignmentCrosses(1);
  ASSERT_EQ(marks2.size(), 2u);
  const std::vector<double> holes = CrossHairs(1);
  ASSERT_EQ(holes.size(), 6u) << "page 2 holds tone holes 1 to 6";
  for (int h = 1; h <= 6; ++h) {
    const double measured = toFirstCross + holes[static_cast<std::size_t>(h - 1)] - marks2[0];
    EXPECT_NEAR(measured, WorkedFromTop(h) - WorkedFromTop(0), 0.3) << "tone hole " << h;
  }

  const std::vector<double> marks3 = AlignmentCrosses(2);
  ASSERT_EQ(marks3.size(), 1u);
  const std::vector<double> last = CrossHairs(2);
  ASSERT_EQ(last.size(), 2u) << "page 3 holds tone hole 6 again and the cut";
  const double toSecondCross = toFirstCross + marks2[1] - marks2[0];
  EXPECT_NEAR(toSecondCross + last[0] - marks3[0], WorkedFromTop(6) - WorkedFromTop(0), 0.3);
  EXPECT_NEAR(toSecondCross + last[1] - marks3[0], WorkedFromTop(7) - WorkedFromTop(0), 0.3)
      << "the cut line";
}

TEST_F(TemplatePdfTest, LetterPagesKeepTheScale) {
  ASSERT_NO_FATAL_FAILURE(WriteAndRasterise(PaperSize::kLetter));
  // 11 × 8.5 inches; a page holds 259.4 mm of strip, each further one 239.4 mm more: two
  // pages hold 498.8 mm, three 738.2 mm of the 635.7 mm strip.
  ASSERT_EQ(pages_.size(), 3u);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    EXPECT_NEAR(pages_[i].width() * kMmPerDot, 279.4, 0.2);
    EXPECT_NEAR(pages_[i].height() * kMmPerDot, 215.9, 0.2);
    const std::vector<double> ends = RulerEnds(i);
    ASSERT_EQ(ends.size(), 2u) << "page " << i + 1;
    EXPECT_NEAR(ends[1] - ends[0], 100.0, 0.2) << "page " << i + 1;
  }
}

// The printer's margins are the printer's business: the pages keep their own, and the paper's
// corner stays the corner of the page.
TEST_F(TemplatePdfTest, PrintedPagesKeepTheScaleWhateverThePrintersMargins) {
  ASSERT_NO_FATAL_FAILURE(PrintAndRasterise(QPageLayout::Landscape));
  ASSERT_EQ(pages_.size(), 3u);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const std::vector<double> ends = RulerEnds(i);
    ASSERT_EQ(ends.size(), 2u) << "page " << i + 1;
    EXPECT_NEAR(ends[1] - ends[0], 100.0, 0.2) << "page " << i + 1;
    EXPECT_NEAR(ends[0], layout_[i].frame.rulerLeft, 0.3) << "page " << i + 1;
  }
}

TEST_F(TemplatePdfTest, PaperHeldUprightTakesThePagesTurned) {
  ASSERT_NO_FATAL_FAILURE(PrintAndRasterise(QPageLayout::Portrait));
  ASSERT_EQ(pages_.size(), 3u);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    EXPECT_NEAR(pages_[i].width() * kMmPerDot, 210.0, 0.2);
    EXPECT_NEAR(pages_[i].height() * kMmPerDot, 297.0, 0.2);
    // Turned a quarter right: the page's top edge runs down the paper's right edge, so the
    // ruler runs down a column 6.5 mm inside its baseline's place from the right.
    const TemplatePageFrame& f = layout_[i].frame;
    const std::vector<double> ends =
        DarkRuns(pages_[i], 210.0 - (f.rulerY - 6.5), f.rulerLeft - 3.0, f.rulerLeft + 103.0, true);
    ASSERT_EQ(ends.size(), 2u) << "page " << i + 1;
    EXPECT_NEAR(ends[1] - ends[0], 100.0, 0.2) << "page " << i + 1;
  }
}

// A maker who reads English and measures in inches, for one test; the window's Russian and
// millimetres come back after it.
class EnglishInches {
 public:
  EnglishInches() {
    SpeakLanguage(Language::kEnglish);
    MeasureIn(LengthUnit::kInches);
  }
  ~EnglishInches() {
    SpeakLanguage(Language::kRussian);
    MeasureIn(LengthUnit::kMillimetres);
  }
  EnglishInches(const EnglishInches&) = delete;
  EnglishInches& operator=(const EnglishInches&) = delete;
};

// 4 inches are 4 × 25.4 = 101.6 mm between the end ticks, and a tick every 1/16 inch,
// 25.4 / 16 = 1.5875 mm apart: 65 ticks. Every tick reaches 1 mm above the baseline.
TEST_F(TemplatePdfTest, TheInchRulerIsFourInchesInSixteenthsOnEveryPage) {
  const EnglishInches english;
  ASSERT_NO_FATAL_FAILURE(WriteAndRasterise(PaperSize::kA4));
  ASSERT_EQ(pages_.size(), 3u) << "as many pages as in millimetres";
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const TemplatePageFrame& f = layout_[i].frame;
    const std::vector<double> ends =
        DarkRuns(pages_[i], f.rulerY - 6.5, f.rulerLeft - 3.0, f.rulerLeft + 105.0);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1] - ends[0], 101.6, 0.2);
    EXPECT_NEAR(ends[0], f.rulerLeft, 0.3);
    const std::vector<double> ticks =
        DarkRuns(pages_[i], f.rulerY - 1.0, f.rulerLeft - 3.0, f.rulerLeft + 105.0);
    ASSERT_EQ(ticks.size(), 65u);
    for (std::size_t t = 1; t < ticks.size(); ++t) {
      EXPECT_NEAR(ticks[t] - ticks[t - 1], 1.5875, 0.1) << "tick " << t;
    }
    EXPECT_NEAR((ticks.back() - ticks.front()) / 64.0, 1.5875, 0.005);
  }
}

// The holes are where the millimetre template puts them: the paper does not change with the
// unit, only the numbers written on it.
TEST_F(TemplatePdfTest, InchPagesPutTheHolesWhereTheMillimetrePagesDo) {
  std::vector<std::vector<double>> millimetres;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    millimetres.push_back(CrossHairs(i));
  }
  const EnglishInches english;
  ASSERT_NO_FATAL_FAILURE(WriteAndRasterise(PaperSize::kA4));
  ASSERT_EQ(pages_.size(), millimetres.size());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const std::vector<double> inches = CrossHairs(i);
    ASSERT_EQ(inches.size(), millimetres[i].size()) << "page " << i + 1;
    for (std::size_t h = 0; h < inches.size(); ++h) {
      EXPECT_NEAR(inches[h], millimetres[i][h], 0.1) << "page " << i + 1 << " mark " << h;
    }
  }
}

TEST_F(TemplatePdfTest, AnEnglishTemplateReadsInEnglish) {
  if (testing::PopplerTool("pdftotext").isEmpty()) {
    if (testing::PopplerRequired()) {
      FAIL() << "pdftotext (poppler-utils) is needed to read the template's words";
    }
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  const EnglishInches english;
  const QString pdf = folder_.filePath(QStringLiteral("english.pdf"));
  ASSERT_TRUE(WriteTemplatePdf(pdf, tube_, PaperSize::kA4, TemplateDate()));
  const QString text = testing::PopplerOutput("pdftotext", {pdf, QStringLiteral("-")});
  ASSERT_FALSE(text.isEmpty());
  EXPECT_FALSE(testing::HasCyrillic(text)) << text.toStdString();
  for (const char* words : {"sheet 1 of 3", "sheet 3 of 3", "Positions: as calculated",
                            "0 to 4 in must be exactly 4 inches"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("Date: ") + QDate::currentDate().toString(Qt::ISODate)));
}

// A page range as the print dialog leaves it on the printer: from and to, 0 for no range.
struct PrintRangeCase {
  const char* name;
  int from;
  int to;
  bool lastPageFirst;
  std::vector<int> sheets;  // as they come out of the printer
};

void PrintTo(const PrintRangeCase& c, std::ostream* out) {
  *out << c.name;
}

class TemplatePrintRangeTest : public ::testing::TestWithParam<PrintRangeCase> {
 protected:
  void SetUp() override {
    if (testing::PopplerTool("pdftotext").isEmpty()) {
      if (testing::PopplerRequired()) {
        FAIL() << "pdftotext (poppler-utils) is needed to read the printed sheets";
      }
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    ASSERT_TRUE(folder_.isValid());
  }

  // Prints the worked whistle's template, three sheets on A4, through a printer that writes
  // `pdf`, with the page range of `c`.
  PrintOutcome Print(const PrintRangeCase& c, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (c.from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(c.from, c.to);
    }
    if (c.lastPageFirst) {
      printer.setPageOrder(QPrinter::LastPageFirst);
    }
    const TubeMeasures tube = MeasureTube(testing::WorkedDesign(), testing::WorkedLayout());
    return PrintTemplatePages(printer, tube, QStringLiteral("22.12.2026"));
  }

  QTemporaryDir folder_;
};

TEST_P(TemplatePrintRangeTest, PrintsTheSheetsAskedForAndNoOthers) {
  const PrintRangeCase& c = GetParam();
  const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
  ASSERT_EQ(Print(c, pdf), PrintOutcome::kPrinted);
  EXPECT_EQ(testing::SheetsOf(pdf), c.sheets);
}

// The worked whistle takes three sheets on A4 (TemplatePdfTest above).
INSTANTIATE_TEST_SUITE_P(
    Ranges, TemplatePrintRangeTest,
    ::testing::Values(PrintRangeCase{"EverySheetWithoutARange", 0, 0, false, {1, 2, 3}},
                      PrintRangeCase{"OneSpoiledSheetAlone", 2, 2, false, {2}},
                      PrintRangeCase{"TheFirstTwo", 1, 2, false, {1, 2}},
                      PrintRangeCase{"ARangePastTheLastSheetStopsThere", 3, 7, false, {3}},
                      PrintRangeCase{"LastSheetFirst", 0, 0, true, {3, 2, 1}},
                      PrintRangeCase{"ARangeLastSheetFirst", 2, 3, true, {3, 2}}),
    [](const ::testing::TestParamInfo<PrintRangeCase>& info) { return info.param.name; });

TEST_F(TemplatePrintRangeTest, ARangeWithNoSheetOfTheTemplatePrintsNothing) {
  const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
  EXPECT_EQ(Print({"PagesFourAndFiveOfThree", 4, 5, false, {}}, pdf), PrintOutcome::kNoSheetChosen);
  EXPECT_FALSE(QFileInfo::exists(pdf)) << "no blank page is sent to the printer";
}

TEST_F(TemplatePrintRangeTest, PrintingToAFileOnAFullDiskKeepsTheEarlierFile) {
  const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
  const QByteArray earlier("%PDF-1.4 the sheets printed last week");
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(earlier), earlier.size());
  }
  PrintOutcome outcome;
  {
    const testing::FullDisk disk(4096);
    SORVEL_ASSERT_DISK_FILLED(disk);
    outcome = Print({"EverySheet", 0, 0, false, {}}, pdf);
  }
  EXPECT_EQ(outcome, PrintOutcome::kNotWritten);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), earlier);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("printed.pdf")})
      << "nothing half-written is left beside it";
}

}  // namespace
}  // namespace sorvel

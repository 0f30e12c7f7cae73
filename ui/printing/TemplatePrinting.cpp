#include "ui/printing/TemplatePrinting.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "sheets/texts/Messages.h"
#include "ui/WindowLanguage.h"
#include "ui/files/WholeFile.h"
#include "ui/printing/TemplatePainter.h"

namespace sorvel {

namespace {

const char* const kObjectName = "TemplatePrinting";

QPageSize PageSizeOf(PaperSize paper) {
  return QPageSize(paper == PaperSize::kLetter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout LandscapeLayout(PaperSize paper) {
  return QPageLayout(PageSizeOf(paper), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// The template as it lies on the paper: the long side across, whichever way it is held.
struct LaidOutTemplate {
  std::vector<TemplatePage> pages;
  bool portrait = false;
};

PaperMm PaperOf(const QPageLayout& layout, bool* portrait) {
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  *portrait = full.width() < full.height();
  return *portrait ? PaperMm{full.height(), full.width()} : PaperMm{full.width(), full.height()};
}

LaidOutTemplate LayOutOn(const QPageLayout& layout, const TubeMeasures& tube, const QString& date) {
  LaidOutTemplate laid;
  const PaperMm paper = PaperOf(layout, &laid.portrait);
  laid.pages = LayOutDrillingTemplate(tube, {paper, date.toStdString()}, WindowSpoken());
  return laid;
}

// Paints the `chosen` sheets, one to a page, with a begun painter, and ends it.
bool PaintPages(QPagedPaintDevice& device, QPainter& painter, const LaidOutTemplate& laid,
                const std::vector<int>& chosen, int resolution) {
  const double pixelsPerMm = resolution / 25.4;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    const TemplatePage& page = laid.pages[static_cast<std::size_t>(chosen[i] - 1)];
    PaintTemplatePage(painter, page, pixelsPerMm, laid.portrait);
  }
  return painter.end();
}

std::vector<int> EverySheet(std::size_t count) {
  std::vector<int> sheets(count);
  for (std::size_t i = 0; i < count; ++i) {
    sheets[i] = static_cast<int>(i) + 1;
  }
  return sheets;
}

// Qt's own file dialog, not the desktop's: only it has room for the paper beside the file's
// name, where the maker sees it before saving.
std::optional<TemplatePrinting::PdfTarget> AskInFileDialog(QWidget* parent,
                                                           const QString& suggested,
                                                           PaperSize paper) {
  QFileDialog dialog(parent,
                     QCoreApplication::translate("TemplatePrinting", "Шаблон сверловки в PDF"));
  dialog.setObjectName(QStringLiteral("TemplatePdfDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QCoreApplication::translate("TemplatePrinting", "Документ PDF (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  const QFileInfo start(suggested);
  dialog.setDirectory(start.absolutePath());
  dialog.selectFile(start.fileName());

  auto* paperBox = new QComboBox(&dialog);
  paperBox->setObjectName(QStringLiteral("TemplatePaper"));
  paperBox->addItem(QCoreApplication::translate("TemplatePrinting", "A4, 210 × 297 мм"),
                    static_cast<int>(PaperSize::kA4));
  paperBox->addItem(QCoreApplication::translate("TemplatePrinting", "Letter, 8,5 × 11 дюймов"),
                    static_cast<int>(PaperSize::kLetter));
  paperBox->setCurrentIndex(paperBox->findData(static_cast<int>(paper)));
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    auto* label = new QLabel(QCoreApplication::translate("TemplatePrinting", "Лист:"), &dialog);
    label->setBuddy(paperBox);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(paperBox, row, 1);
  }

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return TemplatePrinting::PdfTarget{dialog.selectedFiles().constFirst(),
                                     static_cast<PaperSize>(paperBox->currentData().toInt())};
}

}  // namespace

QString TemplateDate() {
  // In English the year first, which no reader on either side of the Atlantic takes for
  // another day.
  return QDate::currentDate().toString(WindowSpoken().language == Language::kEnglish
                                           ? QStringLiteral("yyyy-MM-dd")
                                           : QStringLiteral("dd.MM.yyyy"));
}

PaperSize LocalPaper() {
  return PaperOfTerritory(QLocale::territoryToCode(QLocale().territory()).toStdString());
}

namespace {

// The PDF is made in memory and goes to the disk in one write: the writer takes no notice of a
// write the disk refuses, so only a write whose every byte is counted can tell.
PrintOutcome WritePdfSheets(const QString& path, const QPageLayout& layout, int resolution,
                            const TubeMeasures& tube, const QString& date,
                            const std::function<std::vector<int>(int pageCount)>& choose,
                            std::optional<DesignSaveProblem>* written = nullptr) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Sorvel"));
    writer.setTitle(QCoreApplication::translate("TemplatePrinting", "Шаблон сверловки"));
    writer.setResolution(resolution);
    // The paper's corner is the painter's origin, as on a printer with its full page.
    QPageLayout fullPage = layout;
    fullPage.setMinimumMargins(QMarginsF());
    fullPage.setMargins(QMarginsF());
    writer.setPageLayout(fullPage);
    const LaidOutTemplate laid = LayOutOn(writer.pageLayout(), tube, date);
    const std::vector<int> chosen = choose(static_cast<int>(laid.pages.size()));
    if (chosen.empty()) {
      return PrintOutcome::kNoSheetChosen;
    }
    QPainter painter;
    if (!painter.begin(&writer) ||
        !PaintPages(writer, painter, laid, chosen, writer.resolution())) {
      return PrintOutcome::kNotStarted;
    }
  }
  const std::optional<DesignSaveProblem> problem = ReplaceFileSaying(path, bytes);
  if (written != nullptr) {
    *written = problem;
  }
  return problem ? PrintOutcome::kNotWritten : PrintOutcome::kPrinted;
}

}  // namespace

bool WriteTemplatePdf(const QString& path, const TubeMeasures& tube, PaperSize paper,
                      const QString& date) {
  return !SaveTemplatePdf(path, tube, paper, date).has_value();
}

std::optional<DesignSaveProblem> SaveTemplatePdf(const QString& path, const TubeMeasures& tube,
                                                 PaperSize paper, const QString& date) {
  std::optional<DesignSaveProblem> problem;
  const PrintOutcome outcome = WritePdfSheets(
      path, LandscapeLayout(paper), 600, tube, date,
      [](int pageCount) { return EverySheet(static_cast<std::size_t>(pageCount)); }, &problem);
  if (outcome != PrintOutcome::kPrinted && !problem) {
    problem = DesignSaveProblem::kWriteFailed;  // the painter could not begin on the PDF
  }
  return problem;
}

std::vector<int> ChosenTemplatePages(const QPrinter& printer, int pageCount) {
  // With a range, the dialog leaves the choosing to the program; "0 to 0" is no range at all.
  const QPageRanges range =
      printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  std::vector<int> sheets;
  for (int sheet = 1; sheet <= pageCount; ++sheet) {
    if (range.isEmpty() || range.contains(sheet)) {
      sheets.push_back(sheet);
    }
  }
  if (printer.pageOrder() == QPrinter::LastPageFirst) {
    std::reverse(sheets.begin(), sheets.end());
  }
  return sheets;
}

int TemplatePageCountOn(const QPrinter& printer, const TubeMeasures& tube) {
  bool portrait = false;
  return TemplatePageCount(tube.length, PaperOf(printer.pageLayout(), &portrait));
}

namespace {

// Where a template written to a file went, in a line along the foot of the window it was saved
// from, over the page and gone again after a while: the pages keep their look, and no box
// stops the maker, who goes on working.
void ShowSavedNote(QWidget* window, const QString& path) {
  auto* note = window->findChild<QLabel*>(QStringLiteral("SavedNote"), Qt::FindDirectChildrenOnly);
  if (note == nullptr) {
    note = new QLabel(window);
    note->setObjectName(QStringLiteral("SavedNote"));
    note->setTextFormat(Qt::PlainText);
    note->setAutoFillBackground(true);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setMargin(3);
    // The controls under it stay the maker's: a click goes through to them.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* timer = new QTimer(note);
    timer->setObjectName(QStringLiteral("SavedNoteTimer"));
    timer->setSingleShot(true);
    timer->setInterval(8000);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
  }
  note->setText(WrittenText(path));
  const int height = note->sizeHint().height();
  note->setGeometry(4, window->height() - height - 4, window->width() - 8, height);
  note->show();
  note->raise();
  note->findChild<QTimer*>(QStringLiteral("SavedNoteTimer"))->start();
}

}  // namespace

PrintOutcome PrintTemplatePages(QPrinter& printer, const TubeMeasures& tube, const QString& date) {
  // The paper's corner is the painter's origin: the pages place their own margins.
  printer.setFullPage(true);
  // Printed to a file, the template is a PDF like the exported one, and as whole: the printer
  // would write it straight to the disk and leave a cut-short file on a full one.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return WritePdfSheets(
        printer.outputFileName(), printer.pageLayout(), printer.resolution(), tube, date,
        [&printer](int pageCount) { return ChosenTemplatePages(printer, pageCount); });
  }
  const LaidOutTemplate laid = LayOutOn(printer.pageLayout(), tube, date);
  const std::vector<int> chosen = ChosenTemplatePages(printer, static_cast<int>(laid.pages.size()));
  if (chosen.empty()) {
    return PrintOutcome::kNoSheetChosen;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    return PrintOutcome::kNotStarted;
  }
  return PaintPages(printer, painter, laid, chosen, printer.resolution())
             ? PrintOutcome::kPrinted
             : PrintOutcome::kNotStarted;
}

TemplatePrinting& TemplatePrinting::Of(QWidget* window) {
  auto* own = window->findChild<TemplatePrinting*>(QString::fromLatin1(kObjectName),
                                                   Qt::FindDirectChildrenOnly);
  return own != nullptr ? *own : *new TemplatePrinting(window);
}

TemplatePrinting::TemplatePrinting(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QString::fromLatin1(kObjectName));
  askPdfTarget = [this](const QString& suggested, PaperSize paper) {
    return AskInFileDialog(window_, suggested, paper);
  };
  runPrintDialog = [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
}

std::optional<std::string> TemplatePrinting::Print(const TubeMeasures& tube) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(LandscapeLayout(LocalPaper()));
  printer.setDocName(QCoreApplication::translate("TemplatePrinting", "Шаблон сверловки"));
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle(
      QCoreApplication::translate("TemplatePrinting", "Печать шаблона сверловки"));
  // The range boxes go no further than the last sheet on the paper the dialog opens with;
  // the printing bounds them again on the paper the maker leaves it with.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setMinMax(1, TemplatePageCountOn(printer, tube));
  if (!runPrintDialog(dialog)) {
    return std::nullopt;
  }
  switch (PrintTemplatePages(printer, tube, TemplateDate())) {
    case PrintOutcome::kPrinted:
      // Printed to a file, the template is told of as the exported one is.
      if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        ShowSavedNote(window_, printer.outputFileName());
      }
      return std::nullopt;
    case PrintOutcome::kNoSheetChosen:
      return QCoreApplication::translate("TemplatePrinting",
                                         "Выбранных листов в шаблоне нет: в нём их всего %1 !")
          .arg(TemplatePageCountOn(printer, tube))
          .toStdString();
    case PrintOutcome::kNotWritten:
      return WriteFailureText(printer.outputFileName());
    case PrintOutcome::kNotStarted:
      break;
  }
  return QCoreApplication::translate("TemplatePrinting", "Не удалось начать печать !")
      .toStdString();
}

std::optional<std::string> TemplatePrinting::ExportPdf(const TubeMeasures& tube,
                                                       DesignFileActions& files) {
  const QString suggested =
      files.DialogFolder() + QLatin1Char('/') + files.DesignBaseName() + QStringLiteral(".pdf");
  const std::optional<PdfTarget> target = askPdfTarget(suggested, LocalPaper());
  if (!target || target->path.isEmpty()) {
    return std::nullopt;
  }
  files.RememberFolder(target->path);
  QString path = target->path;
  // A dialog that adds no suffix of its own still gives a file that opens as a PDF.
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".pdf");
  }
  // The reason is said as a design's save says it: a full disk, a folder not writable.
  if (const auto problem = SaveTemplatePdf(path, tube, target->paper, TemplateDate())) {
    return WriteFailureText(path, *problem);
  }
  ShowSavedNote(window_, path);
  return std::nullopt;
}

}  // namespace sorvel

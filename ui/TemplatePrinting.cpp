/*
 * Sends the drilling template to a PDF file or a printer through one shared painting routine. Each
 * route sets up its device, begins a QPainter on it and hands both to PaintPages, which lays the
 * pages out for the device's own page layout. The two dialog functions ask first and then call the
 * plain ones; both return true on a cancel, so false means a failure.
 */
#include "ui/TemplatePrinting.h"

#include <QDate>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

#include "ui/TemplatePainter.h"

namespace sorvel {

namespace {

QPageSize PageSizeOf(PaperSize paper) {
  return QPageSize(paper == PaperSize::kLetter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout LandscapeLayout(PaperSize paper) {
  return QPageLayout(PageSizeOf(paper), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// The paper as the pages are laid out on it: the long side across, whichever way it is held.
PaperMm PaperOf(const QPageLayout& layout, bool* portrait) {
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  *portrait = full.width() < full.height();
  // Held upright, a 210 by 297 mm sheet gives {297, 210} with `*portrait` true; a square sheet
  // counts as landscape.
  return *portrait ? PaperMm{full.height(), full.width()} : PaperMm{full.width(), full.height()};
}

// The painter must already be active on `device`; it is ended here, so callers do not end it.
bool PaintPages(QPagedPaintDevice& device, QPainter& painter, const TubeMeasures& tube,
                const QString& date, int resolution) {
  bool portrait = false;
  const PaperMm paper = PaperOf(device.pageLayout(), &portrait);
  const std::vector<TemplatePage> pages = LayOutDrillingTemplate(tube, {paper, date.toStdString()});
  // An inch is 25.4 mm: at 600 dots per inch this is about 23.6 pixels per millimetre.
  const double pixelsPerMm = resolution / 25.4;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The device begins with its first page open, so a new one is asked for only between pages.
    if (i > 0 && !device.newPage()) {
      return false;
    }
    PaintTemplatePage(painter, pages[i], pixelsPerMm, portrait);
  }
  return painter.end();
}

}  // namespace

QString TemplateDate() {
  return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

bool WriteTemplatePdf(const QString& path, const TubeMeasures& tube, PaperSize paper,
                      const QString& date) {
  QPdfWriter writer(path);
  writer.setCreator(QStringLiteral("Sorvel"));
  writer.setTitle(QStringLiteral("Шаблон сверловки"));
  writer.setResolution(600);
  writer.setPageLayout(LandscapeLayout(paper));
  // Declared after the writer, so it is destroyed first, while its device still exists.
  QPainter painter;
  if (!painter.begin(&writer)) {
    return false;
  }
  return PaintPages(writer, painter, tube, date, writer.resolution());
}

bool PrintTemplatePages(QPrinter& printer, const TubeMeasures& tube, const QString& date) {
  // The paper's corner is the painter's origin: the pages place their own margins.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return false;
  }
  return PaintPages(printer, painter, tube, date, printer.resolution());
}

bool PrintTemplateWithDialog(QWidget* parent, const TubeMeasures& tube) {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog, which starts from it; PaintPages reads the layout back from the same
  // printer afterwards.
  printer.setPageLayout(LandscapeLayout(PaperSize::kA4));
  printer.setDocName(QStringLiteral("Шаблон сверловки"));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Печать шаблона сверловки"));
  if (dialog.exec() != QDialog::Accepted) {
    return true;
  }
  return PrintTemplatePages(printer, tube, TemplateDate());
}

bool ExportTemplatePdfWithDialog(QWidget* parent, const TubeMeasures& tube, QString* written) {
  const QString a4 = QStringLiteral("PDF, лист A4 (*.pdf)");
  const QString letter = QStringLiteral("PDF, лист Letter (*.pdf)");
  QString chosen = a4;
  QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Шаблон сверловки в PDF"),
                                              QStringLiteral("шаблон-сверловки.pdf"),
                                              a4 + QStringLiteral(";;") + letter, &chosen);
  // Emptied before the cancel check and filled before writing, so a failed write still leaves the
  // path.
  written->clear();
  if (path.isEmpty()) {
    return true;
  }
  // "a" becomes "a.pdf", while "a.PDF" stays as typed.
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".pdf");
  }
  *written = path;
  return WriteTemplatePdf(path, tube, chosen == letter ? PaperSize::kLetter : PaperSize::kA4,
                          TemplateDate());
}

}  // namespace sorvel

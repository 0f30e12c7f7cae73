// The drilling template on paper: through the print dialog, or into a PDF file.
//
// Both paint the same pages (ui/printing/TemplatePainter.h) at the paper's true size, with no
// margins of Qt's own: the pages keep their own clear edge, and a millimetre on the page is a
// millimetre on the paper. The pages speak the window's language and write the unit it
// measures in, as they are when the maker prints. The paper is the one sold in the maker's country
// unless the maker picks the other, and a maker reprinting one spoiled sheet gets that sheet alone.
//
// The folder ui/printing/: the drawing window and the drilling template on paper or in a PDF.
// In: the figures of sheets/drawing/. Out: pictures, PDFs and prints, painted in millimetres.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheets/drawing/DrillingTemplate.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/file/DesignFile.h"
#include "ui/files/DesignFileActions.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace sorvel {

// Today's date as the title block writes it: "22.12.2026" in Russian, "2026-12-22" in English.
QString TemplateDate();

// The paper of the country the locale names, the system's unless the program set another
// (the rule is PaperOfTerritory's); A4 when the locale names none.
PaperSize LocalPaper();

// Writes every page of the template for `tube` to `path`, whole or not at all: false, and the
// file as it was, when it cannot be written.
bool WriteTemplatePdf(const QString& path, const TubeMeasures& tube, PaperSize paper,
                      const QString& date);
// The same, saying why the file could not be written.
std::optional<DesignSaveProblem> SaveTemplatePdf(const QString& path, const TubeMeasures& tube,
                                                 PaperSize paper, const QString& date);

// The sheets, numbered from 1, that the printer's page range asks for out of `pageCount`: all
// of them without a range, none past the last, in the order the printer stacks them.
std::vector<int> ChosenTemplatePages(const QPrinter& printer, int pageCount);

// The sheets the template for `tube` takes on the printer's paper.
int TemplatePageCountOn(const QPrinter& printer, const TubeMeasures& tube);

// kNotWritten: printed to a file that could not be written whole; the file is as it was.
enum class PrintOutcome { kPrinted, kNoSheetChosen, kNotStarted, kNotWritten };

// Prints the sheets of the printer's page range as its page layout stands. Nothing is started
// when the range holds no sheet of the template.
PrintOutcome PrintTemplatePages(QPrinter& printer, const TubeMeasures& tube, const QString& date);

// The window's template on paper, with the questions it asks the maker: the print dialog, and
// where to write the PDF and on which paper.
class TemplatePrinting : public QObject {
  Q_OBJECT

 public:
  // The window's own, made the first time it is asked for; a child of the window.
  static TemplatePrinting& Of(QWidget* window);

  struct PdfTarget {
    QString path;
    PaperSize paper = PaperSize::kA4;
  };
  // The file to write and its paper, starting from `suggested` and `paper`; nothing when the
  // maker cancels. A file dialog with the paper beside the file's name unless a test puts
  // something else here.
  std::function<std::optional<PdfTarget>(const QString& suggested, PaperSize paper)> askPdfTarget;
  // Brings the print dialog up; true when the maker accepts it. The dialog's own exec()
  // unless a test puts something else here.
  std::function<bool(QPrintDialog& dialog)> runPrintDialog;

  // The print dialog, on the local paper held landscape and bounded to the template's sheets;
  // prints what the maker accepts. What to tell the maker when it could not; nothing when it
  // printed or the maker cancelled.
  std::optional<std::string> Print(const TubeMeasures& tube);

  // Asks where to write the PDF and on which paper, starting in `files`' dialog folder with
  // the design's name, then writes it. What to tell the maker when the file could not be
  // written; nothing when it was or the maker cancelled.
  std::optional<std::string> ExportPdf(const TubeMeasures& tube, DesignFileActions& files);

 private:
  explicit TemplatePrinting(QWidget* window);

  QWidget* window_;
};

}  // namespace sorvel

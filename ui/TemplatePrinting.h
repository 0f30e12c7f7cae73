// The drilling template on paper: through the print dialog, or into a PDF file.
//
// Both paint the same pages (ui/TemplatePainter.h) at the paper's true size, with no margins
// of Qt's own: the pages keep their own clear edge, and a millimetre on the page is a
// millimetre on the paper.
#pragma once

#include <QString>

#include "sheets/DrillingTemplate.h"
#include "sheets/TubeMeasures.h"

class QPrinter;
class QWidget;

namespace sorvel {

// Today's date as the title block writes it.
QString TemplateDate();

// Writes every page of the template for `tube` to `path`; false when the file cannot be
// written.
bool WriteTemplatePdf(const QString& path, const TubeMeasures& tube, PaperSize paper,
                      const QString& date);

// Prints every page on the printer as its page layout stands.
bool PrintTemplatePages(QPrinter& printer, const TubeMeasures& tube, const QString& date);

// The print dialog for the template, A4 landscape unless the maker picks otherwise; prints
// when the maker accepts it. False when the printer could not be started.
bool PrintTemplateWithDialog(QWidget* parent, const TubeMeasures& tube);

// Asks where to write the PDF and on which paper, then writes it. False only when the file
// could not be written; `written` tells the path, empty when the maker cancelled.
bool ExportTemplatePdfWithDialog(QWidget* parent, const TubeMeasures& tube, QString* written);

}  // namespace sorvel

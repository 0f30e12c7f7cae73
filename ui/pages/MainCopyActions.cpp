// The corner menu's copy of the results: the whole layout, as numbers a spreadsheet takes.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "sheets/pages/LayoutAvailability.h"
#include "sheets/pages/ResultsTable.h"
#include "sheets/pages/SheetClipboard.h"
#include "ui/WindowLanguage.h"
#include "ui/pages/Main.h"

namespace sorvel {

void TMainForm::CopyResults() {
  // A layout of earlier entries in a spreadsheet is as wrong as one on a template.
  if (const auto reason =
          LayoutUnavailableReason(workbench_.Calculation(), WindowSpoken().language)) {
    ShowMessage(*reason);
    return;
  }
  const TextTable table = CopiedResultsTable(*workbench_.Calculation().LastSolved(), Speaks());
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(TabSeparatedText(table)));
  data->setHtml(QString::fromStdString(ClipboardHtml(table)));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace sorvel

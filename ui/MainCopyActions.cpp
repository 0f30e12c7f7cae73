// The corner menu's copy of the results: the whole layout, as numbers a spreadsheet takes.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "sheets/ResultsTable.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"

namespace sorvel {

void TMainForm::CopyResults() {
  const SolvedDesign* solved = calculation_.LastSolved();
  if (solved == nullptr || !calculation_.IsCurrent()) {
    ShowMessage(solved == nullptr ? kNoResultsToCopy : kOutOfDateResultsNotCopied);
    return;
  }
  const TextTable table = ResultsTable(*solved);
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(TabSeparatedText(table)));
  data->setHtml(QString::fromStdString(HtmlTable(table)));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace sorvel

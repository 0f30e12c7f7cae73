// A written PDF as a reader shows it, through poppler's pdftotext and pdfinfo: which sheets of
// the template its pages are, in order, and the paper they are on.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace sorvel::testing {

// Whether a test that reads a PDF back must fail without poppler rather than skip: on CI, but
// never in a Windows build, which Wine runs and which cannot start poppler's Linux programs;
// the Linux build reads the same PDFs.
inline bool PopplerRequired() {
#ifdef _WIN32
  return false;
#else
  return qEnvironmentVariable("CI") == QStringLiteral("true");
#endif
}

// Where poppler's `tool` is; empty when poppler-utils is not installed, and on Windows.
inline QString PopplerTool([[maybe_unused]] const char* tool) {
#ifdef _WIN32
  return {};
#else
  return QStandardPaths::findExecutable(QString::fromLatin1(tool));
#endif
}

// What the tool printed; empty when it failed.
inline QString PopplerOutput(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(PopplerTool(tool), arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The sheet each page of `pdf` is by its title block ("лист 2 из 3"), page after page; 0 for
// a page that names none.
inline std::vector<int> SheetsOf(const QString& pdf) {
  const QString text = PopplerOutput("pdftotext", {pdf, QStringLiteral("-")});
  // pdftotext ends every page with a form feed.
  QStringList pages = text.split(QLatin1Char('\f'));
  pages.removeLast();
  static const QRegularExpression sheet(QStringLiteral("лист\\s+(\\d+)\\s+из\\s+\\d+"));
  std::vector<int> sheets;
  for (const QString& page : pages) {
    const QRegularExpressionMatch match = sheet.match(page);
    sheets.push_back(match.hasMatch() ? match.captured(1).toInt() : 0);
  }
  return sheets;
}

// pdfinfo's "Page size" of the first page, e.g. "792 x 612 pts (letter)".
inline QString PaperOf(const QString& pdf) {
  static const QRegularExpression size(QStringLiteral("Page size:\\s*([^\\n]*)"));
  return size.match(PopplerOutput("pdfinfo", {pdf})).captured(1).trimmed();
}

}  // namespace sorvel::testing

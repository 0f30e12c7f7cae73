#include "sheets/SheetClipboard.h"

#include <vector>

#include "sheets/NumberSeparators.h"
#include "sheets/NumberText.h"
#include "sheets/SeparatorRewrite.h"

namespace sorvel {

namespace {

// One line a cell: the text before its first tab, without a trailing carriage return; the
// last line end brings no empty cell.
std::vector<std::string> PastedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
      line.erase(tab);
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

int WriteColumn(Sheet& sheet, int column, int firstRow, const std::vector<std::string>& lines) {
  int written = 0;
  for (const std::string& line : lines) {
    const int row = firstRow + written;
    if (row >= sheet.RowCount()) {
      break;
    }
    sheet.SetCell(column, row, line);
    ++written;
  }
  return written;
}

}  // namespace

std::string RangeText(const Sheet& sheet, const CellRange& range) {
  std::string text;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      if (column > range.firstColumn) {
        text += '\t';
      }
      text += sheet.Cell(column, row);
    }
    text += '\n';
  }
  return text;
}

int PasteColumn(Sheet& sheet, int column, int firstRow, const std::string& text) {
  return WriteColumn(sheet, column, firstRow, PastedLines(text));
}

std::string ClipboardHtml(const TextTable& table) {
  return "<html><head><meta charset=\"utf-8\"></head><body>\n" + HtmlTable(table) +
         "</body></html>\n";
}

std::string WithSeparatorInForce(const std::string& line) {
  const std::string& inForce = CurrentSeparators().decimal;
  if (ReadsAsNumberWith(line, inForce)) {
    return line;
  }
  for (const std::string other : {".", ","}) {
    if (other != inForce) {
      if (std::string mended = RewriteSeparator(line, other, inForce); mended != line) {
        return mended;
      }
    }
  }
  return line;
}

int PasteNumberColumn(Sheet& sheet, int column, int firstRow, const std::string& text) {
  std::vector<std::string> lines = PastedLines(text);
  for (std::string& line : lines) {
    line = WithSeparatorInForce(line);
  }
  return WriteColumn(sheet, column, firstRow, lines);
}

}  // namespace sorvel

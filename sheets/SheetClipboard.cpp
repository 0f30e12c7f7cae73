#include "sheets/SheetClipboard.h"

#include <vector>

namespace sorvel {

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

}  // namespace sorvel

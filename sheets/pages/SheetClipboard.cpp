#include "sheets/pages/SheetClipboard.h"

#include <functional>
#include <optional>
#include <vector>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/ResultsRows.h"
#include "sheets/pages/SeparatorRewrite.h"
#include "sheets/texts/PageTexts.h"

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

// A column of the results table that holds a length, by its place in the table
// (sheets/pages/ResultsTable.h), and that length in mm for a row, none where the cell is empty.
struct LengthColumn {
  std::size_t column;
  std::function<std::optional<double>(const ResultsRow&)> mm;
};

// A header with its unit after a comma, as a column of the pages' windows is headed in either
// language.
std::string HeaderInUnit(const std::string& header, LengthUnit unit, Language language) {
  return FillPattern("{1}, {2}", {header, UnitSymbol(unit, language)});
}

}  // namespace

TextTable CopiedResultsTable(const SolvedDesign& solved, const Spoken& spoken) {
  TextTable table = ResultsTable(solved, spoken.language);
  if (spoken.unit == LengthUnit::kMillimetres) {
    return table;
  }
  const std::vector<ResultsRow> rows = ResultsRows(solved.design, solved.layout);
  // From the last column to the first, so that each inserted column leaves the places of the
  // ones still to come as they are.
  const LengthColumn lengths[] = {
      {5, [](const ResultsRow& row) { return row.gap; }},
      {4, [](const ResultsRow& row) { return std::optional<double>(row.fromEnd); }},
      {3, [](const ResultsRow& row) { return std::optional<double>(row.fromTop); }},
      {1, [](const ResultsRow& row) { return std::optional<double>(row.diameter); }},
  };
  for (const LengthColumn& length : lengths) {
    const auto at = static_cast<std::ptrdiff_t>(length.column);
    std::vector<std::string>& headers = table.front();
    const std::string header = headers[length.column];
    headers[length.column] = HeaderInUnit(header, LengthUnit::kMillimetres, spoken.language);
    headers.insert(headers.begin() + at + 1,
                   HeaderInUnit(header, LengthUnit::kInches, spoken.language));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::optional<double> mm = length.mm(rows[row]);
      std::vector<std::string>& cells = table[row + 1];
      cells.insert(cells.begin() + at + 1,
                   mm ? LengthNumberText(*mm, LengthUnit::kInches) : std::string());
    }
  }
  return table;
}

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

/*
 * Builds the results of a solved design as a table of texts, then writes such a table out as
 * tabbed text or as HTML. ResultsTable takes its rows from ResultsRows and formats them; the two
 * writers know nothing of holes and work on any TextTable.
 */
#include "sheets/pages/ResultsTable.h"

#include "sheets/numbers/NumberText.h"
#include "sheets/pages/ResultsRows.h"
#include "sheets/pages/SheetSetup.h"
#include "sheets/texts/PageTexts.h"

namespace sorvel {

namespace {

std::string F4(double value) {
  return FixedText(value, 4);
}

std::string F5(double value) {
  return FixedText(value, 5);
}

// An empty cell where the sheet has dashes: a spreadsheet reads nothing there.
std::string F5(const std::optional<double>& value) {
  // The dereferenced value is a plain double, so this calls the overload above and not itself.
  return value ? F5(*value) : std::string();
}

// Works through the text once, character by character, so the ampersand of a replacement is not
// escaped again: "<" gives "&lt;", never "&amp;lt;".
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

TextTable ResultsTable(const SolvedDesign& solved, Language language) {
  TextTable table;
  table.push_back(
      {PageText(PageTextId::kHoleHeader, language), PageText(PageTextId::kDiameterHeader, language),
       PageText(PageTextId::kFrequencyColumn, language),
       PageText(PageTextId::kFromTopHeader, language),
       PageText(PageTextId::kFromEndHeader, language), PageText(PageTextId::kGapHeader, language),
       PageText(PageTextId::kCutoffHeader, language)});
  // The cells must keep the order of the headers above. Six tone holes give nine rows: headers,
  // blowing hole, six holes, open end.
  for (const ResultsRow& row : ResultsRows(solved.design, solved.layout)) {
    table.push_back({HoleRowLabel(solved.design, row.hole, language), F5(row.diameter),
                     F5(row.frequency), F4(row.fromTop), F4(row.fromEnd), F5(row.gap),
                     F5(row.cutoff)});
  }
  return table;
}

std::string TabSeparatedText(const TextTable& table) {
  std::string text;
  for (const auto& row : table) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      // The tab goes before every cell but the first, so empty cells keep their column: the
      // blowing hole's row, without a cutoff, ends in a tab.
      if (column > 0) {
        text += '\t';
      }
      text += row[column];
    }
    text += '\n';
  }
  return text;
}

std::string HtmlTable(const TextTable& table) {
  std::string html = "<table>\n";
  for (std::size_t row = 0; row < table.size(); ++row) {
    const char* cell = row == 0 ? "th" : "td";
    html += "<tr>";
    for (const std::string& text : table[row]) {
      html += std::string("<") + cell + ">" + Escaped(text) + "</" + cell + ">";
    }
    html += "</tr>\n";
  }
  html += "</table>\n";
  return html;
}

}  // namespace sorvel

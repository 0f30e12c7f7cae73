#include "sheets/ResultsTable.h"

#include "core/HoleLayout.h"
#include "sheets/NumberText.h"
#include "sheets/SheetSetup.h"

namespace sorvel {

namespace {

std::string F4(double value) {
  return FixedText(value, 4);
}

std::string F5(double value) {
  return FixedText(value, 5);
}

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

TextTable ResultsTable(const SolvedDesign& solved) {
  const DesignState& design = solved.design;
  const auto& p = solved.layout.Position;
  const int n = design.HoleCount;

  TextTable table;
  table.push_back({"Тип отверстия", "Диаметр", "Частота", "Положение от верха",
                   "Положение от конца", "Зазор", "Частота отсечки"});
  table.push_back({kBlowingHoleLabel, F5(design.EmbouchureDiameter), "", F4(p[0]),
                   F4(DistanceAlongTube(p[0], p[1])), F5(DistanceAlongTube(p[0], p[n + 1])), ""});
  for (int h = 1; h <= n; ++h) {
    const int k = SolverIndexOf(design, h);
    table.push_back({ToneHoleLabel(h), F5(design.HoleDiameter[k]), F5(design.HoleFrequency[k]),
                     F4(p[k + 1]), F4(DistanceAlongTube(p[k + 1], p[1])),
                     F5(DistanceAlongTube(p[k + 1], p[k])), F5(solved.layout.Cutoff[k])});
  }
  table.push_back(
      {kOpenEndLabel, F5(design.BoreDiameter), F5(design.EndFrequency), F4(p[1]), F4(0.0), "", ""});
  return table;
}

std::string TabSeparatedText(const TextTable& table) {
  std::string text;
  for (const auto& row : table) {
    for (std::size_t column = 0; column < row.size(); ++column) {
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

#include "sheets/drawing/FigureSvg.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace sorvel {

namespace {

// To the thousandth of a millimetre, finer than any pen, with the zeros of a round figure left
// off ("25", "0.5"). std::to_chars reads no locale, so a maker whose desktop writes "0,5" still
// gets a file every reader takes.
void AppendNumber(std::string& out, double value) {
  char digits[64];
  const std::to_chars_result written =
      std::isfinite(value)
          ? std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 3)
          : std::to_chars_result{digits, std::errc::invalid_argument};
  if (written.ec != std::errc()) {
    // Only a figure that is no drawing at all has such a number; the file must stay readable.
    out += '0';
    return;
  }
  const char* end = written.ptr;
  std::string_view text(digits, static_cast<std::size_t>(end - digits));
  while (text.back() == '0') {
    text.remove_suffix(1);
  }
  if (text.back() == '.') {
    text.remove_suffix(1);
  }
  // What rounds to nothing is nothing, not "-0".
  out += text == "-0" ? std::string_view("0") : text;
}

// Words of the figure as XML character data: the five marks that XML reads as its own are
// written as entities, and the control characters XML cannot carry at all are left out.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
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
      case '\'':
        out += "&apos;";
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
          out += c;
        }
    }
  }
}

void AppendColour(std::string& out, InkColour ink) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += '#';
  for (const unsigned char part : {ink.red, ink.green, ink.blue}) {
    out += kHex[part / 16];
    out += kHex[part % 16];
  }
}

// ` name="value"`, the value a length.
void AppendLength(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

void AppendPen(std::string& out, Stroke stroke) {
  const StrokePen pen = PenOf(stroke);
  AppendLength(out, "stroke-width", pen.width);
  if (!pen.dashes.empty()) {
    out += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < pen.dashes.size(); ++i) {
      if (i > 0) {
        out += ' ';
      }
      AppendNumber(out, pen.dashes[i]);
    }
    out += '"';
  }
}

const char* AnchorOf(TextAlign align) {
  switch (align) {
    case TextAlign::kStart:
      return "start";
    case TextAlign::kMiddle:
      return "middle";
    case TextAlign::kEnd:
      return "end";
  }
  return "start";
}

void AppendText(std::string& out, const TextMm& text) {
  out += "<text";
  AppendLength(out, "x", text.at.x);
  AppendLength(out, "y", text.at.y);
  // The figure's height is the font's pixel size, which is what SVG calls its font size.
  AppendLength(out, "font-size", text.height);
  out += " text-anchor=\"";
  out += AnchorOf(text.align);
  out += '"';
  if (text.bold) {
    out += " font-weight=\"bold\"";
  }
  if (text.upwards) {
    // A quarter left about the anchor, as the window turns it.
    out += " transform=\"rotate(-90 ";
    AppendNumber(out, text.at.x);
    out += ' ';
    AppendNumber(out, text.at.y);
    out += ")\"";
  }
  out += '>';
  AppendEscaped(out, text.text);
  out += "</text>\n";
}

}  // namespace

std::string FigureSvg(const DrawnFigure& figure, const std::string& title, InkColour ink) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  AppendNumber(out, figure.width);
  out += "mm\" height=\"";
  AppendNumber(out, figure.height);
  out += "mm\" viewBox=\"0 0 ";
  AppendNumber(out, figure.width);
  out += ' ';
  AppendNumber(out, figure.height);
  out += "\">\n<title>";
  AppendEscaped(out, title);
  out += "</title>\n";
  // White paper under the figure, as the saved picture and the copy have.
  out += "<rect x=\"0\" y=\"0\"";
  AppendLength(out, "width", figure.width);
  AppendLength(out, "height", figure.height);
  out += " fill=\"#ffffff\"/>\n";

  // Butt ends and mitred corners, as the window's pens: a dimension line stops at its mark.
  out += "<g fill=\"none\" stroke=\"";
  AppendColour(out, ink);
  out += "\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\">\n";
  for (const LineMm& line : figure.lines) {
    out += "<line";
    AppendLength(out, "x1", line.from.x);
    AppendLength(out, "y1", line.from.y);
    AppendLength(out, "x2", line.to.x);
    AppendLength(out, "y2", line.to.y);
    AppendPen(out, line.stroke);
    out += "/>\n";
  }
  for (const CircleMm& circle : figure.circles) {
    out += "<circle";
    AppendLength(out, "cx", circle.centre.x);
    AppendLength(out, "cy", circle.centre.y);
    AppendLength(out, "r", circle.radius);
    AppendPen(out, circle.stroke);
    out += "/>\n";
  }
  out += "</g>\n";

  // The generic family after the figure's face, as the window's font falls back to any
  // sans-serif one; the spaces of a text are kept as they are, as the window draws them.
  out += "<g fill=\"";
  AppendColour(out, ink);
  out += "\" stroke=\"none\" font-family=\"";
  AppendEscaped(out, kFigureTypeface);
  out += ", sans-serif\" xml:space=\"preserve\">\n";
  for (const TextMm& text : figure.texts) {
    AppendText(out, text);
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace sorvel

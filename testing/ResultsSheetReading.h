// The results sheet read back as a maker reads it, as numbers, and held against the layout
// the solver gave.
//
// A maker marks the tube from these cells, so each must carry its number to the precision
// its column promises and no further: diameters, frequencies, gaps and cut-offs to five
// significant digits with one decimal, positions to four. A cell passes when the number it
// shows lies within half a rounding step of the solver's number and on that step's grid;
// a gap of 1234.56 mm written to four digits ("1235.0") is 0.44 mm off and fails, and one
// written to six ("1234.56") is off the grid of tenths and fails too.
//
// The texts are read with TextToNumber under the separators in force, so the caller keeps in
// force the separators the sheet was written with.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/HoleLayout.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/Sheet.h"

namespace sorvel::testing {

inline constexpr int kFiveDigits = 5;  // diameters, frequencies, gaps, cut-offs
inline constexpr int kFourDigits = 4;  // positions from the top and from the end

// The rounding step of a number written with `precision` significant digits and one decimal:
// a tenth while the whole part has fewer digits than the precision, a unit when it has as
// many, and past that a ten, a hundred, … as the written form turns scientific.
inline long double RoundingStep(long double value, int precision) {
  const long double magnitude = std::fabs(value);
  long double decade = 1.0L;  // 10^(precision - 1)
  for (int i = 1; i < precision; ++i) {
    decade *= 10.0L;
  }
  if (magnitude < decade) {
    return 0.1L;
  }
  long double step = 1.0L;
  while (magnitude >= decade * 10.0L) {
    decade *= 10.0L;
    step *= 10.0L;
  }
  return step;
}

// Why the text does not show `expected` to `precision` digits, or nothing when it does.
inline std::optional<std::string> MisreadNumber(std::string_view text, long double expected,
                                                int precision) {
  long double shown = 0.0L;
  try {
    shown = TextToNumber(text);
  } catch (const EConvertError&) {
    return "'" + std::string(text) + "' is not a number";
  }
  const long double step = RoundingStep(expected, precision);
  // The solver's number is a double: a hair of its own rounding is allowed past the half step.
  const long double slack = std::fabs(expected) * 1e-15L;
  const bool near = std::fabs(shown - expected) <= step / 2 + slack;
  const long double steps = shown / step;
  const bool onGrid = std::fabs(steps - std::round(steps)) <= 1e-6L;
  if (near && onGrid) {
    return std::nullopt;
  }
  return "'" + std::string(text) + "' does not show " + std::to_string(expected) + " to " +
         std::to_string(precision) + " digits" + (near ? " (off the grid)" : "");
}

// A position cell: from the acoustic top, "/", from the open end, both to four digits.
inline std::optional<std::string> MisreadPosition(std::string_view text, long double fromTop,
                                                  long double fromEnd) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
    return "'" + std::string(text) + "' is not two distances split by one '/'";
  }
  if (auto top = MisreadNumber(text.substr(0, slash), fromTop, kFourDigits)) {
    return "from the top: " + *top;
  }
  if (auto end = MisreadNumber(text.substr(slash + 1), fromEnd, kFourDigits)) {
    return "from the end: " + *end;
  }
  return std::nullopt;
}

// The first cell of results rows 1 to N + 2, columns 1 to 5, that does not show the design
// and its layout, named by column and row; nothing when every one does. Rows run from the
// blowing hole down, tone holes by their page number h, which is solver index N − h + 1.
// `cell(column, row)` gives the text of a results cell.
template <typename CellText>
std::optional<std::string> MisreadResultsCell(const CellText& cell, const DesignState& design,
                                              const HoleLayout& layout) {
  const int n = design.HoleCount;
  const auto p = [&](int i) { return static_cast<long double>(layout.Position[i]); };
  std::optional<std::string> why;
  int column = 0;
  int row = 0;
  const auto number = [&](int c, int r, long double expected, int precision) {
    if (!why && (why = MisreadNumber(cell(c, r), expected, precision))) {
      column = c;
      row = r;
    }
  };
  const auto position = [&](int r, long double fromTop, long double fromEnd) {
    if (!why && (why = MisreadPosition(cell(3, r), fromTop, fromEnd))) {
      column = 3;
      row = r;
    }
  };
  const auto dash = [&](int c, int r) {
    if (!why && cell(c, r) != DashCell) {
      why = "'" + std::string(cell(c, r)) + "' where a dash belongs";
      column = c;
      row = r;
    }
  };

  // The blowing hole: its gap runs down to tone hole 1 of the page, solver index N.
  number(1, 1, design.EmbouchureDiameter, kFiveDigits);
  dash(2, 1);
  position(1, p(0), p(1) - p(0));
  number(4, 1, p(n + 1) - p(0), kFiveDigits);
  dash(5, 1);
  for (int h = 1; h <= n; ++h) {
    const int k = n - h + 1;
    const int r = h + 1;
    number(1, r, design.HoleDiameter[k], kFiveDigits);
    number(2, r, design.HoleFrequency[k], kFiveDigits);
    position(r, p(k + 1), p(1) - p(k + 1));
    // The gap down to the next hole towards the open end, or to the open end itself for the
    // hole nearest it.
    number(4, r, p(k) - p(k + 1), kFiveDigits);
    number(5, r, layout.Cutoff[k], kFiveDigits);
  }
  number(1, n + 2, design.BoreDiameter, kFiveDigits);
  number(2, n + 2, design.EndFrequency, kFiveDigits);
  position(n + 2, p(1), 0.0L);
  dash(4, n + 2);
  dash(5, n + 2);
  if (why) {
    return "results column " + std::to_string(column) + ", row " + std::to_string(row) + ": " +
           *why;
  }
  return std::nullopt;
}

inline std::optional<std::string> MisreadResultsCell(const Sheet& results,
                                                     const DesignState& design,
                                                     const HoleLayout& layout) {
  return MisreadResultsCell(
      [&](int column, int row) -> std::string { return results.Cell(column, row); }, design,
      layout);
}

}  // namespace sorvel::testing

// A table a window shows and seldom takes typing into: the rows of a feature sheet (the
// fitting bench, the tuning check, the choice of drills, the tuning system's preview) as the
// maker sees them, cell by cell.
//
// Everything that tells a maker something is here as data: the text, the tooltip that says why
// a cell cannot be taken, the grey of a value the maker did not type or of an earlier
// calculation, the colour of a cell that stands out, which side the figures are set to, and
// which cells take typing. The windows' one table model (ui/CellTableModel.h) keeps the table and
// only turns it into what a view draws, so that what a table shows is decided, and tested, without
// a window.
#pragma once

#include <string>
#include <vector>

namespace sorvel {

// Names and words to the left, figures to the right, so that their decimals line up.
enum class CellAlignment {
  kUnset,  // as the view sets any text
  kLeft,
  kRight,
};

// Why a cell stands out from the others.
enum class CellMark {
  kNone,
  kRefused,     // what was typed cannot be taken, as a wrong entry would stand out on paper
  kOverLimit,   // a gap longer than the maker allowed
  kAtDrillEnd,  // the smallest or the largest drill allowed held the hole
};

struct TableCell {
  std::string text;
  std::string toolTip;
  // What an editor opens with where it differs from what the cell shows (the captures of a
  // note shown as their mean); empty: the text.
  std::string editText;
  CellAlignment alignment = CellAlignment::kUnset;
  bool grey = false;      // a value not typed, or one of earlier entries
  bool editable = false;  // the maker types into it
  CellMark mark = CellMark::kNone;
};

struct TableHeader {
  std::string text;
  std::string toolTip;
};

using TableRows = std::vector<std::vector<TableCell>>;

struct CellTable {
  std::vector<TableHeader> headers;  // one for every column: the headers set the column count
  TableRows rows;                    // each as long as the headers, or shorter
};

}  // namespace sorvel

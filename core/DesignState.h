// The design of one flute, as the pages have read it: the results calculation reads it afresh
// from the pages' texts on every visit of the results page (how a design flows is told in
// sheets/pages/Window.h).
#pragma once

#include <array>

namespace sorvel {

inline constexpr int kMinHoleCount = 6;
inline constexpr int kMaxHoleCount = 11;
// The note list opens on C4, middle C (notes counted as in core/NoteScale.h).
inline constexpr int kStartingFirstNote = 48;

struct DesignState {
  int HoleCount = 0;                   // 0 until the maker chooses 6 to 11 tone holes
  int FirstNote = kStartingFirstNote;  // note index of the first row of the note list

  double BoreDiameter = 0.0;        // mm
  double WallThickness = 0.0;       // mm
  double EmbouchureDiameter = 0.0;  // mm, the blowing hole

  // 1-based, in solver order: [1] is the tone hole nearest the open end. [0] is unused.
  std::array<double, kMaxHoleCount + 1> HoleDiameter{};   // mm
  std::array<double, kMaxHoleCount + 1> HoleFrequency{};  // Hz

  double EndFrequency = 0.0;  // Hz, the note with every tone hole closed

  bool operator==(const DesignState&) const = default;
};

// Every hole of the design has a number down the tube, as the pages and the results sheet
// count them: 0 the blowing hole, 1 to N the tone holes by their page number, N + 1 the open
// end. The results sheet lists them in that order under its header, and every table and
// report made from it keeps that order.
inline constexpr int kBlowingHoleNumber = 0;
inline int OpenEndNumber(const DesignState& design) {
  return design.HoleCount + 1;
}
// The results sheet's row for a hole: row 1 the blowing hole, row h + 1 tone hole h, row
// N + 2 the open end.
inline int ResultsRowOf(int hole) {
  return hole + 1;
}

// The pages count tone holes from the blowing hole (1 nearest it), the calculation from the
// open end; each number is the other's mirror, k = N − h + 1.
inline int SolverIndexOf(const DesignState& design, int pageHole) {
  return design.HoleCount - pageHole + 1;
}
inline int PageHoleNumber(const DesignState& design, int solverIndex) {
  return design.HoleCount - solverIndex + 1;
}

}  // namespace sorvel

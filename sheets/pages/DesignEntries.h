// Every entry of a design as the maker typed and picked it: what a design file keeps.
//
// The texts are kept as typed, not as numbers: a design opened again shows the maker their own
// digits, an entry they had not finished yet included, and the results page reads them afresh
// on its next visit as it reads anything typed. Rows hidden by a smaller hole count are kept
// too, as the sheets keep them (sheets/pages/Sheet.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "sheets/Workbench.h"
#include "sheets/fitting/FittingBench.h"
#include "sheets/pages/Window.h"
#include "sheets/tuning/TuningSystem.h"

namespace sorvel {

struct DesignEntries {
  std::string bore;  // Edit1, mm
  std::string wall;  // Edit2, mm
  // 6 to 11, or none while the maker has not chosen a count.
  std::optional<int> holeCount;
  std::string blowingHole;  // StringGrid1 cell (1, 1)
  // Page order: [0] is tone hole 1, nearest the blowing hole (StringGrid1 row 2), [10] tone
  // hole 11 (row 12), whether or not the chosen count shows the row.
  std::array<std::string, kMaxHoleCount> toneHoleDiameters;
  // StringGrid3 rows 0 to 11 as they stand: row h − 1 is tone hole h and row N the open end of
  // an N-hole flute; the rows past N are what a larger count showed there.
  std::array<std::string, kMaxHoleCount + 1> frequencyRows;
  int firstNote =
      kStartingFirstNote;  // the note list's first note (sheets/pages/FrequenciesPage.h)
  // The decimal separator in force when the texts were typed.
  std::string decimalSeparator = ".";
  // A4 = 440 equal-tempered for a design kept before tuning systems were.
  TuningSystem tuning;
  // The tube fitted in «Подгонка по трубе», the air it was played in and the template's
  // positions; their defaults for a design kept before the fitting was.
  FittingEntries fitting;
  // The drills applied from «Подбор диаметров», whose places the template prints as
  // «подобранные»; none for a design kept before they were.
  std::optional<ChosenLayout> chosen;

  bool operator==(const DesignEntries&) const = default;
};

// Every entry of the window, with the separator now in force.
DesignEntries CaptureEntries(Workbench& bench, Window& window);

// The entries with every number text written with `decimal` in place of the separator they
// were typed with. Only a text that reads as a number under its own separator is rewritten,
// and then only its separator: that text reads to the same value under `decimal`. Any other
// text (an empty cell, "abc", a number typed with the wrong separator) is kept byte for byte,
// so the maker finds it as they left it, and the results page stops on it as it did before.
DesignEntries WithDecimalSeparator(DesignEntries entries, const std::string& decimal);

// A measured note's text with `to` in place of `from`: one number as RewriteSeparator has it, a
// list of captures ("440,1 ±0,80; 439,6") number by number where every piece is one; any other
// text as it was.
std::string RewriteCaptures(const std::string& text, const std::string& from,
                            const std::string& to);

// Sets every entry of the window as if the maker had typed and picked them, under the
// separator now in force: the hole count is chosen and ChooseHoleCount shapes the sheets (or
// the choice is cleared and the sheets take their shape at start), every cell of the two entry
// sheets and both edit boxes are written, the note list starts at the first note, the tuning
// system is chosen, the drills the design was kept with are the template's «подобранные» again,
// and the parameters page is shown. Nothing is calculated: the results page does
// that on its next visit.
void ApplyEntries(Workbench& bench, Window& window, const DesignEntries& entries);
// The same, on whatever page is shown: an entry taken back is put where it was, and the maker
// stays where they took it back from (sheets/history/EntryHistory.h).
void PutEntries(Workbench& bench, Window& window, const DesignEntries& entries);

}  // namespace sorvel

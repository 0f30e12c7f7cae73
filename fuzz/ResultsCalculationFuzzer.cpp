// The results calculation on any entry texts and hole counts, driven through the handlers as
// the window drives them.
//
// Every visit of the results page ends one way only: a stop with the message of the first
// missing, malformed or negative entry and its page, a floating-point fault that leaves the
// handler, the message of a hole that never settles, or a complete results sheet. Which entry stops
// it, and the numbers stored, are worked out here from fuzz/ReferenceReading.h. Whatever happens,
// no entry is changed, and the results sheet changes only on success.
//
// Input: four bytes of set-up (see Setup), then the entry texts separated by '\n': the bore,
// the wall, StringGrid1 rows 1 to 12, StringGrid3 rows 0 to 11.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FloatFaults.h"
#include "core/HoleLayout.h"
#include "fuzz/FuzzSeparators.h"
#include "fuzz/ReferenceReading.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/SheetSetup.h"
#include "testing/FakeWindow.h"
#include "testing/ResultsSheetReading.h"

namespace {

using sorvel::DesignState;
using sorvel::Sheet;
using sorvel::testing::FakeWindow;

constexpr int kSheetRowsSeen = 16;  // more than any sheet of the window has

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Everything of a sheet the handlers could change.
struct SheetSnapshot {
  std::vector<std::string> cells;
  int rows = 0;
  int selectedColumn = 0;
  int selectedRow = 0;
  bool operator==(const SheetSnapshot&) const = default;
};

SheetSnapshot Snapshot(const Sheet& sheet) {
  SheetSnapshot snapshot{{}, sheet.RowCount(), sheet.SelectedColumn(), sheet.SelectedRow()};
  for (int row = 0; row < kSheetRowsSeen; ++row) {
    for (int column = 0; column < sheet.ColumnCount(); ++column) {
      snapshot.cells.push_back(sheet.Cell(column, row));
    }
  }
  return snapshot;
}

struct Setup {
  int holeCountItem = -1;      // the last count chosen, or -1: the earlier one stays
  int earlierItem = -1;        // a count chosen before the last one, or -1
  int page = 0;                // the page changed to
  bool autoPick = false;       // frequencies by the auto-pick button rather than typed
  int firstNote = 48;          // the note list's first note for auto-pick
  std::size_t separators = 0;  // index into kDecimalSeparators
};

Setup ReadSetup(const std::uint8_t* data) {
  Setup setup;
  setup.holeCountItem = data[0] % 7 - 1;
  switch (data[1] % 8) {
    case 5:
      setup.page = sorvel::kParametersPage;
      break;
    case 6:
      setup.page = sorvel::kFrequenciesPage;
      break;
    case 7:
      setup.page = sorvel::kAboutPage;
      break;
    default:
      setup.page = sorvel::kResultsPage;
  }
  setup.separators = (data[1] >> 3) % std::size(sorvel::fuzz::kDecimalSeparators);
  if (data[2] & 1) {
    setup.earlierItem = (data[2] >> 1) % 6;
  }
  setup.autoPick = (data[2] & 0x10) != 0;
  setup.firstNote = sorvel::kLowestFirstNote +
                    data[3] % (sorvel::kHighestFirstNote - sorvel::kLowestFirstNote + 1);
  return setup;
}

// What the visit must come to, as far as the entries alone decide it.
struct Expectation {
  enum Kind { kNothing, kStop, kOverflow, kSolve } kind = kNothing;
  std::string message;
  int page = 0;
  DesignState design;  // the numbers that must be stored
};

// What an entry's stop says when its text is empty, is not a number, or is a negative number.
struct EntryMessages {
  std::string missing;
  std::string malformed;
  std::string negative;
};

Expectation Expect(const FakeWindow& window, const DesignState& before, const Setup& setup) {
  Expectation expected;
  expected.design = before;
  if (setup.page != sorvel::kResultsPage) {
    return expected;
  }
  if (window.holeCountItem < 0) {
    expected.kind = Expectation::kStop;
    expected.message = "Не выбрано количество тоновых отверстий !";
    expected.page = sorvel::kParametersPage;
    return expected;
  }
  const int n = window.holeCountItem + sorvel::kMinHoleCount;
  const std::string_view decimal = sorvel::fuzz::kDecimalSeparators[setup.separators];
  // Reads one entry; false when the visit ends at it. A negative number is stored and then
  // stops the visit: no tube has a negative bore, wall, hole or note.
  const auto read = [&](const std::string& text, const EntryMessages& messages, int page,
                        double& slot) {
    if (text.empty() || !sorvel::fuzz::ReadByGrammar(text, decimal).accepted) {
      expected.kind = Expectation::kStop;
      expected.message = text.empty() ? messages.missing : messages.malformed;
      expected.page = page;
      return false;
    }
    const double stored = static_cast<double>(sorvel::fuzz::ReadByGrammar(text, decimal).value);
    if (std::isinf(stored)) {
      expected.kind = Expectation::kOverflow;
      return false;
    }
    slot = stored;
    if (stored < 0.0) {
      expected.kind = Expectation::kStop;
      expected.message = messages.negative;
      expected.page = page;
      return false;
    }
    return true;
  };
  const int parametersPage = sorvel::kParametersPage;
  const int frequenciesPage = sorvel::kFrequenciesPage;
  const Sheet& parameters = window.sheets.diameters;
  const Sheet& frequencies = window.sheets.frequencies;
  DesignState& d = expected.design;
  if (!read(
          window.boreText,
          {"Не задан внутренний диаметр трубы !", "Ошибка при задании внутреннего диаметра трубы !",
           "Отрицательный внутренний диаметр трубы !"},
          parametersPage, d.BoreDiameter) ||
      !read(window.wallText,
            {"Не задана толщина стенок трубы !", "Ошибка при задании толщины стенок трубы !",
             "Отрицательная толщина стенок трубы !"},
            parametersPage, d.WallThickness) ||
      !read(parameters.Cell(1, 1),
            {"Не задан диаметр отверстия свистка !",
             "Ошибка при задании диаметра отверстия свистка !",
             "Отрицательный диаметр отверстия свистка !"},
            parametersPage, d.EmbouchureDiameter)) {
    return expected;
  }
  for (int h = 1; h <= n; ++h) {
    const std::string hole = std::to_string(h) + " !";
    if (!read(
            parameters.Cell(1, h + 1),
            {"Не задан диаметр отверстия " + hole, "Ошибка при задании диаметра отверстия " + hole,
             "Отрицательный диаметр отверстия " + hole},
            parametersPage, d.HoleDiameter[n - h + 1])) {
      return expected;
    }
  }
  for (int h = 1; h <= n; ++h) {
    const std::string hole = std::to_string(h) + " !";
    if (!read(frequencies.Cell(1, h - 1),
              {"Не задана частота для отверстия " + hole,
               "Ошибка при задании частоты для отверстия " + hole,
               "Отрицательная частота для отверстия " + hole},
              frequenciesPage, d.HoleFrequency[n - h + 1])) {
      return expected;
    }
  }
  if (!read(frequencies.Cell(1, n),
            {"Не задана частота для выходного отверстия !",
             "Ошибка при задании частоты для выходного отверстия !",
             "Отрицательная частота для выходного отверстия !"},
            frequenciesPage, d.EndFrequency)) {
    return expected;
  }
  expected.kind = Expectation::kSolve;
  return expected;
}

bool Same(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// Every number read before the visit ended is stored, the others keep their old values.
void RequireStored(const DesignState& actual, const DesignState& expected) {
  Require(actual.HoleCount == expected.HoleCount && actual.FirstNote == expected.FirstNote);
  Require(Same(actual.BoreDiameter, expected.BoreDiameter));
  Require(Same(actual.WallThickness, expected.WallThickness));
  Require(Same(actual.EmbouchureDiameter, expected.EmbouchureDiameter));
  for (int k = 1; k <= sorvel::kMaxHoleCount; ++k) {
    Require(Same(actual.HoleDiameter[k], expected.HoleDiameter[k]));
    Require(Same(actual.HoleFrequency[k], expected.HoleFrequency[k]));
  }
  Require(Same(actual.EndFrequency, expected.EndFrequency));
}

// The results rows of a design that solved show its layout, each number read back as the
// maker reads it (testing/ResultsSheetReading.h); every other cell keeps its old text.
void RequireFullResults(const Sheet& results, const SheetSnapshot& before,
                        const DesignState& design) {
  sorvel::HoleLayout layout;
  sorvel::SolveHolePositions(design, sorvel::SoundSpeed, layout);
  Require(!sorvel::testing::MisreadResultsCell(results, design, layout));
  const int n = design.HoleCount;
  for (int row = 0; row < kSheetRowsSeen; ++row) {
    for (int column = 0; column < results.ColumnCount(); ++column) {
      if (row < 1 || row > n + 2 || column < 1) {
        Require(results.Cell(column, row) ==
                before.cells[static_cast<std::size_t>(row * results.ColumnCount() + column)]);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) {
    return 0;
  }
  const Setup setup = ReadSetup(data);
  sorvel::fuzz::UseSeparators(setup.separators);

  std::vector<std::string> fields(26);
  std::size_t field = 0;
  for (std::size_t i = 4; i < size && field < fields.size(); ++i) {
    if (data[i] == '\n') {
      ++field;
    } else {
      fields[field] += static_cast<char>(data[i]);
    }
  }

  // The window as the maker left it: counts chosen, entries typed, frequencies perhaps picked.
  FakeWindow window;
  DesignState& design = window.design;
  design.FirstNote = setup.firstNote;
  sorvel::RefreshNoteList(window.bench, window);
  sorvel::SetSheetColumnWidths(window.sheets);
  sorvel::WriteSheetHeaders(window.sheets, window.Speaks().language);
  if (setup.earlierItem >= 0) {
    window.holeCountItem = setup.earlierItem;
    sorvel::ChooseHoleCount(window.bench, window);
  }
  window.boreText = fields[0];
  window.wallText = fields[1];
  for (int row = 1; row <= 12; ++row) {
    window.sheets.diameters.SetCell(1, row, fields[static_cast<std::size_t>(row + 1)]);
  }
  for (int row = 0; row <= 11; ++row) {
    window.sheets.frequencies.SetCell(1, row, fields[static_cast<std::size_t>(row + 14)]);
  }
  // Once a count is chosen the selector never goes back to none.
  if (setup.holeCountItem >= 0) {
    window.holeCountItem = setup.holeCountItem;
    sorvel::ChooseHoleCount(window.bench, window);
  }
  if (setup.autoPick && window.holeCountItem >= 0) {
    sorvel::AutoPickScale(window.bench, window);
  }
  // Results of some earlier visit, so that a cell left alone can be told from one written.
  for (int row = 1; row < kSheetRowsSeen; ++row) {
    for (int column = 1; column < window.sheets.results.ColumnCount(); ++column) {
      window.sheets.results.SetCell(column, row, "earlier " + std::to_string(row));
    }
  }
  window.messages.clear();
  window.activePage = setup.page;

  const Expectation expected = Expect(window, design, setup);
  const SheetSnapshot parameters = Snapshot(window.sheets.diameters);
  const SheetSnapshot noteList = Snapshot(window.sheets.noteList);
  const SheetSnapshot frequencies = Snapshot(window.sheets.frequencies);
  const SheetSnapshot results = Snapshot(window.sheets.results);
  const std::string boreText = window.boreText;
  const std::string wallText = window.wallText;

  std::optional<std::string> fault;
  try {
    sorvel::CalculateResults(window.bench, window);
  } catch (const sorvel::EMathError& error) {
    fault = error.what();
  }

  Require(Snapshot(window.sheets.diameters) == parameters);
  Require(Snapshot(window.sheets.noteList) == noteList);
  Require(Snapshot(window.sheets.frequencies) == frequencies);
  Require(window.boreText == boreText && window.wallText == wallText);
  RequireStored(design, expected.design);

  const bool resultsUnchanged = Snapshot(window.sheets.results) == results;
  switch (expected.kind) {
    case Expectation::kNothing:
      Require(!fault && window.messages.empty() && window.activePage == setup.page);
      Require(resultsUnchanged);
      return 0;
    case Expectation::kStop:
      Require(!fault && window.activePage == expected.page);
      Require(window.messages.size() == 1 &&
              window.messages[0] ==
                  FakeWindow::Message{FakeWindow::Message::kPlain, expected.message});
      Require(resultsUnchanged);
      return 0;
    case Expectation::kOverflow:
      Require(fault == "Floating point overflow");
      Require(window.messages.empty() && window.activePage == sorvel::kResultsPage);
      Require(resultsUnchanged);
      return 0;
    case Expectation::kSolve:
      break;
  }

  Require(window.activePage == sorvel::kResultsPage);
  // The solver alone, on the design as stored, must end the same way: the fault it raised,
  // or the hole that did not settle, named by its number on the pages.
  std::optional<std::string> solverFault;
  std::optional<int> unsettledHole;
  try {
    sorvel::HoleLayout layout;
    sorvel::SolveHolePositions(design, sorvel::SoundSpeed, layout);
  } catch (const sorvel::EMathError& error) {
    solverFault = error.what();
  } catch (const sorvel::HoleDoesNotSettle& unsettled) {
    unsettledHole = design.HoleCount - unsettled.SolverIndex() + 1;
  }
  if (fault) {
    Require(*fault == "Invalid floating point operation" ||
            *fault == "Floating point division by zero" || *fault == "Floating point overflow");
    Require(fault == solverFault);
    Require(window.messages.empty() && resultsUnchanged);
    return 0;
  }
  Require(!solverFault);
  if (unsettledHole) {
    Require(window.messages.size() == 1 &&
            window.messages[0] == FakeWindow::Message{FakeWindow::Message::kPlain,
                                                      "Расчёт не сходится для отверстия " +
                                                          std::to_string(*unsettledHole) + " !"});
    Require(*unsettledHole >= 1 && *unsettledHole <= design.HoleCount && resultsUnchanged);
    return 0;
  }
  Require(window.messages.empty());
  RequireFullResults(window.sheets.results, results, design);
  Require(window.sheets.results.RowCount() == results.rows);
  return 0;
}

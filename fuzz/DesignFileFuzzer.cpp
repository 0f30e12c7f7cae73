// The design file's reader on any bytes, and what opening an accepted file does to a window.
//
// A file is either refused with one problem (too large exactly when it is over the size cap)
// or read into entries that are a design the window can take: a hole count of 6 to 11 or none,
// a first note in the note list's range, a separator that cannot be part of a number, a bore
// and a wall their edit boxes hold whole; and nothing of the file went unread behind a zero
// byte; a tuning system whose reference is a pitch from 380 to 480 Hz, whose Scala texts read
// as a scale and a mapping that set it, and whose open end lies within a period of its tonic;
// an air and a tolerance within the fitting window's controls.
// Such entries write and read back unchanged; opened into a window under any separator, every text
// (the fitted tube's cells too) that was a number under its own separator is the same number
// under the window's, every other text is as it was, and the window holds exactly the opened
// entries.
//
// Input: the first byte picks the separator in force when the file is opened (see
// fuzz/FuzzSeparators.h), the rest is the file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/tuning/ScalaFile.h"
#include "fuzz/FuzzSeparators.h"
#include "sheets/file/DesignFile.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/DesignEntries.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/tuning/TuningSystem.h"
#include "testing/FakeWindow.h"

namespace {

using sorvel::DesignEntries;
using sorvel::DesignFileProblem;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// UTF-16 units, as the edit box counts them, of a text the reader took as UTF-8.
std::size_t EditBoxLength(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += bytes == 4 ? 2 : 1;
    i += bytes;
  }
  return units;
}

struct Reading {
  bool number = false;
  long double value = 0.0L;
};

Reading ReadUnder(const std::string& text, const std::string& decimal) {
  const sorvel::ScopedSeparators separators({decimal, sorvel::CurrentSeparators().thousands});
  try {
    return {true, sorvel::TextToNumber(text)};
  } catch (const sorvel::EConvertError&) {
    return {};
  }
}

// A text as typed and as opened: the same number, or the same bytes.
void RequireSameEntry(const std::string& typed, const std::string& typedWith,
                      const std::string& opened, const std::string& openedWith) {
  const Reading before = ReadUnder(typed, typedWith);
  if (!before.number) {
    Require(opened == typed);
    return;
  }
  const Reading after = ReadUnder(opened, openedWith);
  Require(after.number);
  Require(after.value == before.value && std::signbit(after.value) == std::signbit(before.value));
}

// The pieces of a note's captures between the ";" and "±" that part them, and those marks.
std::pair<std::vector<std::string>, std::string> CapturePieces(const std::string& text) {
  std::vector<std::string> pieces(1);
  std::string marks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ';') {
      marks += ';';
      pieces.emplace_back();
    } else if (text.compare(i, 2, "±") == 0) {
      marks += '+';
      pieces.emplace_back();
      ++i;
    } else {
      pieces.back() += text[i];
    }
  }
  return {pieces, marks};
}

// A measured note as typed and as opened: the same number, the same captures number by number
// where every piece of them is a number, or else the same bytes.
void RequireSameCaptures(const std::string& typed, const std::string& typedWith,
                         const std::string& opened, const std::string& openedWith) {
  const auto [before, marks] = CapturePieces(typed);
  bool everyNumber = !marks.empty() && !ReadUnder(typed, typedWith).number;
  for (const std::string& piece : before) {
    everyNumber = everyNumber && ReadUnder(piece, typedWith).number;
  }
  if (!everyNumber) {
    RequireSameEntry(typed, typedWith, opened, openedWith);
    return;
  }
  const auto [after, openedMarks] = CapturePieces(opened);
  Require(openedMarks == marks && after.size() == before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    RequireSameEntry(before[i], typedWith, after[i], openedWith);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string window = sorvel::fuzz::UseSeparators(data[0]).decimal;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

  const auto read = sorvel::ReadDesignFile(file);
  if (const auto* problem = std::get_if<DesignFileProblem>(&read)) {
    Require((problem->kind == DesignFileProblem::kTooLarge) ==
            (file.size() > sorvel::kMaxDesignFileBytes));
    return 0;
  }
  const DesignEntries& entries = std::get<DesignEntries>(read);
  Require(!entries.holeCount || (*entries.holeCount >= sorvel::kMinHoleCount &&
                                 *entries.holeCount <= sorvel::kMaxHoleCount));
  Require(entries.firstNote >= sorvel::kLowestFirstNote &&
          entries.firstNote <= sorvel::kHighestFirstNote);
  Require(!entries.decimalSeparator.empty());
  Require(file.find('\0') == std::string_view::npos);
  Require(EditBoxLength(entries.bore) <= sorvel::kMaxEditBoxText &&
          EditBoxLength(entries.wall) <= sorvel::kMaxEditBoxText);
  const sorvel::TuningSystem& tuning = entries.tuning;
  Require(sorvel::IsReferencePitch(tuning.reference));
  Require(!tuning.fromScala || tuning.scala);
  Require(!tuning.keyboardMapping || tuning.scala);
  Require(tuning.key >= 0 && tuning.key < sorvel::kPitchClasses);
  const std::optional<sorvel::TuningScale> scale = sorvel::ScaleOf(tuning);
  Require(scale.has_value());
  Require(std::abs(tuning.bottomDegree) <= scale->DegreesPerPeriod());

  const sorvel::FittingEntries& fitting = entries.fitting;
  Require(fitting.airTemperature >= sorvel::kColdestAir &&
          fitting.airTemperature <= sorvel::kWarmestAir);
  Require(fitting.toleranceCents >= sorvel::kLeastToleranceCents &&
          fitting.toleranceCents <= sorvel::kMostToleranceCents);
  Require(!fitting.taught || fitting.taught->perHole.size() <= sorvel::kMaxHoleCount);

  // Written again, the design reads back as it was, but for a Scala text too large to keep
  // whole, kept without its comments as the same scale; a design whose text is past the limit
  // is one Sorvel refuses to save, and is no file.
  const std::string written = sorvel::WriteDesignFile(entries);
  if (sorvel::OpensAgain(written)) {
    DesignEntries kept = entries;
    for (auto* scala : {&kept.tuning.scala, &kept.tuning.keyboardMapping}) {
      if (*scala && (*scala)->text.size() > sorvel::kMaxScalaTextKeptWhole) {
        (*scala)->text = sorvel::WithoutComments((*scala)->text);
      }
    }
    const auto again = sorvel::ReadDesignFile(written);
    Require(std::holds_alternative<DesignEntries>(again) && std::get<DesignEntries>(again) == kept);
  }

  sorvel::testing::FakeWindow fake;
  sorvel::DesignState& design = fake.design;
  sorvel::ApplyEntries(fake.bench, fake, entries);
  const DesignEntries opened = sorvel::CaptureEntries(fake.bench, fake);
  Require(opened == sorvel::WithDecimalSeparator(entries, window));
  Require(opened.decimalSeparator == window);
  Require(fake.messages.empty());
  Require(design.HoleCount == entries.holeCount.value_or(0));

  const std::string& typedWith = entries.decimalSeparator;
  RequireSameEntry(entries.bore, typedWith, opened.bore, window);
  RequireSameEntry(entries.wall, typedWith, opened.wall, window);
  RequireSameEntry(entries.blowingHole, typedWith, opened.blowingHole, window);
  for (std::size_t i = 0; i < entries.toneHoleDiameters.size(); ++i) {
    RequireSameEntry(entries.toneHoleDiameters[i], typedWith, opened.toneHoleDiameters[i], window);
  }
  for (std::size_t i = 0; i < entries.frequencyRows.size(); ++i) {
    RequireSameEntry(entries.frequencyRows[i], typedWith, opened.frequencyRows[i], window);
  }
  // The fitted tube's cells, a cell that shows the design's value staying one.
  const sorvel::DrilledEntries& tube = fitting.tube;
  const sorvel::DrilledEntries& openedTube = opened.fitting.tube;
  const auto sameCell = [&](const std::optional<std::string>& typed,
                            const std::optional<std::string>& shown) {
    Require(typed.has_value() == shown.has_value());
    if (typed) {
      RequireSameEntry(*typed, typedWith, *shown, window);
    }
  };
  for (std::size_t i = 0; i < tube.positions.size(); ++i) {
    sameCell(tube.positions[i], openedTube.positions[i]);
    sameCell(tube.diameters[i], openedTube.diameters[i]);
    RequireSameCaptures(tube.measured[i], typedWith, openedTube.measured[i], window);
    RequireSameEntry(tube.filled[i], typedWith, openedTube.filled[i], window);
  }
  sameCell(tube.length, openedTube.length);
  RequireSameCaptures(tube.bottomMeasured, typedWith, openedTube.bottomMeasured, window);
  return 0;
}

// Scala scales and keyboard mappings are files makers swap with each other, written by hand or
// by other tools: whatever their bytes, reading one must either refuse it with a line of the
// file, or give a scale that rises and that the notes of a flute can be tuned from.
//
// The first byte chooses the reader (even: a .scl scale, odd: a .kbm mapping); the rest is the
// file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tuning/ScalaFile.h"
#include "core/tuning/TuningScale.h"
#include "sheets/texts/TuningTexts.h"

namespace {

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// A refusal names a line of the file and renders as a message.
void CheckRefusal(sorvel::ScalaFileKind kind, const sorvel::ScalaProblem& problem) {
  Require(problem.line >= 0);
  Require(!sorvel::ScalaProblemText(kind, "f", problem).empty());
}

void CheckScale(const sorvel::ScalaScale& scale) {
  Require(scale.pitchCents.size() <= static_cast<std::size_t>(sorvel::kMaxScalaPitches));
  double below = 0.0;
  for (const double cents : scale.pitchCents) {
    Require(std::isfinite(cents) && cents > below);
    below = cents;
  }
  // Laid on D at A4 = 440 Hz, every note of an eleven-hole flute from the bottom up is a
  // finite frequency, none below the one before (pitches a hair apart in cents may round to
  // the same frequency).
  const sorvel::TuningScale laid = sorvel::ScalaTuningScale(scale, 2, 440.0);
  double lower = 0.0;
  for (const sorvel::TunedNote& note : sorvel::NotesUpward(laid, 0, 12, 440.0)) {
    Require(std::isfinite(note.hertz) && note.hertz >= lower && std::isfinite(note.cents));
    lower = note.hertz;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    const auto read = sorvel::ReadScalaScale(bytes);
    if (read.value) {
      CheckScale(*read.value);
    } else {
      CheckRefusal(sorvel::ScalaFileKind::kScale, read.problem);
    }
  } else {
    const auto read = sorvel::ReadKeyboardMapping(bytes);
    if (read.value) {
      Require(read.value->mapSize >= 0);
      Require(read.value->degrees.size() <= static_cast<std::size_t>(read.value->mapSize));
    } else {
      CheckRefusal(sorvel::ScalaFileKind::kKeyboardMapping, read.problem);
    }
  }
  return 0;
}

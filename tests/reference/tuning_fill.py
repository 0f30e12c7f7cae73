#!/usr/bin/env python3
"""The notes a tuning system fills the frequency sheet with, worked afresh from the definitions.

For each whistle below, every mode and every hole count from 6 to 11: the open end sounds the
bottom note and the tone holes the next degrees of the mode upward, one note per hole, tone hole
1 the highest. The temperaments are built here from their own definitions, not from the
program's tables: equal temperament as 2^(k/12); quarter-comma meantone as a chain of fifths of
5^(1/4) each, spelled from E-flat to G-sharp. Each scale is set so that its own A4 sounds at the
reference pitch, and repeats at the octave. A hole count is refused when its notes reach past
two octaves above the open end (more notes than the mode has there).

Each frequency is also written as the note list writes its texts: five significant digits,
rounded half away from zero on the exact value of the double, trailing zeros dropped.

Run with no arguments it prints tests/core/tuning/TuningFillReference.h; with --check it
compares that printout with the committed header, prints what differs and exits 1.
"""

import difflib
import math
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

MODES = [
    ("kMajor", [0, 2, 4, 5, 7, 9, 11]),
    ("kDorian", [0, 2, 3, 5, 7, 9, 10]),
    ("kPhrygian", [0, 1, 3, 5, 7, 8, 10]),
    ("kLydian", [0, 2, 4, 6, 7, 9, 11]),
    ("kMixolydian", [0, 2, 4, 5, 7, 9, 10]),
    ("kNaturalMinor", [0, 2, 3, 5, 7, 8, 10]),
    ("kMajorPentatonic", [0, 2, 4, 7, 9]),
    ("kMinorPentatonic", [0, 3, 5, 7, 10]),
    ("kChromatic", list(range(12))),
]

# Fifths above C of each chromatic step, on the chain E-flat ... G-sharp.
FIFTHS_OF_STEP = {0: 0, 7: 1, 2: 2, 9: 3, 4: 4, 11: 5, 6: 6, 1: 7, 8: 8, 3: -3, 10: -2, 5: -1}


def equal_cents(step):
    return 100.0 * step


def meantone_cents(step):
    fifth = 1200.0 * math.log2(5.0 ** 0.25)
    cents = FIFTHS_OF_STEP[step] * fifth
    return cents - 1200.0 * math.floor(cents / 1200.0)


# (label, temperament, its cents, key as C = 0, reference A4, bottom degree from the tonic D4/G4)
WHISTLES = [
    ("D whistle, equal, A4 = 440", "kEqual", equal_cents, 2, 440.0, 0),
    ("D whistle, quarter-comma meantone, A4 = 415", "kQuarterCommaMeantone", meantone_cents, 2,
     415.0, 0),
    ("G Mixolydian from D4, equal, A4 = 440", "kEqual", equal_cents, 7, 440.0, -3),
]


def notes(cents_of, key, reference, steps, bottom, count):
    tonic_note = 48 + key  # semitones from C0, the tonic in the fourth octave
    to_a4 = 57 - tonic_note
    octaves = math.floor(to_a4 / 12)
    tonic = reference / 2.0 ** ((cents_of(to_a4 - 12 * octaves) + 1200.0 * octaves) / 1200.0)
    result = []
    for degree in range(bottom, bottom + count):
        period = math.floor(degree / len(steps))
        step = steps[degree - period * len(steps)]
        result.append(tonic * 2.0 ** ((cents_of(step) + 1200.0 * period) / 1200.0))
    return result


def listed_text(frequency):
    exact = Decimal(frequency)
    rounded = exact.quantize(Decimal(1).scaleb(exact.adjusted() - 4), rounding=ROUND_HALF_UP)
    text = f"{rounded:f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def header():
    lines = [
        "// The notes the frequency sheet is filled with, worked from the temperaments' own",
        "// definitions by tests/reference/tuning_fill.py. The CTest entry TuningFillReference",
        "// fails while this file differs from its printout:",
        "//   python3 tests/reference/tuning_fill.py > tests/core/tuning/TuningFillReference.h",
        "#pragma once",
        "",
        "#include <array>",
        "",
        "#include \"core/tuning/Mode.h\"",
        "#include \"core/tuning/Temperament.h\"",
        "",
        "namespace sorvel::reference {",
        "",
        "struct TuningFill {",
        "  const char* whistle;",
        "  Temperament temperament;",
        "  int key;  // C = 0",
        "  double reference;",
        "  int bottomDegree;",
        "  Mode mode;",
        "  int holes;",
        "  bool refused;  // the mode has too few notes within two octaves",
        "  // From the open end upward: holes + 1 notes, the open end first.",
        "  std::array<double, 12> hertz;",
        "  std::array<const char*, 12> texts;",
        "};",
        "",
        "// clang-format off",
        "inline constexpr TuningFill kTuningFills[] = {",
    ]
    for label, temperament, cents_of, key, reference, bottom in WHISTLES:
        for mode, steps in MODES:
            for holes in range(6, 12):
                refused = holes + 1 > 2 * len(steps)
                hertz = [] if refused else notes(cents_of, key, reference, steps, bottom, holes + 1)
                hz = ", ".join(h.hex() for h in hertz) or "0"
                texts = ", ".join(f'"{listed_text(h)}"' for h in hertz) or "nullptr"
                lines.append(f'    {{"{label}", Temperament::{temperament}, {key}, {reference}, '
                             f'{bottom}, Mode::{mode}, {holes}, {str(refused).lower()},')
                lines.append(f"     {{{hz}}},")
                lines.append(f"     {{{texts}}}}},")
    lines += ["};", "// clang-format on", "", "}  // namespace sorvel::reference"]
    return "\n".join(lines) + "\n"


def check(root):
    path = root / "tests/core/tuning/TuningFillReference.h"
    committed = path.read_text()
    if committed == header():
        return 0
    print("tests/core/tuning/TuningFillReference.h is not what the script prints:")
    for line in difflib.unified_diff(committed.splitlines(), header().splitlines(),
                                     "committed", "printed", lineterm=""):
        print(line)
    return 1


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--check":
        sys.exit(check(Path(__file__).resolve().parents[2]))
    if len(sys.argv) == 1:
        sys.stdout.write(header())
        sys.exit(0)
    sys.exit("usage: tuning_fill.py [--check]")

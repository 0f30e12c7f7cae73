#!/usr/bin/env python3
"""The frequencies of the note list, by the recipe the note list follows, worked exactly.

The recipe (core/NoteScale.cpp): the semitone step, the twelfth root of two, is rounded to a
double; it is raised to the power n - 57 and the power rounded to a double; that is multiplied
by 440 and the product rounded to a double. Every rounding is to nearest. Here the root is
taken with Python's decimal module at 120 digits and each rounding is float() of an exact
decimal, which rounds correctly; the powers are exact products of the rounded step.

Run with no arguments it prints tests/core/NoteScaleReference.h. With --check it compares that
printout with the committed header, and the note list's texts (each frequency rounded half away
from zero to five significant digits, trailing zeros dropped) with the table of
tests/sheets/FrequenciesPageTest.cpp; it prints what differs and exits 1.
"""

import difflib
import re
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext
from pathlib import Path

getcontext().prec = 120

NAMES = ["A3", "A3#", "B3", "C4", "C4#", "D4", "D4#", "E4", "F4", "F4#", "G4", "G4#",
         "A4", "A4#", "B4", "C5", "C5#", "D5", "D5#", "E5", "F5", "F5#", "G5", "G5#",
         "A5", "A5#", "B5", "C6", "C6#", "D6", "D6#", "E6", "F6"]
FIRST_NOTE = 45  # A3, counted in semitones from C0


def frequency(note):
    step = float(Decimal(2) ** (Decimal(1) / 12))
    power = float(Decimal(step) ** (note - 57))
    return float(Decimal(power) * 440)


def listed_text(frequency):
    """The note list's text: five significant digits, half away from zero, no trailing zero."""
    exact = Decimal(frequency)
    rounded = exact.quantize(Decimal(1).scaleb(exact.adjusted() - 4), rounding=ROUND_HALF_UP)
    text = f"{rounded:f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def header():
    lines = [
        "// The note list's frequencies by its own recipe, the rounded semitone step raised and",
        "// times 440, worked exactly and printed by tests/reference/note_scale.py. The CTest",
        "// entry NoteScaleReference fails while this file differs from its printout:",
        "//   python3 tests/reference/note_scale.py > tests/core/NoteScaleReference.h",
        "#pragma once",
        "",
        "namespace sorvel::reference {",
        "",
        "struct NoteOfTheList {",
        "  int note;  // semitones from C0",
        "  double frequency;",
        "};",
        "",
        "// One note a line, as the script prints them.",
        "// clang-format off",
        "inline constexpr NoteOfTheList kNoteList[] = {",
    ]
    for i, name in enumerate(NAMES):
        note = FIRST_NOTE + i
        lines.append(f"    {{{note}, {frequency(note).hex()}}},  // {name}")
    lines += ["};", "// clang-format on", "", "}  // namespace sorvel::reference"]
    return "\n".join(lines) + "\n"


def check(root):
    failures = []
    committed = (root / "tests/core/NoteScaleReference.h").read_text()
    if committed != header():
        failures.append("tests/core/NoteScaleReference.h is not what the script prints:")
        failures += difflib.unified_diff(committed.splitlines(), header().splitlines(),
                                         "committed", "printed", lineterm="")
    test = (root / "tests/sheets/FrequenciesPageTest.cpp").read_text()
    table = test[test.index("kListedNotes"):]
    table = table[:table.index("}};")]
    listed = re.findall(r'\{"([A-G][0-9]#?)", "([0-9.]+)"\}', table)
    expected = [(name, listed_text(frequency(FIRST_NOTE + i))) for i, name in enumerate(NAMES)]
    if listed != expected:
        failures.append("tests/sheets/FrequenciesPageTest.cpp, kListedNotes:")
        failures += [f"  expected {e}, found {f}" for e, f in zip(expected, listed) if e != f]
        if len(listed) != len(expected):
            failures.append(f"  {len(listed)} notes found, {len(expected)} expected")
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--check":
        sys.exit(check(Path(__file__).resolve().parents[2]))
    if len(sys.argv) == 1:
        sys.stdout.write(header())
        sys.exit(0)
    sys.exit("usage: note_scale.py [--check]")

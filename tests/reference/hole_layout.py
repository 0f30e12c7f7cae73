#!/usr/bin/env python3
"""Where the holes of the two reference whistles go, worked afresh in exact decimal arithmetic.

The hole placement (core/HoleLayout.cpp) is checked against these numbers, so they are worked
here apart from it, from the formulas themselves, with Python's decimal module at 60 digits:

  half wavelength      c / 2f, c = 345000 mm/s
  end correction       0.6133 D / 2 (Levine and Schwinger 1948, "On the radiation of sound
                       from an unflanged circular pipe")
  closed hole          w/4 (d/D)^2
  effective height     t = 3d/4 + w
  blowing hole         (D/De)^2 10.84 w De / (D + 2w)
  open hole, next to the open end, spacing s to it
                       t / ((d/D)^2 + t/s)
  open hole, any other, spacing s to the hole below it
                       (sqrt((D/d)^2 4t/s + 1) - 1) s / 2
  cut-off              c / 2pi (d/D) / sqrt(t s)

The open end is the half wavelength of its note less the end correction and every closed
hole's correction. Each tone hole, from the open end up, starts at 0 and is moved to its half
wavelength less its open-hole correction (on the positions of the pass before) and the
closed-hole corrections of the holes above it, until a pass moves it by less than 0.0001 mm.

Run with no arguments it prints tests/core/HoleLayoutReference.h, the positions and cut-offs
the core tests hold the solver to. With --check it compares that printout with the committed
header, and the results sheets it writes from these numbers (rounded half away from zero,
positions to four significant digits, everything else to five, one decimal) with the sheets
that testing/WorkedWhistle.h and tests/sheets/ResultsCalculationTest.cpp expect; it prints what
differs and exits 1.
"""

import difflib
import re
import sys
import textwrap
from decimal import ROUND_HALF_UP, Decimal, getcontext
from pathlib import Path

getcontext().prec = 60

C = Decimal(345000)
TOLERANCE = Decimal("0.0001")
DASH = "  -----------"


def pi():
    """Pi to the context's precision (the series of the decimal module's documentation)."""
    getcontext().prec += 2
    three = Decimal(3)
    last, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
    while s != last:
        last = s
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        t = (t * n) / d
        s += t
    getcontext().prec -= 2
    return +s


TWO_PI = 2 * pi()


class Whistle:
    """A design as the pages hold it: tone hole 1 is the one nearest the blowing hole."""

    def __init__(self, name, bore, wall, blowing, holes, notes, end):
        self.name = name
        self.D = Decimal(bore)
        self.w = Decimal(wall)
        self.De = Decimal(blowing)
        self.n = len(holes)
        # Solver order, k = n - h + 1: [1] is the tone hole nearest the open end.
        self.d = [None] + [Decimal(x) for x in reversed(holes)]
        self.f = [None] + [Decimal(x) for x in reversed(notes)]
        self.fe = Decimal(end)

    def describe(self):
        """The design in a few comment lines."""
        holes = ", ".join(sorted({str(d) for d in self.d[1:]}))
        notes = " ".join(str(f) for f in reversed(self.f[1:]))
        text = (f"{self.n} tone holes of {holes} mm on a bore of {self.D}, wall {self.w}, "
                f"blowing hole {self.De}; notes from tone hole 1 down {notes}, open end "
                f"{self.fe}.")
        return ["// " + line for line in textwrap.wrap(text, 97)]


SIX_HOLES = Whistle("SixHole", "19", "3", "10", ["8"] * 6,
                    ["493.88", "440", "392", "349.23", "329.63", "293.66"], "261.63")
# A bass flute: its lowest holes stand a metre and a half apart, a gap only five digits keep to
# a tenth of a millimetre.
BASS = Whistle("Bass", "30", "4", "12", ["10"] * 6, ["190", "150", "120", "95", "75", "60"], "40")
ELEVEN_HOLES = Whistle("ElevenHole", "15", "2", "10", ["8"] * 11,
                       ["587.33", "554.37", "493.88", "440", "392", "369.99", "349.23",
                        "329.63", "311.13", "293.66", "277.18"], "261.63")


def place(design):
    """Positions [0] blowing hole, [1] open end, [k + 1] tone hole k; cut-offs [k]."""
    n = design.n
    D, w = design.D, design.w
    closed = [None] + [w / 4 * (d / D) ** 2 for d in design.d[1:]]
    height = [None] + [Decimal("0.75") * d + w for d in design.d[1:]]
    p = [Decimal(0)] * (n + 2)

    p[1] = C / 2 / design.fe - Decimal("0.6133") * D / 2 - sum(closed[1:])
    for k in range(1, n + 1):
        half = C / 2 / design.f[k]
        above = sum(closed[k + 1:], Decimal(0))
        p[k + 1] = Decimal(0)
        while True:
            previous = p[k + 1]
            s = p[k] - p[k + 1]
            t = height[k]
            if k == 1:
                open_correction = t / ((design.d[1] / D) ** 2 + t / s)
            else:
                open_correction = ((D / design.d[k]) ** 2 * 4 * t / s + 1).sqrt() - 1
                open_correction = open_correction * s / 2
            p[k + 1] = half - open_correction - above
            if abs(p[k + 1] - previous) < TOLERANCE:
                break
    p[0] = (D / design.De) ** 2 * Decimal("10.84") * w * design.De / (D + 2 * w)
    cutoff = [None] + [
        C / TWO_PI * (design.d[k] / D) / (height[k] * (p[k] - p[k + 1])).sqrt()
        for k in range(1, n + 1)
    ]
    return p, cutoff


def fixed(value, precision):
    """At most `precision` significant digits and one decimal, half away from zero."""
    whole_digits = len(str(abs(value).to_integral_value(rounding="ROUND_FLOOR")))
    if whole_digits > precision:
        raise ValueError("the reference sheets hold no number in scientific form")
    step = Decimal("0.1") if whole_digits < precision else Decimal(1)
    text = str(value.quantize(step, rounding=ROUND_HALF_UP))
    if "." not in text:
        text += ".0"
    return "0.0" if text == "-0.0" else text


def sheet(design, p, cutoff):
    """Results rows 1 to n + 2, columns 1 to 5, as the results page writes them."""
    n = design.n

    def position(top):
        return fixed(top, 4) + "/" + fixed(p[1] - top, 4)

    rows = [[fixed(design.De, 5), DASH, position(p[0]), fixed(p[n + 1] - p[0], 5), DASH]]
    for k in range(n, 0, -1):
        rows.append([fixed(design.d[k], 5), fixed(design.f[k], 5), position(p[k + 1]),
                     fixed(p[k] - p[k + 1], 5), fixed(cutoff[k], 5)])
    rows.append([fixed(design.D, 5), fixed(design.fe, 5), position(p[1]), DASH, DASH])
    return rows


def header():
    lines = [
        "// Positions and cut-offs of the whistles the hole placement is held to, printed by",
        "// tests/reference/hole_layout.py from the hole formulas in exact decimal arithmetic.",
        "// The CTest entry HoleLayoutReference fails while this file differs from its printout:",
        "//   python3 tests/reference/hole_layout.py > tests/core/HoleLayoutReference.h",
        "#pragma once",
        "",
        "namespace sorvel::reference {",
        "",
        "// One number a line, as the script prints them.",
        "// clang-format off",
    ]
    for design in (SIX_HOLES, ELEVEN_HOLES, BASS):
        p, cutoff = place(design)
        lines += [
            "",
            *design.describe(),
            f"// mm from the acoustic top: [0] blowing hole, [1] open end, [k + 1] tone hole k.",
            f"inline constexpr double k{design.name}Position[] = {{",
        ]
        lines += [f"    {x:.17g}," for x in p]
        lines += ["};", "// Hz, [k] tone hole k; [0] is unused.",
                  f"inline constexpr double k{design.name}Cutoff[] = {{", "    0.0,"]
        lines += [f"    {x:.17g}," for x in cutoff[1:]]
        lines += ["};"]
    lines += ["// clang-format on", "", "}  // namespace sorvel::reference"]
    return "\n".join(lines) + "\n"


def quoted_row(text):
    """The cells of a row written in C++ as {"a", "b", kDash, …}."""
    cells = re.findall(r'"([^"]*)"|\b(kDash)\b', text)
    return [DASH if dash else quoted for quoted, dash in cells]


def check(root):
    failures = []
    committed = (root / "tests/core/HoleLayoutReference.h").read_text()
    if committed != header():
        failures.append("tests/core/HoleLayoutReference.h is not what the script prints:")
        failures += difflib.unified_diff(committed.splitlines(), header().splitlines(),
                                         "committed", "printed", lineterm="")

    six = sheet(SIX_HOLES, *place(SIX_HOLES))
    worked = (root / "testing/WorkedWhistle.h").read_text()
    table = worked[worked.index("kWorkedResults"):]
    rows = [quoted_row(line) for line in table.splitlines() if line.strip().startswith('{"')]
    if rows != six:
        failures.append("testing/WorkedWhistle.h, kWorkedResults:")
        failures += [f"  expected {row}" for row in six]
        failures += [f"  found    {row}" for row in rows]

    test = (root / "tests/sheets/ResultsCalculationTest.cpp").read_text()
    for design, name in ((ELEVEN_HOLES, "FillsElevenHolesThroughRow13AndNoFurther"),
                         (BASS, "KeepsATenthOfAMillimetreInGapsOfAMetre")):
        rows = sheet(design, *place(design))
        body = test[test.index(name):]
        body = body[:body.index("\n}\n")]
        found = re.findall(r"ResultRow\((\d+)\), Row\(\{(.*)\}\)\)", body)
        if not found:
            failures.append(f"ResultsCalculationTest.cpp: no rows found in {name}")
        for row, cells in found:
            expected = rows[int(row) - 1]
            if quoted_row(cells) != expected:
                failures.append(f"ResultsCalculationTest.cpp, {name}, row {row}: expected "
                                f"{expected}, found {quoted_row(cells)}")
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--check":
        sys.exit(check(Path(__file__).resolve().parents[2]))
    if len(sys.argv) == 1:
        sys.stdout.write(header())
        sys.exit(0)
    sys.exit("usage: hole_layout.py [--check]")

#!/usr/bin/env python3
"""The exact values of doubles and extended numbers that the number-text tests rest on.

A results cell is rounded on the exact binary value of its double, so the cases of
tests/sheets/NumberTextTest.cpp name that value where it decides the digit ("0.15 is
0.1499999999999999944…, below the half"). This checks every such claim with Python's exact
conversion of a double to decimal, and the other exact facts the tests state: the largest
extended (64-bit significand) number and the least value that rounds past it, and the whole
numbers the memory figures are tried on. It prints each claim that does not hold and exits 1.
"""

import math
import re
import sys
from decimal import Decimal, getcontext
from pathlib import Path

getcontext().prec = 5000


def value_of(literal):
    """A double written in the test as a literal or a call of std::nextafter."""
    literal = literal.strip()
    call = re.fullmatch(r"std::nextafter\(([^,]+), ([^)]+)\)", literal)
    if call:
        return math.nextafter(float(call[1]), float(call[2]))
    return float(literal)


def expansion_claims(test):
    """Rows {value, …, "… is 0.1499999999999999944…, …"}: the value and the digits claimed."""
    for row in re.finditer(r"\{(std::nextafter\([^)]*\)|[-0-9.e]+),[^{}]*\"([^\"]*?) is "
                           r"([-0-9.]+)…(e-?\d+)?", test):
        yield row[0], value_of(row[1]), row[3], row[4]


def check(root):
    failures = []
    test = (root / "tests/sheets/NumberTextTest.cpp").read_text()
    claims = list(expansion_claims(test))
    if len(claims) < 10:
        failures.append(f"only {len(claims)} claims of exact values found in NumberTextTest.cpp")
    for row, value, digits, exponent in claims:
        exact = Decimal(value)
        if exponent:
            exact = exact.scaleb(-int(exponent[1:]))
        if not f"{exact:f}".startswith(digits):
            failures.append(f"{row}: the double is {exact:f}")

    # The largest extended number has 64 significant bits; past it, a value rounds to infinity
    # once it reaches halfway to 2^16384, that is 2^16384 (1 − 2^−65).
    largest = (2 - Decimal(2) ** -63) * Decimal(2) ** 16383
    half_unit = Decimal(2) ** (16383 - 64)
    threshold = Decimal(2) ** 16384 * (1 - Decimal(2) ** -65)
    if abs(Decimal("1.18973149535723176502e4932") - largest) >= half_unit:
        failures.append("1.18973149535723176502e4932 does not round to the largest extended")
    if not Decimal("1.189731495357231765053e4932") < threshold < Decimal(
            "1.189731495357231765054e4932"):
        failures.append(f"the least value rounding to infinity is {threshold:.25e}")
    if 2**52 + 1 != 4503599627370497 or 2**70 != 1180591620717411303424:
        failures.append("2^52 + 1 or 2^70 is written wrongly")
    if Decimal(math.nextafter(0.5, 0.0)) + Decimal("0.5") >= 1 or 0.5 + math.nextafter(0.5, 0.0) != 1:
        failures.append("adding a half to the double below 0.5 does not round to one")

    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(check(Path(__file__).resolve().parents[2]))

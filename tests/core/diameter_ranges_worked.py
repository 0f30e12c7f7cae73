#!/usr/bin/env python3
"""The diameter ranges of the seven-hole worked case, computed apart from the program.

The hole formulas of core/HoleLayout.cpp are written out again here in plain double
arithmetic (Python floats), with the faults the calculation raises: a division by zero, the
square root of a negative number, a non-finite result, a hole that does not settle in 10000
passes. A diameter of the 0.1 mm grid (i / 10) belongs to a range when the whole calculation,
cut-off frequencies included, gets through. Prints the ranges of every tone hole, page order.
"""
import math

SOUND_SPEED = 345000.0
TOLERANCE = 0.0001
MAX_PASSES = 10000
TWO_PI = 6.283185307179586477


class Fault(Exception):
    pass


def checked(x):
    if math.isnan(x) or math.isinf(x):
        raise Fault()
    return x


def div(a, b):
    if b == 0.0:
        raise Fault()
    return checked(a / b)


def root(a):
    if a < 0.0:
        raise Fault()
    return math.sqrt(a)


def place(bore, wall, blowing, d, f, end_frequency):
    """d, f in solver order, 1-based ([0] unused). Raises Fault when the design cannot place."""
    n = len(d) - 1
    p = [0.0] * (n + 2)

    def closed(k):
        return checked(checked(checked(0.25 * wall) * div(d[k], bore)) * div(d[k], bore))

    def height(k):
        return checked(checked(0.75 * d[k]) + wall)

    end = div(SOUND_SPEED * 0.5, end_frequency)
    end = checked(end - checked(0.6133 * bore) / 2.0)
    for i in range(1, n + 1):
        end = checked(end - closed(i))
    p[1] = end
    for k in range(1, n + 1):
        half = div(SOUND_SPEED * 0.5, f[k])
        p[k + 1] = 0.0
        for _ in range(MAX_PASSES):
            previous = p[k + 1]
            t = height(k)
            if k == 1:
                ratio = div(d[1], bore)
                correction = div(t, checked(checked(ratio * ratio) + div(t, checked(p[1] - p[2]))))
            else:
                s = checked(p[k] - p[k + 1])
                ratio = div(bore, d[k])
                inner = checked(div(checked(checked(ratio * ratio) * 4.0 * t), s) + 1.0)
                correction = checked(checked(root(inner) - 1.0) * s) / 2.0
            position = checked(half - correction)
            for i in range(k + 1, n + 1):
                position = checked(position - closed(i))
            p[k + 1] = position
            if abs(position - previous) < TOLERANCE:
                break
        else:
            raise Fault()
    ratio = div(bore, blowing)
    p[0] = div(checked(ratio * ratio * 10.84 * wall * blowing), 1.0 * bore + 2.0 * wall)
    for k in range(1, n + 1):
        spacing = checked(p[k] - p[k + 1])
        div(checked(SOUND_SPEED / TWO_PI * div(d[k], bore)), root(checked(height(k) * spacing)))
    return p


def ranges_of(bore, wall, blowing, page_diameters, page_frequencies, end_frequency):
    n = len(page_diameters)

    def places(diameters):
        d = [0.0] * (n + 1)
        f = [0.0] * (n + 1)
        for h in range(1, n + 1):
            d[n - h + 1] = diameters[h - 1]
            f[n - h + 1] = page_frequencies[h - 1]
        try:
            place(bore, wall, blowing, d, f, end_frequency)
            return True
        except Fault:
            return False

    last = 0
    while last < 1000 and (last + 1) / 10.0 <= bore:
        last += 1
    result = []
    for h in range(1, n + 1):
        ranges = []
        for i in range(1, last + 1):
            diameters = list(page_diameters)
            diameters[h - 1] = i / 10.0
            if places(diameters):
                if ranges and ranges[-1][1] == i - 1:
                    ranges[-1][1] = i
                else:
                    ranges.append([i, i])
        result.append(ranges)
    return result


if __name__ == "__main__":
    # Bore 19, wall 3, blowing hole 10, seven 8 mm tone holes, auto-pick from C4.
    frequencies = [523.25, 493.88, 440, 392, 349.23, 329.63, 293.66]
    for h, ranges in enumerate(ranges_of(19.0, 3.0, 10.0, [8.0] * 7, frequencies, 261.63), 1):
        print(h, ", ".join("%.1f-%.1f" % (a / 10, b / 10) for a, b in ranges) or "none")

#!/usr/bin/env python3
"""The bottom note after the advice is followed, heard by the model written apart from Sorvel's.

followed_advice (tests/reference/followed_advice.cpp) writes tubes drilled undersize and blown
flat, each as measured, with the round's advice followed, and with the end cut as advised but no
hole touched. This script hears the bottom note of each with independent_model.py's pieces and
moves the measured note by what that model says each change does:

    landed = measured + (heard after - heard as measured)

The advice cuts the end with the holes' steps done, since a hole opened up lowers the bottom
note: followed, the bottom note must land within the tolerance on every tube, and never sharp
of it. Cut with the holes untouched, it lands sharp wherever the holes were opened up much;
those are shown, not failed, as the reason the advice has the cut made last.

  followed_advice | followed_advice.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_model as model  # noqa: E402


def bottom(flute, air):
    return model.note_cents(flute, 0, model.OwnPieces(flute, air))


def main():
    exported = json.load(sys.stdin)
    air = model.Air(exported["temperature"])
    failed = []
    sharp_cut_first = 0
    for tube in exported["flutes"]:
        heard = bottom(tube["measured"], air)
        after = bottom(tube["followed"], air)
        cut_first = bottom(tube["cut_first"], air)
        if heard is None or after is None or cut_first is None:
            failed.append(f"{tube['name']}: no bottom note")
            continue
        measured = tube["measured_cents"]
        landed = measured + after - heard
        landed_cut_first = measured + cut_first - heard
        tolerance = tube["tolerance"]
        sharp_cut_first += landed_cut_first > tolerance
        print(f"{tube['name']}: measured {measured:+.2f}, advice followed {landed:+.2f}, "
              f"cut with the holes untouched {landed_cut_first:+.2f} cents"
              + ("" if tube["after_holes"] else "  (cut not said to come after the holes)"))
        if abs(landed) > tolerance:
            failed.append(f"{tube['name']}: the bottom note lands {landed:+.2f} cents off")
        if landed_cut_first > tolerance and not tube["after_holes"]:
            failed.append(f"{tube['name']}: cut first it is sharp, yet the advice does not say "
                          "to cut after the holes")
    print(f"{len(exported['flutes'])} tubes; cut with the holes untouched, {sharp_cut_first} "
          "would be sharp beyond the tolerance")
    if failed:
        print("FAILED:\n  " + "\n  ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

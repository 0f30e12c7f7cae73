#!/usr/bin/env python3
"""Virtual makers following the README's fitting loop ("Fitting to the real tube"), each tube in
their hands heard by the second transfer-matrix model (tests/reference/independent_model.py),
written apart from Sorvel's, and Sorvel's fit, advice and next tube asked of the command-line
tool sorvel_fitting_loop (tools/fitting-loop/fitting_loop.cpp).

Each maker takes one of the tests' random plausible flutes (testing/RandomDesigns.h) and makes it
with what a real bench adds: a blowing end 5 mm short to 25 mm long of the calculation's, an
undercut common to every hole (the chimney -0.5 to +0.5 mm shorter than the wall, evenly) and one
of each hole's own (sigma 0.25 mm), holes drilled off their marks by sigma 0.4 mm, notes captured
with sigma 1 cent. The maker cuts the plain tube 20 to 30 mm long, plays it and cuts as advised,
drills every hole a millimetre undersize where «для новой трубы» says, plays every note, follows
the advice round by round until it says every note is in tune (at most eight rounds), and makes
a second tube of the same make from «для новой трубы» at the design's diameters, with drilling
errors of its own; plays that one as drilled, and makes a third from its «для новой трубы», what
the two tubes taught pooled. Beside them, the second tube's drilling errors on a tube drilled
where the real tube plays every note on target: what those errors alone leave. The blowing end and the undercuts are the maker's and the make's: the second
tube has them too.

Each maker is made twice from the same draws: with every hole's own correction kept whole (the
tube typed as exact, as the next tube was placed before the own corrections were shrunk), and
with the hand drilling's spread (core/fitting/DrilledTube.h kHandDrilling), which shrinks each
own correction by how well the measurements pin it.

  virtual_makers.py TOOL [--makers N] [--seed S] [--jobs J] [--check]
      TOOL the built sorvel_fitting_loop; prints the figures; --check fails (exit 1) unless
      every maker's loop ran to an end.
"""

import argparse
import math
import multiprocessing
import os
import random
import statistics
import subprocess
import sys
import json

sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "reference"))
import independent_model as im  # noqa: E402

BLOWING_END_MM = (-5.0, 25.0)
COMMON_UNDERCUT_MM = (-0.5, 0.5)
OWN_UNDERCUT_SIGMA_MM = 0.25
POSITION_SIGMA_MM = 0.4
CAPTURE_SIGMA_CENTS = 1.0
LONGER_BY_MM = (20.0, 30.0)
UNDERSIZE_MM = 1.0
TOLERANCE_CENTS = 3.0
MOST_ROUNDS = 8
HAND = {"positionMm": 0.4, "diameterMm": 0.05, "captureCents": 1.0}
EXACT = {"positionMm": 0.0, "diameterMm": 0.0, "captureCents": 0.0}

_tool = None
_tool_owner = None  # the process that started it: a worker forked with it starts its own


def ask(request):
    _tool.stdin.write(json.dumps(request) + "\n")
    _tool.stdin.flush()
    answer = json.loads(_tool.stdout.readline())
    if isinstance(answer, dict) and "error" in answer:
        raise RuntimeError(answer["error"])
    return answer


def start_tool(path):
    global _tool, _tool_owner
    _tool = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    _tool_owner = os.getpid()


class MadePieces(im.OwnPieces):
    """The independent model's pieces, each hole with its own chimney: the wall less the
    undercut there."""

    def __init__(self, flute, air, chimneys):
        super().__init__(flute, air)
        self.chimneys = chimneys

    def hole(self, i, is_open, f):
        return im.tone_hole(self.flute["bore_radius"], self.flute["hole_radii"][i],
                            self.chimneys[i], is_open, f, self.air, self.reading)


class Bench:
    """The real tube: where each hole truly is and how wide, as the independent model hears it."""

    def __init__(self, design, maker):
        self.design = design
        self.maker = maker
        self.air = im.Air(design["temperature"])

    def note_hz(self, tube, page_hole):
        """The note of one fingering of the real tube, or None."""
        top = self.design["blowingEnd"] + self.maker["blowingEnd"]
        drilled = [i for i, h in enumerate(tube["holes"]) if h["diameter"] is not None]
        flute = {
            "bore_radius": 0.0005 * self.design["bore"],
            "wall": 0.001 * self.design["wall"],
            "cut_end": 0.001 * (top + tube["length"]),
            "hole_radii": [0.0005 * tube["holes"][i]["diameter"] for i in drilled],
            "hole_positions": [0.001 * (top + tube["holes"][i]["position"]) for i in drilled],
        }
        chimneys = [0.001 * max(0.3 * self.design["wall"],
                                self.design["wall"] - self.maker["undercut"][i])
                    for i in drilled]
        pieces = MadePieces(flute, self.air, chimneys)
        open_holes = [page_hole != 0 and i + 1 >= page_hole for i in drilled]
        if page_hole != 0 and tube["holes"][page_hole - 1]["diameter"] is None:
            return None
        target = self.design["targets"][-1 if page_hole == 0 else page_hole - 1]
        return im.nearest_minimum(
            lambda f: abs(im.input_impedance(flute, open_holes, f, pieces)), target)

    def cents(self, tube, page_hole):
        hz = self.note_hz(tube, page_hole)
        target = self.design["targets"][-1 if page_hole == 0 else page_hole - 1]
        return None if hz is None else 1200.0 * math.log2(hz / target)


def typed_of(real, typed_positions):
    """What the maker types: the positions as marked, the rest as the real tube is."""
    return {"length": real["length"],
            "holes": [{"position": typed_positions[i], "diameter": h["diameter"]}
                      for i, h in enumerate(real["holes"])]}


def measure(bench, real, typed, noise):
    """Every fingering played and captured, with the capture's scatter."""
    typed["bottomHz"] = capture(bench.note_hz(real, 0), noise)
    for i, hole in enumerate(typed["holes"]):
        hz = bench.note_hz(real, i + 1) if real["holes"][i]["diameter"] is not None else None
        hole["measuredHz"] = capture(hz, noise)


def capture(hz, noise):
    return None if hz is None else hz * 2.0 ** (noise.gauss(0.0, CAPTURE_SIGMA_CENTS) / 1200.0)


def worst_cents(bench, real):
    notes = [bench.cents(real, 0)] + [bench.cents(real, i + 1) for i in range(len(real["holes"]))]
    return math.inf if any(c is None for c in notes) else max(abs(c) for c in notes)


def on_target(bench, tube):
    """The tube moved until the real tube plays every note on target: what a maker who knew
    the tube in hand exactly would drill. Newton's steps on each hole's own note and the cut's,
    the slopes taken once, since each note hangs on its own hole far more than on the others."""
    n = len(tube["holes"])
    step = 0.5

    def moved(k, by):
        t = {"length": tube["length"], "holes": [dict(h) for h in tube["holes"]]}
        if k == 0:
            t["length"] += by
        else:
            t["holes"][k - 1]["position"] += by
        return t

    slopes = []
    for k in range(n + 1):
        here, there = bench.cents(tube, k), bench.cents(moved(k, step), k)
        if here is None or there is None or there == here:
            return None
        slopes.append((there - here) / step)
    for _ in range(8):
        notes = [bench.cents(tube, k) for k in range(n + 1)]
        if any(c is None for c in notes):
            return None
        if max(abs(c) for c in notes) < 0.01:
            break
        tube = {"length": tube["length"] - notes[0] / slopes[0],
                "holes": [dict(h, position=h["position"] - notes[k + 1] / slopes[k + 1])
                          for k, h in enumerate(tube["holes"])]}
    return tube


def make(index, design, seed, spread):
    """One maker's first tube round by round, and a second tube of the same make."""
    traits = random.Random(seed * 1000003 + index)
    n = len(design["diameters"])
    maker = {"blowingEnd": traits.uniform(*BLOWING_END_MM)}
    common = traits.uniform(*COMMON_UNDERCUT_MM)
    maker["undercut"] = [common + traits.gauss(0.0, OWN_UNDERCUT_SIGMA_MM) for _ in range(n)]
    first_errors = [traits.gauss(0.0, POSITION_SIGMA_MM) for _ in range(n)]
    second_errors = [traits.gauss(0.0, POSITION_SIGMA_MM) for _ in range(n)]
    third_errors = [traits.gauss(0.0, POSITION_SIGMA_MM) for _ in range(n)]
    redrill_errors = [traits.gauss(0.0, POSITION_SIGMA_MM) for _ in range(4 * n)]
    longer = traits.uniform(*LONGER_BY_MM)
    noise = random.Random(seed * 7919 + index)
    bench = Bench(design, maker)

    def fit(typed, taught=None, pooled=None):
        return ask({"command": "fit", "design": design, "tube": typed, "spread": spread,
                    "taught": taught, "pooled": pooled})

    # The plain tube, cut long, played and cut as advised.
    real = {"length": round(design["length"] + longer, 1),
            "holes": [{"position": p, "diameter": None} for p in design["positions"]]}
    marks = list(design["positions"])
    for _ in range(3):
        typed = typed_of(real, marks)
        measure(bench, real, typed, noise)
        answer = fit(typed)
        bottom = answer["advice"][0]
        if bottom["kind"] != "cutEnd":
            break
        real["length"] = round(real["length"] - bottom["length"], 1)
    placed = answer["newTube"]
    if not placed["found"]:
        return None
    # Drilled a millimetre undersize where «для новой трубы» says.
    marks = [round(p, 1) for p in placed["positions"]]
    real["holes"] = [{"position": marks[i] + first_errors[i],
                      "diameter": round(design["diameters"][i] - UNDERSIZE_MM, 1)}
                     for i in range(n)]
    redrills = iter(redrill_errors)
    rounds = 0
    while True:
        typed = typed_of(real, marks)
        measure(bench, real, typed, noise)
        answer = fit(typed)
        steps = [a for a in answer["advice"]
                 if a["kind"] not in ("inTune", "inTuneWithinSpread", "tubeShort", "noNote")
                 and not (a["kind"] == "enlargeShort" and a["newPosition"] <= 0.0
                          and real["holes"][a["hole"] - 1]["diameter"] >= a["diameter"])]
        if not steps or rounds >= MOST_ROUNDS:
            break
        rounds += 1
        for a in steps:
            if a["hole"] == 0:
                real["length"] = round(real["length"] - a["length"], 1)
                continue
            i = a["hole"] - 1
            if i >= len(real["holes"]):
                raise RuntimeError(f"advice {a} for a tube of {len(real['holes'])} holes")
            hole = real["holes"][i]
            if a["kind"] == "enlarge":
                hole["diameter"] = a["diameter"]
            elif a["kind"] == "enlargeShort":
                hole["diameter"] = a["diameter"]
                if a["newPosition"] > 0.0:
                    marks[i] = round(a["newPosition"], 1)
                    hole["position"] = marks[i] + next(redrills, 0.0)
            elif a["kind"] == "fill":
                d = hole["diameter"]
                hole["diameter"] = math.sqrt(d * (d - a["fill"]))
                hole["position"] += 0.5 * a["fill"]
                marks[i] += 0.5 * a["fill"]
    first = worst_cents(bench, real)
    # The second tube of the make, from «для новой трубы» with what the first one taught.
    placed = answer["newTube"]
    if not placed["found"]:
        return {"first": first, "rounds": rounds, "second": math.inf, "errorsAlone": math.inf,
                "third": math.inf}
    second = {"length": round(placed["length"], 1),
              "holes": [{"position": round(placed["positions"][i], 1) + second_errors[i],
                         "diameter": design["diameters"][i]} for i in range(n)]}
    # The same tube drilled where the real tube plays on target, with the same new drilling
    # errors: what those errors alone leave.
    exact = on_target(bench, {"length": second["length"],
                              "holes": [dict(h, position=round(placed["positions"][i], 1))
                                        for i, h in enumerate(second["holes"])]})
    alone = math.inf
    if exact is not None:
        for i, h in enumerate(exact["holes"]):
            h["position"] += second_errors[i]
        alone = worst_cents(bench, exact)
    # The second tube played as it was drilled and fitted with what the first taught; the third
    # from its «для новой трубы», the two tubes' teaching pooled.
    marks = [round(p, 1) for p in placed["positions"]]
    typed = typed_of(second, marks)
    measure(bench, second, typed, noise)
    taught = fit(typed, placed["passedOn"], placed["pooledOn"])["newTube"]
    third = math.inf
    if taught["found"]:
        third = worst_cents(bench, {
            "length": round(taught["length"], 1),
            "holes": [{"position": round(taught["positions"][i], 1) + third_errors[i],
                       "diameter": design["diameters"][i]} for i in range(n)]})
    return {"first": first, "rounds": rounds, "second": worst_cents(bench, second),
            "errorsAlone": alone, "third": third}


def work(job):
    index, design, seed, tool = job
    if _tool is None or _tool_owner != os.getpid():
        start_tool(tool)
    return index, {name: make(index, design, seed, spread)
                   for name, spread in (("whole", EXACT), ("shrunk", HAND))}


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--makers", type=int, default=100)
    parser.add_argument("--seed", type=int, default=20270104)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    start_tool(args.tool)
    designs = ask({"command": "designs", "count": args.makers})
    jobs = [(i, d, args.seed, args.tool) for i, d in enumerate(designs)]
    if args.jobs > 1:
        with multiprocessing.Pool(args.jobs) as pool:
            results = dict(pool.map(work, jobs))
    else:
        results = dict(map(work, jobs))
    print(f"{len(designs)} virtual makers, seed {args.seed}")
    ended = True
    for name, words in (("whole", "every own correction kept whole"),
                        ("shrunk", "own corrections shrunk by the hand drilling's spread")):
        made = [results[i][name] for i in sorted(results) if results[i][name] is not None]
        ended = ended and len(made) == len(designs)
        within = sum(1 for m in made if m["first"] <= TOLERANCE_CENTS)
        print(f"{words}:")
        print(f"  first tube: {100.0 * within / max(1, len(made)):.0f} % within ±{TOLERANCE_CENTS:g}"
              f" cents, after {statistics.mean(m['rounds'] for m in made):.1f} rounds on average;"
              f" worst note median {statistics.median(m['first'] for m in made):.1f} cents")
        print(f"  second tube from «для новой трубы»: worst note median"
              f" {statistics.median(m['second'] for m in made):.1f} cents, 90th percentile"
              f" {im.percentile([m['second'] for m in made], 0.9):.1f}")
        print(f"  third tube, the first two tubes' teaching pooled: worst note median"
              f" {statistics.median(m['third'] for m in made):.1f} cents, 90th percentile"
              f" {im.percentile([m['third'] for m in made], 0.9):.1f}")
        print(f"  the same drilling errors on a tube drilled where the real tube plays on target:"
              f" worst note median {statistics.median(m['errorsAlone'] for m in made):.1f} cents")
    if args.check and not ended:
        print("FAILED: a maker's loop did not run to an end")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

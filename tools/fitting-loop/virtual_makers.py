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
drills every hole a millimetre undersize where «для новой трубы» says (where it says a hole has
no room at the design's size, with the size it offers on the parameters page), plays every note,
follows the advice round by round until it says every note is in tune (at most eight rounds), and
makes a second tube of the same make from «для новой трубы» at the design's diameters, with drilling
errors of its own; plays that one as drilled, and makes a third from its «для новой трубы», what
the two tubes taught pooled. Beside them, the second tube's drilling errors on a tube drilled
where the real tube plays every note on target: what those errors alone leave. The blowing end and the undercuts are the maker's and the make's: the second
tube has them too.

Each maker is made twice from the same draws: with every hole's own correction kept whole (the
tube typed as exact, as the next tube was placed before the own corrections were shrunk), and
with the hand drilling's spread (core/fitting/DrilledTube.h kHandDrilling), which shrinks each
own correction by how well the measurements pin it.

A second, rougher population has a player whose every capture scatters by sigma 2 cents from the
next (the breath, blowing to blowing) and a rougher bench: a blowing end 10 mm short to 35 mm
long, the common undercut -1 to +1 mm, each hole's own sigma 0.5 mm, holes off their marks by
sigma 0.6 mm. Each of its makers is made four times from the same draws, all typed with the
hand drilling's spread as the fitting window types them: capturing every note once and typing it
alone, as the row held a note before it took several; capturing it once from the tuner, with the
spread of the held note (--held-spread); capturing it a few times a round (--captures) and
typing their mean alone, which tells what the averaging does by itself; and those captures
each with the tuner's spread, handed to the tool as the row holds them, so that each note's
uncertainty is made by the sheet's own rule (core/fitting/MeasuredNotes.h CombineCaptures),
weighs it in the fit and keeps the advice from chasing what the captures cannot tell apart.

Besides the first tubes' and the next tubes' figures, every population counts the steps the
advice gave (each action on a hole or on the end, the plain tube's cuts too) and those that left
their note farther from its target on the real tube than before, and the notes the last round
left «в строю в пределах разброса замеров» that the real tube plays outside the tolerance.

  virtual_makers.py TOOL [--makers N] [--seed S] [--jobs J] [--population first|rough|both]
                    [--captures N] [--held-spread CENTS] [--check]
      TOOL the built sorvel_fitting_loop; prints the figures; --check fails (exit 1) unless
      every maker's loop ran to an end and the tool makes of a few rows of captures the notes
      worked by hand.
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

# What a bench adds to the design, drawn per maker (and per hole, per capture).
POPULATIONS = {
    "first": {"blowingEndMm": (-5.0, 25.0), "commonUndercutMm": (-0.5, 0.5),
              "ownUndercutSigmaMm": 0.25, "positionSigmaMm": 0.4, "captureSigmaCents": 1.0},
    "rough": {"blowingEndMm": (-10.0, 35.0), "commonUndercutMm": (-1.0, 1.0),
              "ownUndercutSigmaMm": 0.5, "positionSigmaMm": 0.6, "captureSigmaCents": 2.0},
}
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


def measure(bench, real, typed, noise, how):
    """Every fingering played and captured, each capture with the player's scatter."""
    typed["bottomHz"] = captured(bench.note_hz(real, 0), noise, how)
    for i, hole in enumerate(typed["holes"]):
        hz = bench.note_hz(real, i + 1) if real["holes"][i]["diameter"] is not None else None
        hole["measuredHz"] = captured(hz, noise, how)


def captured(hz, noise, how):
    """What the row holds of one note: one capture typed alone, the captures' mean typed alone
    (a note known no better than one capture), or the captures with the spread the tuner heard
    in each held note."""
    if hz is None:
        return None
    hz = [hz * 2.0 ** (noise.gauss(0.0, how["sigmaCents"]) / 1200.0)
          for _ in range(how["captures"])]
    if how["heldSpread"] is None:
        return math.prod(hz) ** (1.0 / len(hz))
    return [{"hz": f, "spreadCents": how["heldSpread"]} for f in hz]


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


def make(index, design, seed, bench_adds, spread, how):
    """One maker's first tube round by round, and a second tube of the same make."""
    traits = random.Random(seed * 1000003 + index)
    n = len(design["diameters"])
    sigma = bench_adds["positionSigmaMm"]
    maker = {"blowingEnd": traits.uniform(*bench_adds["blowingEndMm"])}
    common = traits.uniform(*bench_adds["commonUndercutMm"])
    maker["undercut"] = [common + traits.gauss(0.0, bench_adds["ownUndercutSigmaMm"])
                         for _ in range(n)]
    first_errors = [traits.gauss(0.0, sigma) for _ in range(n)]
    second_errors = [traits.gauss(0.0, sigma) for _ in range(n)]
    third_errors = [traits.gauss(0.0, sigma) for _ in range(n)]
    redrill_errors = [traits.gauss(0.0, sigma) for _ in range(4 * n)]
    longer = traits.uniform(*LONGER_BY_MM)
    noise = random.Random(seed * 7919 + index)
    bench = Bench(design, maker)
    how = dict(how, sigmaCents=bench_adds["captureSigmaCents"])
    steps_given = 0
    steps_worse = 0

    def step_done(page_hole, before):
        """Counts one advised step, and whether it left its note farther from the target."""
        nonlocal steps_given, steps_worse
        steps_given += 1
        after = bench.cents(real, page_hole)
        if before is not None and after is not None and abs(after) > abs(before):
            steps_worse += 1

    def fit(typed, taught=None, pooled=None):
        return ask({"command": "fit", "design": design, "tube": typed, "spread": spread,
                    "taught": taught, "pooled": pooled})

    # The plain tube, cut long, played and cut as advised.
    real = {"length": round(design["length"] + longer, 1),
            "holes": [{"position": p, "diameter": None} for p in design["positions"]]}
    marks = list(design["positions"])
    for _ in range(3):
        typed = typed_of(real, marks)
        measure(bench, real, typed, noise, how)
        answer = fit(typed)
        bottom = answer["advice"][0]
        if bottom["kind"] != "cutEnd":
            break
        before = bench.cents(real, 0)
        real["length"] = round(real["length"] - bottom["length"], 1)
        step_done(0, before)
    # Where «для новой трубы» places no holes because a hole has no room at the design's size,
    # the maker takes the size it offers onto the parameters page, as often as it offers one.
    placed = answer["newTube"]
    resized = 0
    while not placed["found"] and placed["why"] and placed["why"]["roomySize"] is not None \
            and resized < n:
        design = dict(design, diameters=list(design["diameters"]))
        design["diameters"][placed["why"]["hole"] - 1] = placed["why"]["roomySize"]
        resized += 1
        placed = fit(typed)["newTube"]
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
        measure(bench, real, typed, noise, how)
        answer = fit(typed)
        steps = [a for a in answer["advice"]
                 if a["kind"] not in ("inTune", "inTuneWithinSpread", "tubeShort", "noNote")
                 and not (a["kind"] == "enlargeShort" and a["newPosition"] <= 0.0
                          and real["holes"][a["hole"] - 1]["diameter"] >= a["diameter"])]
        if not steps or rounds >= MOST_ROUNDS:
            break
        rounds += 1
        for a in steps:
            before = bench.cents(real, a["hole"])
            if a["hole"] == 0:
                real["length"] = round(real["length"] - a["length"], 1)
                step_done(0, before)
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
            step_done(a["hole"], before)
    first = worst_cents(bench, real)
    # The notes the last round's advice left as in tune within their captures' spread, and
    # those of them the real tube plays outside the tolerance.
    within = [a["hole"] for a in answer["advice"] if a["kind"] == "inTuneWithinSpread"]
    within_out = sum(1 for k in within if abs(bench.cents(real, k) or 0.0) > TOLERANCE_CENTS)
    loop = {"first": first, "rounds": rounds, "steps": steps_given, "worse": steps_worse,
            "withinSpread": len(within), "withinSpreadOut": within_out, "resized": resized}
    # The second tube of the make, from «для новой трубы» with what the first one taught.
    placed = answer["newTube"]
    if not placed["found"]:
        return dict(loop, second=math.inf, errorsAlone=math.inf, third=math.inf)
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
    measure(bench, second, typed, noise, how)
    taught = fit(typed, placed["passedOn"], placed["pooledOn"])["newTube"]
    third = math.inf
    if taught["found"]:
        third = worst_cents(bench, {
            "length": round(taught["length"], 1),
            "holes": [{"position": round(taught["positions"][i], 1) + third_errors[i],
                       "diameter": design["diameters"][i]} for i in range(n)]})
    return dict(loop, second=worst_cents(bench, second), errorsAlone=alone, third=third)


ONE_TYPED = {"captures": 1, "heldSpread": None}


def variants(population, captures, held_spread):
    """How each maker of a population is made twice: (name, words, spread typed, captures)."""
    if population == "first":
        return [("whole", "every own correction kept whole", EXACT, ONE_TYPED),
                ("shrunk", "own corrections shrunk by the hand drilling's spread", HAND,
                 ONE_TYPED)]
    return [("before", "each note captured once and typed alone", HAND, ONE_TYPED),
            ("once", f"each note captured once, with the tuner's spread ±{held_spread:g}", HAND,
             {"captures": 1, "heldSpread": held_spread}),
            ("mean", f"each note captured {captures} times a round, their mean typed alone", HAND,
             {"captures": captures, "heldSpread": None}),
            ("after", f"each note captured {captures} times a round, each with the tuner's"
                      f" spread ±{held_spread:g}", HAND,
             {"captures": captures, "heldSpread": held_spread})]


def work(job):
    index, design, seed, tool, population, ways = job
    if _tool is None or _tool_owner != os.getpid():
        start_tool(tool)
    return index, {name: make(index, design, seed, POPULATIONS[population], spread, how)
                   for name, _, spread, how in ways}


def report(designs, population, ways, results):
    """Prints one population's figures; False if a maker's loop did not run to an end."""
    bench = POPULATIONS[population]
    print(f"{population} population: blowing end {bench['blowingEndMm'][0]:+g} to"
          f" {bench['blowingEndMm'][1]:+g} mm, common undercut ±{bench['commonUndercutMm'][1]:g}"
          f" mm and σ {bench['ownUndercutSigmaMm']:g} mm per hole, positions σ"
          f" {bench['positionSigmaMm']:g} mm, captures σ {bench['captureSigmaCents']:g} cents")
    ended = True
    for name, words, _, _ in ways:
        made = [results[i][name] for i in sorted(results) if results[i][name] is not None]
        ended = ended and len(made) == len(designs)
        within = sum(1 for m in made if m["first"] <= TOLERANCE_CENTS)
        # A maker for whose plain tube «для новой трубы» places no holes drills nothing; the
        # figures are of the tubes drilled.
        # A maker who took a hole's size «для новой трубы» offered is counted among them.
        resized = sum(1 for m in made if m["resized"])
        unmade = "" if len(made) == len(designs) and not resized else (
            f" {len(made)} of the {len(designs)} makers drilled a tube")
        if resized:
            unmade += (f", {resized} of them after taking the size «для новой трубы» offered for"
                       f" a hole with no room at the design's")
        if len(made) < len(designs):
            unmade += " (for the rest «для новой трубы» placed no holes on the plain tube)"
        print(f"{words}:{unmade}")
        print(f"  first tube: {100.0 * within / max(1, len(made)):.0f} % within ±{TOLERANCE_CENTS:g}"
              f" cents, after {statistics.mean(m['rounds'] for m in made):.1f} rounds on average;"
              f" worst note median {statistics.median(m['first'] for m in made):.1f} cents")
        print(f"  steps advised: {sum(m['steps'] for m in made)}, of which"
              f" {sum(m['worse'] for m in made)} left their note farther from its target;"
              f" notes left «в пределах разброса замеров»:"
              f" {sum(m['withinSpread'] for m in made)}, of which"
              f" {sum(m['withinSpreadOut'] for m in made)} play outside ±{TOLERANCE_CENTS:g}")
        print(f"  second tube from «для новой трубы»: worst note median"
              f" {statistics.median(m['second'] for m in made):.1f} cents, 90th percentile"
              f" {im.percentile([m['second'] for m in made], 0.9):.1f}")
        print(f"  third tube, the first two tubes' teaching pooled: worst note median"
              f" {statistics.median(m['third'] for m in made):.1f} cents, 90th percentile"
              f" {im.percentile([m['third'] for m in made], 0.9):.1f}")
        print(f"  the same drilling errors on a tube drilled where the real tube plays on target:"
              f" worst note median {statistics.median(m['errorsAlone'] for m in made):.1f} cents")
    return ended


# Rows of captures and the note the fitting sheet makes of them, worked by hand from its rule
# (core/fitting/MeasuredNotes.h): each capture off by the captures' sample standard deviation,
# never less than their held spread nor the typical capture's 2 cents, the mean off by that over
# the root of their count; one capture from the tuner off by its held spread, never less than
# 2 cents; one typed alone, with nothing known. (cents from the target of each capture, its held
# spread), the mean's cents, its uncertainty.
CAPTURE_ROWS = [
    # deviations -3, -1, +4 from the mean 1: squares 26 over 2, sd sqrt(13); over sqrt(3)
    ([(-2.0, 1.0), (0.0, 1.0), (5.0, 1.0)], 1.0, math.sqrt(13.0) / math.sqrt(3.0)),
    ([(0.0, 0.5)], 0.0, 2.0),  # a single capture held steadily is still one blowing
    ([(0.0, None)], 0.0, None),  # typed alone, as the row held a note before it took several
    # agreeing better than each was held, and than a player blows: 2 cents each, over sqrt(2)
    ([(0.0, 1.5), (0.2, 1.5)], 0.1, 2.0 / math.sqrt(2.0)),
    ([(0.0, None)] * 3, 0.0, 2.0 / math.sqrt(3.0)),  # three alike: worth three typical ones
]


def captures_arrive(design):
    """False unless the tool makes of each row of CAPTURE_ROWS the note worked by hand."""
    n = min(len(design["positions"]), len(CAPTURE_ROWS) - 1)

    def row(k):
        target = design["targets"][-1 if k == 0 else k - 1]
        captures, _, _ = CAPTURE_ROWS[k]
        if len(captures) == 1 and captures[0][1] is None:
            return target * 2.0 ** (captures[0][0] / 1200.0)
        return [{"hz": target * 2.0 ** (c / 1200.0), "spreadCents": held} for c, held in captures]

    tube = {"length": design["length"], "bottomHz": row(0),
            "holes": [{"position": p, "diameter": design["diameters"][i],
                       "measuredHz": row(i + 1) if i < n else None}
                      for i, p in enumerate(design["positions"])]}
    answer = ask({"command": "fit", "design": design, "tube": tube, "spread": HAND,
                  "taught": None, "pooled": None})
    seen = {note["hole"]: note for note in answer["measured"]}
    good = len(seen) == n + 1
    for k in range(n + 1):
        _, cents, uncertainty = CAPTURE_ROWS[k]
        target = design["targets"][-1 if k == 0 else k - 1]
        note = seen.get(k)
        good = good and note is not None and abs(
            1200.0 * math.log2(note["hz"] / target) - cents) < 1e-6 and (
            (note["uncertainty"] is None) == (uncertainty is None)) and (
            uncertainty is None or abs(note["uncertainty"] - uncertainty) < 1e-6)
        if not good:
            print(f"FAILED: row {k} arrived as {note}, not {cents} cents ± {uncertainty}")
            return False
    return good


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--makers", type=int, default=100)
    parser.add_argument("--seed", type=int, default=20270104)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--population", choices=("first", "rough", "both"), default="both")
    parser.add_argument("--captures", type=int, default=3,
                        help="captures of each note a round, rough population")
    parser.add_argument("--held-spread", type=float, default=1.0,
                        help="the tuner's spread of each held note, cents")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    start_tool(args.tool)
    designs = ask({"command": "designs", "count": args.makers})
    populations = ("first", "rough") if args.population == "both" else (args.population,)
    print(f"{len(designs)} virtual makers, seed {args.seed}")
    ended = True
    for population in populations:
        ways = variants(population, args.captures, args.held_spread)
        jobs = [(i, d, args.seed, args.tool, population, ways) for i, d in enumerate(designs)]
        if args.jobs > 1:
            with multiprocessing.Pool(args.jobs) as pool:
                results = dict(pool.map(work, jobs))
        else:
            results = dict(map(work, jobs))
        ended = report(designs, population, ways, results) and ended
    if args.check and not ended:
        print("FAILED: a maker's loop did not run to an end")
        return 1
    if args.check and not captures_arrive(designs[0]):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

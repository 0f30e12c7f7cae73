// What the fitting finds, as data: what the tube taught the model and the notes the corrected
// model plays (TubeFit.h), what to do to the tube next (TubeAdvice.h), and where to drill the
// next tube (NewTube.h). The sheets word and keep these; they need the results, not the
// tube as drilled, the air or the physics each solver is asked with, so the results stand
// alone here and the solvers' headers include them.
#pragma once

#include <optional>
#include <vector>

namespace sorvel::fitting {

// What the tubes of one make fitted so far teach of one hole, pooled (page order, nothing where
// no tube has pinned the hole's own correction; none in files written before tubes were pooled):
// the length the open hole adds at its mouth, the common correction and its own together (the
// common one is fitted afresh on every tube, the whole length is what the hole is), averaged over
// the tubes, each weighed by how sure its measurements made it (RepeatingCorrection.h).
struct HoleTeaching {
  double addedMm = 0.0;      // mm
  double varianceMm2 = 0.0;  // mm², of that average
  int tubes = 0;             // how many tubes it pools

  bool operator==(const HoleTeaching&) const = default;
};

// What a tube taught the model, kept in the design file for the next tube of the same make.
struct TubeCorrections {
  double blowingEnd = 0.0;        // mm of tube above the blowing hole's centre: the model's top
  double commonHoleLength = 0.0;  // mm, the correction common to every tone hole
  // mm, page order; nothing where not measured (on this tube, or on the one that taught it
  // where this one has not refitted the common correction)
  std::vector<std::optional<double>> perHole;

  bool operator==(const TubeCorrections&) const = default;
};

enum class FitLevel {
  kNothingMeasured,  // the blowing end is the calculation's (or the taught one)
  kBlowingEnd,       // from the bottom note alone
  kCommon,           // the blowing end and the common tone-hole correction
  kPerHole,          // and every measured hole its own
};

// The model's note for one fingering of the tube as drilled, with the corrections fitted.
struct FittedNote {
  bool found = false;    // the model finds a note near the target
  double modelHz = 0.0;  // 0 when not found
  double cents = 0.0;    // measured against target where measured, else the model's
  // ± cents the model is sure of for a note not measured, about two notes in three within it
  // (NoteUncertainty.h); nothing before the bottom note is measured, or for a measured note.
  std::optional<double> uncertainty;
  std::optional<double> ownCorrection;  // mm, the hole's own correction where measured
  // The own correction is held at its bound (a hole's own correction stays within its
  // diameter): the model's note, modelHz, is left off the measured one.
  bool ownAtBound = false;
};

// A taught length outside this tube's bounds: as taught, and the bound the model takes, mm.
struct HeldTaught {
  double taught = 0.0;
  double held = 0.0;

  bool operator==(const HeldTaught&) const = default;
};

struct TubeFit {
  bool usable = false;  // the drilled tube is in order (holes inside it, in order, sizes > 0)
  FitLevel level = FitLevel::kNothingMeasured;
  TubeCorrections corrections;
  // The calculation's blowing end minus the fitted one, mm: how much shorter than the
  // calculation the tube sounds (negative: longer).
  double shorterThanCalculation = 0.0;
  // rms of the measured notes' residuals in cents: with the blowing end alone, and with the
  // common correction fitted too (both 0 before the common step).
  double rmsBlowingEndOnly = 0.0;
  double rmsCommon = 0.0;
  bool diverges = false;  // rmsCommon above kDivergingCents
  // A fitted length held at its bound: the blowing end within the tube's length above the
  // blowing hole, the common correction within one wall thickness either way.
  bool blowingEndAtBound = false;
  bool commonAtBound = false;
  std::vector<FittedNote> holes;  // page order
  FittedNote bottom;              // every drilled hole closed
  // What the tubes of the same make before this one taught each hole, pooled, page order
  // (FitTube's `pooled`, kept for the new tube and the advice's new places).
  std::vector<std::optional<HoleTeaching>> pooled;
  // A length the tube before taught, held to this tube's bounds as the fit holds its own: the
  // wall typed thinner, the blowing hole wider or a hole drilled narrower since. Kept only while
  // the model still uses it: the blowing end until the bottom note is settled, the common and
  // the holes' own corrections until this tube's holes fit the common one afresh.
  std::optional<HeldTaught> taughtBlowingEndHeld;
  std::optional<HeldTaught> taughtCommonHeld;
  std::vector<std::optional<HeldTaught>> taughtPerHoleHeld;  // page order
};

inline constexpr double kDivergingCents = 10.0;

enum class AdviceKind {
  kInTune,        // within the tolerance
  kNotDrilled,    // the hole has no diameter yet: drill it (see the new tube's positions)
  kNoNote,        // the model finds no note for this fingering
  kEnlarge,       // flat: open the hole up to `diameter`, gaining `centsGained`
  kEnlargeShort,  // flat even at the largest hole the limits allow: `diameter`, `remainingCents`
                  // left, and a new hole at `newPosition` (after filling this one) would fix it;
                  // the new hole is as wide as `diameter` and keeps of the old one's own
                  // correction what repeats on a new drilling (RepeatingCorrection.h), and
                  // `newPosition` is 0 where no place within the limits would do, or none a
                  // whole millimetre from the hole; `neededDiameter` says what the limits would
                  // have to allow for the hole to play its note where it is
  kFill,          // sharp: fill `fill` mm on the blowing-hole side of the hole (`remainingCents`
                  // left when filling to the last millimetre of hole is not enough)
  kCutEnd,        // the bottom note flat: cut `length` mm off the end (`remainingCents` left
                  // where the cut may go no nearer the lowest hole than the rim wall), after the
                  // holes' steps where `afterHoles`
  kTubeShort,     // the bottom note sharp: the tube is `length` mm short
  // Off by more than the tolerance, yet by no more than the note's measurements can tell from
  // the target (`spreadCents`, twice the uncertainty of the captures' mean): no step is
  // advised, as it would as likely follow the player's scatter as the tube.
  kInTuneWithinSpread,
};

struct Advice {
  AdviceKind kind = AdviceKind::kInTune;
  int pageHole = 0;  // 1..N, 0 the bottom note (the cut end)
  // The note now against target, measured or the model's, as it stands when this step's turn
  // comes: with the steps below it done (the model tells how they move a measured note).
  double cents = 0.0;
  double diameter = 0.0;  // mm, to 0.1 mm (or the hole as it is, if already past the limits)
  double centsGained = 0.0;
  double remainingCents = 0.0;
  double newPosition = 0.0;  // mm from the blowing hole's centre
  double fill = 0.0;         // mm
  // kFill: mm already filled on this hole, which «Заделано» holds as its total: the fill
  // advised comes on top of it.
  double filledBefore = 0.0;
  double length = 0.0;  // mm, to cut off or that the tube is short
  // kEnlargeShort: the drill that plays the note where the hole is, to 0.1 mm, with its share
  // of the bore and the wall it leaves to the nearer rim (of a neighbour, the blowing hole or
  // the cut), mm; nothing where no hole narrower than the bore and clear of its neighbours does.
  std::optional<double> neededDiameter;
  double neededShare = 0.0;
  double neededRimWall = 0.0;
  // kCutEnd: the cut is worked with this round's steps on the holes done, and is made after
  // them (see TubeAdvice.cpp, Bottom).
  bool afterHoles = false;
  double spreadCents = 0.0;  // what the measurements tell apart, cents (kInTuneWithinSpread)
};

// Where to drill every hole at the design's diameters, and where to cut, on a new tube of the
// same make, so that every note is on target in the fitted model. Before any tone hole is
// drilled this is the answer for this very tube.
struct NewTube {
  bool found = false;
  double length = 0.0;            // mm from the blowing hole's centre to the cut
  std::vector<double> positions;  // mm from the blowing hole's centre, page order
  double worstCents = 0.0;        // the farthest note from target with these positions
  // Why none was found for a tube in order: the note (page hole, 0 the bottom note) that the
  // design's diameters leave off target, what holds its hole (or the cut) where it stopped, and
  // how far off the note is left there (cents, positive sharp). Two holes whose rims meet while
  // the upper one is still sharp, or the lower one still flat, cannot both be drilled at these
  // diameters: the upper hole narrower or the lower one wider makes room.
  enum class HeldBy {
    kNothing,      // the sweeps ran out, or a note has no resonance
    kHoleAbove,    // its rim meets the rim of the tone hole above
    kHoleBelow,    // its rim meets the rim of the tone hole below
    kBlowingHole,  // tone hole 1's rim meets the blowing hole's
    kCutEnd,       // the lowest hole's rim meets the cut, or the cut the lowest hole
  };
  struct NoPlace {
    int pageHole = 0;
    HeldBy heldBy = HeldBy::kNothing;
    double cents = 0.0;
    // The held hole's size nearest the design's, in a drill's tenths, at which every note
    // places (narrower against the hole below, wider under the hole above); none where no
    // size does, or a rim of the blowing hole or the cut holds it.
    std::optional<double> roomySize;  // mm

    bool operator==(const NoPlace&) const = default;
  };
  std::optional<NoPlace> why;
  // What the next tube starts from: this tube's blowing end and common correction, each hole's
  // own correction as far as it repeats, and the teaching pooled with this tube's. Nothing
  // where the fit was not usable.
  std::optional<TubeCorrections> passedOn;
  std::vector<std::optional<HoleTeaching>> pooledOn;
};

}  // namespace sorvel::fitting

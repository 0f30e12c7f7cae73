#include "core/PlacementDiagnosis.h"

#include <cstddef>

namespace sorvel {

namespace {

bool AtToneHole(const SolveStage& stage) {
  return stage.step == SolveStep::kToneHole || stage.step == SolveStep::kCutoff;
}

// From tone hole k (solver order) down to the next hole, or to the cut end for k = 1. A pass
// that faults leaves the hole where the pass before put it, so this is the spacing that the
// failing formula was given.
double SpacingBelow(const HoleLayout& layout, int k) {
  return layout.Position[static_cast<std::size_t>(ToneHolePosition(k - 1))] -
         layout.Position[static_cast<std::size_t>(ToneHolePosition(k))];
}

// A zero entry that the stopped step divides by. Which entries a step reads follows the
// formulas of core/HoleLayout.cpp: the open end reads its frequency, then the bore; a tone
// hole its frequency, then its own diameter; the blowing hole its diameter.
std::optional<PlacementCause> ZeroEntry(const DesignState& design, const SolveStage& stage) {
  switch (stage.step) {
    case SolveStep::kOpenEnd:
      if (design.EndFrequency == 0.0) {
        return PlacementCause::kZeroEndFrequency;
      }
      if (design.BoreDiameter == 0.0) {
        return PlacementCause::kZeroBore;
      }
      break;
    case SolveStep::kToneHole:
    case SolveStep::kCutoff:
      if (design.HoleFrequency[static_cast<std::size_t>(stage.solverIndex)] == 0.0) {
        return PlacementCause::kZeroHoleFrequency;
      }
      if (design.HoleDiameter[static_cast<std::size_t>(stage.solverIndex)] == 0.0) {
        return PlacementCause::kZeroToneHole;
      }
      break;
    case SolveStep::kBlowingHole:
      if (design.EmbouchureDiameter == 0.0) {
        return PlacementCause::kZeroBlowingHole;
      }
      break;
  }
  return std::nullopt;
}

// The note of the next hole down the tube from tone hole k (solver order): tone hole k − 1, or
// the open end for k = 1.
double NextNoteBelow(const DesignState& design, int k) {
  return k == 1 ? design.EndFrequency : design.HoleFrequency[static_cast<std::size_t>(k - 1)];
}

}  // namespace

PlacementCause CauseOf(const DesignState& design, const PlacementFailure& failure,
                       const HoleLayout& layout) {
  if (auto zero = ZeroEntry(design, failure.stage)) {
    return *zero;
  }
  if (AtToneHole(failure.stage) &&
      !(design.HoleFrequency[static_cast<std::size_t>(failure.stage.solverIndex)] >
        NextNoteBelow(design, failure.stage.solverIndex))) {
    return PlacementCause::kNoteNotAboveNextHole;
  }
  if (failure.kind == FaultKind::kOverflow) {
    return PlacementCause::kOverflow;
  }
  if (failure.kind == FaultKind::kDoesNotSettle) {
    return PlacementCause::kDoesNotSettle;
  }
  // Every other fault at a tone hole comes from its spacing: a square root of a negative
  // spacing term, or a division by a spacing of zero.
  if (AtToneHole(failure.stage) && !(SpacingBelow(layout, failure.stage.solverIndex) > 0.0)) {
    return PlacementCause::kHoleNotAboveNextHole;
  }
  return PlacementCause::kUnexplained;
}

std::optional<PlacementDiagnosis> DiagnoseStop(const DesignState& design, double soundSpeed) {
  HoleLayout layout;
  const std::optional<PlacementFailure> failure = TryPlaceHoles(design, soundSpeed, layout);
  if (!failure) {
    return std::nullopt;
  }
  PlacementDiagnosis diagnosis;
  diagnosis.failure = *failure;
  diagnosis.holeCount = design.HoleCount;
  diagnosis.cause = CauseOf(design, *failure, layout);
  if (AtToneHole(failure->stage)) {
    diagnosis.pageHole = PageHoleNumber(design, failure->stage.solverIndex);
  }
  if (diagnosis.cause == PlacementCause::kNoteNotAboveNextHole ||
      diagnosis.cause == PlacementCause::kHoleNotAboveNextHole) {
    diagnosis.nextHole = diagnosis.pageHole + 1;
  }
  if (diagnosis.cause == PlacementCause::kHoleNotAboveNextHole) {
    diagnosis.spacing = SpacingBelow(layout, failure->stage.solverIndex);
  }
  return diagnosis;
}

std::optional<PlacementDiagnosis> DiagnosePlacement(const DesignState& design, double soundSpeed) {
  std::optional<PlacementDiagnosis> diagnosis = DiagnoseStop(design, soundSpeed);
  if (diagnosis) {
    diagnosis->diameters = FindDiameterRanges(design, soundSpeed);
  }
  return diagnosis;
}

}  // namespace sorvel
